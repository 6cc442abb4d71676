// The whole game with its tutorials on, taken to the hub (or into a level) as a player gets there,
// and played by taps through the input layer only: on the overlay's spotlight button, on its
// full-screen mask, or where the hub's own buttons show.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "e2e/level/level_fixture.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "shell/config/scene_constant.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "shell/save/player_tutorial_data.h"

namespace hub_tutorial_test {

using bistro::GamePassManager;
using bistro::GameTutorialManager;
using bistro::SceneConstant;
using bistro::TutorialConstant;
using bistro::TutorialType;
using bistro::TutorialWindow;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

class HubTutorialFixture : public level_e2e::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Before any scene that plays is built: the title scene reads no tutorial.
        if (tutorialsOn) EnableTutorials();
    }

    // Cleared by a fixture of tests that play with the tutorials off.
    bool tutorialsOn = true;

    // ---- Where things are ----
    bistro::PassCenter* Root() { return bistro::PassCenter::Live(); }
    GamePassManager* Nav() { return Root() ? Root()->gamePassManager.get() : nullptr; }
    bistro::LevelMenuView* Map() {
        bistro::LevelMenuController* map = Root() ? Root()->levelMenuController.get() : nullptr;
        return map ? map->GetView() : nullptr;
    }
    bistro::GameReadyMenuManager* Ready() { return Root() ? Root()->gameReadyMenuManager.get() : nullptr; }
    // The engine of the scene that runs: the level's, else the hub's.
    GameTutorialManager* Tutorial() {
        if (bistro::EventCenter* level = Hub()) return level->gameTutorialManager.get();
        return Root() ? Root()->gameTutorialManager.get() : nullptr;
    }
    TutorialWindow* Overlay() { return Tutorial() ? Tutorial()->tutorialWindow.get() : nullptr; }
    bool OverlayShown() { return Overlay() && Overlay()->sceneObject()->activeInHierarchy(); }
    SceneObject* Part(const std::string& name) { return Overlay() ? Overlay()->sceneObject()->Find(name) : nullptr; }
    bool PartShown(const std::string& name) {
        SceneObject* part = Part(name);
        return part && part->activeInHierarchy();
    }
    bool SpotlightShown() { return OverlayShown() && Overlay()->IsMaskShown() && PartShown(TutorialWindow::Mask_Button_Name); }
    bool PanelShown() { return OverlayShown() && Overlay()->IsCharacterPanelShown(); }
    std::string PanelText() {
        SceneObject* text = Part(std::string(TutorialWindow::Character_Panel_Name) + "/" + TutorialWindow::Text_Name);
        engine::Text* label = text ? text->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : std::string();
    }
    static std::string Localised(const std::string& id) {
        return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(id));
    }
    std::string FingerAnimation() {
        SceneObject* finger = Part(TutorialWindow::Finger_Name);
        auto* skeleton = finger ? finger->GetComponent<engine::SkeletonGraphic>() : nullptr;
        return skeleton ? skeleton->state().CurrentAnimationName(0) : std::string();
    }

    std::optional<Vec2> ScreenOf(const SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return std::nullopt;
        return engine::ui::ScreenPositionOf(obj);
    }
    // A point of the overlay, given in its own layout units, on the screen.
    Vec2 ScreenOfOverlayPoint(Vec3 local) {
        SceneObject* probe = SceneObject::Create("Probe", Overlay()->sceneObject());
        probe->transform().SetLocalPosition(local);
        const Vec2 at = *engine::ui::ScreenPositionOf(probe);
        engine::DestroyImmediate(probe);
        return at;
    }
    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // The spotlight (its button) sits over the object: same screen point, within a few pixels.
    void ExpectSpotlightOn(const SceneObject* target, const std::string& what) {
        ASSERT_TRUE(SpotlightShown()) << "the spotlight shows on " << what;
        ASSERT_NE(target, nullptr) << what;
        const std::optional<Vec2> spot = ScreenOf(Part(TutorialWindow::Mask_Button_Name));
        const std::optional<Vec2> at = ScreenOf(target);
        ASSERT_TRUE(spot && at);
        EXPECT_LT(Distance(*spot, *at), 12.0f) << "the spotlight sits on " << what;
        // What a finger tapping the object reaches is the spotlight's button.
        SceneObject* hit = engine::ui::ObjectAt(*at);
        ASSERT_NE(hit, nullptr) << "a tap on " << what << " hits nothing";
        SceneObject* button = Part(TutorialWindow::Mask_Button_Name);
        EXPECT_TRUE(hit == button || hit->IsChildOf(button)) << "a tap on " << what << " reaches " << hit->name();
    }

    // ---- Taps ----
    void TapAt(Vec2 at) { Tap(at); }
    void TapObject(const SceneObject* obj) {
        std::optional<Vec2> at = ScreenOf(obj);
        ASSERT_TRUE(at) << "no screen place for " << (obj ? obj->name() : "nothing");
        Tap(*at);
    }
    // The spotlight's button, where it shows.
    void TapSpotlight() { TapObject(Part(TutorialWindow::Mask_Button_Name)); }
    // The full-screen mask, near the top of the screen, clear of the character's panel.
    void TapMask() {
        const Vec2 at = ScreenOfOverlayPoint({0, 700, 0});
        SceneObject* hit = engine::ui::ObjectAt(at);
        SceneObject* mask = Part(TutorialWindow::Normal_Mask_Name);
        ASSERT_TRUE(hit && mask && (hit == mask || hit->IsChildOf(mask))) << "the mask is not what a tap reaches";
        Tap(at);
    }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }

    // ---- Getting there ----
    void EnterHub() {
        Core().LoadScene(SceneConstant::Scene_Pass);
        ASSERT_TRUE(StepUntil([&] { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Pass && Nav() &&
                                          Nav()->buttonsInOutState == bistro::ButtonsInOutState::In; },
                              20))
            << "the hub's bottom bar slid in";
        Step();
    }
    bool MapOpen() { return Map() && Map()->IsShown() && !Map()->isViewMoving; }
    bool ReadyOpen() {
        return Ready() && Ready()->readyMenuWindow && Ready()->readyMenuWindow->sceneObject()->activeInHierarchy() &&
               !Ready()->IsWindowMoveIng();
    }
    bool InLevel() { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation && Hub(); }
    SceneObject* PlayButton() { return Nav()->BottomButton(GamePassManager::Button_Start)->Find(GamePassManager::Hit_Area); }
    SceneObject* MapCell(int day) {
        SceneObject* cell = bistro::LevelMenuView::GetCell(Map()->ShownPage(), day);
        return cell ? cell->Find("Button") : nullptr;
    }
    SceneObject* ReadyStart() { return Ready()->startButtonObj.get(); }

    // The spotlight on the ready menu's start, tapped: the overlay goes with the tap and the day's
    // scene opens straight away (the ready menu's own start, with its flying hearts, never runs).
    void TapSpotlightIntoTheLevel(const std::string& which) {
        engine::Ref<bistro::GameReadyMenuManager> ready(Ready());
        engine::Ref<TutorialWindow> overlay(Overlay());
        TapSpotlight();
        // The scene goes within a frame or two: what the tap did is read at once.
        EXPECT_TRUE(!overlay || !overlay->sceneObject()->activeInHierarchy()) << "the overlay goes with the tap";
        EXPECT_TRUE(!ready || !ready->energyAning) << "the ready menu's own start did not run";
        EXPECT_EQ(engine::FindFirst<bistro::CommonEnergyFlyObj>(), nullptr) << "no heart flies";
        ASSERT_TRUE(StepUntil([&] { return InLevel(); }, 20)) << which << "'s scene opened";
    }

    bistro::PlayerTutorialData& TutorialData() { return *Core().GetplayerTutorialData(); }
    // What the store holds, read as a fresh launch would.
    int StoredProgress() {
        bistro::PlayerTutorialData stored;
        stored.ToRead();
        return stored.tutorialProgress;
    }
    // A player who has finished the first day: progress 1 and the second day open.
    void FinishFirstDay() {
        TutorialData().RaiseProgress(TutorialConstant::PROGRESS_FIRST_LEVEL_END);
        if (!Pass().IsOpenPassLevel("pass_1_2")) Pass().AddPassLevelRefId("pass_1_2");
    }
};

}  // namespace hub_tutorial_test
