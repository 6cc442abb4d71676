/*
 * Shows an aim's progress as a text and a fill, with an animation once it is reached. InitData
 * stores the manager and passes on to RefreshData, which later counts can call directly; it
 * recomputes the finish flag, the fill and the text. The movement is a chain of callbacks: slide
 * in, CheckLastTimes for the stay, HideAimTips, then Deswpan. RefreshData does not extend the stay
 * by itself; that is the work of RefreshBackTimer.
 */
#include "levelplay/aims/aim_tips_combo.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "framework/utils/string_utils.h"

namespace bistro {

std::string AimTipText(int aimType, float number) {
    if (aimType >= 8) return {};
    const std::string word = CommonUtils::GetStr(LocalString::TryGet(fmt::format("AimTip_{}", aimType)));
    // A whole number loses its decimals: 5.0 reads "5", while 2.5 stays "2.5".
    const std::string value =
        std::floor(number) == number ? fmt::format("{}", static_cast<int>(number)) : fmt::format("{}", number);
    return StringUtils::ReplaceAll(word, "{0}", value);
}

void AimTipsCombo::Bind() {
    engine::SceneObject* self = sceneObject();
    if (!successAnimation) successAnimation = self->Find("Animation");
    if (!text)
        if (engine::SceneObject* label = self->Find("Text")) text = label->GetComponent<engine::Text>();
    if (!loadingImage)
        if (engine::SceneObject* fill = self->Find("AimTipsLoadingBG/AimTipsLoading"))
            loadingImage = fill->GetComponent<engine::Image>();
}

void AimTipsCombo::Awake() { Bind(); }

void AimTipsCombo::OnEnable() {
    Bind();
    if (engine::SceneObject* anim = successAnimation.get()) anim->SetActive(false);
    if (engine::Image* fill = loadingImage.get()) fill->fillAmount = 0;
    maxTimes = 0;
    crtTimes = 0;
    finishFlag = false;
    startAimData = nullptr;
    state = AimTipState::Init;
    // A stay left running from the last use would otherwise hide the reused tip too early.
    backTimer.Kill();
}

void AimTipsCombo::InitData(const StartAimData& row, GameAimTipManager* manager, int count) {
    gameAimTipManager = manager;
    RefreshData(row, count);
}

void AimTipsCombo::RefreshData(const StartAimData& row, int count) {
    startAimData = &row;
    aimType = row.aimType;
    crtTimes = static_cast<float>(count);
    maxTimes = static_cast<float>(row.number);
    const GameAimTipManager* manager = gameAimTipManager.get();
    // The manager set by InitData must be in place by now, as it chooses between the row's check
    // and the plain comparison.
    finishFlag = manager ? row.CheckFinishNumber(*manager) > 0 : crtTimes >= maxTimes;
    if (engine::Image* fill = loadingImage.get()) fill->fillAmount = GetFill();
    CheckText();
}

float AimTipsCombo::GetFill() const {
    // A target of zero or less counts as full, which also avoids a division by zero. Otherwise 3
    // of 4 gives 0.75, and 6 of 4 is held at 1.
    if (maxTimes <= 0) return 1.0f;
    const float fill = crtTimes / maxTimes;
    return fill > 1.0f ? 1.0f : fill;
}

void AimTipsCombo::CheckText() {
    engine::Text* label = text.get();
    // Types from 8 up have no text here, so the label is emptied to drop what a pooled tip showed
    // before. Types 8 to 52 are also logged as errors.
    if (aimType >= 8) {
        if (label) label->text.clear();
        // The customer aims show their tip without a text.
        if (aimType < 53) engine::Log::Error("错误AimTip类型 = {}", aimType);
        return;
    }
    if (!label) return;
    label->text = AimTipText(aimType, maxTimes);
}

void AimTipsCombo::ShowAimTips() {
    state = AimTipState::In;
    engine::Ref<AimTipsCombo> self(this);
    engine::LocalMoveXTo(sceneObject()->transform(), GameAimTipManager::GetEndPosionX(), Slide_Time).OnComplete([self] {
        if (self) self->CheckLastTimes();
    });
}

void AimTipsCombo::CheckLastTimes() {
    state = AimTipState::Idle;
    // Without this the earlier timer would keep running and end the renewed stay at its old time.
    backTimer.Kill();
    engine::Ref<AimTipsCombo> self(this);
    backTimer = engine::Timer(sceneObject(), Stay_Time).OnComplete([self] {
        if (self) self->HideAimTips();
    });
    // Every pass with a finished aim sets the trigger again, so a refresh while resting can replay
    // the animation; AimTips celebrates once per use.
    if (finishFlag)
        if (engine::SceneObject* anim = successAnimation.get()) {
            anim->SetActive(true);
            if (auto* animator = anim->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger("Success");
        }
}

void AimTipsCombo::RefreshBackTimer() {
    // Only a resting tip is renewed: during the slide in, arrival starts the stay anyway, and
    // during the slide out the tip is already leaving.
    if (state == AimTipState::Idle) CheckLastTimes();
}

void AimTipsCombo::HideAimTips() {
    state = AimTipState::Out;
    engine::Ref<AimTipsCombo> self(this);
    engine::LocalMoveXTo(sceneObject()->transform(), GameAimTipManager::GetStartPosionX(), Slide_Time).OnComplete([self] {
        if (self) self->Deswpan();
    });
}

}  // namespace bistro
