/*
 * Presents the model of a challenge as a card, choosing text and behaviour by the model's actual
 * class. InitData builds the first view, then RefreshCounterData or RefreshTimerData keeps it
 * current. ShowAimTips starts no stay timer, so the card remains until HideAimTips is called,
 * which this code does itself only when a success counter is reached. The tip holds a bare pointer
 * to the model and must not be refreshed after the model is gone.
 */
#include "levelplay/aims/challenge_aim_tip.h"

#include <fmt/format.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

std::string Localised(const std::string& key, const std::string& value) {
    return StringUtils::ReplaceAll(CommonUtils::GetStr(LocalString::TryGet(key)), "{0}", value);
}

// The two mouse types take their text from a different key family than the other challenge types.
std::string SuccessKey(int aimType) {
    const bool mice = aimType == GameAimTipConstant::Challenge_Mouse || aimType == GameAimTipConstant::Challenge_Double_Mouse;
    return mice ? fmt::format("Challenge_AimTip_{}", aimType) : fmt::format("Challenge_Aim_{}", aimType);
}

}  // namespace

void ChallengeAimTip::Bind() {
    engine::SceneObject* self = sceneObject();
    if (!successAnimation) successAnimation = self->Find("Animation");
    if (!text)
        if (engine::SceneObject* label = self->Find("Text")) text = label->GetComponent<engine::Text>();
    if (!counterObj) counterObj = self->Find("CounterAnimation");
}

void ChallengeAimTip::Awake() {
    Bind();
    if (engine::SceneObject* counter = counterObj.get()) counter->SetActive(false);
}

void ChallengeAimTip::OnEnable() {
    Bind();
    ShowSuccessAnimation(false);
    // A pooled tip may come back from a timer challenge: its countdown stays off until one is set.
    if (engine::SceneObject* counter = counterObj.get()) counter->SetActive(false);
    // No real countdown shows -1, so the first second of the next use is not taken for a repeat.
    curSecond = -1;
    state = AimTipState::Init;
}

void ChallengeAimTip::SetLabel(std::string value) {
    if (engine::Text* label = text.get()) label->text = std::move(value);
}

const std::string& ChallengeAimTip::GetText() const {
    // A static string, because the method returns a reference that must stay valid when there is
    // no label.
    static const std::string empty;
    const engine::Text* label = text.get();
    return label ? label->text : empty;
}

void ChallengeAimTip::InitData(GameAimTipManager* manager, ChanllengeAim* model) {
    gameAimTipManager = manager;
    aimData = model;
    aimType = model ? model->aimType : 0;
    InitAimTip();
}

void ChallengeAimTip::InitAimTip() {
    // A null model matches none of the casts, so the text is left as it was and only the layout
    // runs.
    if (auto* success = dynamic_cast<CounterSuccessChanllengeAim*>(aimData)) {
        SetLabel(Localised(SuccessKey(aimType), std::to_string(success->GetNumber())));
        // For a success counter IsFailure means "not reached yet", so this branch runs when the
        // number is already met.
        if (!success->IsFailure()) {
            ShowSuccessAnimation(true);
            HideAimTips();
        }
    } else if (auto* failure = dynamic_cast<CounterFailureChanllengeAim*>(aimData)) {
        SetLabel(Localised(fmt::format("Challenge_Aim_{}", aimType), std::to_string(failure->GetNumber())));
    } else if (auto* timer = dynamic_cast<TimerChanllengeAim*>(aimData)) {
        // The placeholder is replaced by nothing, since the seconds are drawn by the counter's
        // skeleton beside the text.
        SetLabel(Localised(fmt::format("Challenge_Aim_{}", aimType), ""));
        if (aimType != GameAimTipConstant::Challenge_PowerCut)
            if (engine::SceneObject* counter = counterObj.get()) {
                counter->transform().SetLocalPosition({-2.1f, 0, 0});
                counter->SetActive(true);
                // The counter has to be active and curSecond reset before the call below, which
                // ignores an inactive counter and a repeated second.
                curSecond = -1;
                RefreshTimerData(timer->timerChallengeAimData.time, false);
            }
    }
    // Comes last because the layout depends on whether the counter was switched on above.
    LayOutLabel();
}

// With a countdown the text starts just right of it, so the seconds read as part of the
// sentence; otherwise it sits in the middle of the card.
void ChallengeAimTip::LayOutLabel() {
    engine::Text* label = text.get();
    if (!label) return;
    engine::SceneObject* counter = counterObj.get();
    const bool countdown = counter && counter->activeSelf();
    label->alignment = countdown ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleCenter;
    if (auto* rect = label->sceneObject()->GetComponent<engine::RectTransform>()) {
        // With the centre at 150 and a width of 580 the countdown text spans -140 to 440 on the
        // card; the full text spans -410 to 410. The height on the card is kept.
        rect->sizeDelta.x = countdown ? Countdown_Text_Width : Full_Text_Width;
        rect->SetAnchoredPosition({countdown ? Countdown_Text_X : 0.0f, rect->anchoredPosition().y});
    }
}

void ChallengeAimTip::RefreshCounterData() {
    if (auto* success = dynamic_cast<CounterSuccessChanllengeAim*>(aimData)) {
        // Shows what is left, not the target: with 5 to catch and 2 caught the text says 3. At the
        // target the success animation shows and the card begins to leave.
        SetLabel(Localised(SuccessKey(aimType), std::to_string(success->GetLeftCount())));
        if (!success->IsFailure()) {
            ShowSuccessAnimation(true);
            HideAimTips();
        }
    } else if (auto* failure = dynamic_cast<CounterFailureChanllengeAim*>(aimData)) {
        SetLabel(Localised(fmt::format("Challenge_Aim_{}", aimType), std::to_string(failure->GetLeftCount())));
    }
}

void ChallengeAimTip::RefreshTimerData(int second, bool animate) {
    engine::SceneObject* counter = counterObj.get();
    // The model reports whole seconds on every update, so the same value arrives many times; only
    // a change touches the skeleton.
    if (!counter || !counter->activeSelf() || second == curSecond) return;
    curSecond = second;
    auto* skeleton = counter->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!skeleton) return;
    // Without animation a "Count" still playing from the previous second is dropped, leaving the
    // new number still.
    if (!animate) skeleton->ClearTracks();
    // The skins are named by the number itself, so 7 seconds needs a skin called "7".
    skeleton->SetSkin(std::to_string(second));
    if (animate) skeleton->SetAnimation(0, "Count", false);
}

void ChallengeAimTip::ShowSuccessAnimation(bool show) {
    successShown_ = show;
    if (engine::SceneObject* anim = successAnimation.get()) anim->SetActive(show);
}

void ChallengeAimTip::ShowAimTips() {
    // The state stays In after the slide, as no completion moves it to Idle.
    state = AimTipState::In;
    engine::LocalMoveXTo(sceneObject()->transform(), GameAimTipManager::GetEndPosionX(), Slide_Time);
}

void ChallengeAimTip::HideAimTips() {
    state = AimTipState::Out;
    engine::Ref<ChallengeAimTip> self(this);
    // The card rests 2.0 s and then slides for 0.3 s, so it is returned about 2.3 s after this
    // call, though the state is Out at once. The tip may vanish during either wait, hence the two
    // tests of self.
    engine::Timer(sceneObject(), Leave_Delay).OnComplete([self] {
        if (!self) return;
        engine::LocalMoveXTo(self->sceneObject()->transform(), GameAimTipManager::GetStartPosionX(), Slide_Time)
            .OnComplete([self] {
                if (self) self->Deswpan();
            });
    });
}

}  // namespace bistro
