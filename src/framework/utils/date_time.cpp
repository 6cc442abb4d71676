/*
 * Converts calendar readings to millisecond counts and back, and reads the device's clock. Date
 * arithmetic goes through one count: a reading becomes milliseconds, the offset is added, and the
 * sum is split into fields again, which carries over month and year ends. The step between a local
 * reading and a clock instant is left to the C library's time-zone rules, while UTC needs no such
 * step. The clock honours one process-wide fixed value, and Now and UtcNow both follow it.
 */
#include "framework/utils/date_time.h"

#include <ctime>

#include <fmt/format.h>

namespace bistro {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (valid far beyond any game date).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the previous year, so a leap day falls at
    // the year's end and shifts no later month. For 1970-01-01 y becomes 1969, era 4, yoe 369, doy
    // 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, using the same years that begin in March. Day 59 gives era 4, doe
// 135139, yoe 370, doy 0 and mp 0, which is 1970-03-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, which undoes the shift made in
    // DaysFromCivil.
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// Rounds down where plain division cuts towards zero: -1 by 1000 gives -1, not 0. Moments before
// 1970 depend on this for a remainder that is not negative.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

DateTime FromTm(const std::tm& tm, int ms, DateTimeKind kind) {
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms, kind};
}

std::optional<int64_t> g_fixedNow;

}  // namespace

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    return DateTime{year, month, day, hour, minute, second, 0, kind};
}

int64_t DateTime::ReadingMilliseconds() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kMsPerDay + ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::FromReadingMilliseconds(int64_t ms, DateTimeKind kind) {
    int64_t days = FloorDiv(ms, kMsPerDay);
    // Lies between 0 and 86399999. For ms = -1 the day is -1 and the rest 86399999, which reads
    // 1969-12-31 23:59:59.999.
    int64_t rest = ms - days * kMsPerDay;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    t.kind = kind;
    return t;
}

DateTime DateTime::AddDays(int days) const { return AddMilliseconds(static_cast<int64_t>(days) * kMsPerDay); }
DateTime DateTime::AddSeconds(int64_t seconds) const { return AddMilliseconds(seconds * 1000); }
DateTime DateTime::AddMilliseconds(int64_t ms) const { return FromReadingMilliseconds(ReadingMilliseconds() + ms, kind); }

// Equality compares the kind too, so this result differs from a Local midnight of the same date.
// ToClockMilliseconds still reads it as local time.
DateTime DateTime::Date() const { return DateTime{year, month, day, 0, 0, 0, 0, DateTimeKind::Unspecified}; }

DateTime DateTime::LocalFromMilliseconds(int64_t msSince1970) {
    int64_t secs = FloorDiv(msSince1970, 1000);
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm, static_cast<int>(msSince1970 - secs * 1000), DateTimeKind::Local);
}

DateTime DateTime::UtcFromMilliseconds(int64_t msSince1970) {
    return FromReadingMilliseconds(msSince1970, DateTimeKind::Utc);
}

int64_t DateTime::ToClockMilliseconds() const {
    if (kind == DateTimeKind::Utc) return ReadingMilliseconds();
    // Normalise through the reading first, so that a day or hour out of range is carried over.
    DateTime n = FromReadingMilliseconds(ReadingMilliseconds(), kind);
    std::tm tm{};
    tm.tm_year = n.year - 1900;
    tm.tm_mon = n.month - 1;
    tm.tm_mday = n.day;
    tm.tm_hour = n.hour;
    tm.tm_min = n.minute;
    tm.tm_sec = n.second;
    tm.tm_isdst = -1;  // let the zone say whether summer time applies on that date
    std::time_t t = std::mktime(&tm);
    // The C structure has no field for milliseconds, so they are left out of mktime and added back
    // here.
    return static_cast<int64_t>(t) * 1000 + n.millisecond;
}

DateTime DateTime::Now() { return LocalFromMilliseconds(DeviceClock::NowMilliseconds()); }
DateTime DateTime::UtcNow() { return UtcFromMilliseconds(DeviceClock::NowMilliseconds()); }

// Tokens are matched at each position and are case-sensitive: MM is the month and mm the minute.
// Values are zero-padded to the token's length but not cut, so 7 March with "MM-dd" gives "03-07".
// A single M stays as a letter.
std::string DateTime::Format(std::string_view pattern) const {
    const struct {
        std::string_view token;
        int value;
    } fields[] = {{"yyyy", year}, {"MM", month}, {"dd", day}, {"HH", hour}, {"mm", minute}, {"ss", second}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        bool replaced = false;
        for (const auto& f : fields)
            if (pattern.substr(i).starts_with(f.token)) {
                out += fmt::format("{:0{}}", f.value, f.token.size());
                i += f.token.size();
                replaced = true;
                break;
            }
        if (!replaced) out += pattern[i++];
    }
    return out;
}

std::chrono::milliseconds operator-(const DateTime& a, const DateTime& b) {
    return std::chrono::milliseconds(a.ReadingMilliseconds() - b.ReadingMilliseconds());
}

int64_t DeviceClock::NowMilliseconds() {
    // The fixed value wins while it is set; passing an empty optional to SetFixedForTests returns
    // to the system clock.
    if (g_fixedNow) return *g_fixedNow;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DeviceClock::SetFixedForTests(std::optional<int64_t> msSince1970) { g_fixedNow = msSince1970; }

}  // namespace bistro
