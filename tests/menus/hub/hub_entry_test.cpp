// The hub as the player reaches it: from the title's welcome tap, then through taps only.
#include <gtest/gtest.h>

#include "engine/core/backend.h"
#include "engine/resources/resources.h"
#include "hub_fixture.h"
#include "support/screen_taps.h"
#include "menus/hub/level_menu_controller.h"
#include "shell/save/player_pass_data.h"

namespace hub_test {
namespace {

// Starts each test on the title scene with the content registered. The fixture never loads the hub
// itself, so a test gets there only if the welcome button's tap does it.
class HubEntry : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
    }
    // Looks the path up once a step and returns as soon as it is active. The default of 12 seconds
    // counts as 720 steps, at 60 to a second. The lookup after the loop sees what the last step
    // brought; null means that the object never appeared.
    engine::SceneObject* WaitFor(const std::string& path, float seconds = 12) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (engine::SceneObject* obj = app().scenes().FindActive(path)) return obj;
            Step();
        }
        return app().scenes().FindActive(path);
    }
    engine::SceneObject* Reachable(engine::SceneObject* root, const std::string& name) {
        return bistro_test::Reachable(app(), root, name);
    }
    // Taps the point where the object is drawn, so the press goes through the input layer. A
    // failed ASSERT leaves only this helper: the calling test runs on, and its own checks then
    // fail as well.
    void TapAt(const engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        ASSERT_TRUE(at.has_value());
        Tap(*at);
    }
};

TEST_F(HubEntry, FromTheWelcomeTapTheHubsPlayButtonOpensTheLevelMap) {
    ASSERT_TRUE(engine::Resources::HasTemplate(bistro::LevelMenuController::TemplatePath)) << "the level menu's template is registered";
    TapAt(WaitFor("Canvas/WelcomeView/Button"));
    // Stops at the first step with the hub active, or after 120 steps. The loop itself reports
    // nothing, so the ASSERT after it tells arrival from timeout.
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    StepSeconds(1.0f);
    bistro::PassCenter* center = bistro::PassCenter::Live();
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(center->levelMenuController);
    TapAt(app().scenes().FindActive("Canvas/buttons/ButtonStart/Button"));
    StepSeconds(1.0f);
    EXPECT_TRUE(center->levelMenuController->IsShown());
    EXPECT_EQ(center->gamePassManager->preSelectedName, GamePassManager::Button_Start);
}

TEST_F(HubEntry, FromTheHubThroughTheLevelMapAndTheReadyMenuIntoTheFirstLevel) {
    ASSERT_TRUE(engine::Resources::HasTemplate(bistro::LevelMenuController::TemplatePath) && engine::Resources::HasTemplate("prefabs/Pass/ReadyMenu/ReadyMenu"))
        << "the level menu and the ready menu are registered";
    TapAt(WaitFor("Canvas/WelcomeView/Button"));
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    StepSeconds(1.0f);
    TapAt(app().scenes().FindActive("Canvas/buttons/ButtonStart/Button"));
    StepSeconds(1.0f);
    // The map is searched only under its own root, so an object called Level_1 elsewhere in the
    // scene can't be picked.
    engine::SceneObject* cell = Reachable(app().scenes().FindActive("Canvas/LevelMenu"), "Level_1");
    ASSERT_NE(cell, nullptr) << "no tappable first level on the map";
    TapAt(cell);
    StepSeconds(1.0f);
    engine::SceneObject* start = Reachable(app().scenes().FindActive("Canvas/ReadyMenu"), "StartButton");
    ASSERT_NE(start, nullptr) << "the ready menu's start is not on the screen";
    TapAt(start);
    // The wait for the level is ten times that for the hub: 1200 steps, or 20 seconds at 60 steps
    // a second.
    for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i)
        Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation);
    bistro::PlayerPassData* pass = bistro::GameManager::instance->GetPlayerPassData();
    // The cell carries only the number 1. Type, month and level are checked separately, because
    // the map has to supply the type and the month for the tap to lead to this level.
    EXPECT_EQ(pass->levelType, bistro::LevelType::Basic);
    EXPECT_EQ(pass->month, 1);
    EXPECT_EQ(pass->passLevel, 1);
}

}  // namespace
}  // namespace hub_test
