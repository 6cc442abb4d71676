// Level 1-1 with its guided sequence, played headless by a player who follows the guide the way a
// new player does: a tap on the mask while the character speaks, a tap where the spotlight shows
// (on the chef or its dish button, which must be covered by the spotlight's button), and a drag of
// the dish to the customer while the finger shows the way. After the guide the scripted player
// plays the level to its end; the results' texts are tapped away the same way.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "e2e/kitchen/scripted_player.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/first_level_parts.h"
#include "levelplay/tutorial/steps/first_level_tutorial.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_tutorial_data.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/dish/food_field.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/serve/cook_constant.h"
#include "level/serve/dishes.h"
#include "level/serve/food.h"
#include "level/wheel/timing_wheel.h"
#include "player/guide_follower.h"

namespace first_level_test {

using bistro::TutorialConstant;
using bistro::TutorialType;
using TC = bistro::TutorialConstant;

// The guided order of the first level's steps.
inline const std::vector<int> kGuidedSteps = {1, 2, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

class FirstLevelGuide : public kitchen_e2e::ScriptedPlayer {
protected:
    bistro::GameTutorialManager* Tutorial() { return Hub() ? Hub()->gameTutorialManager.get() : nullptr; }
    bistro::TutorialWindow* Window() { return Tutorial() ? Tutorial()->GetTutorialWindow() : nullptr; }
    int StepId() { return Tutorial() ? Tutorial()->GetTutorialID() : -1; }
    int Type() { return Tutorial() ? Tutorial()->GetTutorialType() : -2; }
    bool Shown(int id) { return Tutorial() && Tutorial()->GetTutorialState(id) != 0; }
    bistro::GameChefManager* Chefs() { return Hub() ? Hub()->gameChefManager.get() : nullptr; }
    bistro::ChefRoleButton* FirstChef() { return bistro::first_level_parts::FirstChef(); }
    bistro::ChefRoleButton* SecondChef() { return Chefs() ? Chefs()->GetSkillRoleButton(1) : nullptr; }
    bistro::PlayerTutorialData& Saved() { return *Core().GetplayerTutorialData(); }

    // Enters level 1-1 with the tutorials on.
    void EnterFirstLevel() {
        EnableTutorials();
        EnterLevel(1);
    }
    // Plays level 1-1 again from the results: what the player noted of the last play is forgotten.
    void ReplayFirstLevel() {
        stepsSeen.clear();
        framesSpeaking = spotlightTaps = 0;
        EnterLevel(1);
    }

    bool StepUntil(const std::function<bool()>& done, float seconds, bool follow = true) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            OnFrame();
            if (!follow || !FollowGuide()) Step();
        }
        return done();
    }

    // ---- What the player sees ----

