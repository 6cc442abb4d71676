// Time constants, the game-time wait test of the level (scaled seconds, standing still in pause)
// and conversions and formats of clock values (whole seconds since 1970-01-01 00:00 UTC).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utils/date_time.h"

namespace bistro {

class DateUtils {
public:
    static constexpr int Second = 1;
    static constexpr int Minute = 60;
    static constexpr int Hour = 3600;
    static constexpr int Day = 86400;
    // The local epoch: 1970-01-01 00:00 UTC as a local date-time, computed on first use.
    static const DateTime& dtStart();
    // Does nothing.
    static void Test() {}

    // Game time: (now - startMark) >= interval in scaled seconds, computed in float.
    static bool isPassTime(float startMark, float interval);
    // Clock values: later - earlier >= interval.
    static bool isPassTime(int64_t later, int64_t earlier, int interval);
    static bool isPassTimeByNow(int64_t earlier, int interval);
    // Now since 1970-01-01 00:00 UTC, in seconds or milliseconds, to the nearest unit.
    static int64_t GetTimeStamp(bool inSeconds);
    // "yyyy-MM-dd HH:mm:ss" of the local date-time of a clock value.
    static std::string GetFormatTime(int64_t clockValue);
    // The time left until start + interval, as GetSecondString.
    static std::string GetNowTimeSceond(int64_t start, int interval);
    // "HH:mm:ss", hours not wrapped.
    static std::string GetSecondString(int64_t seconds);
    // The local date-time of a clock value given in (fractional) seconds, to the millisecond.
    static DateTime ConvertIntDateTime(double seconds);
    // The clock value, in seconds, of a local reading.
    static double ConvertDateTimeInt(const DateTime& dateTime);
    // Seconds of the reading since the reading 1970-01-01 00:00, whatever its kind.
    static int64_t DateTimeToUnixTimestamp(const DateTime& dateTime);
    // The reading 1970-01-01 00:00 of the given kind plus the seconds.
    static DateTime UnixTimestampToDateTime(DateTimeKind kind, int64_t seconds);
    // Whole minutes, a part-minute counting as one: 61 gives 2, -1 gives 0.
    static int SecondToMinute(int seconds);
    static int GetMonthLastDate(int year, int month);
    // How long ago a was, seen at b: "1小时前", "59分钟前", or from a day on "3月7日".
    static std::string DateDiff(const DateTime& a, const DateTime& b);
    // The absolute time between a and b.
    static std::chrono::milliseconds DateDiff2(const DateTime& a, const DateTime& b);
    // Mode "0" to "9" (see the table in the source); any other mode the default text.
    static std::string FormatDate(const DateTime& dateTime, std::string_view mode);
    // The default date-time text.
    static std::string DefaultText(const DateTime& dateTime);
};

}  // namespace bistro
