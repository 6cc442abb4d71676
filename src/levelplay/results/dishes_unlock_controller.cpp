/*
 * Leads from the closing panel to the results window. The controller lets the panel show once; the
 * view plays "Start" and calls OnOpeningEnd on its completion, or at once when there is no such
 * animation. With or without a view, the path ends in DishesUnlockOpeningEnded, which closes the
 * level's objects and starts the timer that opens the results.
 */
#include "levelplay/results/dishes_unlock_controller.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "level/hub/event_center.h"
#include "levelplay/results/game_over_manager.h"

namespace bistro {

void DishesUnlockOpeningEnded(engine::Component* delayOwner) {
    EventCenter* hub = EventCenter::instance.get();
    if (hub) hub->CloseWhenGameOver();
    // The timer runs on the caller's object, or on the hub's when no caller is given. With neither
    // there is nothing to carry it, and the results are not opened from here.
    engine::Object* target = delayOwner ? static_cast<engine::Object*>(delayOwner->sceneObject())
                                        : static_cast<engine::Object*>(hub ? hub->sceneObject() : nullptr);
    if (!target) return;
    engine::Timer(target, DishesUnlockView::Results_Delay).OnComplete([] {
        // The hub is fetched again when the timer ends, since the one seen at the start may be
        // gone by then.
        EventCenter* center = EventCenter::instance.get();
        if (GameOverManager* over = center ? center->gameOverManager.get() : nullptr) over->ShowGameOver();
    });
}

std::unique_ptr<MVCOutputData> DishesUnlockModel::ProcessInputData(const MVCInputData*) {
    return std::make_unique<DishesUnlockOutputData>();
}

void DishesUnlockModel::ProcessMessage(const std::string& message, const std::string&) {
    if (message == DishesUnlockMessage::CacheSatisfaction) cached_ = true;
}

void DishesUnlockView::ShowView(MVCOutputData*) {
    engine::SceneObject* content = sceneObject()->Find("Content");
    if (content) content->SetActive(true);
    engine::SceneObject* background = content ? content->Find("Background") : nullptr;
    auto* skeleton = background ? background->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!skeleton || !skeleton->skeletonData() || !skeleton->skeletonData()->FindAnimation("Start")) {
        // No opening to play: the panel has opened.
        OnOpeningEnd();
        return;
    }
    // The skeleton keeps its own loop setting; a looping opening completes at every cycle, and
    // only the first completion leads on to the results.
    skeleton->startingAnimation = "Start";
    skeleton->Initialize(true);
    engine::Ref<DishesUnlockView> self(this);
    skeleton->state().onComplete.Add([self](engine::TrackEntry& entry) {
        // The track and name are checked so that the end of some other animation does not lead on
        // to the results.
        if (self && entry.trackIndex() == 0 && entry.animationName() == "Start") self->OnOpeningEnd();
    });
}

void DishesUnlockView::OnOpeningEnd() {
    if (openingEnded_) return;
    openingEnded_ = true;
    DishesUnlockOpeningEnded(this);
}

void DishesUnlockController::ShowView(const MVCInputData* input) {
    if (shown_) return;
    // Set before either path runs, so a repeated call can neither restart the opening nor start a
    // second results timer.
    shown_ = true;
    if (view) {
        MVCController::ShowView(input);
        return;
    }
    engine::Log::Debug("DishesUnlockController: no closing panel view; the results follow at once");
    DishesUnlockOpeningEnded(this);
}

}  // namespace bistro
