// The save of a won level, step by step, on the game's own tables and player data: what each step
// has done by the time the next one speaks (seen through the analytics reports as they are sent),
// the fixed unlocks by level code, the next level or the next month, and leaving without a save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "framework/utils/json.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_model.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_red_point_data.h"
#include "played_level_hub.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::GameOverManager;
using bistro::LevelType;
using bistro::PlayerPassData;

// What the player data looked like when a report went out.
struct Seen {
    std::string name;
    std::string param;
    int gold = 0;
    int times = 0;
    int stars = 0;
    int failures = 0;
    int patience = 0;
    bool activityAnimation = false;
    bool uncommitted = false;  // the store holds writes not yet committed
};

// The SDK backend: each report is noted with a look at the player data at that moment.
class WatchingBackend : public bistro::SDKBase {
public:
    WatchingBackend(bistro::ZappzSDKManager& facade, std::function<Seen()> look) : SDKBase(facade), look_(std::move(look)) {}
    void doReport(const std::string& json) override {
        const bistro::Json report = bistro::Json::parse(json);
        Seen seen = look_();
        seen.name = report["name"].get<std::string>();
        seen.param = report["param"].get<std::string>();
        reports.push_back(seen);
    }
    std::vector<Seen> reports;

private:
    std::function<Seen()> look_;
};

constexpr int kLevelGold = 120;

class SaveStepsTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        for (int i = 0; i < 600 && !(GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
        bistro::ZappzSDKManager* facade = bistro::ZappzSDKManager::GetInstance();
        auto watching = std::make_shared<WatchingBackend>(*facade, [this] { return Look(); });
        backend = watching.get();
        facade->sdkApi = watching;
    }

    GameManager& Core() { return *GameManager::instance; }
    PlayerPassData& Pass() { return *Core().GetPlayerPassData(); }
    bistro::PlayerMoneyData& Money() { return *Core().GetPlayerMoneyData(); }
    bistro::PlayerChefData& Chefs() { return *Core().GetPlayerChefData(); }

    Seen Look() {
        Seen seen;
        seen.gold = Money().GetGoldCount();
        if (auto info = Pass().GetPlayerPassInfo(refId)) {
            seen.times = info->times;
            seen.stars = info->GetFinishAimTypeCount();
        }
        seen.failures = Core().GetFailureCount();
        seen.patience = Money().GetItemPatientCount();
        seen.activityAnimation = Pass().IsNeedLockActiveAnimation();
        seen.uncommitted = app().prefs().hasUnflushedWrites();
        return seen;
    }

    static std::string BasicId(int month, int day) { return "pass_" + std::to_string(month) + "_" + std::to_string(day); }

    // Opens the basic levels of month 1 from day 1 to lastDay, in order.
    void OpenUpTo(int lastDay) {
        for (int day = 1; day <= lastDay; ++day) Pass().AddPassLevelRefId(BasicId(1, day));
    }

    // A level's hub with its aim counters, a top bar that counted the level's gold and the results
    // manager; the level is the player's choice of month 1, that day.
    void PlayLevel(int day, int gold = kLevelGold) {
        refId = BasicId(1, day);
        if (!Pass().IsOpenPassLevel(refId)) Pass().AddPassLevelRefId(refId);
        Pass().SetSelectPassData(LevelType::Basic, 1, day);
        level = Pass().GetSelectPassLevelData();
        ASSERT_NE(level, nullptr) << refId;
        app().BeginBuild();
        results_test::PlayedLevelHub played;
        played.Make();
        hub = played.hub;
        tips = played.tips;
        over = played.over;
        app().EndBuild();
        Step();
        played.Count(*level, gold);
    }

    // Every start aim of the level reached.
    void ReachStartAims() {
        for (const auto& row : level->aimTipData->GetAllAimDataList())
            if (auto* start = dynamic_cast<const bistro::StartAimData*>(row.get()))
                tips->playerAimTimes[start->aimType] = start->number;
    }

    // Stars on an opened level, of made-up aim types from 100 up (each counts once).
    void GiveStars(const std::string& id, int count) {
        auto info = Pass().GetPlayerPassInfo(id);
        ASSERT_NE(info, nullptr) << id;
        for (int i = 0; i < count; ++i) info->AddFinishAimType(static_cast<uint8_t>(100 + i));
    }

    // The stars of the basic levels that open the second month.
    static int Gate() {
        bistro::PassLevelDataPtr last = bistro::GenerationDataManager::GetAllPassLevelData(BasicId(1, 15));
        return last ? last->unlockStar : 0;
    }

    // The stars reaching every start aim of the played level gives.
    int PlayStars() const {
        std::set<int> types;
        for (const auto& row : level->aimTipData->GetAllAimDataList())
            if (dynamic_cast<const bistro::StartAimData*>(row.get())) types.insert(row->aimType);
        return static_cast<int>(types.size());
    }

    // The reports of the save, from its success report on.
    std::vector<Seen> SaveReports() {
        std::vector<Seen> out;
        bool started = false;
        for (const Seen& seen : backend->reports) {
            started = started || seen.name == "levelSuccess";
            if (started) out.push_back(seen);
        }
        return out;
    }

    WatchingBackend* backend = nullptr;
    std::string refId;
    bistro::PassLevelDataPtr level;
    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    GameOverManager* over = nullptr;
};

