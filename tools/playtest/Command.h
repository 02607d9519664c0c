// The table of playtest's commands. To add one, add a row to the file of its subject; a new file's
// function is declared at the end of this header and listed in Command.cpp.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "playtest/Json.h"

class Playtest;

/// Why a command failed. It becomes the answer's "error", and the script goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. A read that finds something else throws CommandError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    const std::string& Text(std::size_t index) const { return words.at(index); }
    float Number(std::size_t index) const;
    /// A number that is not negative.
    float Seconds(std::size_t index) const;
    /// Which of the choices the word is.
    std::size_t OneOf(std::size_t index, const std::vector<std::string_view>& choices) const;
    bool IsOn(std::size_t index) const { return OneOf(index, {"off", "on"}) == 1; }
    /// The member of an enumeration that the word names.
    template <class E> E Named(std::size_t index) const {
        const std::vector<E> values = EnumValues<E>();
        std::vector<std::string_view> names;
        for (const E value : values) names.push_back(EnumName(value));
        return values[OneOf(index, names)];
    }

private:
    std::vector<std::string> words;
};

struct Command {
    /// The name, then a word for each argument, such as "until ID S". The last argument may hold spaces.
    std::string_view usage;
    std::string_view effect;
    /// Adds what it has to say to `answer`, or throws CommandError.
    void (*run)(Playtest& game, const Arguments& arguments, Json& answer);
};

std::vector<Command> AllCommands();
/// Finds the line's command and runs it.
void RunCommand(Playtest& game, std::string_view line, Json& answer);

/// Time, fingers and keys.
std::vector<Command> InputCommands();
/// What the device and the services report.
std::vector<Command> DeviceCommands();
/// What knows the game's modes and managers.
std::vector<Command> GameCommands();
/// Looking at the game without changing it.
std::vector<Command> ReportCommands();
