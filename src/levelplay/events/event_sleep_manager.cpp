/*
 * Runs the sleeping waiter as a loop of two phases told apart by isEnter: while it is false Check
 * gathers time towards the next sleep, and while it is true Excute runs the finger, tap and
 * wake-up clocks. InitData has to come first, because it finds the waiter, and Update returns at
 * once without him. Click arrives outside the frame step and only counts taps and raises
 * waitForExit. Excute later acts on that flag and calls Exit, which clears isEnter and so hands
 * the frame back to Check.
 */
#include "levelplay/events/event_sleep_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "level/topbar/topbar_controller.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_constant.h"
#include "level/waiter/waiter_id.h"
#include "level/waiter/waiter_state.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/events/hit_loading.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

namespace bistro {

namespace {

// Takes a null waiter and a waiter without an animated object alike, so callers have one pointer
// to test.
engine::Animator* AnimatorOf(WaiterID* waiter) {
    engine::SceneObject* obj = waiter ? waiter->animatorObj.get() : nullptr;
    return obj ? obj->GetComponent<engine::Animator>() : nullptr;
}

// Looked up on each use and never kept, so a hub that is gone simply yields null.
GameTutorialManager* Tutorial() {
    EventCenter* hub = EventCenter::instance.get();
    return hub ? hub->gameTutorialManager.get() : nullptr;
}

}  // namespace

void EventSleepManager::InitData(SmallEventDataPtr passEventData) {
    SmallEventManagerBase::InitData(std::move(passEventData));
    // The cast yields null when the row is of another event kind, which the test below catches
    // together with a missing waiter.
    sleepEventData = std::dynamic_pointer_cast<const SleepEventData>(eventData);
    EventCenter* hub = EventCenter::instance.get();
    if (hub) gameAimManager = hub->gameAimManager;
    GameWaiterManager* waiters = hub ? hub->gameWaiterManager.get() : nullptr;
    owner = waiters ? waiters->GetWaiter(Sleeping_Waiter_Type) : nullptr;
    isEnter = false;
    tiggeringTimer = tutorialTimer = 0;
    isNeedShowTutorial = true;
    isShowingFinger = false;
    if (!owner || !sleepEventData) {
        engine::Log::Warning("EventSleepManager: the level has no waiter of type {} to fall asleep; no sleep event",
                             Sleeping_Waiter_Type);
        return;
    }
    triggeringTime = sleepEventData->intervalTime;
    // A row asking for no tap at all still needs one to wake him.
    needHitCount = std::max(1, sleepEventData->num);
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->ShowTutorialWindow();
    engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
    engine::SceneObject* bar =
        canvas ? engine::Resources::Current().Instantiate(TemplatePathConstant::Event_Sleep_HitLoding, canvas) : nullptr;
    if (!bar) {
        engine::Log::Error("EventSleepManager: the tap bar {} could not be made", TemplatePathConstant::Event_Sleep_HitLoding);
        return;
    }
    // Drawn just beneath the top bar.
    if (TopbarController* topbar = hub->topbarController.get()) {
        // Sibling indices only compare among children of one parent, so climb from the top bar to
        // its ancestor directly under the canvas. If the climb ends at null, the bar keeps the
        // place it was made in.
        engine::SceneObject* top = topbar->sceneObject();
        while (top && top->parent() != canvas) top = top->parent();
        if (top) bar->SetSiblingIndex(top->GetSiblingIndex());
    }
    hitLoading = bar->GetComponent<HitLoading>();
    if (HitLoading* loading = hitLoading.get()) loading->HideImmediately();
    // Stays inactive until the first Enter switches it on; Exit later hides its parts but leaves
    // the object active.
    bar->SetActive(false);
}

engine::SceneObject* EventSleepManager::GetHitLoading() const {
    return hitLoading ? hitLoading->sceneObject() : nullptr;
}

// Without an aim manager the level counts as not ending, so he may still fall asleep.
bool EventSleepManager::IsReadyToEnd() const {
    const GameAimManager* aims = gameAimManager.get();
    return aims && aims->IsReadyToGameOver();
}

// Tests activeInHierarchy, so a window under an inactive parent counts as closed, as does any
// missing link on the way to it.
bool EventSleepManager::IsPauseWindowOpen() const {
    EventCenter* hub = EventCenter::instance.get();
    GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr;
    PauseWindow* window = time ? time->pauseWindow.get() : nullptr;
    return window && window->sceneObject()->activeInHierarchy();
}

// ---- Per frame ----

void EventSleepManager::Update() {
    if (!owner) return;
    // The engine's step, whatever the time scale: timed pauses do not hold him.
    const float dt = engine::Time::PauseProofStep();
    // Runs before the pause and sleep tests of the other two steps, so a flinch can finish while
    // the pause window is open or after he has woken.
    EndFlinch();
    Check(dt);
    Excute(dt);
}

void EventSleepManager::Check(float dt) {
    WaiterID* waiter = owner.get();
    if (!waiter || isEnter || IsReadyToEnd() || IsPauseWindowOpen()) return;
    engine::Animator* animator = AnimatorOf(waiter);
    const int action = animator ? animator->GetInteger("Action") : -1;
    // Any other action holds the clock without clearing it. With an interval of 20, 15 s of
    // standing, 10 s of other work and 5 s of walking bring on the sleep.
    if (action != WaiterConstant::Waiter_Animation_Idle && action != WaiterConstant::Waiter_Animation_Walk) return;
    tiggeringTimer += dt;
    if (tiggeringTimer >= triggeringTime) {
        Enter();
        // Cleared on falling asleep, and Check adds nothing while isEnter is true, so the next
        // interval counts from his waking.
        tiggeringTimer = 0;
    }
}

void EventSleepManager::Excute(float dt) {
    WaiterID* waiter = owner.get();
    if (!isEnter || !waiter) return;
    // The player's pause window holds him as it holds everything else.
    if (IsPauseWindowOpen()) {
        // The flag test makes this happen once per pause. When no finger is up, its clock keeps
        // its value and goes on afterwards.
        if (isShowingFinger) HideFinger();
        return;
    }
    HitLoading* loading = hitLoading.get();
    // The level's end takes the same way out as the last tap: raise waitForExit here, let later
    // frames run waitTimer, then Exit. Testing the flag keeps the wake-up from restarting on each
    // frame.
    if (IsReadyToEnd() && !waitForExit) {
        HideFinger();
        waitForExit = true;
        Flinch();
        if (engine::Animator* animator = AnimatorOf(waiter))
            animator->SetInteger("Action", WaiterConstant::Waiter_Animation_Awake);
        return;
    }
    EventCenter* hub = EventCenter::instance.get();
    TopbarController* topbar = hub ? hub->topbarController.get() : nullptr;
    // During fever the count is cleared on every frame, so taps from earlier frames do not add up.
    // A waiter who needs one tap can still be woken, since Click raises waitForExit itself.
    if (topbar && topbar->IsInFever()) {
        count = 0;
        countdownTimer = 0;
        if (loading) loading->HideImmediately();
    }
    if (isNeedShowTutorial) {
        tutorialTimer += dt;
        // The end of a cycle first: a tap sets the clock to its end, which hides the finger
        // without showing it for a frame.
        if (tutorialTimer >= tutorialInterval) {
            HideFinger();
        } else if (!isShowingFinger && tutorialTimer >= tutorialInterval - fingerDurationTime) {
            const engine::Vec3 at = waiter->transform().position();
            if (GameTutorialManager* tutorial = Tutorial()) tutorial->ShowHitFinger({at.x + 0.1f, at.y, 0});
            isShowingFinger = true;
        }
    }
    // A wake-up under way shuts out the tap countdown, so the count cannot be emptied between the
    // last tap and Exit.
    if (waitForExit) {
        waitTimer += dt;
        if (waitTimer >= waitExitTime) {
            Exit();
            waitForExit = false;
        }
    } else if (count > 0) {
        // Click sets this clock back, so it measures the time since the last tap. With 5 taps
        // needed, 3 taps and then 2 s of rest bring the count back to 0, and the next tap opens
        // the bar anew.
        countdownTimer += dt;
        if (countdownTimer >= countdownTime) {
            count = 0;
            countdownTimer = 0;
            if (loading) loading->Hide();
        }
    }
}

// Also restarts the finger's cycle, so a hidden finger stays away for another 5 s of sleep.
void EventSleepManager::HideFinger() {
    isShowingFinger = false;
    tutorialTimer = 0;
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->HideFinger();
}

// ---- Asleep and awake ----

void EventSleepManager::Enter() {
    WaiterID* waiter = owner.get();
    if (!waiter) return;
    isEnter = true;
    count = 0;
    countdownTimer = waitTimer = 0;
    waitForExit = false;
    if (StateMachine<WaiterID>* fsm = waiter->GetFSM()) fsm->ChangeState(WaiterState_Sleep::Instance());
    if (HitLoading* loading = hitLoading.get()) {
        // Must precede the sleep mark: InitData left the bar's object inactive.
        loading->sceneObject()->SetActive(true);
        const engine::Vec3 at = waiter->transform().position();
        loading->ShowSleepMark({at.x + 0.6f, at.y + 2.2f, 0});
    }
    if (EventCenter* hub = EventCenter::instance.get())
        hub->EnterChallengeAimTimer(GameAimTipConstant::Challenge_Pudding, waiter->sceneObject()->name());
}

void EventSleepManager::Click() {
    WaiterID* waiter = owner.get();
    // Once waitForExit is up further taps are ignored, so the count cannot pass the needed number
    // and the wake-up is not begun twice.
    if (!waiter || !isEnter || waitForExit) return;
    Flinch();
    ++count;
    HitLoading* loading = hitLoading.get();
    const engine::Vec3 at = waiter->transform().position();
    // The bar opens on the first tap of a run, which is again the first one after the countdown or
    // the fever has cleared the count.
    if (count == 1 && loading) loading->Show(at.x - 0.18f, at.y + 2.5f, 0);
    // Cast to float before dividing, or each step but the last would be 0. With 4 taps needed the
    // bar goes 0.25, 0.5, 0.75, 1.
    if (loading) loading->Hit(static_cast<float>(count) / static_cast<float>(needHitCount));
    if (count >= needHitCount) {
        // He is still asleep by isEnter here; Exit follows from Excute once waitTimer has reached
        // waitExitTime.
        waitForExit = true;
        if (engine::Animator* animator = AnimatorOf(waiter))
            animator->SetInteger("Action", WaiterConstant::Waiter_Animation_Awake);
    }
    countdownTimer = 0;
    // The finger goes on the next frame and comes back 5 s after the last tap.
    tutorialTimer = tutorialInterval;
}

// Undoes Enter step by step. The challenge timer is closed with the same constant and waiter name
// that Enter opened it with, so the two calls must change together.
void EventSleepManager::Exit() {
    WaiterID* waiter = owner.get();
    isEnter = false;
    if (isShowingFinger) HideFinger();
    if (waiter)
        if (StateMachine<WaiterID>* fsm = waiter->GetFSM()) fsm->ChangeState(WaiterState_Idle::Instance());
    if (HitLoading* loading = hitLoading.get()) {
        loading->Hide();
        loading->HideSleepMark();
    }
    if (EventCenter* hub = EventCenter::instance.get(); hub && waiter)
        hub->ExitChallengeAimTimer(GameAimTipConstant::Challenge_Pudding, waiter->sceneObject()->name());
}

// ---- The flinch on a tap ----

void EventSleepManager::Flinch() {
    engine::Animator* animator = AnimatorOf(owner.get());
    // An animator without the parameter skips the flinch altogether, while the tap still counts.
    if (!animator || !animator->HasParameter(Flinch_Parameter)) return;
    animator->SetBool(Flinch_Parameter, true);
    animator->Play("TmpHit");
}

void EventSleepManager::EndFlinch() {
    engine::Animator* animator = AnimatorOf(owner.get());
    if (!animator || !animator->HasParameter(Flinch_Parameter) || !animator->GetBool(Flinch_Parameter)) return;
    // Normalized time 1 is one full play of the state, so the flag holds until the hit has run
    // through.
    if (animator->IsInState("Hit") && animator->normalizedTime() >= 1) animator->SetBool(Flinch_Parameter, false);
}

}  // namespace bistro