// ---- The nine steps in their order ----

struct OrderCase {
    const char* name;
    int openedUpTo;  // month 1 opened from day 1 to this day
    int day;         // the level played (the newest opened)
    bool gate;       // the month's stars are given up to the next month's gate
    // The reports the save sends, by name and parameter, in order.
    std::vector<std::pair<std::string, std::string>> reports;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SaveOrderTest : public SaveStepsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SaveOrderTest, EachStepIsDoneBeforeTheNextAndNothingIsCommittedBeforeTheLast) {
    const OrderCase& c = GetParam();
    OpenUpTo(c.openedUpTo);
    PlayLevel(c.day);
    if (c.gate) GiveStars(BasicId(1, 1), Gate());
    ReachStartAims();
    Money().AddItemPatientCount();  // one patience item, switched on
    Core().AddFailureCount();
    const Seen before = Look();
    ASSERT_TRUE(app().prefs().Flush());
    backend->reports.clear();

    over->SaveEndPassData();

    const std::vector<Seen> seen = SaveReports();
    ASSERT_EQ(seen.size(), c.reports.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].name + " " + seen[i].param);
        EXPECT_EQ(seen[i].name, c.reports[i].first);
        EXPECT_EQ(seen[i].param, c.reports[i].second);
        if (i > 0) {
            EXPECT_TRUE(seen[i].uncommitted) << "a part of the result was committed before the last step";
        }
    }
    // 1 and 2 come before the aims, the patience item, the gold and the play.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const bool early = seen[i].name == "levelSuccess" || seen[i].name == "unLockChef" ||
                           seen[i].name == "unLockDevice" || seen[i].name == "unLockFoodMenu";
        if (!early) continue;
        SCOPED_TRACE(seen[i].name);
        EXPECT_EQ(seen[i].stars, 0);
        EXPECT_EQ(seen[i].failures, before.failures);
        EXPECT_EQ(seen[i].patience, before.patience);
        EXPECT_EQ(seen[i].gold, before.gold);
        EXPECT_EQ(seen[i].times, 0);
    }
    // Levels open (7, 8) after 3 to 6, and the activity's opening is complete before 8.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].name != "unLockLevel") continue;
        SCOPED_TRACE(seen[i].param);
        EXPECT_GT(seen[i].stars, 0);
        EXPECT_EQ(seen[i].failures, 0);
        EXPECT_EQ(seen[i].patience, before.patience - 1);
        EXPECT_EQ(seen[i].gold, before.gold + kLevelGold);
        EXPECT_EQ(seen[i].times, 1);
        if (seen[i].param != GameOverManager::First_Activity_Level && c.day == 15) {
            EXPECT_TRUE(seen[i].activityAnimation);
        }
    }
    // 9: all of it committed.
    EXPECT_FALSE(app().prefs().hasUnflushedWrites());
    const Seen after = Look();
    EXPECT_EQ(after.gold, before.gold + kLevelGold);
    EXPECT_EQ(after.times, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SaveOrderTest,
    ::testing::Values(
        OrderCase{"FirstDayGivesAChefThenOpensDayTwo", 1, 1, false,
                  {{"levelSuccess", "pass_1_1"}, {"unLockChef", "chef_2"}, {"unLockLevel", "pass_1_2"}}},
        OrderCase{"DaySevenGivesAMachineThenOpensDayEight", 7, 7, false,
                  {{"levelSuccess", "pass_1_7"}, {"unLockDevice", "device_1_1"}, {"unLockLevel", "pass_1_8"}}},
        OrderCase{"DayThreeGivesNothingAndOpensDayFour", 3, 3, false,
                  {{"levelSuccess", "pass_1_3"}, {"unLockLevel", "pass_1_4"}}},
        OrderCase{"TheMonthsLastDayOpensTheActivityThenTheNextMonth", 15, 15, true,
                  {{"levelSuccess", "pass_1_15"}, {"unLockLevel", "activity_1_1"}, {"unLockLevel", "pass_2_1"}}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(SaveStepsTest, ThePatienceItemIsUsedOnlyWhenSwitchedOn) {
    PlayLevel(1);
    Money().AddItemPatientCount();
    Money().SetItemEquipState(false);
    over->SaveEndPassData();
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
}

// ---- Fixed unlocks by level code ----

enum class Gift { None, FirstChef, Chef, Dish, Device };

struct UnlockCase {
    int levelCode;
    Gift gift;
    const char* refId;
    int place;  // a first chef's kitchen place
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.levelCode << " " << c.refId; }

class FixedUnlockTest : public SaveStepsTest, public ::testing::WithParamInterface<UnlockCase> {
protected:
    // Chefs, dishes and devices owned, all together.
    std::size_t Owned() {
        std::size_t devices = 0;
        for (int n = 1; n <= 5; ++n) devices += Pass().IsDeviceUnlocked("device_" + std::to_string(n)) ? 1 : 0;
        return Chefs().GetAllPlayerChefInfo().size() + Chefs().GetUnlockFoodMenuDict().size() + devices;
    }
};

TEST_P(FixedUnlockTest, FinishingTheLevelGivesItsOwnUnlockOnce) {
    const UnlockCase& c = GetParam();
    Core().SetNewFunctionRefId("");
    const std::size_t before = Owned();
    GameOverManager::UnlockByLevelCode(c.levelCode);
    if (c.gift == Gift::None) {
        EXPECT_EQ(Owned(), before);
        EXPECT_EQ(Core().NewFunctionRefId(), "");
        return;
    }
    EXPECT_EQ(Owned(), before + 1);
    EXPECT_EQ(Core().NewFunctionRefId(), c.refId);
    switch (c.gift) {
        case Gift::FirstChef: {
            auto chef = Chefs().GetAllPlayerChefInfo().Find(c.refId);
            ASSERT_NE(chef, nullptr);
            EXPECT_TRUE((*chef)->IsChefState(bistro::ChefState::Work));
            EXPECT_EQ((*chef)->posIndex, c.place);
            break;
        }
        case Gift::Chef:
            EXPECT_TRUE(Chefs().IsUnlockChef(c.refId));
            EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("Chef"));
            EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive(c.refId));
            break;
        case Gift::Dish:
            EXPECT_TRUE(Chefs().IsExistFoodMenu(c.refId));
            EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("Menu"));
            EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive(c.refId));
            break;
        case Gift::Device:
            EXPECT_EQ(Pass().GetDeviceLevel(c.refId), 1);
            EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("Restaurant"));
            break;
        case Gift::None: break;
    }
    // A second finish changes nothing and announces nothing.
    Core().SetNewFunctionRefId("");
    GameOverManager::UnlockByLevelCode(c.levelCode);
    EXPECT_EQ(Owned(), before + 1);
    EXPECT_EQ(Core().NewFunctionRefId(), "");
}

