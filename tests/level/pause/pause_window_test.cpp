// The player's pause window in the level scene, through taps where a player taps: it slides in on
// real time over the paused game, shows the level's month and day, continues on a tap on the dark
// background, and leaves for the hub or plays the same level again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/core/draw_list.h"
#include "engine/ui/renderer.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_pass_data.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::EventCenter;
using bistro::GameTimeManager;
using bistro::PauseWindow;
using bistro::SceneConstant;
using engine::SceneObject;

class PauseWindowTest : public shell_test::StartupFixture {
protected:
    // Starts the game and goes straight to the level scene with the given level selected, then
    // keeps the scene's time manager for the test. Everything below that uses Window() needs this
    // call first.
    void Enter(bistro::LevelType type, int month, int day) {
        StartGame();
        // The player's data appears only some frames after the start; the wait is limited to 600
        // frames, or 10 s.
        for (int i = 0; i < 600 && !Core().GetPlayerPassData(); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
        // The selection must stand before the scene loads, since the level and the window's title
        // are taken from it. The check after it makes sure that such a level exists.
        Core().GetPlayerPassData()->SetSelectPassData(type, month, day);
        ASSERT_NE(Core().GetPlayerPassData()->GetSelectPassLevelData(), nullptr);
        app().scenes().LoadScene(SceneConstant::Scene_Operation);
        Step(2);
        ASSERT_NE(EventCenter::instance.get(), nullptr);
        time = EventCenter::instance->gameTimeManager.get();
        ASSERT_NE(time, nullptr);
    }

    PauseWindow* Window() { return time->pauseWindow.get(); }
    // A missing object, image or sprite gives an empty string, so a wrong path shows up as a
    // failed comparison and not as a crash. The window itself must already exist.
    std::string SpriteOf(const std::string& path) {
        SceneObject* obj = Window()->sceneObject()->Find(path);
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string();
    }
    bool Paused() const { return engine::Time::timeScale() == 0.0f; }

    GameTimeManager* time = nullptr;
};

TEST_F(PauseWindowTest, SlidesInOnceOverThePausedGameAndOutOnATapOnTheBackground) {
    Enter(bistro::LevelType::Basic, 1, 6);
    time->ShowPauseWindow();
    // The second call must not take a second hold: with two holds, the single tap that closes the
    // window would leave the game paused.
    time->ShowPauseWindow();  // a second quick tap on the pause button
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(time->GetPlayerPauses(), 1) << "the window slid in once";
    Step(15);  // 0.25 s of real time while game time stands still
    EXPECT_FALSE(Window()->isMoving);
    // The panel slides vertically, from 1500 down to -50, and returns to 1500 when it closes; the
    // Back part comes to rest at x = -345.
    const engine::Vec3 shown = Window()->continueObj->transform().localPosition();
    EXPECT_NEAR(shown.y, -50, 0.01);
    EXPECT_NEAR(Window()->backObj->transform().localPosition().x, -345, 0.01);

    // On the dark background above the panel.
    const engine::Vec2 screen = app().backend().ScreenSize();
    // Screen y counts from the top edge, so 0.03 of the height lies close to the top, clear of the
    // panel.
    Tap({screen.x * 0.5f, screen.y * 0.03f});
    // The game runs again as soon as the tap lands; the window object is switched off only when it
    // has finished sliding out, which the next 15 frames allow for.
    EXPECT_FALSE(Paused());
    Step(15);
    EXPECT_FALSE(Window()->sceneObject()->activeSelf());
    EXPECT_NEAR(Window()->continueObj->transform().localPosition().y, 1500, 0.01);
}

// Continue is a button of its own: a tap on it, where the player reads "Continue", resumes.
TEST_F(PauseWindowTest, ATapOnContinueResumesTheGame) {
    Enter(bistro::LevelType::Basic, 1, 3);
    time->ShowPauseWindow();
    Step(15);
    ASSERT_TRUE(Paused());
    // Aims at the label inside the button, not at the button's own object, so the tap has to reach
    // the button through its text.
    TapObject(Window()->sceneObject()->Find("Continue/ImageText"));
    EXPECT_FALSE(Paused());
    Step(15);
    EXPECT_FALSE(Window()->sceneObject()->activeSelf());
}

// With guests seated and ordering, every part of them (bodies, order bubbles, patience bars) is
// drawn under the pause window's panel and buttons.
TEST_F(PauseWindowTest, ThePanelIsDrawnOverEverythingOfTheLevel) {
    Enter(bistro::LevelType::Basic, 1, 3);
    EventCenter* hub = EventCenter::instance.get();
    // The states are compared by number, so every state from State_Wait_Food upward counts as
    // ordering. Entries of the list may be empty and are passed over.
    auto ordering = [&] {
        for (const auto& ref : hub->gameDiningFlowManager->customerInSceneList)
            if (ref && ref->GetMyState() >= bistro::CustomerConstant::State_Wait_Food) return true;
        return false;
    };
    // Gives the first guest up to 3600 frames, one minute, to arrive and order.
    for (int i = 0; i < 60 * 60 && !ordering(); ++i) Step();
    ASSERT_TRUE(ordering()) << "no guest came to order";
    time->ShowPauseWindow();
    Step(15);
    engine::DrawList frame;
    frame.screenSize = app().backend().ScreenSize();
    app().renderer().Collect(frame);
    std::map<int, int> drawn;  // instance id -> its last place in the drawing order
    int place = 0;
    // A later command overwrites an earlier one from the same object: one drawn at places 3 and 8
    // keeps 8. Each guest part is thus judged by its topmost piece.
    for (const engine::DrawCommand& command : frame.commands) drawn[command.sourceId] = place++;
    // Checked first because at() throws on a missing key.
    ASSERT_TRUE(drawn.count(Window()->continueObj->GetInstanceID())) << "the panel is not drawn";
    const int panel = drawn.at(Window()->continueObj->GetInstanceID());
    int customerParts = 0;
    // A std::function, because the lambda calls itself for each child and a lambda held in auto
    // cannot name itself in its own body.
    std::function<void(const SceneObject*)> under = [&](const SceneObject* obj) {
        // Many objects only group others and draw nothing; these and the inactive ones are not
        // counted, but their children are still visited.
        if (auto it = drawn.find(obj->GetInstanceID()); it != drawn.end() && obj->activeInHierarchy()) {
            ++customerParts;
            EXPECT_LT(it->second, panel) << obj->name() << " is drawn over the pause window";
        }
        for (int i = 0; i < obj->childCount(); ++i) under(obj->GetChild(i));
    };
    for (const auto& ref : hub->gameDiningFlowManager->customerInSceneList)
        if (ref) under(ref->sceneObject());
    // Without this the test would pass with no guest part drawn at all.
    EXPECT_GT(customerParts, 0);
}

TEST_F(PauseWindowTest, ShowsTheMonthAndTheDaysDigits) {
    // Day 12 needs two digits: the tens go to Level_1 and the units to Level_2, which must then be
    // active.
    Enter(bistro::LevelType::Basic, 1, 12);
    time->ShowPauseWindow();
    EXPECT_EQ(SpriteOf("Continue/AimContent/Title/Content/Month"), "PauseMenu_Num_1");
    EXPECT_EQ(SpriteOf("Continue/AimContent/Title/Content/Level_1"), "PauseMenu_Num_1");
    EXPECT_EQ(SpriteOf("Continue/AimContent/Title/Content/Level_2"), "PauseMenu_Num_2");
    EXPECT_TRUE(Window()->sceneObject()->Find("Continue/AimContent/Title/Content/Level_2")->activeSelf());
}

// The switches carry their names above them ("Music", "Sound"), in the player's language.
TEST_F(PauseWindowTest, TheSwitchesShowTheirNames) {
    Enter(bistro::LevelType::Basic, 1, 3);
    time->ShowPauseWindow();
    Step(15);
    for (const auto& [path, name] : {std::pair{"Continue/Top/MusicBtn/Name", "Music"}, std::pair{"Continue/Top/SFXBtn/Name", "Sound"}}) {
        SceneObject* obj = Window()->sceneObject()->Find(path);
        ASSERT_NE(obj, nullptr) << path;
        auto* label = obj->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr) << path;
        EXPECT_EQ(label->text, name) << path;
    }
}

