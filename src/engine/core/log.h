// The debug log: kept entries for the log console, mirrored to stderr when asked.
// Debug lines are compiled out of release builds; warnings and errors are always kept.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
    int frame;
};

class Log {
public:
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... args) {
#ifndef BISTRO_RELEASE
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(args)...));
#else
        (void)f;
        ((void)args, ...);
#endif
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
    }

    static void Write(LogLevel level, std::string text);

    static const std::deque<LogEntry>& Entries();
    static void Clear();
    // True when some kept entry contains the text (for tests and the console's search).
    static bool Contains(std::string_view text);
    // Entries beyond this count drop the oldest.
    static void SetCapacity(std::size_t n);
    // Mirror entries at or above this level to stderr (default: warnings).
    static void SetEcho(LogLevel min, bool on = true);
};

}  // namespace engine
