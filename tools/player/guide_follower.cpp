/*
 * Answers the tutorial with taps and keeps a record of its steps and texts. The static queries
 * look the tutorial window up anew at each call, in the level or the hub, and Follow acts on what
 * they find. The caller asks Follow once per frame and runs the frame itself when the answer is
 * false.
 */
#include "guide_follower.h"

#include <optional>

#include "engine/core/backend.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level_player.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/pass_center.h"
#include "screen.h"

namespace bistro_player {

namespace {

// Frames a reader takes between two taps on the guide.
constexpr int kReadingFrames = 20;

}  // namespace

// A level's manager goes before the hub's; null when neither exists.
bistro::GameTutorialManager* GuideFollower::Engine() {
    if (bistro::EventCenter* level = bistro::EventCenter::instance.get()) return level->gameTutorialManager.get();
    bistro::PassCenter* hub = bistro::PassCenter::Live();
    return hub ? hub->gameTutorialManager.get() : nullptr;
}

bistro::TutorialWindow* GuideFollower::Overlay() {
    bistro::GameTutorialManager* engine = Engine();
    return engine ? engine->GetTutorialWindow() : nullptr;
}

bool GuideFollower::OverlayShown() {
    bistro::TutorialWindow* w = Overlay();
    return w && w->sceneObject()->activeInHierarchy();
}

bool GuideFollower::PanelShown() { return OverlayShown() && Overlay()->IsCharacterPanelShown(); }

bool GuideFollower::SpotlightButtonShown() {
    bistro::TutorialWindow* w = Overlay();
    return OverlayShown() && w->maskBtnNative && w->maskBtnNative->activeInHierarchy() && w->IsButtonEnabled();
}

std::string GuideFollower::PanelText() {
    bistro::TutorialWindow* w = Overlay();
    engine::SceneObject* label = w && w->characterPanel ? w->characterPanel->Find(bistro::TutorialWindow::Text_Name) : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// Holds just inside a level, in the FirstLevel tutorial, for steps below TUTORIAL_SECOND_LEAVE.
// PlayLevel then leaves the play to FollowFinger.
bool GuideFollower::Restricts() {
    bistro::GameTutorialManager* e = Engine();
    return e && e->tutorialSwitch && bistro::EventCenter::instance.get() && e->tutorialType == bistro::TutorialType::FirstLevel &&
           e->tutorialID < bistro::TutorialConstant::TUTORIAL_SECOND_LEAVE;
}

// Tries 15 points, rows near the top and bottom before the middle, and takes the first where the
// dimmed screen itself is hit. On a 1000 by 600 screen the first is (500, 90).
std::optional<engine::Vec2> GuideFollower::MaskPoint(engine::Application& app) {
    bistro::TutorialWindow* w = Overlay();
    engine::SceneObject* dim = w ? w->normalMask.get() : nullptr;
    if (!dim || !dim->activeInHierarchy()) return std::nullopt;
    const engine::Vec2 size = app.backend().ScreenSize();
    for (float fy : {0.15f, 0.85f, 0.3f, 0.7f, 0.5f})
        for (float fx : {0.5f, 0.2f, 0.8f})
            if (HitsAt({size.x * fx, size.y * fy}, dim)) return engine::Vec2{size.x * fx, size.y * fy};
    return std::nullopt;
}

// Repeats are dropped within the type: (1,4), (2,7), (1,4) gives 4 once for type 1.
std::vector<int> GuideFollower::StepsOf(int type) const {
    std::vector<int> out;
    for (const auto& [t, id] : steps)
        if (t == type && (out.empty() || out.back() != id)) out.push_back(id);
    return out;
}

// The pause after a tap is counted in calls, 20 of them, about a third of a second at one frame a
// call.
bool GuideFollower::Follow() {
    if (cooldown_ > 0) {
        --cooldown_;
        return false;
    }
    if (!OverlayShown()) return false;
    if (bistro::GameTutorialManager* e = Engine()) {
        const std::pair<int, int> step{e->tutorialType, e->tutorialID};
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    engine::Application& app = finger_.app();
    if (PanelShown()) {
        said.push_back(PanelText());
        // Off the character's panel where the dimmed screen takes the tap; else the middle.
        finger_.Tap(MaskPoint(app).value_or(app.backend().ScreenSize() * 0.5f));
        cooldown_ = kReadingFrames;
        return true;
    }
    if (SpotlightButtonShown()) {
        const std::optional<engine::Vec2> at = ScreenOf(Overlay()->maskBtnNative.get());
        if (!at || !OnScreen(app, *at)) {
            const std::string what = "the guide's spotlight button is not on the screen (step " +
                                     std::to_string(Engine() ? Engine()->tutorialID : -1) + ")";
            // This is met again on later frames; the text names the step, so the same step is not
            // reported twice in a row.
            if (what != lastProblem_) problems_.Report(what);
            lastProblem_ = what;
            return false;
        }
        finger_.Tap(*at);
        cooldown_ = kReadingFrames;
        return true;
    }
    return false;
}

// Serves while the guide's finger moves; otherwise false, and the caller steps a frame.
bool GuideFollower::FollowFinger(LevelPlayer& level) {
    if (OverlayShown() && Overlay()->IsFingerMoving()) return level.ServeHeldDishes();
    return false;
}

}  // namespace bistro_player
