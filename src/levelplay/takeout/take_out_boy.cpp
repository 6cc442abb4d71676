#include "levelplay/takeout/take_out_boy.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"

namespace bistro {

void TakeOutBoy::Awake() { FirstInit(); }

void TakeOutBoy::FirstInit() {
    if (firstInitDone_) return;
    firstInitDone_ = true;
    engine::SceneObject* self = sceneObject();
    if (!orderStyleObj) orderStyleObj = self->Find(Order_Style_Child);
    if (!animationObj) animationObj = self->Find(Animation_Child);
    if (!coinWordOBj) coinWordOBj = self->Find(Coin_Word_Child);
    CloseBoxCollider(true);
}

void TakeOutBoy::InitData(int foodNum) {
    FirstInit();
    walk_.Kill();
    leaving_ = false;
    isEntryWaitProcess = false;
    CloseBoxCollider(true);
    takeOutFoodManager.InitData(this, foodNum);
}

void TakeOutBoy::EntryWaitProcess() {
    if (isEntryWaitProcess) return;
    isEntryWaitProcess = true;
    PlayerAnimation("Idle", true);
    CloseBoxCollider(false);
    takeOutFoodManager.ShowTip(true);
}

void TakeOutBoy::ExitWaitProcess() {
    if (!isEntryWaitProcess) return;
    isEntryWaitProcess = false;
    takeOutFoodManager.ShowTip(false);
    CloseBoxCollider(true);
}

bool TakeOutBoy::CheckFood(int foodId) const {
    if (!isEntryWaitProcess || leaving_) return false;
    return takeOutFoodManager.IsOrderFood(foodId);
}

bool TakeOutBoy::TakeFood(int foodId, int gold) {
    if (!CheckFood(foodId)) return false;
    if (foodId == 0) {
        AngerWalkWay();
        return true;
    }
    takeOutFoodManager.ReduceFood(foodId, gold);
    if (takeOutFoodManager.IsEatFinish()) {
        takeOutFoodManager.RewardGold(sceneObject());
        WalkAway();
        if (EventCenter* hub = EventCenter::instance.get())
            if (GameAimTipManager* aims = hub->gameAimTipManager.get())
                aims->ShowStartAimTip(GameAimTipConstant::TakeOutBoy_Type);
    }
    return true;
}

void TakeOutBoy::WalkAway() {
    ExitWaitProcess();
    leaving_ = true;
    PlayerAnimation("Get", false);
    walk_.Kill();
    engine::Ref<TakeOutBoy> self(this);
    walk_ = engine::Sequence::Create()
                .AppendInterval(Get_Time)
                .AppendCallback([self] {
                    if (TakeOutBoy* boy = self.get()) {
                        boy->PlayerAnimation("Walk2", true);
                        AnimationUtils::SwiftAnimationFace(boy->animationObj.get(), false);
                    }
                })
                .Append(engine::MoveXTo(transform(), Walk_Out_X, Walk_Time).SetEase(engine::Ease::Linear))
                .AppendCallback([self] {
                    if (TakeOutBoy* boy = self.get()) boy->OnWalkedOff();
                })
                .SetLink(sceneObject());
}

void TakeOutBoy::AngerWalkWay() {
    ExitWaitProcess();
    leaving_ = true;
    PlayerAnimation("Angry", true);
    AnimationUtils::SwiftAnimationFace(animationObj.get(), false);
    WalkOff();
    if (EventCenter* hub = EventCenter::instance.get())
        hub->EnterChallengeAim(GameAimTipConstant::Challenge_TakeOutBoy_Patient);
}

void TakeOutBoy::WalkOff() {
    walk_.Kill();
    engine::Ref<TakeOutBoy> self(this);
    walk_ = engine::MoveXTo(transform(), Walk_Out_X, Walk_Time)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (TakeOutBoy* boy = self.get()) boy->OnWalkedOff();
                });
}

void TakeOutBoy::OnWalkedOff() {
    // Called from the walk's own end: the walk is over, nothing to stop.
    walk_ = engine::Tween();
    HideTakeOutBoy();
}

void TakeOutBoy::HideTakeOutBoy() {
    walk_.Kill();
    sceneObject()->SetActive(false);
}

void TakeOutBoy::CloseBoxCollider(bool isClose) {
    for (engine::Collider2D* c : sceneObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(!isClose);
}

void TakeOutBoy::PlayerAnimation(const std::string& name, bool isLoop) {
    engine::SceneObject* art = animationObj.get();
    if (!art) return;
    if (auto* skeleton = art->GetComponent<engine::SkeletonAnimation>()) AnimationUtils::PlayAnimation(skeleton, name, isLoop);
}

}  // namespace bistro
