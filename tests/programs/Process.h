#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

/// Waits in real time, for as long as a busy machine may need; false if the condition never holds.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// The full path of one of our programs.
std::string Program(const std::string& name);

struct Launch {
    /// The program, which may be one on the PATH, and its arguments.
    std::vector<std::string> command;
    /// Entries such as "DISPLAY=:1". Without one the program has no display; it never has a sound device.
    std::vector<std::string> environment{};
    std::string input{};
};

/// A program that runs beside the test, in a folder of its own, and is ended with it.
class Process {
public:
    explicit Process(const Launch& launch);
    ~Process();

    bool IsRunning();
    void Signal(int signal) const;
    /// The exit status; minus the signal that killed it. Throws if it does not end.
    int Wait();
    std::string Output() const { return folder.Read("out"); }
    std::string Errors() const { return folder.Read("err"); }

private:
    TempDir folder;
    int id = 0;
    std::optional<int> status;
};
