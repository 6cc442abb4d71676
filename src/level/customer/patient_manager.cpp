/*
 * Runs a customer's patience as a chain of timers and turns each stage into bar colour, animation,
 * sound and at last the customer's departure. Awake builds the timers and links their ticks,
 * InitData gives them their lengths for a new customer, and EntryWaitProcess sets the chain going.
 * Update advances the timers and then copies the time left to the bar. Pausing, refilling,
 * suspending and the like do nothing unless isEntryWaitProcess is set. InitData must follow Awake,
 * since it adjusts only timers that already exist.
 */
#include "level/customer/patient_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/tick_event.h"
#include "framework/cache/sub_sprite_manager.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/customer_talk_utils.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/order/customer_food_manager.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/star.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

namespace bistro {

namespace {

constexpr uint8_t Aim_Customer_Leave = 22;
constexpr int Challenge_Extreme_Impatient = 42;
constexpr int Challenge_Customer_Leave = 48;

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

// The suspension's number is held against count after the delay, so a routine overtaken by a later
// suspension ends without resuming. It also ends when the wait has finished in the meantime.
engine::Routine ContinueAfter(engine::Ref<PatientManager> self, float seconds, int suspension) {
    co_await engine::WaitSeconds(seconds);
    PatientManager* p = self.get();
    if (!p || p->count != suspension || !p->IsEntryWaitProcess()) co_return;
    p->ResumePatientTime();
}

engine::Routine ShakeAgainAfter(engine::Ref<PatientManager> self, float seconds) {
    co_await engine::WaitSeconds(seconds);
    PatientManager* p = self.get();
    CustomerID* c = p ? p->customer.get() : nullptr;
    if (c && c->GetCustomerFoodManager()) c->GetCustomerFoodManager()->ShakeLoopOrderStyle();
}

}  // namespace

PatientManager::PatientManager() = default;
PatientManager::~PatientManager() = default;

Timer* PatientManager::WaitTimer() const { return timerManager.GetTimer(Wait_Timer_Type); }
Timer* PatientManager::ImpatientTimer() const { return timerManager.GetTimer(All_Impatient_Time_Timer_Type); }

// The ticks hold a Ref instead of this, so a tick that outlives the component finds null and does
// nothing. Both timers start with length 0 and get their real lengths in InitData.
void PatientManager::Awake() {
    customer = GetComponent<CustomerID>();
    if (CustomerID* c = customer.get()) animatorObj = c->animatorObj;
    eventCenter = EventCenter::instance;

    auto wait = std::make_shared<Timer>(Wait_Timer_Type, 0.0f);
    engine::Ref<PatientManager> self(this);
    wait->tick.Add([self] {
        if (PatientManager* p = self.get()) p->EntryImpatientTime();
    });
    auto impatient = std::make_shared<Timer>(All_Impatient_Time_Timer_Type, 0.0f);
    impatient->tick.Add([self] {
        if (PatientManager* p = self.get()) p->NoEatleaveDiningRoom();
    });
    extremeAlarm_ = std::make_shared<TickEvent>(0.0f);
    extremeAlarm_->tick.Add([self] {
        if (PatientManager* p = self.get()) p->EntryExtremeImpatientTime();
    });
    // The alarm goes off on the way to timer 2's end. It is also kept in a member, because
    // InitData moves its trigger time and the restarts reset it.
    impatient->AddTickEvent(extremeAlarm_);
    timerManager.AddTimer(wait);
    timerManager.AddTimer(impatient);

    if (engine::SceneObject* bar = sceneObject()->Find("ImpatientTime")) {
        impatientTimeSlider = bar->GetComponent<engine::Slider>();
        impatientTimeSliderCanvas = bar->GetComponent<engine::Canvas>();
        if (engine::SceneObject* fill = bar->Find("Fill Area/Fill")) colorImage = fill->GetComponent<engine::Image>();
    } else {
        engine::Log::Debug("PatientManager: {} has no \"ImpatientTime\" bar", sceneObject()->name());
    }
    if (SubSpriteManager* sprites = SubSpriteManager::GetInstance()) {
        yellowColor = sprites->GetSubSprite("EmoLoading", Yellow_Sprite);
        redColor = sprites->GetSubSprite("EmoLoading", Red_Sprite);
    }
}

float PatientManager::CalAllImpatientBuff() const {
    float b = 0;
    if (EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get()) {
        if (GameWaiterManager* waiters = hub->gameWaiterManager.get())
            b += waiters->GetWaiterSuiteBuff(GameWaiterManager::Patience_Buff);
        b += hub->GetConsumeItemBuff();
    }
    return b;
}

// Customer objects come from a pool, so whatever the last customer left behind (stage, combo flag,
// count, timers, red bar) is put back here.
void PatientManager::InitData(CustomerDataPtr data) {
    customerData = std::move(data);
    if (!customer) customer = GetComponent<CustomerID>();
    if (!eventCenter) eventCenter = EventCenter::instance;
    state = CustomerConstant::Patient_Init;
    comboFlag = false;
    isEntryWaitProcess = false;
    count = 0;
    const float b = CalAllImpatientBuff();
    const float baseImpatient = customer ? static_cast<float>(customer->GetCustomerDataOfImpatientTime())
                                         : static_cast<float>(customerData ? customerData->impatientTime : 0);
    waitTime = customerData ? static_cast<float>(customerData->waitTime) : 0.0f;
    // The bonus stretches both impatient stages but not waitTime. With b = 0.2, a base of 20 and
    // an extreme time of 10, impatientTime is 24 and extremeImpatientTime 12, so timer 2 lasts 36
    // seconds and the alarm goes off at 24.
    impatientTime = (1 + b) * baseImpatient;
    extremeImpatientTime = (1 + b) * static_cast<float>(customerData ? customerData->extremeImpatientTime : 0);

    if (Timer* t1 = WaitTimer()) {
        t1->Reset();
        t1->ResetTriggerTime(waitTime, false);
    }
    if (Timer* t2 = ImpatientTimer()) {
        t2->Reset();
        t2->ResetTriggerTime(impatientTime + extremeImpatientTime, false);
    }
    if (extremeAlarm_) {
        extremeAlarm_->triggerTime = impatientTime;
        extremeAlarm_->Reset();
    }
    ChangePatientColor(yellowColor);
    if (impatientTimeSliderCanvas) impatientTimeSliderCanvas->SetEnabled(false);
}

bool PatientManager::IsSpecial() const { return customer && customer->IsSpeicalCustomer(); }

bool PatientManager::IsFirstLevelTutorial() const {
    EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get();
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    return tutorial && static_cast<int>(tutorial->tutorialType) == 1;
}

// The timers go first because their ticks can end the wait: when the customer leaves in this call,
// the flag is already false below and the bar is hidden in the same frame.
void PatientManager::Update() {
    timerManager.UpdateAllTimerDeltaTime();
    if (!impatientTimeSliderCanvas) return;
    if (isEntryWaitProcess) {
        impatientTimeSliderCanvas->SetEnabled(true);
        if (impatientTimeSlider) impatientTimeSlider->SetValue(GetBarValue());
    } else {
        impatientTimeSliderCanvas->SetEnabled(false);
    }
}

// A special customer's whole time fills only half the bar: with 27 of 36 seconds left the value is
// 0.75, or 0.375 for a special one. A trigger time of 0 would mean dividing by zero, so the full
// value is given instead.
float PatientManager::GetBarValue() const {
    Timer* t2 = ImpatientTimer();
    if (!t2 || t2->GetTriggerTime() <= 0) return IsSpecial() ? 0.5f : 1.0f;
    const float rate = t2->GetLeftTime() / t2->GetTriggerTime();
    return IsSpecial() ? rate / 2 : rate;
}

void PatientManager::EntryWaitProcess() {
    if (isEntryWaitProcess) return;
    isEntryWaitProcess = true;
    state = CustomerConstant::Patient_Wait;
    if (Timer* t1 = WaitTimer()) t1->Start();
}

// Clearing the flag also disarms a sleeping ContinueAfter, which checks it on waking. The customer
// goes back to its idle animation, so a caller that wants another one must set it afterwards.
void PatientManager::ExitWaitProcess() {
    if (!isEntryWaitProcess) return;
    isEntryWaitProcess = false;
    state = CustomerConstant::Patient_Init;
    if (Timer* t1 = WaitTimer()) t1->Reset();
    if (Timer* t2 = ImpatientTimer()) t2->Reset();
    if (extremeAlarm_) extremeAlarm_->Reset();
    if (CustomerID* c = customer.get()) {
        if (CustomerFoodManager* food = c->GetCustomerFoodManager()) food->StopShakeOrderStyle();
        c->SwiftAnimaition(CustomerConstant::Animation_Idle);
    }
}

void PatientManager::EntryImpatientTime() {
    // A special customer's bar begins at one half, and it is red from this stage on instead of
    // from the extreme stage.
    ChangePatientColor(IsSpecial() ? redColor : yellowColor);
    state = CustomerConstant::Patient_Impatient;
    if (impatientTimeSliderCanvas) impatientTimeSliderCanvas->SetEnabled(true);
    if (Timer* t2 = ImpatientTimer()) t2->Start();
    // On the first level patience never runs out.
    if (IsFirstLevelTutorial()) PausePatientTime();
}

void PatientManager::EntryExtremeImpatientTime() {
    state = CustomerConstant::Patient_ExtremeImpatient;
    if (EventCenter* hub = eventCenter.get()) hub->EnterChallengeAim(Challenge_Extreme_Impatient);
    ChangePatientColor(redColor);
    if (CustomerID* c = customer.get()) {
        c->SwiftAnimaition(CustomerConstant::Animation_Anger);
        if (!IsSpecial())
            if (CustomerFoodManager* food = c->GetCustomerFoodManager()) food->ShakeLoopOrderStyle();
    }
    PlaySound(AudioConstant::Patient);
}

void PatientManager::NoEatleaveDiningRoom() {
    if (CustomerID* c = customer.get()) CustomerTalkUtils::CheckLeaveTalk(c);
    leaveDiningRoom();
}

// Two ways out, chosen by the customer's state. One still in the waiting line is taken off that
// list and released at once; any other is sent off, its waiter freed and its order cleaned up.
// Both then share the sound, the aim counts and the end check.
void PatientManager::leaveDiningRoom() {
    CustomerID* c = customer.get();
    if (!c) return;
    // Must come before the walk animation, because it sets the idle one. When no wait runs it does
    // nothing, and the customer leaves all the same.
    ExitWaitProcess();
    c->SwiftAnimaition(CustomerConstant::Animation_Walk_2);
    EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get();
    if (c->IsState(CustomerConstant::State_Waiting_Line)) {
        c->SwiftMyState(CustomerConstant::State_Exit_Door);
        if (GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr)
            flow->RemoveWaitingList(c->id);
        // Ordinary play, not a fault: a warning, so that error lines stay for faults.
        engine::Log::Warning("customer {} left the waiting line angry", c->id);
        // It never entered a seat, but it did enter the restaurant: it leaves the customers inside.
        c->ReleaseResource();
    } else {
        c->LeaveDiningAndCall();
        c->SetArrived(true);
        CleanWaiterState(c->id);
        if (GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr) flow->CleanOrder(c->id);
        if (CustomerFoodManager* food = c->GetCustomerFoodManager()) food->CheckDeviceReduceOrderNum();
    }
    // From here on the customer is not used, as it may already have been released above.
    PlaySound(AudioConstant::Customer_Leaving);
    if (hub) {
        if (GameAimTipManager* tips = hub->gameAimTipManager.get()) tips->AddPlayerAimTimes(Aim_Customer_Leave);
        hub->EnterChallengeAim(Challenge_Customer_Leave);
        // Last, so that the end of the game is judged after the customer has been taken out and
        // the loss counted.
        hub->CheckEndGameWhenCustomerLeave();
    }
}

void PatientManager::CleanWaiterState(const std::string& customerId) {
    EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get();
    GameWaiterManager* waiters = hub ? hub->gameWaiterManager.get() : nullptr;
    WaiterID* waiter = waiters ? waiters->GetServerWaiter(customerId) : nullptr;
    if (!waiter || waiter->IsEnterEventSleep()) return;
    waiter->SetWaiterFree();
    waiter->ResetRoleState();
}

void PatientManager::AddFinishScore(int seatId) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    Seat* seat = seats ? seats->GetSeat(seatId) : nullptr;
    // Checked before the spawn, so that no star is taken from the pool without a seat to start
    // from.
    if (!pool || !seat) return;
    engine::SceneObject* star = pool->SpawnPrefabObj("StarPrefab");
    if (!star) return;
    star->transform().SetPosition(seat->transform().position());
    if (Star* s = star->GetComponent<Star>()) {
        s->ShowAnimation();
        s->MoveToAim();
    }
}

