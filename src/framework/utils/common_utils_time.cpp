
#include <fmt/format.h>

#include "framework/utils/common_utils.h"

namespace bistro {

namespace {

// "{0:D2}": at least two digits, the sign in front of them.
std::string D2(int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

// Milliseconds to whole seconds, a half going to the even neighbour.
int64_t RoundHalfEvenSeconds(int64_t ms) {
    int64_t q = ms / 1000;
    int64_t r = ms % 1000;
    if (r < 0) {
        r += 1000;
        --q;
    }
    if (r > 500 || (r == 500 && (q & 1))) ++q;
    return q;
}

}  // namespace

int64_t CommonUtils::GetCurSecondTime() {
    // Cut towards zero, as the clock value of a moment within a second is that second.
    return DeviceClock::NowMilliseconds() / 1000;
}

DateTime CommonUtils::GetDateTime(int64_t clockValue) { return DateTime::LocalFromMilliseconds(clockValue * 1000); }

bool CommonUtils::isSameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int CommonUtils::GetTodayLeftSecond() {
    int64_t now = GetCurSecondTime();
    DateTime today = GetDateByDay(GetDateTime(now));
    // The next midnight's own offset is used, so a day of 23 or 25 hours counts right.
    int64_t midnight = GetTimeStamp(today.AddDays(1));
    return static_cast<int>(midnight - now);
}

std::string CommonUtils::FormatTime(int seconds) {
    return fmt::format("{}:{}:{}", D2(seconds / 3600), D2(seconds % 3600 / 60), D2(seconds % 60));
}

std::string CommonUtils::FormatTimeByMin(int seconds) {
    return fmt::format("{}:{}", D2(seconds / 60), D2(seconds % 60));
}

DateTime CommonUtils::GetDateByDay(const DateTime& dateTime) { return dateTime.Date(); }

DateTime CommonUtils::GetDateByDay(int64_t clockValue) { return GetDateByDay(GetDateTime(clockValue)); }

int64_t CommonUtils::GetTimeStamp(const DateTime& localReading) {
    DateTime local = localReading;
    local.kind = DateTimeKind::Local;
    return RoundHalfEvenSeconds(local.ToClockMilliseconds());
}

int64_t CommonUtils::GetLeftDayTime(const DateTime& end) {
    DateTime start = DateTime::Now();
    if (!isSameDay(end, start)) start = start.AddDays(1);
    // Both are local readings: count real seconds between them, which differs from the readings'
    // difference when a daylight-saving change lies between.
    DateTime localEnd = end;
    localEnd.kind = DateTimeKind::Local;
    return (localEnd.ToClockMilliseconds() - start.ToClockMilliseconds()) / 1000;
}

}  // namespace bistro
