#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/application.h"

namespace engine {
namespace {
struct LogState {
    std::deque<LogEntry> entries;
    std::size_t capacity = 4000;
    LogLevel echoLevel = LogLevel::Warning;
    bool echo = true;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    Application* app = Application::CurrentOrNull();
    int frame = app ? app->frameCount() : -1;
    if (s.echo && level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    s.entries.push_back({level, std::move(text), frame});
    while (s.entries.size() > s.capacity) s.entries.pop_front();
}

const std::deque<LogEntry>& Log::Entries() { return State().entries; }
void Log::Clear() { State().entries.clear(); }
bool Log::Contains(std::string_view text) {
    for (const auto& e : State().entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}
void Log::SetCapacity(std::size_t n) { State().capacity = n; }
void Log::SetEcho(LogLevel min, bool on) {
    State().echoLevel = min;
    State().echo = on;
}

}  // namespace engine
