/*
 * Runs in two roles. Without a launch time it is the parent, which starts this same executable
 * once for each entry and waits for it; with one it is the child, which measures a single entry
 * and prints its line. Both write to the same standard output, and the child's exit status tells
 * the parent whether it succeeded.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "bench/Report.h"

namespace {

struct Options {
    std::vector<std::string> names;
    bool json = false;
    std::string shots;
    /// Set in a process that was launched to measure one entry.
    double launchedAt = 0;
};

BenchEntry EntryNamed(const std::string& name) {
    for (const BenchEntry& entry : BenchEntries()) {
        if (entry.name == name) return entry;
    }
    throw CLI::ValidationError(fmt::format("there is no entry \"{}\"", name));
}

int MeasureHere(const Options& options) {
    const BenchEntry entry = EntryNamed(options.names.at(0));
    const std::string shot = options.shots.empty() ? "" : fmt::format("{}/{}.png", options.shots, entry.name);
    const Measurement measurement = Measure(entry, options.launchedAt, shot);
    fmt::print("{}\n", options.json ? JsonLine(entry, measurement) : TableRow(entry, measurement));
    return EXIT_SUCCESS;
}

/// The launch and the peak memory of an entry can only be told in a process of its own.
bool MeasureApart(const std::string& name, const Options& options) {
    // The first word is the child's argv[0]. The clock is read just before the spawn, so that the
    // child can count its own start-up.
    std::vector<std::string> words{"bench", name, "--launched-at", std::to_string(NowMilliseconds())};
    if (options.json) words.push_back("--json");
    if (!options.shots.empty()) words.insert(words.end(), {"--shots", options.shots});
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must not change or go away before the
    // spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The child writes its row to the same output, so a table head still in this buffer would come
    // out after it.
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    const bool started = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) == 0;
    // A status of 0 means a normal exit with code 0; a crash or another exit code leaves it
    // nonzero.
    const bool succeeded = started && waitpid(child, &status, 0) == child && status == 0;
    if (!succeeded) fmt::print(stderr, "bench: {} could not be measured\n", name);
    return succeeded;
}

int MeasureAll(const Options& options) {
    std::vector<BenchEntry> entries;
    // Looks up all the names first, so a misspelled one ends the run before time is spent on
    // measuring.
    for (const std::string& name : options.names) entries.push_back(EntryNamed(name));
    if (entries.empty()) entries = BenchEntries();

    if (!options.json) fmt::print("{}\n", TableHead());
    int failures = 0;
    // One child at a time, so that they do not compete for the machine. A failure is counted and
    // the rest still run.
    for (const BenchEntry& entry : entries) failures += !MeasureApart(entry.name, options);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    std::string known = "What to measure (everything):";
    for (const BenchEntry& entry : BenchEntries()) known += " " + entry.name;

    Options options;
    CLI::App program("Measures Blockabout's scenes against their budgets, at 1280x720.", "bench");
    program.add_option("names", options.names, known)->type_name("NAME");
    program.add_flag("--json", options.json, "Print a line of JSON for each, in place of the table");
    program.add_option("--shots", options.shots, "Save the last frame of each in this folder")->type_name("DIR");
    // An empty group keeps the option out of the help.
    program.add_option("--launched-at", options.launchedAt)->group("");
    return RunProgram(program, argc, argv,
                      [&] { return options.launchedAt > 0 ? MeasureHere(options) : MeasureAll(options); });
}
