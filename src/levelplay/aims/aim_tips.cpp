/*
 * Runs a card from slide-in through rest to slide-out. ShowAimTips moves it in and, on arrival,
 * calls CheckLastTimes, which starts the stay timer and, for a finished aim, the delayed success
 * mark. The end of the stay calls HideAimTips, and the end of that slide hands the card to
 * Deswpan. InitData has to come after OnEnable, which clears the row and the flags. The callbacks
 * hold a Ref to the tip and test it, since the tip may be gone when they run.
 */
#include "levelplay/aims/aim_tips.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "levelplay/aims/aim_tips_combo.h"
#include "levelplay/aims/game_aim_tip_manager.h"

namespace bistro {

void AimTips::Bind() {
    engine::SceneObject* self = sceneObject();
    if (!blackObj) blackObj = self->Find("Black");
    if (!successObj) successObj = self->Find("Success");
    if (!text)
        if (engine::SceneObject* label = self->Find("Text")) text = label->GetComponent<engine::Text>();
}

void AimTips::Awake() { Bind(); }

void AimTips::OnEnable() {
    Bind();
    KillTweens();
    if (engine::SceneObject* black = blackObj.get()) black->SetActive(false);
    if (engine::SceneObject* success = successObj.get()) {
        success->SetActive(false);
        success->transform().SetLocalScale({0, 0, 1});
    }
    startAimData = nullptr;
    finishFlag = false;
    celebrated_ = false;
    state = AimTipState::Init;
}

// A pooled tip must not carry a running stay or celebration into its next use.
void AimTips::OnDisable() { KillTweens(); }

void AimTips::KillTweens() {
    backTimer.Kill();
    successTimer.Kill();
    successGrow.Kill();
}

void AimTips::InitData(const StartAimData& row, GameAimTipManager* manager, int count) {
    gameAimTipManager = manager;
    RefreshData(row, count);
}

void AimTips::RefreshData(const StartAimData& row, int count) {
    startAimData = &row;
    aimType = row.aimType;
    const GameAimTipManager* manager = gameAimTipManager.get();
    // With a manager the row's own check decides; without one the plain count does, so 3 of 3 is
    // finished and 2 of 3 is not.
    finishFlag = manager ? row.CheckFinishNumber(*manager) > 0 : count >= row.number;
    if (engine::Text* label = text.get()) label->text = AimTipText(aimType, static_cast<float>(row.number));
}

void AimTips::ShowAimTips() {
    state = AimTipState::In;
    engine::Ref<AimTips> self(this);
    engine::LocalMoveXTo(sceneObject()->transform(), GameAimTipManager::GetEndPosionX(), Slide_Time).OnComplete([self] {
        if (self) self->CheckLastTimes();
    });
}

void AimTips::CheckLastTimes() {
    state = AimTipState::Idle;
    backTimer.Kill();
    engine::Ref<AimTips> self(this);
    backTimer = engine::Timer(sceneObject(), Stay_Time).OnComplete([self] {
        if (self) self->HideAimTips();
    });
    // A refresh while resting comes through here again. The stay above restarts in full, but the
    // mark is scheduled once per use, so it does not drop to zero and grow again.
    if (!finishFlag || celebrated_) return;
    celebrated_ = true;
    // The mark appears at 1.0 s and is full size at 1.5 s, inside the 2.0 s stay started with it.
    successTimer = engine::Timer(sceneObject(), Success_Delay).OnComplete([self] {
        if (!self) return;
        if (engine::SceneObject* black = self->blackObj.get()) black->SetActive(true);
        engine::SceneObject* success = self->successObj.get();
        if (!success) return;
        success->SetActive(true);
        success->transform().SetLocalScale({0, 0, 1});
        self->successGrow = engine::ScaleTo(success->transform(), 1.0f, Success_Grow_Time);
    });
}

void AimTips::RefreshBackTimer() {
    // A tip sliding in gets its stay on arrival, and one sliding out must not be set back to Idle.
    if (state == AimTipState::Idle) CheckLastTimes();
}

void AimTips::HideAimTips() {
    state = AimTipState::Out;
    engine::Ref<AimTips> self(this);
    engine::LocalMoveXTo(sceneObject()->transform(), GameAimTipManager::GetStartPosionX(), Slide_Time).OnComplete([self] {
        if (self) self->Deswpan();
    });
}

}  // namespace bistro
