/*
 * Checks the calendar and clock helpers of CommonUtils, DateUtils and DateTime. Tests that depend
 * on the zone fix it to Europe/Berlin, where days of 23 and 25 hours occur, and those that need
 * the present time also fix the device clock, so the results do not depend on the machine. Plain
 * tests cover arithmetic and text formats. The last one measures game time instead, which moves
 * with stepped frames and stops in pause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/time.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/date_time.h"
#include "framework/utils/date_utils.h"
#include "support/headless_fixture.h"

namespace bistro {
namespace {

// Runs the test in a time zone with summer time, and puts the machine's zone and the device clock
// back afterwards.
class BerlinTime : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied at once, because the pointer from getenv may become invalid with the
        // setenv call below.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        // Makes the C library take up the new TZ value; without it local conversions could go on
        // using the old zone.
        tzset();
    }
    void TearDown() override {
        DeviceClock::SetFixedForTests(std::nullopt);
        // A variable that was not set is removed again, since an empty TZ means UTC and not the
        // machine's own zone.
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // The fixed clock counts in milliseconds, while the tests write whole seconds.
    static void SetClock(int64_t secondsSince1970) { DeviceClock::SetFixedForTests(secondsSince1970 * 1000); }
    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime::Make(y, mo, d, h, mi, s, DateTimeKind::Local);
    }

private:
    std::optional<std::string> savedTz_;
};

struct LeftSecondCase {
    const char* when;
    int64_t clock;  // seconds since 1970 UTC
    int left;
};

class TodayLeftSecond : public BerlinTime, public ::testing::WithParamInterface<LeftSecondCase> {};

TEST_P(TodayLeftSecond, CountsToTheNextLocalMidnight) {
    SetClock(GetParam().clock);
    EXPECT_EQ(CommonUtils::GetTodayLeftSecond(), GetParam().left) << GetParam().when;
}

// Subtracting the time of day from 86400 would fail on the days when the clocks change, which last
// 82800 and 90000 seconds. The values for 2040 lie above 2147483647, so they also fail in 32-bit
// arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Dates, TodayLeftSecond,
    ::testing::Values(LeftSecondCase{"a second before midnight in winter", 1711839599, 1},
                      LeftSecondCase{"midnight of the 23-hour day summer time starts", 1711839600, 23 * 3600},
                      LeftSecondCase{"midnight of the 25-hour day summer time ends", 1729980000, 25 * 3600},
                      LeftSecondCase{"summer midnight", 1719784800, 24 * 3600},
                      LeftSecondCase{"a second before midnight in 2040", 2224792799, 1},
                      LeftSecondCase{"midnight of the short day of 2040", 2216242800, 23 * 3600}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BerlinTime, ClockValuesAndLocalDatesConvertWithEachDatesOwnOffset) {
    // Winter is UTC+1, summer UTC+2, also past 2038.
    EXPECT_EQ(CommonUtils::GetDateTime(1711839599), Local(2024, 3, 30, 23, 59, 59));
    // 1719784800 is 22:00 UTC on 30 June; the summer offset of two hours makes it midnight of 1
    // July.
    EXPECT_EQ(CommonUtils::GetDateTime(1719784800), Local(2024, 7, 1));
    EXPECT_EQ(CommonUtils::GetDateTime(2224749600), Local(2040, 7, 1, 12));
    EXPECT_EQ(CommonUtils::GetTimeStamp(Local(2024, 7, 1)), 1719784800);
    EXPECT_EQ(CommonUtils::GetTimeStamp(Local(2040, 7, 1, 12)), 2224749600);
    EXPECT_EQ(CommonUtils::GetTimeStamp(Local(2040, 3, 24, 12)), 2216199600);
    // Converts there and back at the epoch, at the midnights of two days on which summer time
    // starts, and at the start of 2100 in UTC.
    for (int64_t clock : {int64_t{0}, int64_t{1711839600}, int64_t{2216242800}, int64_t{4102444800}})
        EXPECT_EQ(CommonUtils::GetTimeStamp(CommonUtils::GetDateTime(clock)), clock) << clock;
    EXPECT_EQ(DateUtils::GetFormatTime(2224749600), "2040-07-01 12:00:00");
}

// The local epoch is 1970-01-01 00:00 UTC read on a Berlin clock, made once and kept.
TEST_F(BerlinTime, TheLocalEpochIsTheFirstClockValueInLocalTime) {
    const DateTime& epoch = DateUtils::dtStart();
    EXPECT_EQ(&DateUtils::dtStart(), &epoch);
    EXPECT_EQ(epoch, Local(1970, 1, 1, 1));
    EXPECT_EQ(epoch.Format("yyyy-MM-dd HH:mm:ss"), DateUtils::GetFormatTime(0));
    DateUtils::Test();
}

TEST_F(BerlinTime, CurrentClockValueIsWholeSecondsOfTheDeviceClock) {
    // The 999 milliseconds separate cutting off from rounding: the first reader gives ...600 and
    // the second ...601.
    DeviceClock::SetFixedForTests(2224749600999);
    EXPECT_EQ(CommonUtils::GetCurSecondTime(), 2224749600);
    EXPECT_EQ(DateUtils::GetTimeStamp(true), 2224749601);  // to the nearest second
    EXPECT_EQ(DateUtils::GetTimeStamp(false), 2224749600999);
    // 2224749500 plus 100 is reached by now; 2224749502 plus 100 is still more than a second away.
    EXPECT_TRUE(DateUtils::isPassTimeByNow(2224749500, 100));
    EXPECT_FALSE(DateUtils::isPassTimeByNow(2224749502, 100));
    // The first argument equals the current second as rounded above, so the full 3725 seconds are
    // left: 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(DateUtils::GetNowTimeSceond(2224749601, 3725), "01:02:05");
}

TEST_F(BerlinTime, SameDayComparesTheLocalDates) {
    // One second apart but on two dates, whereas the next pair lies many hours apart on one date.
    EXPECT_FALSE(CommonUtils::isSameDay(Local(2024, 3, 30, 23, 59, 59), Local(2024, 3, 31)));
    EXPECT_TRUE(CommonUtils::isSameDay(Local(2024, 3, 31, 0, 0, 1), Local(2024, 3, 31, 23, 0, 0)));
    // The ad count rolls over at local midnight, whatever UTC says.
    EXPECT_FALSE(CommonUtils::isSameDay(CommonUtils::GetDateTime(1711839599), CommonUtils::GetDateTime(1711839600)));
    EXPECT_EQ(CommonUtils::GetDateByDay(int64_t{2224749600}), DateTime::Make(2040, 7, 1));
}

TEST_F(BerlinTime, LeftDayTimeCountsRealSecondsAcrossASummerTimeChange) {
    SetClock(CommonUtils::GetTimeStamp(Local(2024, 3, 30, 1)));
    // Not today: counted from 01:00 tomorrow, the night the clocks skip from 02:00 to 03:00.
    EXPECT_EQ(CommonUtils::GetLeftDayTime(Local(2024, 3, 31, 6)), 4 * 3600);
    // A time later today is counted from the clock itself: 18:00 less 01:00 is 17 hours.
    EXPECT_EQ(CommonUtils::GetLeftDayTime(Local(2024, 3, 30, 18)), 17 * 3600);
}

TEST(Dates, CountdownTexts) {
    EXPECT_EQ(CommonUtils::FormatTime(3725), "01:02:05");
    EXPECT_EQ(CommonUtils::FormatTime(0), "00:00:00");
    // Hours do not wrap at 24 and may take three digits. The minute format does the same past 60:
    // 3700 seconds are 61 minutes and 40 seconds.
    EXPECT_EQ(CommonUtils::FormatTime(100 * 3600), "100:00:00");
    EXPECT_EQ(CommonUtils::FormatTimeByMin(300), "05:00");
    EXPECT_EQ(CommonUtils::FormatTimeByMin(3700), "61:40");
    EXPECT_EQ(DateUtils::GetSecondString(3725), "01:02:05");
}

TEST(Dates, ReadingArithmeticFollowsTheCalendar) {
    EXPECT_EQ(DateTime::Make(2024, 2, 28).AddDays(1), DateTime::Make(2024, 2, 29));
    EXPECT_EQ(DateTime::Make(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime::Make(2024, 1, 1));
    EXPECT_EQ(DateTime::Make(1970, 1, 1).AddSeconds(-1), DateTime::Make(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::Make(2040, 3, 1) - DateTime::Make(2040, 2, 1), std::chrono::hours(29 * 24));
    EXPECT_EQ(DateTime::Make(2021, 3, 7, 8, 5, 9).Format("yyyy/MM/dd HH:mm:ss"), "2021/03/07 08:05:09");
}

TEST(Dates, SmallConversions) {
    // Started minutes count in full, so 61 seconds give 2; zero and negative input give 0.
    EXPECT_EQ(DateUtils::SecondToMinute(60), 1);
    EXPECT_EQ(DateUtils::SecondToMinute(61), 2);
    EXPECT_EQ(DateUtils::SecondToMinute(0), 0);
    EXPECT_EQ(DateUtils::SecondToMinute(-1), 0);
    EXPECT_EQ(DateUtils::GetMonthLastDate(2024, 2), 29);
    // A century year is a leap year only when 400 divides it, so 2100 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(DateUtils::GetMonthLastDate(2100, 2), 28);
    EXPECT_EQ(DateUtils::GetMonthLastDate(2000, 2), 29);
    EXPECT_EQ(DateUtils::GetMonthLastDate(2040, 4), 30);
    DateTime half = DateTime::Make(1970, 1, 1);
    half.millisecond = 500;
    EXPECT_EQ(DateUtils::DateTimeToUnixTimestamp(half), 0);  // a half goes to the even neighbour
    EXPECT_EQ(DateUtils::DateTimeToUnixTimestamp(half.AddSeconds(1)), 2);
    EXPECT_EQ(DateUtils::UnixTimestampToDateTime(DateTimeKind::Utc, 86400), DateTime::Make(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
}

TEST(Dates, HowLongAgoLabels) {
    DateTime a = DateTime::Make(2021, 3, 7, 10, 0, 0);
    // 65 minutes are cut to whole hours. Below an hour the label counts minutes, and 26 hours
    // later it shows the date of the first argument.
    EXPECT_EQ(DateUtils::DateDiff(a, a.AddSeconds(3600 + 5 * 60)), "1小时前");
    EXPECT_EQ(DateUtils::DateDiff(a, a.AddSeconds(59 * 60)), "59分钟前");
    EXPECT_EQ(DateUtils::DateDiff(a, a.AddSeconds(26 * 3600)), "3月7日");
    EXPECT_EQ(DateUtils::DateDiff2(a.AddSeconds(90), a), std::chrono::seconds(90));
}

TEST(Dates, FormatDateModes) {
    DateTime d = DateTime::Make(2021, 3, 7, 9, 4, 5);
    EXPECT_EQ(DateUtils::FormatDate(d, "0"), "2021-03-07");
    EXPECT_EQ(DateUtils::FormatDate(d, "1"), "2021-03-07 09:04:05");
    EXPECT_EQ(DateUtils::FormatDate(d, "3"), "2021年03月07日");
    EXPECT_EQ(DateUtils::FormatDate(d, "6"), "03月07日");
    EXPECT_EQ(DateUtils::FormatDate(d, "9"), "2021年03月");
    // This mode gives the same text as DefaultText, with slashes instead of dashes.
    EXPECT_EQ(DateUtils::FormatDate(d, "12"), DateUtils::DefaultText(d));
    EXPECT_EQ(DateUtils::DefaultText(d), "2021/03/07 09:04:05");
}

class GameTimeWait : public bistro_test::HeadlessFixture {};

TEST_F(GameTimeWait, PassesAtTheIntervalAndStandsStillInPause) {
    Step(300);  // game time 5 s: a mark and its interval are exact in float here
    float now = engine::Time::time();
    // Floats from 4 up to 8 are evenly spaced, so now - 4 has no rounding error and the equality
    // check below is reliable.
    ASSERT_GE(now, 4.0f);
    ASSERT_LT(now, 8.0f);
    EXPECT_TRUE(DateUtils::isPassTime(now - 4.0f, 4.0f));   // equality counts as passed
    EXPECT_FALSE(DateUtils::isPassTime(now - 3.9f, 4.0f));

    float mark = now - 3.9f;
    engine::Time::SetTimeScale(0);
    Step(600);
    EXPECT_FALSE(DateUtils::isPassTime(mark, 4.0f));
    engine::Time::SetTimeScale(1);
    // The mark is 0.1 s short of its interval. Seven frames of 1/60 s add about 0.117 s, while six
    // would land right on the limit, where rounding decides.
    Step(7);
    EXPECT_TRUE(DateUtils::isPassTime(mark, 4.0f));
}

}  // namespace
}  // namespace bistro