    std::optional<engine::Vec2> ScreenOfObject(const engine::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return std::nullopt;
        return engine::ui::ScreenPositionOf(obj);
    }
    engine::SceneObject* HitAt(engine::Vec2 at) { return engine::ui::ObjectAt(at); }
    bool Hits(engine::Vec2 at, const engine::SceneObject* target) {
        engine::SceneObject* hit = HitAt(at);
        return target && hit && (hit == target || hit->IsChildOf(target));
    }
    engine::SceneObject* MaskButton() { return Window() ? Window()->maskBtnNative.get() : nullptr; }
    bool ButtonShown() {
        engine::SceneObject* b = MaskButton();
        return b && b->activeInHierarchy();
    }
    bool Speaking() { return Window() && Window()->IsShown() && Window()->IsCharacterPanelShown(); }
    std::string FingerAnimation() {
        bistro::TutorialWindow* w = Window();
        return w && w->fingerEffect ? w->fingerEffect->state().CurrentAnimationName(0) : std::string();
    }
    // The text of the character's label, and what a text id reads as.
    std::string PanelText() {
        engine::SceneObject* panel = Window() && Window()->characterPanel ? Window()->characterPanel.get() : nullptr;
        engine::SceneObject* label = panel ? panel->Find(bistro::TutorialWindow::Text_Name) : nullptr;
        auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
    std::string TextOf(const std::string& id) {
        engine::SceneObject* scratch = Make("Scratch");
        auto* text = scratch->AddComponent<engine::Text>();
        bistro::GameDataManager::ChangeContentTextByIdRichLabel(text, id);
        std::string out = text->text;
        engine::DestroyImmediate(scratch);
        return out;
    }
    // The sprite name of a progress panel part ("Number", "TextImage").
    std::string ProgressSprite(const char* part) {
        engine::SceneObject* panel = Window() && Window()->process ? Window()->process.get() : nullptr;
        engine::SceneObject* obj = panel ? panel->Find(part) : nullptr;
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string();
    }
    bool GameTimeStopped() { return engine::Time::timeScale() == 0; }
    bool SpotlightDrawn() { return Window() && Window()->IsMaskShown() && Window()->mask->color.a > 0.5f; }
    bool SpotlightInvisible() { return Window() && Window()->IsMaskShown() && Window()->mask->color.a < 0.01f; }
    bool Dimmed() {
        engine::SceneObject* dim = Window() ? Window()->normalMask.get() : nullptr;
        auto* image = dim ? dim->GetComponent<engine::Image>() : nullptr;
        return image && dim->activeInHierarchy() && image->color.a > 0.5f;
    }

    // A point of the screen where a tap reaches the full-screen mask (off the character's panel).
    std::optional<engine::Vec2> MaskPoint() { return bistro_player::GuideFollower::MaskPoint(app()); }
    // A point of the screen far from the spotlight's hole, where a tap is caught by the spotlight.
    std::optional<engine::Vec2> OutsideSpotlightPoint() {
        if (!Window() || !Window()->IsMaskShown()) return std::nullopt;
        const engine::Vec2 size = app().backend().ScreenSize();
        for (float fy : {0.15f, 0.5f, 0.85f})
            for (float fx : {0.5f, 0.15f, 0.85f})
                if (Hits({size.x * fx, size.y * fy}, Window()->mask->sceneObject())) return engine::Vec2{size.x * fx, size.y * fy};
        return std::nullopt;
    }

    // Where the spotlight wants the player's finger at this step: the chef or one of its dishes.
    engine::SceneObject* SpotlightTarget() {
        namespace parts = bistro::first_level_parts;
        const int step = StepId();
        bistro::ChefRoleButton* chef = FirstChef();
        if (step == TC::TUTORIAL_MAKE_FOOD) return parts::TapPartOf(parts::DishButton(chef, 0));
        if (step == TC::TUTORIAL_MAKE_SECOND_FOOD) return parts::TapPartOf(parts::DishButton(chef, 1));
        if (step == TC::TUTORIAL_SECOND_ORDER_COMPLETED && Window()->GetUserData() == bistro::FirstLevelTutorial::Marker_Dish)
            return parts::TapPartOf(parts::DishButton(chef, 0));
        return parts::TapPartOf(chef);
    }

    // ---- What the player does ----

    // Hook for the tests: runs every frame of StepUntil before the player acts.
    std::function<void()> onFrame;
    void OnFrame() {
        NoteSteps();
        if (onFrame) onFrame();
    }

    // The steps as the player went through them, in order.
    std::vector<int> stepsSeen;
    void NoteSteps() {
        if (Type() != TutorialType::FirstLevel) return;
        const int id = StepId();
        if (id > 0 && (stepsSeen.empty() || stepsSeen.back() != id)) stepsSeen.push_back(id);
    }

    // Taps where the guide asks, or drags the dish the finger shows; answers whether it acted.
    bool guided = true;
    int framesSpeaking = 0;
    bool FollowGuide() {
        if (!guided || !Window() || !Window()->IsShown()) return false;
        if (Speaking()) {
            // The player reads the text for a moment before tapping on.
            if (++framesSpeaking < 30) return false;
            framesSpeaking = 0;
            std::optional<engine::Vec2> at = MaskPoint();
            if (!at) {
                ReportOnce("no place to tap the mask at step " + std::to_string(StepId()));
                return false;
            }
            Tap(*at);
            return true;
        }
        framesSpeaking = 0;
        if (ButtonShown() && Window()->IsButtonEnabled()) {
            engine::SceneObject* target = SpotlightTarget();
            std::optional<engine::Vec2> at = ScreenOfObject(target);
            if (!at) {
                ReportOnce("the spotlight's target is not on screen at step " + std::to_string(StepId()));
                return false;
            }
            if (!Hits(*at, MaskButton()))
                ReportOnce("a tap on the spotlight's target at step " + std::to_string(StepId()) +
                           " does not reach the spotlight's button");
            Tap(*at);
            ++spotlightTaps;
            return true;
        }
        if (Window()->IsFingerMoving() && !Window()->IsMaskShown()) return kitchen().ServeHeldDishes();
        return false;
    }
    int spotlightTaps = 0;
    // A failure of the guide's look, reported once however many frames it lasts.
    std::set<std::string> reported;
    void ReportOnce(const std::string& what) {
        if (reported.insert(what).second) ADD_FAILURE() << what;
    }

    // Plays the guide from the level's start to its last step (24).
    void PlayTheGuide(float seconds = 240) {
        ASSERT_TRUE(StepUntil([&] { return Shown(TC::TUTORIAL_SECOND_LEAVE); }, seconds))
            << "the guide stopped at step " << StepId() << " (type " << Type() << "); " << Describe();
    }

    // Plays on after the guide, as a player would: the guide's taps first, then the results' offer
    // and prizes, then the kitchen; until done answers true or seconds of frames have passed.
    bool PlayOn(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            OnFrame();
            NoteEndChain();
            if (FollowGuide() || player().ActInResults()) continue;
            if (!Results() && kitchen().Act()) continue;
            Step();
        }
        return done();
    }
    bool Saved_() { return Hub() && Hub()->gameOverManager && Hub()->gameOverManager->IsSaved(); }

    // The results window once it has opened.
    bistro::GameOverWindow* Results() {
        bistro::GameOverManager* over = Hub() ? Hub()->gameOverManager.get() : nullptr;
        return over ? over->GetGameOverWindow() : nullptr;
    }

};

}  // namespace first_level_test
