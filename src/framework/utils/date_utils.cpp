/*
 * Tests waits, and converts and formats times on separate scales that must not be mixed: the
 * engine's float game time, clock values counted from 1970 UTC, and calendar readings. Clock
 * values come from GetTimeStamp, which the countdown and the wait test against now both use.
 * Conversions to and from local dates go through DateTime and follow the device's time zone.
 */
#include "framework/utils/date_utils.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace bistro {

namespace {

// Padding the magnitude keeps two digits behind the sign: -5 gives "-05", where the plain format
// would give "-5".
std::string D2(int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

// Ties go to the even quotient: with unit 1000, 1500 and 2500 both give 2. Negative values are
// first brought to a remainder from 0 up to the unit, so -1500 gives -2. The unit must be
// positive.
int64_t RoundHalfEven(int64_t value, int64_t unit) {
    int64_t q = value / unit;
    int64_t r = value % unit;
    if (r < 0) {
        r += unit;
        --q;
    }
    if (2 * r > unit || (2 * r == unit && (q & 1))) ++q;
    return q;
}

// Elapsed time between two readings: real seconds when both are local (a daylight-saving
// change between them is counted), else the readings' difference.
std::chrono::milliseconds Elapsed(const DateTime& from, const DateTime& to) {
    if (from.kind == DateTimeKind::Local && to.kind == DateTimeKind::Local)
        return std::chrono::milliseconds(to.ToClockMilliseconds() - from.ToClockMilliseconds());
    return to - from;
}

}  // namespace

bool DateUtils::isPassTime(float startMark, float interval) {
    float passed = engine::Time::time() - startMark;
    return passed >= interval;
}

bool DateUtils::isPassTime(int64_t later, int64_t earlier, int interval) { return later - earlier >= interval; }

bool DateUtils::isPassTimeByNow(int64_t earlier, int interval) { return GetTimeStamp(true) - earlier >= interval; }

int64_t DateUtils::GetTimeStamp(bool inSeconds) {
    int64_t ms = DeviceClock::NowMilliseconds();
    // Seconds are rounded, not cut, so the result can run up to half a second ahead: 10600 ms
    // gives 11, where CommonUtils::GetCurSecondTime gives 10.
    return inSeconds ? RoundHalfEven(ms, 1000) : ms;
}

const DateTime& DateUtils::dtStart() {
    // Computed once per process, so a later change of time zone does not alter it.
    static const DateTime epoch = DateTime::LocalFromMilliseconds(0);
    return epoch;
}

std::string DateUtils::GetFormatTime(int64_t clockValue) {
    return DateTime::LocalFromMilliseconds(clockValue * 1000).Format("yyyy-MM-dd HH:mm:ss");
}

std::string DateUtils::GetNowTimeSceond(int64_t start, int interval) {
    return GetSecondString(start + interval - GetTimeStamp(true));
}

// Each part carries its own sign: 3661 gives "01:01:01" and -3661 gives "-01:-01:-01".
// GetNowTimeSceond passes a negative count here once the interval is over.
std::string DateUtils::GetSecondString(int64_t seconds) {
    return fmt::format("{}:{}:{}", D2(seconds / 3600), D2(seconds % 3600 / 60), D2(seconds % 60));
}

DateTime DateUtils::ConvertIntDateTime(double seconds) {
    engine::Log::Debug("ConvertIntDateTime: 1970-01-01 00:00 UTC is {} here", GetFormatTime(0));
    return DateTime::LocalFromMilliseconds(static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

double DateUtils::ConvertDateTimeInt(const DateTime& dateTime) {
    DateTime local = dateTime;
    if (local.kind != DateTimeKind::Utc) local.kind = DateTimeKind::Local;
    return static_cast<double>(local.ToClockMilliseconds()) / 1000.0;
}

// Works on the reading and ignores the zone, so for a local date it differs from
// ConvertDateTimeInt by the zone's offset. UnixTimestampToDateTime is its inverse for whole
// seconds.
int64_t DateUtils::DateTimeToUnixTimestamp(const DateTime& dateTime) {
    return RoundHalfEven(dateTime.ReadingMilliseconds(), 1000);
}

DateTime DateUtils::UnixTimestampToDateTime(DateTimeKind kind, int64_t seconds) {
    return DateTime::FromReadingMilliseconds(seconds * 1000, kind);
}

int DateUtils::SecondToMinute(int seconds) {
    // Division cuts towards zero, which is the ceiling for a negative count.
    return seconds > 0 ? (seconds - 1) / 60 + 1 : seconds / 60;
}

int DateUtils::GetMonthLastDate(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table is indexed; 0 tells the caller that the month does not exist.
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Expects a at or before b. Parts are cut, so 90 minutes shows as 1 hour; from 24 hours on, the
// text is a's own month and day without the year.
std::string DateUtils::DateDiff(const DateTime& a, const DateTime& b) {
    using namespace std::chrono;
    milliseconds span = Elapsed(a, b);
    auto days = duration_cast<std::chrono::days>(span).count();
    if (days == 0) {
        auto hours = duration_cast<std::chrono::hours>(span).count();
        if (hours >= 1) return fmt::format("{}小时前", hours);
        return fmt::format("{}分钟前", duration_cast<std::chrono::minutes>(span).count());
    }
    return fmt::format("{}月{}日", a.month, a.day);
}

std::chrono::milliseconds DateUtils::DateDiff2(const DateTime& a, const DateTime& b) {
    auto span = Elapsed(a, b);
    return span < std::chrono::milliseconds(0) ? -span : span;
}

std::string DateUtils::FormatDate(const DateTime& dateTime, std::string_view mode) {
    static constexpr const char* kFormats[] = {
        "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd", "yyyy年MM月dd日", "MM-dd",
        "MM/dd",      "MM月dd日",            "yyyy-MM",    "yyyy/MM",        "yyyy年MM月",
    };
    // The digit is the table index, so the table must keep ten entries. "3" picks the fourth
    // format, while "10" or an empty mode gets the default text.
    if (mode.size() == 1 && mode[0] >= '0' && mode[0] <= '9') return dateTime.Format(kFormats[mode[0] - '0']);
    return DefaultText(dateTime);
}

std::string DateUtils::DefaultText(const DateTime& dateTime) { return dateTime.Format("yyyy/MM/dd HH:mm:ss"); }

}  // namespace bistro
