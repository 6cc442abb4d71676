// A calendar date and time of day with its kind (local, UTC or unspecified), and the device's wall
// clock. Conversions between a local reading and a clock value (whole seconds since 1970-01-01
// 00:00 UTC) use the time zone's offset at that very date, so they hold across daylight-saving
// changes and long after 2038 (clock values are 64-bit).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace bistro {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    int year = 1970;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         DateTimeKind kind = DateTimeKind::Unspecified);

    // The reading as milliseconds since the reading 1970-01-01 00:00, whatever the kind.
    int64_t ReadingMilliseconds() const;
    // The reading that many milliseconds after 1970-01-01 00:00, of the given kind.
    static DateTime FromReadingMilliseconds(int64_t ms, DateTimeKind kind);

    // Calendar arithmetic on the reading (the kind is kept): AddDays(1) is the same time tomorrow.
    DateTime AddDays(int days) const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddMilliseconds(int64_t ms) const;
    // The same date at 00:00, kind unspecified.
    DateTime Date() const;

    // Local reading of a clock instant (milliseconds since 1970 UTC), with the zone's offset then.
    static DateTime LocalFromMilliseconds(int64_t msSince1970);
    static DateTime UtcFromMilliseconds(int64_t msSince1970);
    // The instant of a reading: a UTC reading as is, any other read as local wall-clock time.
    // A local time that a daylight-saving change skips or repeats resolves as the C library does.
    int64_t ToClockMilliseconds() const;

    static DateTime Now();     // local
    static DateTime UtcNow();

    // "yyyy-MM-dd HH:mm:ss" and friends: yyyy MM dd HH mm ss are replaced, other characters kept.
    std::string Format(std::string_view pattern) const;

    bool operator==(const DateTime& o) const = default;
};

// Subtraction compares the two wall-clock readings and ignores the kinds.
std::chrono::milliseconds operator-(const DateTime& a, const DateTime& b);

// The device's clock. Tests may fix it; the game never does.
struct DeviceClock {
    // Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t NowMilliseconds();
    static void SetFixedForTests(std::optional<int64_t> msSince1970);
};

}  // namespace bistro
