/*
 * Runs one visit of the boy as a chain of tweens and timer callbacks. InitData resets him,
 * StartMove walks him in, and the walk's end calls EntryWaitProcess, which starts the patience
 * timer and opens him to items. Update then advances the timer until TakeFood completes the order
 * or patience runs out. Either way ExitWaitProcess closes the wait, a second walk takes him off,
 * and HideTakeOutBoy reports to the manager. isEntryWaitProcess and leaving_ say which phase he is
 * in and gate the calls that would not fit it.
 */
#include "levelplay/takeout/take_out_boy.h"

#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/base/tick_event.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/event_take_out_manager.h"

namespace bistro {

void TakeOutBoy::Awake() { FirstInit(); }

// Both Awake and InitData come through here, so whichever runs first does the set-up. The flag
// keeps a later call from adding a second patience timer with its own callbacks.
void TakeOutBoy::FirstInit() {
    if (firstInitDone_) return;
    firstInitDone_ = true;
    engine::SceneObject* self = sceneObject();
    // The lookups by name only fill references that are still empty; one assigned beforehand is
    // kept.
    if (!orderStyleObj) orderStyleObj = self->Find(Order_Style_Child);
    if (!animationObj) animationObj = self->Find(Animation_Child);
    if (!coinWordOBj) coinWordOBj = self->Find(Coin_Word_Child);
    if (engine::SceneObject* bar = self->Find(Impatient_Time_Child)) {
        impatientTimeSlider = bar->GetComponent<engine::Slider>();
        barCanvas_ = bar->GetComponent<engine::Canvas>();
        if (engine::SceneObject* fill = bar->Find("Fill Area/Fill")) barFill_ = fill->GetComponent<engine::Image>();
    }
    CloseBoxCollider(true);

    auto patience = std::make_shared<Timer>(All_Impatient_Time_Timer_Type, All_Impatient_Time);
    engine::Ref<TakeOutBoy> ref(this);
    // The callbacks live in the timer, so they reach him through a checked Ref instead of a
    // captured this.
    patience->tick.Add([ref] {
        if (TakeOutBoy* boy = ref.get()) boy->AngerWalkWay();
    });
    auto anger = std::make_shared<TickEvent>(Anger_Time);
    anger->tick.Add([ref] {
        if (TakeOutBoy* boy = ref.get()) boy->ChangeAngerAnimation();
    });
    patience->AddTickEvent(anger);
    timerManager.AddTimer(patience);

    if (SubSpriteManager* sprites = SubSpriteManager::GetInstance()) {
        yellowColor = sprites->GetSubSprite("EmoLoading", Yellow_Sprite);
        redColor = sprites->GetSubSprite("EmoLoading", Red_Sprite);
    }
    ShowBar(false);
}

void TakeOutBoy::InitData(EventTakeOutManager* manager, const TakeOutEventData& data) {
    eventTakeOutManager = manager;
    // The shared set-up goes first because it may be what finds animationObj, which the animation
    // and facing calls below need.
    InitData(data.foodNum);
    PlayerAnimation("Walk1", true);
    AnimationUtils::SwiftAnimationFace(animationObj.get(), true);
    const float startX = manager ? manager->GetPositionX(0) : Walk_Out_X;
    const float y = manager ? manager->walkY : transform().position().y;
    transform().SetPosition({startX, y, 0});
    LayerUtils::CalAndSetupObjectOrder(sceneObject());
}

void TakeOutBoy::InitData(int foodNum) {
    FirstInit();
    // A walk or refill left from the previous visit is stopped first, so that it cannot move him
    // or fill the bar during the new one.
    walk_.Kill();
    refill_.Kill();
    leaving_ = false;
    isEntryWaitProcess = false;
    timerManager.ResetAllTimer();
    CloseBoxCollider(true);
    ShowBar(false);
    ChangePatientColor(yellowColor);
    // The order takes its bubble and coin word from this boy's references, so FirstInit must have
    // run by now.
    takeOutFoodManager.InitData(this, foodNum);
}

void TakeOutBoy::StartMove() {
    sceneObject()->SetActive(true);
    // Without a manager the target is where he already stands: he does not move, but still starts
    // to wait once Walk_Time has passed.
    const float spotX = eventTakeOutManager ? eventTakeOutManager->GetPositionX(1) : transform().position().x;
    walk_.Kill();
    engine::Ref<TakeOutBoy> self(this);
    walk_ = engine::MoveXTo(transform(), spotX, Walk_Time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (TakeOutBoy* boy = self.get()) boy->EntryWaitProcess();
    });
}

void TakeOutBoy::EntryWaitProcess() {
    // A repeated call must not restart patience that is already running down.
    if (isEntryWaitProcess) return;
    isEntryWaitProcess = true;
    timerManager.Restart(All_Impatient_Time_Timer_Type);
    PlayerAnimation("Idle", true);
    CloseBoxCollider(false);
    takeOutFoodManager.ShowTip(true);
    ShowBar(true);
}

void TakeOutBoy::ExitWaitProcess() {
    if (!isEntryWaitProcess) return;
    isEntryWaitProcess = false;
    // A refill still under way is stopped along with the wait, since its completion is what would
    // start patience again.
    refill_.Kill();
    takeOutFoodManager.ShowTip(false);
    ShowBar(false);
    CloseBoxCollider(true);
    timerManager.ResetAllTimer();
    ChangePatientColor(yellowColor);
}

