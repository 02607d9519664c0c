/*
 * Runs each command line from standard input against one Playtest, prints its answer, and turns
 * the game's verdict into the exit status. Play redirects standard output before it builds the
 * game, so that nothing printed during construction mixes with the answers.
 */
#include <unistd.h>

#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace {

/// Keeps standard output for the answers alone: whatever else is printed there goes to standard error.
std::FILE* TakeStandardOutput() {
    // The duplicate still reaches the original output once dup2 points descriptor 1 at standard
    // error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw std::runtime_error("standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

bool IsBlankOrComment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    // The npos test comes first, as a blank line has no character to index; "  # walk" gives first
    // = 2 and is skipped.
    return first == line.npos || line[first] == '#';
}

int Play(const PlaytestSettings& settings) {
    std::FILE* answers = TakeStandardOutput();
    Playtest game(settings);
    for (std::string line; std::getline(std::cin, line);) {
        if (IsBlankOrComment(line)) continue;
        fmt::print(answers, "{}\n", game.Run(line).text);
        // A pipe is buffered in blocks: unflushed, a script that awaits each answer before its
        // next command would hang.
        std::fflush(answers);
    }
    game.Quit();
    return game.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::string CommandList() {
    std::string list = "Commands, one a line on standard input, each answered with a line of JSON:";
    // Pads the usage to 28 columns; a longer one is not cut.
    for (const Command& command : AllCommands()) list += fmt::format("\n  {:28}{}", command.usage, command.effect);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    PlaytestSettings settings;
    CLI::App program("Plays Blockabout from a script, without a window.", "playtest");
    program.add_option("--data-dir", settings.dataDir, "Keep progress in this folder (nowhere)")->type_name("DIR");
    program.add_option("--seed", settings.seed, "The seed of the random draws (1)")->type_name("N");
    AddSizeOption(program, settings.size, "The screen's size (1280x720)");
    program.add_option("--record", settings.recording, "Keep what the game plays in this WAV file")->type_name("FILE");
    program.add_option("--date", settings.unixTime, "When the run starts, in seconds since 1970")->type_name("S");
    program.footer(CommandList());
    // Captured by reference, so that Play sees the parsed options.
    return RunProgram(program, argc, argv, [&] { return Play(settings); });
}