INSTANTIATE_TEST_SUITE_P(
    LevelCodes, FixedUnlockTest,
    ::testing::Values(UnlockCase{10101, Gift::FirstChef, "chef_2", 2}, UnlockCase{10102, Gift::FirstChef, "chef_3", 3},
                      UnlockCase{10104, Gift::Dish, "foodMenu_4", 0}, UnlockCase{10107, Gift::Device, "device_1", 0},
                      UnlockCase{10111, Gift::Dish, "foodMenu_5", 0}, UnlockCase{10113, Gift::Chef, "chef_4", 0},
                      UnlockCase{10114, Gift::Dish, "foodMenu_7", 0}, UnlockCase{10201, Gift::Dish, "foodMenu_6", 0},
                      UnlockCase{10206, Gift::Device, "device_2", 0}, UnlockCase{10212, Gift::Device, "device_3", 0},
                      UnlockCase{10301, Gift::Dish, "foodMenu_8", 0}, UnlockCase{10306, Gift::Device, "device_4", 0},
                      UnlockCase{10309, Gift::Dish, "foodMenu_9", 0}, UnlockCase{10401, Gift::Device, "device_5", 0},
                      UnlockCase{20115, Gift::Chef, "chef_9", 0}, UnlockCase{10103, Gift::None, "", 0},
                      UnlockCase{10115, Gift::None, "", 0}, UnlockCase{20101, Gift::None, "", 0},
                      UnlockCase{10402, Gift::None, "", 0}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::to_string(info.param.levelCode); });

// ---- The next level or the next month ----

struct NextCase {
    const char* name;
    int openedUpTo;
    int day;               // the level played
    bool star;             // its start aims are reached
    int lastDayPlays;      // plays of day 15 before (when opened)
    int shortOfGate;       // stars given beforehand so that this play leaves the month this many
                           // short of the gate (-1: none given)
    const char* opens;     // the level that opens, "" for none
};

