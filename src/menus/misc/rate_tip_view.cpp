/*
 * Runs the rate prompt as a small timeline: each showing resets the buttons, restarts the
 * character and schedules the fly-in and the pulse, and each hiding plays the character out before
 * the content goes off. Showing and hiding both begin by stopping what the other has scheduled, so
 * the two can follow each other at any moment. The three click handlers swap buttons, pay or
 * close, and the payment rests on a flag in the player's data rather than on any state of the
 * view. Delayed steps hold a reference to the view and look its children up again when they run.
 */
#include "menus/misc/rate_tip_view.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "menus/misc/rate_tip_controller.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_user_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

// The delays count from ShowView: the buttons move from 1.0 s to 1.15 s, and the pulse starts at
// 1.25 s, once they have arrived.
constexpr float Fly_In_Delay = 1.0f;
constexpr float Fly_In_Time = 0.15f;
constexpr float Pulse_Delay = 1.25f;
constexpr float Pulse_Time = 0.6f;
constexpr float Close_Delay = 0.25f;

}  // namespace

RateTipView* RateTipController::GetView() const { return dynamic_cast<RateTipView*>(view.get()); }

std::string RateTipView::SkinOf(LanguageType language) {
    // A language numbered 3 gives "3"; numbers such as 0 or 7 fall outside the range and give "1".
    const int number = static_cast<int>(language);
    return number >= 1 && number <= 6 ? std::to_string(number) : "1";
}

void RateTipView::SetShown(const char* name, bool on) {
    if (SceneObject* obj = FindChildInDict(name)) obj->SetActive(on);
}

void RateTipView::Restart(const std::string& animation, bool thenIdle) {
    SceneObject* obj = FindChildInDict("Skeleton");
    auto* skeleton = obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!skeleton) {
        engine::Log::Debug("RateTipView: no character");
        return;
    }
    // The skin name and the emptied starting animation go in before Initialize, which rebuilds the
    // character from them; the animation asked for is then put on track 0, with "Idle" queued to
    // loop after it when wanted.
    skeleton->initialSkinName = SkinOf(GameManager::CurrentLanguage());
    skeleton->startingAnimation.clear();
    skeleton->Initialize(true);
    skeleton->SetAnimation(0, animation, false);
    if (thenIdle) skeleton->AddAnimation(0, "Idle", true, 0);
}

void RateTipView::StopTimers() {
    engine::StopRoutine(flyIn_);
    engine::StopRoutine(startPulse_);
    engine::StopRoutine(close_);
    pulse_.Kill();
}

void RateTipView::ShowView(MVCOutputData* /*record*/) {
    // A prompt shown again within 0.25 s of its hiding would otherwise be switched off by the
    // close still pending.
    StopTimers();
    // 1.
    SetShown("Content", true);
    shown_ = true;
    SceneObject* no = FindChildInDict("NoButton");
    SceneObject* yes = FindChildInDict("YesButton");
    // The buttons start out of the board, so that they fly in again at every showing.
    if (no) {
        no->SetActive(true);
        no->transform().SetLocalPosition({No_Start_X, no->transform().localPosition().y, 0});
    }
    if (yes) {
        yes->SetActive(true);
        yes->transform().SetLocalPosition({Yes_Start_X, yes->transform().localPosition().y, 0});
        // A pulse killed midway leaves the button somewhere between 1.0 and 1.1, so the scale is
        // set back.
        yes->transform().SetLocalScale({1, 1, 1});
    }
    SetShown("GetButton", false);
    SetShown("Text", false);
    // 2.
    Restart("Start", true);
    // 3.
    engine::Ref<RateTipView> self(this);
    flyIn_ = engine::DelayedCall(this, Fly_In_Delay, [self] {
        RateTipView* view = self.get();
        if (!view) return;
        if (SceneObject* n = view->FindChildInDict("NoButton")) engine::LocalMoveXTo(n->transform(), No_X, Fly_In_Time).SetLink(n);
        if (SceneObject* y = view->FindChildInDict("YesButton")) engine::LocalMoveXTo(y->transform(), Yes_X, Fly_In_Time).SetLink(y);
        view->SetShown("Text", true);
    });
    // 4.
    startPulse_ = engine::DelayedCall(this, Pulse_Delay, [self] {
        RateTipView* view = self.get();
        SceneObject* y = view ? view->FindChildInDict("YesButton") : nullptr;
        if (!y) return;
        // One round takes 1.2 s, up to 1.1 and back to 1.0, and repeats without end; it is kept in
        // pulse_ so that StopTimers can end it.
        engine::Sequence pulse = engine::Sequence::Create();
        pulse.Append(engine::ScaleTo(y->transform(), 1.1f, Pulse_Time));
        pulse.Append(engine::ScaleTo(y->transform(), 1.0f, Pulse_Time));
        pulse.SetLoops(-1);
        pulse.SetLink(y);
        view->pulse_ = pulse;
    });
}

void RateTipView::HideView() {
    StopTimers();
    shown_ = false;
    // 1.
    for (const char* name : {"NoButton", "YesButton", "GetButton", "Text"}) SetShown(name, false);
    // 2.
    Restart("End", false);
    // 3.
    engine::Ref<RateTipView> self(this);
    // The content stays on for 0.25 s so that the "End" animation is seen before everything
    // disappears.
    close_ = engine::DelayedCall(this, Close_Delay, [self] {
        if (RateTipView* view = self.get()) view->SetShown("Content", false);
    });
}

void RateTipView::DestroyOther() { pulse_.Kill(); }

void RateTipView::OnNoButtonClicked() { HideView(); }

void RateTipView::OnYesButtonClicked() {
    SetShown("NoButton", false);
    SetShown("YesButton", false);
    SetShown("GetButton", true);
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get()) sdk->RequestReview();
}

void RateTipView::OnGetButtonClicked() {
    GameManager* core = GameManager::instance.get();
    PlayerUserData* user = core ? core->GetPlayerUserData() : nullptr;
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    // Paid once for the player, not at every showing of the prompt.
    if (user && money && !user->HasShownRateTip()) {
        // Marked before the gold is added, so a second "Get" finds the mark and is not paid.
        user->MarkRateTipShown();
        money->AddGoldCount(Reward_Gold, Reward_Reason);
        // The gold is credited by now; the hub is needed only to redraw the gold label and open
        // the notice, so a missing hub costs the player nothing.
        PassCenter* hub = PassCenter::Live();
        if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr) nav->UpdateGoldText();
        if (NewFunctionController* notice = hub ? hub->newFunctionController.get() : nullptr) {
            NewFunctionInputData input;
            input.functionRefId.push_back(Reward_Notice);
            notice->ShowView(&input);
        }
    } else {
        engine::Log::Debug("RateTipView: the rating reward was paid before");
    }
    HideView();
}

}  // namespace bistro
