/*
 * Turns a line of text into a call of one command. RunCommand splits off the first word, finds the
 * row whose usage starts with it, and cuts the rest into as many words as that usage lists. The
 * command then reads them through Arguments, whose checks throw CommandError with a message for
 * whoever wrote the line.
 */
#include "playtest/Command.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// At most `most` words, the last of which is the rest of the text.
std::vector<std::string> Split(std::string_view text, std::size_t most) {
    std::vector<std::string> words;
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves nothing. The
    // trimming also ensures that the loop finds a word whenever text remains.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    while (!text.empty()) {
        text.remove_prefix(text.find_first_not_of(kBlanks));
        // If `most` is 0 this never holds, so all words are split. That is how "home now" yields
        // one word where none is due, and gets the usage error.
        words.emplace_back(words.size() + 1 == most ? text : text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

bool SameLetters(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values, which a plain char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

float Arguments::Number(std::size_t index) const {
    const std::string_view word = Text(index);
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The parser stops at the first odd character, so "12abc" is caught by `end`; it also accepts
    // "inf" and "nan", which the last test refuses.
    if (error != std::errc{} || end != word.end() || !std::isfinite(value)) {
        throw CommandError(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

float Arguments::Seconds(std::size_t index) const {
    const float seconds = Number(index);
    if (seconds < 0) throw CommandError("a time cannot be negative");
    return seconds;
}

std::size_t Arguments::OneOf(std::size_t index, const std::vector<std::string_view>& choices) const {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (SameLetters(choices[i], Text(index))) return i;
    }
    throw CommandError(fmt::format("\"{}\" is not one of {}", Text(index), fmt::join(choices, ", ")));
}

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const std::vector<Command>& table : {InputCommands(), DeviceCommands(), GameCommands(), ReportCommands()}) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

void RunCommand(Playtest& game, std::string_view line, Json& answer) {
    const std::vector<std::string> head = Split(line, 2);
    if (head.empty()) throw CommandError("the line is empty");
    for (const Command& command : AllCommands()) {
        // The length of the usage is a limit that its words cannot exceed, so each becomes a word
        // of its own.
        const std::vector<std::string> usage = Split(command.usage, command.usage.size());
        if (usage.front() != head.front()) continue;
        std::vector<std::string> words = Split(head.size() > 1 ? head[1] : "", usage.size() - 1);
        if (words.size() != usage.size() - 1) throw CommandError(fmt::format("usage: {}", command.usage));
        return command.run(game, Arguments(std::move(words)), answer);
    }
    throw CommandError(fmt::format("there is no command \"{}\"", head.front()));
}