void PatientManager::AddPatientTime(float seconds) {
    if (!isEntryWaitProcess) return;
    if (Timer* t2 = ImpatientTimer()) t2->AddTriggerTime(seconds);
}

// During the calm wait timer 2 has not begun, so timer 1 simply runs on. Unlike
// SuspendPatientTime, this pause has no end of its own.
void PatientManager::PausePatientTime() {
    if (!isEntryWaitProcess) return;
    Timer* t1 = WaitTimer();
    if (t1 && t1->IsStart()) return;
    if (Timer* t2 = ImpatientTimer()) t2->Stop();
}

// Stops both timers, lets the bar fill up over Recover_Time and only then starts the chain anew
// from the calm stage, whichever stage the customer had reached.
void PatientManager::RecoverPatient() {
    if (!isEntryWaitProcess) return;
    if (Timer* t1 = WaitTimer()) t1->Stop();
    if (Timer* t2 = ImpatientTimer()) t2->Stop();
    CustomerID* c = customer.get();
    Seat* seat = c ? c->GetSeat() : nullptr;
    if (seat) seat->CloseBoxCollider(true);
    if (c) c->SwiftAnimaition(CustomerConstant::Animation_FeverEnd);
    ChangePatientColor(IsSpecial() ? redColor : yellowColor);
    engine::Ref<PatientManager> self(this);
    auto refill = [self] {
        PatientManager* p = self.get();
        if (!p) return;
        if (Timer* t1 = p->WaitTimer()) t1->Reset();
        if (Timer* t2 = p->ImpatientTimer()) t2->Reset();
        if (p->extremeAlarm_) p->extremeAlarm_->Reset();
        // The wait may have ended while the bar was filling; timer 1 must not start for a customer
        // no longer waiting.
        if (p->isEntryWaitProcess) {
            p->state = CustomerConstant::Patient_Wait;
            if (Timer* t1 = p->WaitTimer()) t1->Start();
        }
        if (CustomerID* cc = p->customer.get()) {
            cc->SwiftAnimaition(CustomerConstant::Animation_Idle);
            if (Seat* s = cc->GetSeat()) s->CloseBoxCollider(false);
        }
    };
    if (engine::Image* fill = colorImage.get()) {
        engine::FillAmountTo(*fill, IsSpecial() ? 0.5f : 1.0f, Recover_Time).OnComplete(refill);
    } else {
        // Without a fill image no tween would call the refill, and the timers would stay stopped.
        refill();
    }
}