void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class NextLevelTest : public SaveStepsTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelTest, TheSaveOpensWhatTheProgressAllows) {
    const NextCase& c = GetParam();
    OpenUpTo(c.openedUpTo);
    if (c.openedUpTo == 15) Pass().GetPlayerPassInfo(BasicId(1, 15))->times = c.lastDayPlays;
    PlayLevel(c.day);
    if (c.shortOfGate >= 0) {
        const int given = Gate() - (c.star ? PlayStars() : 0) - c.shortOfGate;
        ASSERT_GE(given, 0);
        GiveStars(BasicId(1, c.day == 1 ? 2 : 1), given);
    }
    if (c.star) ReachStartAims();
    Core().SetNextPlayLevelID("");
    Pass().SetLockStarAnimation(LevelType::Basic, false);

    over->SaveEndPassData();

    const std::string opens = c.opens;
    EXPECT_EQ(over->isOpenNextLevel, !opens.empty());
    EXPECT_EQ(Core().NextPlayLevelID(), opens);
    if (!opens.empty()) {
        EXPECT_TRUE(Pass().IsOpenPassLevel(opens));
        auto info = Pass().GetPlayerPassInfo(opens);
        EXPECT_EQ(info->times, 0);
        EXPECT_EQ(info->GetFinishAimTypeCount(), 0);
        // Only a first day of a month plays the star-gate animation.
        EXPECT_EQ(Pass().IsNeedLockStarAnimation(LevelType::Basic), opens.ends_with("_1"));
    }
    const std::string next = c.day < 15 ? BasicId(1, c.day + 1) : BasicId(2, 1);
    if (opens != next && c.day >= c.openedUpTo) {
        EXPECT_FALSE(Pass().IsOpenPassLevel(next));
    }
    // The failure count follows this play's stars.
    EXPECT_EQ(Core().GetFailureCount(), c.star ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, NextLevelTest,
    ::testing::Values(
        NextCase{"TheNewestWithAStarOpensTheNextDay", 2, 2, true, 0, -1, "pass_1_3"},
        NextCase{"TheNewestWithoutAStarOpensNothing", 2, 2, false, 0, -1, ""},
        NextCase{"TheLastDayReachingTheGateOpensTheNextMonth", 15, 15, true, 0, 0, "pass_2_1"},
        NextCase{"TheLastDayOneStarShortOfTheGateOpensNothing", 15, 15, true, 0, 1, ""},
        NextCase{"AnOlderDayWhoseStarsReachTheGateOpensTheNextMonth", 15, 3, true, 1, 0, "pass_2_1"},
        NextCase{"AnOlderDayOneStarShortOfTheGateOpensNothing", 15, 3, true, 1, 1, ""},
        NextCase{"AnOlderDayBeforeTheLastDayWasPlayedOpensNothing", 15, 3, true, 0, 0, ""},
        NextCase{"AnOlderDayWhileTheNewestIsNotTheLastDayOpensNothing", 14, 3, true, 0, 0, ""}),
    [](const ::testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

// ---- Leaving ----

TEST_F(SaveStepsTest, AfterLeavingTheLevelAClosingStillUnderWaySavesNothingAndOpensNoResults) {
    PlayLevel(2);
    ReachStartAims();
    const int gold = Money().GetGoldCount();
    // The back button and the closing's own timers in one frame: the hub scene comes after it, so
    // what the manager did is read inside that frame.
    bool done = false, saved = true, gameOver = true, window = true;
    const int hook = app().AddPhaseHook(engine::FramePhase::EndOfFrame, [&, manager = engine::Ref<GameOverManager>(over)] {
        if (done || !manager) return;
        done = true;
        manager->EndPass();
        manager->SaveEndPassData();
        manager->ShowGameOver();
        saved = manager->IsSaved();
        gameOver = manager->IsGameOver();
        window = manager->GetGameOverWindow() != nullptr;
    });
    Step();
    app().RemovePhaseHook(hook);
    ASSERT_TRUE(done);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(gameOver);
    EXPECT_FALSE(window);
    EXPECT_EQ(Money().GetGoldCount(), gold);
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 0);
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->GetFinishAimTypeCount(), 0);
    EXPECT_FALSE(Pass().IsOpenPassLevel("pass_1_3"));
    EXPECT_EQ(Core().NextPlayLevelID(), refId);
}

TEST_F(SaveStepsTest, TheResultsOpenOnceEvenWhenAskedAgain) {
    PlayLevel(2);
    over->SaveEndPassData();
    over->ShowGameOver();
    ASSERT_NE(over->GetGameOverWindow(), nullptr);
    bistro::GameOverWindow* first = over->GetGameOverWindow();
    over->ShowGameOver();
    EXPECT_EQ(over->GetGameOverWindow(), first);
}

}  // namespace
