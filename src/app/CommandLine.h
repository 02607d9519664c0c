// What the command lines of the game and its tools have in common. Only a main.cpp includes this: the
// library is slow to compile.
#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

#include "engine/platform/Screen.h"

inline void AddSizeOption(CLI::App& program, ScreenSize& size, const std::string& description) {
    const auto read = [&size](const std::string& text) {
        const std::optional<ScreenSize> parsed = ScreenSize::Parse(text);
        if (!parsed) {
            throw CLI::ValidationError(fmt::format("--size takes a width and a height from {} to {}, as in 1280x720",
                                                   ScreenSize::kSmallest, ScreenSize::kLargest));
        }
        size = *parsed;
    };
    program.add_option_function<std::string>("--size", read, description)->type_name("WxH");
}

/// Reads the command line, then calls `run`, and gives the exit status. Whatever goes wrong becomes one line
/// on standard error.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    constexpr int kBadUsage = 2;
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}. Run \"{0} --help\" for the flags.\n", program.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}