TEST_F(PauseWindowTest, AnActivityLevelsMonthIsCountedAfterTheFourBasicMonths) {
    // Activity month 1 follows the four basic months, so it shows as 4 + 1 = 5. Day 5 has a single
    // digit, which goes to Level_1 while Level_2 is hidden.
    Enter(bistro::LevelType::Activity, 1, 5);
    time->ShowPauseWindow();
    EXPECT_EQ(SpriteOf("Continue/AimContent/Title/Content/Month"), "PauseMenu_Num_5");
    EXPECT_EQ(SpriteOf("Continue/AimContent/Title/Content/Level_1"), "PauseMenu_Num_5");
    EXPECT_FALSE(Window()->sceneObject()->Find("Continue/AimContent/Title/Content/Level_2")->activeSelf());
}

TEST_F(PauseWindowTest, BackLeavesForTheHubWithTheGameRunning) {
    Enter(bistro::LevelType::Basic, 1, 2);
    time->ShowPauseWindow();
    Step(15);
    TapObject(Window()->sceneObject()->Find("Back/Button"));
    Step(2);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    // The time scale is shared by all scenes, so a hold kept on leaving would freeze the hub.
    EXPECT_FALSE(Paused());
}

TEST_F(PauseWindowTest, AgainPlaysTheSameLevelThroughTheLoadingScene) {
    Enter(bistro::LevelType::Activity, 1, 3);
    time->ShowPauseWindow();
    Step(15);
    TapObject(Window()->sceneObject()->Find("Again/Button"));
    Step(2);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Loading);
    EXPECT_FALSE(Paused());
    // The loading scene moves on to the level by itself; the wait is limited to 400 frames, and
    // the assertion after it catches a load that never ends.
    for (int i = 0; i < 400 && app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Operation; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Operation);
    // The selection lives in the player's data and not in the scene, so it has to come through
    // both scene changes unaltered.
    const bistro::PlayerPassData* pass = Core().GetPlayerPassData();
    EXPECT_EQ(pass->levelType, bistro::LevelType::Activity);
    ASSERT_NE(pass->GetSelectPassLevelData(), nullptr);
    EXPECT_EQ(pass->GetSelectPassLevelData()->month, 1);
    EXPECT_EQ(pass->GetSelectPassLevelData()->level, 3);
}

TEST_F(PauseWindowTest, DuringTheFeverStageThePlayersPauseHoldsOnlyTheFever) {
    Enter(bistro::LevelType::Basic, 1, 4);
    EventCenter* hub = EventCenter::instance.get();
    ASSERT_TRUE(hub->topbarController);
    hub->topbarController->HandleMessage("StartFever", "");
    ASSERT_TRUE(hub->topbarController->IsInFever());
    // Remembered instead of assumed to be 1, because the fever stage may set a time scale of its
    // own.
    const float scaleBefore = engine::Time::timeScale();
    // With the fever running, the same call takes another path: it marks the fever as paused and
    // leaves the time scale and the chefs alone. ResumeGame has to undo just that mark.
    time->PauseGame();
    EXPECT_TRUE(time->IsPauseFever());
    EXPECT_EQ(engine::Time::timeScale(), scaleBefore) << "the time scale is the fever's own";
    EXPECT_FALSE(hub->gameChefManager->chefsPaused);
    time->ResumeGame();
    EXPECT_FALSE(time->IsPauseFever());
    EXPECT_EQ(engine::Time::timeScale(), scaleBefore);
}

}  // namespace
