// The in-level lessons of the later levels played headless on the real level scene: a save
// brought to the point a player would have reached, the level entered with tutorials on, and the
// overlay reached only by taps where the player sees it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/level/level_fixture.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/backend.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/kitchen/game_chef_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_tutorial_data.h"
#include "support/screen_taps.h"

namespace later_tutorial {

class LaterTutorialFixture : public level_e2e::LevelFixture {
protected:
    // The save of a player who finished the levels before day `day` of month 1: the dishes they
    // unlocked on the way, and the tutorial progress given.
    void PrepareSave(int progress, int day) {
        bistro::PlayerChefData* chefs = Core().GetPlayerChefData();
        ASSERT_NE(chefs, nullptr);
        if (day > 4 && !chefs->IsExistFoodMenu("foodMenu_4")) chefs->unLockOrUpgradeFoodMenu("foodMenu_4");
        if (day > 11 && !chefs->IsExistFoodMenu("foodMenu_5")) chefs->unLockOrUpgradeFoodMenu("foodMenu_5");
        if (day > 14 && !chefs->IsExistFoodMenu("foodMenu_7")) chefs->unLockOrUpgradeFoodMenu("foodMenu_7");
        Saved().tutorialProgress = progress;
        Saved().ToWrite();
    }

    bistro::PlayerTutorialData& Saved() { return *Core().GetplayerTutorialData(); }
    // What the store holds now, read back as the next launch would.
    struct StoredTutorial {
        int tutorialProgress = -1;
        int hasEnterTheFever = -1;
        int hasShowRabbitTip = -1;
    };
    StoredTutorial Stored() {
        bistro::PlayerTutorialData stored;
        stored.ToRead();
        return {stored.tutorialProgress, stored.hasEnterTheFever, stored.hasShowRabbitTip};
    }

    bistro::GameTutorialManager* Tutorial() { return Hub() ? Hub()->gameTutorialManager.get() : nullptr; }
    bistro::TutorialWindow* Window() { return Tutorial() ? Tutorial()->GetTutorialWindow() : nullptr; }
    bistro::ChefRoleButton* FirstChef() {
        return Hub() && Hub()->gameChefManager ? Hub()->gameChefManager->GetFirstSkillRoleButton() : nullptr;
    }
    bistro::FoodMenuButton* DishButton(int index) {
        bistro::ChefRoleButton* chef = FirstChef();
        engine::SceneObject* list = chef && chef->foodMenuPanel ? chef->foodMenuPanel->Find("FoodList") : nullptr;
        if (!list || index >= list->childCount()) return nullptr;
        return list->GetChild(index)->GetComponent<bistro::FoodMenuButton>();
    }

    int StepId() { return Tutorial() ? Tutorial()->tutorialID : -1; }
    bool Shown(int id) { return Tutorial() && Tutorial()->GetTutorialState(id) != 0; }
    bool OverlayUp() { return Window() && Window()->IsShown(); }
    float TimeScale() { return engine::Time::timeScale(); }

    // The text the character panel shows, and the text a text id stands for.
    std::string PanelText() {
        engine::SceneObject* panel = Window() ? Window()->characterPanel.get() : nullptr;
        engine::SceneObject* text = panel ? panel->Find(bistro::TutorialWindow::Text_Name) : nullptr;
        auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : std::string();
    }
    static std::string TextOf(const std::string& id) {
        return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(id));
    }
    float MaskAlpha() {
        engine::SceneObject* dim = Window() ? Window()->normalMask.get() : nullptr;
        auto* image = dim ? dim->GetComponent<engine::Image>() : nullptr;
        return image ? image->color.a : -1;
    }
    float SpotlightAlpha() { return Window() && Window()->mask ? Window()->mask->color.a : -1; }
    bool SpotButtonShown() {
        return Window() && Window()->maskBtnNative && Window()->maskBtnNative->activeInHierarchy();
    }

    // Screen places.
    std::optional<engine::Vec2> ScreenOfObject(const engine::SceneObject* obj) {
        return obj ? engine::ui::ScreenPositionOf(obj) : std::nullopt;
    }
    std::optional<engine::Vec2> SpotlightScreen() {
        return Window() && Window()->mask ? ScreenOfObject(Window()->mask->sceneObject()) : std::nullopt;
    }
    std::optional<engine::Vec2> FingerScreen() {
        engine::SceneObject* finger =
            Window() ? Window()->sceneObject()->Find(bistro::TutorialWindow::Finger_Name) : nullptr;
        return finger && finger->activeInHierarchy() ? ScreenOfObject(finger) : std::nullopt;
    }
    std::string FingerAnimation() {
        return Window() && Window()->fingerEffect ? Window()->fingerEffect->state().CurrentAnimationName(0) : "";
    }
    float FingerTrackTime() {
        if (!Window() || !Window()->fingerEffect) return -1;
        engine::TrackEntryPtr entry = Window()->fingerEffect->state().GetCurrent(0);
        return entry ? entry->trackTime() : -1;
    }
    static float Distance(engine::Vec2 a, engine::Vec2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }

    // The character's text panel leaves the spotlight's place in view.
    void ExpectPanelClearOfSpotlight() {
        engine::SceneObject* panel = Window() ? Window()->characterPanel.get() : nullptr;
        auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
        std::optional<engine::Vec2> spot = SpotlightScreen();
        ASSERT_TRUE(rect && spot);
        EXPECT_FALSE(engine::ui::RectContainsScreenPoint(*rect, *spot)) << "the text panel covers the spotlight";
    }

    // ---- Taps, where the player sees things ----

    // A tap on the spotlight's button; fails the test when no finger could reach it.
    bool TapSpotlight() {
        engine::SceneObject* root = Window() ? Window()->sceneObject() : nullptr;
        engine::SceneObject* button = bistro_test::Reachable(app(), root, bistro::TutorialWindow::Mask_Button_Name);
        if (!button) {
            ADD_FAILURE() << "the spotlight's button is not where a tap can reach it";
            return false;
        }
        Tap(*engine::ui::ScreenPositionOf(button));
        Step();
        return true;
    }

    // A screen point a tap on which lands on the full-screen mask (not on the text panel or the
    // spotlight's button), searched over the screen.
    std::optional<engine::Vec2> MaskPoint() {
        engine::SceneObject* dim = Window() ? Window()->normalMask.get() : nullptr;
        if (!dim || !dim->activeInHierarchy()) return std::nullopt;
        const engine::Vec2 size = app().backend().ScreenSize();
        for (int row = 1; row < 10; ++row)
            for (int col = 1; col < 6; ++col) {
                const engine::Vec2 at{size.x * static_cast<float>(col) / 6, size.y * static_cast<float>(row) / 10};
                if (engine::ui::ObjectAt(at) == dim) return at;
            }
        return std::nullopt;
    }
    bool TapMask() {
        std::optional<engine::Vec2> at = MaskPoint();
        if (!at) {
            ADD_FAILURE() << "no place on the screen reaches the full-screen mask";
            return false;
        }
        Tap(*at);
        Step();
        return true;
    }

    // A tap on a scene object where it shows, when the tap would hit it.
    bool TapObject(engine::SceneObject* obj) {
        std::optional<engine::Vec2> at = ScreenOfObject(obj);
        if (!at) return false;
        engine::SceneObject* hit = engine::ui::ObjectAt(*at);
        if (!hit || !(hit == obj || hit->IsChildOf(obj))) return false;
        Tap(*at);
        Step();
        return true;
    }

    // Game-time seconds, however the time scale stands (frames of 1/60 s counted while it runs).
    void StepUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !done(); ++i) Step();
    }
};

}  // namespace later_tutorial
