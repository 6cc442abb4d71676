// The game from a fresh data folder, driven as a player drives it: the title scene starts, the
// welcome button tapped through the input layer opens the hub, and what was saved is there at the
// next start, after a normal quit and after a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::PlayerPrefsKeys;
using bistro::SceneConstant;
using shell_test::StartupFixture;

class StartupE2E : public StartupFixture {
protected:
    // What the bistro program does when the window is closed: the frame loop ends on the quit
    // request and the engine goes, committing the store.
    void CloseWindowAndRelaunch() {
        app().InjectInput(engine::InputEvent{engine::InputKind::Quit, {}, 0, 0, {}});
        Step();
        ASSERT_TRUE(app().quitRequested());
        RelaunchGame();
        StartGame();
    }
};

TEST_F(StartupE2E, AFreshFolderStartsIntoTheTitleAndTheWelcomeButtonOpensTheHub) {
    StartGame();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Main);
    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr) << "the welcome button never showed";
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    EXPECT_NE(Find("Canvas/Board/Title"), nullptr);
    EXPECT_NE(Find("Canvas/EnergyBar"), nullptr);
}

TEST_F(StartupE2E, WhatWasWrittenIsThereAfterANormalQuitAndTheSecondStartReadsTheSameData) {
    StartGame();
    TapObject(WaitForWelcomeButton());
    Step();
    // A kind's own write, not flushed: only the commit at quit keeps it.
    Core().GetPlayerMoneyData()->AddGoldCount(77, "test");
    Core().SetupMusic();
    ASSERT_TRUE(Store().hasUnflushedWrites());
    const std::map<std::string, std::string> before = StoredKinds();

    CloseWindowAndRelaunch();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 77);
    EXPECT_FALSE(Core().IsOpenMusic);
    EXPECT_EQ(StoredKinds(), before);
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    TapObject(WaitForWelcomeButton());
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
}

// A start that is killed: the first run's full save survives whole; what came after it does not
// reach the store, and the store opens undamaged.
TEST(StartupCrash, AKilledFirstStartKeepsTheFullSaveAndLosesOnlyWhatCameAfterIt) {
    bistro_test::TempDir dir;
    engine::AppConfig config;
    config.dataDir = dir.path();
    if (const char* res = std::getenv("BISTRO_RESOURCE_DIR")) config.resourceDir = res;
    config.seeded = true;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        engine::Log::SetEcho(engine::LogLevel::Error, false);
        engine::Application app(config);
        RegisterContent();
        app.scenes().LoadScene(SceneConstant::Scene_Main);
        for (int i = 0; i < 30; ++i) app.Tick(1.0f / 60);
        if (auto* core = bistro::GameManager::instance.get())
            if (auto* money = core->GetPlayerMoneyData()) money->AddGoldCount(500, "lost");
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::PrefStore store(dir.File("prefs.sqlite"));
    EXPECT_FALSE(store.damage().has_value());
    EXPECT_EQ(store.GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    for (const char* key : {PlayerPrefsKeys::Player_Prefs_Key_Money, PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                            PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu, PlayerPrefsKeys::Player_Prefs_Key_ChefFlag,
                            PlayerPrefsKeys::Player_Prefs_Key_Item, PlayerPrefsKeys::Player_Prefs_Key_Achievement,
                            PlayerPrefsKeys::Player_Prefs_Key_Satisfaction, PlayerPrefsKeys::Player_Prefs_Key_Pass,
                            PlayerPrefsKeys::Player_Prefs_Key_Tutorial, PlayerPrefsKeys::Player_Prefs_Key_Suite,
                            PlayerPrefsKeys::Player_Prefs_Key_Furniture})
        EXPECT_TRUE(store.Has(key)) << key << " did not survive";
    EXPECT_EQ(store.GetString(PlayerPrefsKeys::Player_Prefs_Key_Money).find("500"), std::string::npos)
        << "an unflushed write survived the crash";
}

}  // namespace