void PatientManager::RecoverOrder() {
    CustomerID* c = customer.get();
    CustomerFoodManager* food = c ? c->GetCustomerFoodManager() : nullptr;
    if (!food) return;
    food->StopShakeOrderStyle();
    food->ResetShowTip();
    if (IsSpecial()) engine::StartRoutine(this, ShakeAgainAfter(engine::Ref<PatientManager>(this), Recover_Shake_Delay));
}

// A null sprite keeps the present picture, so a sprite that could not be found in Awake does not
// blank the bar.
void PatientManager::ChangePatientColor(const engine::SpritePtr& sprite) {
    if (engine::Image* fill = colorImage.get())
        if (sprite) fill->sprite = sprite;
}

// All three are reset before timer 1 starts, since its tick starts timer 2 and the alarm must
// count from 0 with it.
void PatientManager::RestartPatientTimer() {
    if (!isEntryWaitProcess) return;
    if (Timer* t1 = WaitTimer()) t1->Reset();
    if (Timer* t2 = ImpatientTimer()) t2->Reset();
    if (extremeAlarm_) extremeAlarm_->Reset();
    if (Timer* t1 = WaitTimer()) t1->Start();
}

// Refused while timer 1 runs: timer 2 would otherwise count during the calm wait, before its turn.
void PatientManager::ResumePatientTime() {
    if (!isEntryWaitProcess) return;
    Timer* t1 = WaitTimer();
    if (t1 && t1->IsStart()) return;
    if (Timer* t2 = ImpatientTimer()) t2->Continue();
}

// A later suspension replaces the earlier one. Suspend for 5 seconds at second 0 (count 1) and
// again at second 3 (count 2): the first routine wakes at 5, sees 2 instead of 1 and ends, and
// patience goes on at 8.
void PatientManager::SuspendPatientTime(float seconds) {
    if (!isEntryWaitProcess) return;
    Timer* t1 = WaitTimer();
    if (t1 && t1->IsStart()) return;
    if (Timer* t2 = ImpatientTimer()) t2->Stop();
    count += 1;
    engine::StartRoutine(this, ContinueAfter(engine::Ref<PatientManager>(this), seconds, count));
}

}  // namespace bistro