void TakeOutBoy::Update() {
    timerManager.UpdateAllTimerDeltaTime();
    // Read after the timers advance: that call can run AngerWalkWay, which clears the flag, and
    // the bar must not be written for a boy who has just left.
    if (!isEntryWaitProcess) return;
    // The bar shows the share of patience left: 18.5 of 37 seconds gives 0.5. While the refill
    // tween runs, it alone drives the fill and the slider is left untouched.
    if (engine::Slider* bar = impatientTimeSlider.get())
        if (!refill_.IsActive()) bar->SetValueWithoutNotify(GetPatienceLeft() / All_Impatient_Time);
}

float TakeOutBoy::GetPatienceLeft() const {
    const Timer* t = PatienceTimer();
    return isEntryWaitProcess && t ? t->GetLeftTime() : 0.0f;
}

void TakeOutBoy::ChangeAngerAnimation() {
    takeOutFoodManager.ShakeLoopOrderStyle();
    ChangePatientColor(redColor);
    PlayerAnimation("Angry", true);
}

void TakeOutBoy::RecoverPatient() {
    if (!isEntryWaitProcess) return;
    // Patience stands still during the refill, so he cannot turn angry or leave while the bar is
    // growing back.
    timerManager.StopAllTimer();
    ChangePatientColor(yellowColor);
    takeOutFoodManager.ResetShowTip();
    PlayerAnimation("Idle", true);
    engine::Ref<TakeOutBoy> self(this);
    auto restart = [self] {
        TakeOutBoy* boy = self.get();
        // He can still be served during the refill, so the wait may be over by the time this runs;
        // patience must not start for a boy who is leaving.
        if (!boy || !boy->isEntryWaitProcess) return;
        boy->timerManager.ResetAllTimer();
        boy->timerManager.Restart(All_Impatient_Time_Timer_Type);
        boy->CloseBoxCollider(false);
    };
    refill_.Kill();
    if (engine::Image* fill = barFill_.get()) {
        refill_ = engine::FillAmountTo(*fill, 1.0f, Recover_Time).OnComplete(restart);
    } else {
        // With no fill image there is no tween to wait for, so patience restarts at once instead
        // of staying stopped.
        restart();
    }
}

bool TakeOutBoy::CheckFood(int foodId) const {
    if (!isEntryWaitProcess || leaving_) return false;
    return takeOutFoodManager.IsOrderFood(foodId);
}

bool TakeOutBoy::TakeFood(int foodId, int gold) {
    if (!CheckFood(foodId)) return false;
    // The failed dish ends the visit before ReduceFood, so it changes neither the open orders nor
    // the gold tally.
    if (foodId == 0) {
        AngerWalkWay();
        return true;
    }
    takeOutFoodManager.ReduceFood(foodId, gold);
    // With two items open, the first is taken and he goes on waiting; the second empties the order
    // and starts the pay-out and the walk.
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
    // One sequence holds the whole exit: "Get" for 1 second, the turn to "Walk2", then 3 seconds
    // of walking, so he is hidden about 4 seconds after the last item.
    walk_ = engine::Sequence::Create()
                .AppendInterval(Get_Time)
                .AppendCallback([self] {
                    if (TakeOutBoy* boy = self.get()) boy->CommonAwayAnimation("Walk2");
                })
                .Append(engine::MoveXTo(transform(), Walk_Out_X, Walk_Time).SetEase(engine::Ease::Linear))
                .AppendCallback([self] {
                    if (TakeOutBoy* boy = self.get()) boy->OnWalkedOff();
                })
                .SetLink(sceneObject());
}

void TakeOutBoy::AngerWalkWay() {
    // Only a boy who waits leaves angry: the end of his patience and a failed dish cannot both
    // count against the challenge.
    if (leaving_) return;
    ExitWaitProcess();
    leaving_ = true;
    CommonAwayAnimation("Angry");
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

// HideTakeOutBoy kills walk_, so the handle is emptied first; otherwise the kill would fall on the
// tween whose callback is still running.
void TakeOutBoy::OnWalkedOff() {
    // Called from the walk's own end: the walk is over, nothing to stop.
    walk_ = engine::Tween();
    HideTakeOutBoy();
}

void TakeOutBoy::HideTakeOutBoy() {
    walk_.Kill();
    leaving_ = false;
    // He is inactive and no longer leaving before the manager hears of it, so IsOut and IsLeaving
    // already answer false if it starts a new visit from that call.
    sceneObject()->SetActive(false);
    if (EventTakeOutManager* manager = eventTakeOutManager.get()) manager->ShowUnShowTakeBoy();
}

bool TakeOutBoy::IsOut() const { return sceneObject()->activeSelf(); }

void TakeOutBoy::CloseBoxCollider(bool isClose) {
    for (engine::Collider2D* c : sceneObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(!isClose);
}

// A null sprite, as when the sprite manager was absent in FirstInit, leaves the bar with the
// picture it has.
void TakeOutBoy::ChangePatientColor(const engine::SpritePtr& sprite) {
    if (engine::Image* fill = barFill_.get())
        if (sprite) fill->sprite = sprite;
}

// The slider goes back to full on hiding as well as on showing, so the next wait never opens with
// an old value.
void TakeOutBoy::ShowBar(bool show) {
    if (engine::Canvas* canvas = barCanvas_.get()) canvas->SetEnabled(show);
    if (engine::Slider* bar = impatientTimeSlider.get()) bar->SetValueWithoutNotify(1);
}

void TakeOutBoy::PlayerAnimation(const std::string& name, bool isLoop) {
    engine::SceneObject* art = animationObj.get();
    if (!art) return;
    if (auto* skeleton = art->GetComponent<engine::SkeletonAnimation>()) AnimationUtils::PlayAnimation(skeleton, name, isLoop);
}

void TakeOutBoy::CommonAwayAnimation(const std::string& name) {
    PlayerAnimation(name, true);
    AnimationUtils::SwiftAnimationFace(animationObj.get(), false);
}

}  // namespace bistro
