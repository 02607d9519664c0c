/*
 * Hands each message to the sink if there is one, else to standard error, by settings that last as
 * long as the engine.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/Local.h"

namespace {
struct LogState {
    bool enabled = true;
    Log::Sink sink;
};
} // namespace

void Log::Write(Level level, std::string_view message) {
    const LogState& state = Local<LogState>();
    if (state.sink) return state.sink(level, message);
    if (!state.enabled && level != Level::Notice) return;
    const char* prefix = level == Level::Warning ? "warning: " : level == Level::Error ? "error: " : "";
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, int(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) { Local<LogState>().enabled = enabled; }
bool Log::IsEnabled() { return Local<LogState>().enabled; }
void Log::Redirect(Sink sink) { Local<LogState>().sink = std::move(sink); }
