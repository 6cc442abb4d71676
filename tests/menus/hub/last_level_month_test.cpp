// The month the level menu opens at: the month of the first level not yet opened, the month before
// when that level is a month's first day, the last month when everything is open; the number of
// months comes from the level tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "shell/config/generation_data_manager.h"

namespace hub_test {
namespace {

using bistro::LevelType;

// Every level id of the type, months 1..toMonth, days 1..15, and then days 1..toDay of the next.
std::set<std::string> Opened(const std::string& prefix, int fullMonths, int nextMonthDays) {
    std::set<std::string> ids;
    for (int month = 1; month <= fullMonths; ++month)
        for (int day = 1; day <= 15; ++day) ids.insert(prefix + "_" + std::to_string(month) + "_" + std::to_string(day));
    for (int day = 1; day <= nextMonthDays; ++day)
        ids.insert(prefix + "_" + std::to_string(fullMonths + 1) + "_" + std::to_string(day));
    return ids;
}

struct MonthCase {
    std::string name;
    int levelType;
    int monthCount;
    std::set<std::string> opened;
    int expected;
};

class LastLevelMonth : public ::testing::TestWithParam<MonthCase> {};

TEST_P(LastLevelMonth, AnswersTheMonthOfTheFirstLevelNotOpened) {
    const MonthCase& c = GetParam();
    EXPECT_EQ(GamePassManager::LastLevelMonth(c.levelType, c.monthCount,
                                              [&](const std::string& id) { return c.opened.count(id) > 0; }),
              c.expected);
}

std::vector<MonthCase> Cases() {
    const int basic = static_cast<int>(LevelType::Basic);
    const int activity = static_cast<int>(LevelType::Activity);
    std::set<std::string> gap = Opened("pass", 2, 0);
    gap.erase("pass_2_7");  // a gap: the scan stops at the first unopened day
    return {
        {"OnlyTheFirstLevel", basic, 4, {"pass_1_1"}, 1},
        {"NothingOpen", basic, 4, {}, 1},
        {"MonthOneAndTheFirstDayOfMonthTwo", basic, 4, Opened("pass", 1, 1), 2},
        {"AllOfMonthOneOnly", basic, 4, Opened("pass", 1, 0), 1},
        {"MidMonthThree", basic, 4, Opened("pass", 2, 6), 3},
        {"AGapInMonthTwo", basic, 4, gap, 2},
        {"EverythingOpenOfFourMonths", basic, 4, Opened("pass", 4, 0), 4},
        {"EverythingOpenOfSixMonths", basic, 6, Opened("pass", 6, 0), 6},
        {"SixMonthsTablesFiveOpen", basic, 6, Opened("pass", 5, 0), 5},
        {"BasicLevelsDoNotCountForActivity", activity, 3, Opened("pass", 3, 0), 1},
        {"ActivityMonthTwoDayOne", activity, 3, Opened("activity", 1, 1), 2},
        {"NoMonthInTheTables", basic, 0, {}, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, LastLevelMonth, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MonthCase>& info) { return info.param.name; });

// With the game's own tables: the month count is the tables', whatever it is.
class LastLevelMonthInTheHub : public HubFixture {};

TEST_F(LastLevelMonthInTheHub, WithEveryLevelOpenTheMenuOpensAtTheTablesLastMonth) {
    EnterHub();
    for (LevelType type : {LevelType::Basic, LevelType::Activity}) {
        const int months = bistro::GenerationDataManager::GetPassMaxMonth(static_cast<int>(type));
        ASSERT_GT(months, 0);
        for (int month = 1; month <= months; ++month)
            for (int day = 1; day <= 15; ++day) {
                const std::string id = bistro::GenerationDataManager::GetLevelRefld(static_cast<int>(type), month, day);
                if (!Pass().IsOpenPassLevel(id)) Pass().AddPassLevelRefId(id);
            }
        Pass().levelType = type;
        EXPECT_EQ(Nav()->CalculateLastLevelMonth(), months) << static_cast<int>(type);
    }
}

TEST_F(LastLevelMonthInTheHub, AFreshGameOpensAtTheFirstMonthOfTheSelectedType) {
    EnterHub();
    Pass().levelType = LevelType::Basic;
    EXPECT_EQ(Nav()->CalculateLastLevelMonth(), 1);
    for (int day = 1; day <= 15; ++day) Pass().AddPassLevelRefId("pass_1_" + std::to_string(day));
    Pass().AddPassLevelRefId("pass_2_1");
    EXPECT_EQ(Nav()->CalculateLastLevelMonth(), 2);
    Pass().levelType = LevelType::Activity;
    EXPECT_EQ(Nav()->CalculateLastLevelMonth(), 1);
}

}  // namespace
}  // namespace hub_test
