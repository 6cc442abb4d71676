// The game stopped at each write of the first run and of a level's end save, then started again:
// the store holds the state before or the state after, never a mix that loses progress.
//
// A process killed at a write leaves its files as they are at that instant: the store's file and
// its write-ahead log are copied at each write and commit the store is about to make, and the game
// is started again on each copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/store/pref_store.h"
#include "player/game_player.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_data.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_tutorial_data.h"
#include "shell/save/player_user_data.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using State = std::map<std::string, std::string>;

// Every key the nine kinds and the version keep, as a store file holds them.
std::vector<std::string> SaveKeys() {
    std::vector<std::string> keys{bistro::PlayerPrefsKeys::Player_Prefs_Key_Version};
    std::vector<std::unique_ptr<bistro::PlayerData>> kinds;
    kinds.push_back(std::make_unique<bistro::PlayerMoneyData>());
    kinds.push_back(std::make_unique<bistro::PlayerChefData>());
    kinds.push_back(std::make_unique<bistro::PlayerCollectItemData>());
    kinds.push_back(std::make_unique<bistro::PlayerPassData>());
    kinds.push_back(std::make_unique<bistro::PlayerTutorialData>());
    kinds.push_back(std::make_unique<bistro::PlayerSuiteData>());
    kinds.push_back(std::make_unique<bistro::PlayerUserData>());
    kinds.push_back(std::make_unique<bistro::PlayerFurnitureData>());
    for (const auto& kind : kinds)
        for (const std::string& key : kind->GetStoredKeys()) keys.push_back(key);
    return keys;
}

State ReadState(const std::string& storePath) {
    State state;
    engine::PrefStore store(storePath);
    EXPECT_FALSE(store.damage().has_value()) << storePath;
    for (const std::string& key : SaveKeys()) state[key] = store.Has(key) ? store.GetString(key) : "<absent>";
    return state;
}

class KillAtEachWrite : public bistro_test::HeadlessFixture {
protected:
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        if (!dataOverride_.empty()) cfg.dataDir = dataOverride_;
        return cfg;
    }

    // The store's files as a kill now would leave them.
    std::string Snapshot(const std::string& window) {
        const std::string path = app().prefs().path();
        const std::string dir = snapshots_.File(fmt::format("{}-{:03}", window, count_++));
        fs::create_directories(dir);
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(path + suffix)) fs::copy_file(path + suffix, dir + "/prefs.sqlite" + suffix);
        return dir;
    }

    // Starts the game again on a snapshot: it must load without damage and store exactly `expect`
    // once it has loaded.
    State Restart(const std::string& dir) {
        dataOverride_ = dir;
        Relaunch();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && bistro::GameManager::instance->GetPlayerPassData()); ++i)
            Step();
        EXPECT_TRUE(bistro::GameManager::instance && bistro::GameManager::instance->GetPlayerPassData()) << dir;
        EXPECT_FALSE(app().prefs().damage().has_value()) << dir;
        EXPECT_TRUE(app().prefs().Flush());
        State state;
        for (const std::string& key : SaveKeys())
            state[key] = app().prefs().Has(key) ? app().prefs().GetString(key) : "<absent>";
        return state;
    }

    bistro_test::TempDir snapshots_;
    std::string dataOverride_;
    int count_ = 0;
};

TEST_F(KillAtEachWrite, TheFirstRunAndALevelsEndLeaveTheOldOrTheNewState) {
    // Which window the writes fall in: the first run (until the title has the player's data) and
    // the frame in which the level saves its end.
    std::string window = "first-run";
    std::map<std::string, std::vector<std::string>> snapshots;
    app().prefs().SetOperationObserver([&](engine::PrefStore::Operation, std::string_view) {
        if (!window.empty()) snapshots[window].push_back(Snapshot(window));
    });
    RegisterContent();
    app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
    bistro_player::GamePlayer player(app());
    ASSERT_TRUE(player.StepUntil([] { return bistro::GameManager::instance && bistro::GameManager::instance->GetPlayerPassData(); }, 10));
    window.clear();
    ASSERT_TRUE(app().prefs().Flush());
    const std::string afterFirstRun = Snapshot("after-first-run");

    // Day 1-1 from the map. The level-end window is open from the level's start to the frame in
    // which its results are saved: the level's own writes are not committed before its end save
    // either, so a kill at any of them leaves the state before the level.
    ASSERT_TRUE(player.StartFromTitle());
    ASSERT_TRUE(player.OpenMap());
    ASSERT_TRUE(player.StartDay(1));
    ASSERT_TRUE(app().prefs().Flush());
    const std::string beforeEnd = Snapshot("before-end");
    bool saved = false;
    const int watch = player.finger.Watch([&] {
        if (!saved && bistro_player::LevelPlayer::LevelSaved()) {
            saved = true;
            window.clear();
        }
    });
    window = "level-end";
    while (!saved && player.finger.frames() < 60L * 60 * 10) {
        // Only the frames that may save are watched closely: the level's own writes before its
        // end are not part of its end save.
        if (!player.level.Act()) player.finger.Step();
    }
    player.finger.Unwatch(watch);
    window.clear();
    ASSERT_TRUE(saved) << player.Describe();
    ASSERT_TRUE(app().prefs().Flush());
    const std::string afterEnd = Snapshot("after-end");
    app().prefs().SetOperationObserver(nullptr);

    const State firstRun = ReadState(afterFirstRun + "/prefs.sqlite");
    const State before = ReadState(beforeEnd + "/prefs.sqlite");
    const State after = ReadState(afterEnd + "/prefs.sqlite");
    ASSERT_NE(before, after) << "the level's end saved nothing";
    ASSERT_FALSE(snapshots["first-run"].empty());
    ASSERT_FALSE(snapshots["level-end"].empty());

    // Each copy holds the old or the new state as the store's files stand...
    for (const std::string& dir : snapshots["first-run"]) {
        const State s = ReadState(dir + "/prefs.sqlite");
        const bool empty = s.at(bistro::PlayerPrefsKeys::Player_Prefs_Key_Version) == "<absent>" &&
                           s.at(bistro::PlayerPrefsKeys::Player_Prefs_Key_Money) == "<absent>";
        EXPECT_TRUE(empty || s == firstRun) << dir << " holds part of the first run";
    }
    std::set<State> distinct;
    for (const std::string& dir : snapshots["level-end"]) {
        const State s = ReadState(dir + "/prefs.sqlite");
        EXPECT_TRUE(s == before || s == after) << dir << " holds part of the level's end save";
        distinct.insert(s);
    }
    // ... and the game started again on it carries on from there: a first run done whole, the
    // level's end either not saved or saved in full.
    const std::string firstKill = snapshots["first-run"].front();
    EXPECT_EQ(Restart(firstKill), firstRun) << "a kill before the first run's commit";
    EXPECT_EQ(Restart(snapshots["level-end"].front()), before);
    EXPECT_EQ(Restart(snapshots["level-end"].back()), before) << "the last write before the commit";
    EXPECT_EQ(Restart(afterEnd), after);
    EXPECT_EQ(distinct.size(), 1u) << "the end save's writes all stand before its one commit";
}

}  // namespace
