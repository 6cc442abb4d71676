/*
 * Runs the opening as a chain in which the end of one step starts the next: chef in, bubble up,
 * reading time, bubble down, chef out, Finish. StartGame pauses the level and Finish resumes it,
 * so the branches for a missing bubble or chef have to lead there too. The tweens use
 * SetUpdate(true) so that they move while game time stands still.
 */
#include "levelplay/events/thief/event_thief_open.h"

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/waiter/game_waiter_manager.h"

namespace bistro {

namespace {

void ShowWelcome(bool show) {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameWaiterManager* waiters = hub->gameWaiterManager.get()) waiters->ShowWelcome(show);
}

// An unset place counts as the origin.
engine::Vec3 PlaceOf(const engine::Ref<engine::SceneObject>& place) {
    return place ? place->transform().localPosition() : engine::Vec3{};
}

}  // namespace

void EventThiefOpen::Awake() {
    // Exempting the chef from the pause keeps his walk and idle animations running while the level
    // is held.
    if (EventCenter* hub = EventCenter::instance.get())
        if (chefObj) hub->AddIgnoreTimeObj(EventCenter::Default_Type, chefObj.get());
    if (chefObj) {
        chefObj->transform().SetLocalPosition(PlaceOf(positionArray[0]));
        chefObj->SetActive(false);
    }
    if (openingTipObj) {
        // At zero scale the bubble stays unseen when StartGame activates it, and can grow out of
        // nothing once the chef has stopped.
        openingTipObj->transform().SetLocalScale({0, 0, 0});
        openingTipObj->SetActive(false);
    }
    tipShowTimer.Reset();
    // Clearing first leaves HideTip as the one handler, so a finished reading time starts one way
    // back.
    tipShowTimer.tick.Clear();
    engine::Ref<EventThiefOpen> self(this);
    tipShowTimer.tick.Add([self] {
        if (EventThiefOpen* open = self.get()) open->HideTip();
    });
}

void EventThiefOpen::Update() {
    // The reading time runs on the pause-proof step: the level stands paused meanwhile.
    tipShowTimer.UpdateFixedDeltaTime();
}

void EventThiefOpen::StartGame() {
    if (playing_ || played_) return;
    playing_ = true;
    // Set before the chef is checked: without a chef the one run is spent, yet the level has not
    // been paused, so nothing needs resuming.
    played_ = true;
    engine::SceneObject* chef = chefObj.get();
    if (!chef) {
        playing_ = false;
        return;
    }
    chef->SetActive(true);
    if (openingTipObj) openingTipObj->SetActive(true);
    AnimationUtils::SwiftAnimationFace(chef, true);
    AnimationUtils::PlayAnimation(chef, "Walk", true);
    if (EventCenter* hub = EventCenter::instance.get()) hub->PauseGame();
    ShowWelcome(false);

    engine::Ref<EventThiefOpen> self(this);
    engine::Sequence::Create()
        .Append(engine::MoveXTo(chef->transform(), PlaceOf(positionArray[1]).x, Chef_Move_Time).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            EventThiefOpen* open = self.get();
            if (!open) return;
            if (open->chefObj) AnimationUtils::PlayAnimation(open->chefObj.get(), "Idle", true);
            // Without a bubble the reading time still runs, but both scalings drop out: 2 + 3 + 2
            // = 7 seconds instead of 7.4.
            if (!open->openingTipObj) {
                open->tipShowTimer.Restart();
                return;
            }
            engine::ScaleTo(open->openingTipObj->transform(), engine::Vec3{1, 1, 0}, Tip_Scale_Time)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .OnComplete([self] {
                    if (EventThiefOpen* o = self.get()) o->tipShowTimer.Restart();
                });
        })
        .SetUpdate(true)
        .SetLink(sceneObject());
}

void EventThiefOpen::HideTip() {
    tipShowTimer.Reset();
    engine::Ref<EventThiefOpen> self(this);
    if (!openingTipObj) {
        WalkBack();
        return;
    }
    engine::ScaleTo(openingTipObj->transform(), 0.0f, Tip_Scale_Time)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (EventThiefOpen* open = self.get()) open->WalkBack();
        });
}

void EventThiefOpen::WalkBack() {
    engine::SceneObject* chef = chefObj.get();
    // A chef gone by now must not leave the level paused, so the walk is skipped.
    if (!chef) {
        Finish();
        return;
    }
    AnimationUtils::SwiftAnimationFace(chef, false);
    AnimationUtils::PlayAnimation(chef, "Walk", true);
    engine::Ref<EventThiefOpen> self(this);
    engine::MoveXTo(chef->transform(), PlaceOf(positionArray[0]).x, Chef_Move_Time)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (EventThiefOpen* open = self.get()) open->Finish();
        });
}

// played_ stays true, so a later StartGame returns at once.
void EventThiefOpen::Finish() {
    playing_ = false;
    if (EventCenter* hub = EventCenter::instance.get()) hub->ResumeGame();
    ShowWelcome(true);
    sceneObject()->SetActive(false);
}

}  // namespace bistro
