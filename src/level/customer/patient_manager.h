// A customer's patience: how long it has waited, first for the waiter and then for its food. Timer 1
// is the calm wait; timer 2 the impatient time followed by the extreme stage (an alarm at the
// impatient time turns the bar red and the customer angry); when timer 2 ends the customer leaves
// angry. Shown as a bar over the customer. Also holds the combo flag of the customer's meal.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/base/timer_manager.h"
#include "shell/config/customer_data.h"

namespace bistro {

class CustomerID;
class EventCenter;
class TickEvent;

class PatientManager : public engine::Component {
public:
    // Timer types.
    static constexpr uint8_t Wait_Timer_Type = 1;
    static constexpr uint8_t All_Impatient_Time_Timer_Type = 2;
    static inline const char* Yellow_Sprite = "GUI-EmoLoadingBar1";
    static inline const char* Red_Sprite = "GUI-EmoLoadingBar3";
    // Seconds of the bar's refill after the fever stage.
    static constexpr float Recover_Time = 2.0f;
    // Seconds before a special customer's bubble shakes again after the fever stage.
    static constexpr float Recover_Shake_Delay = 0.4f;

    TimerManager timerManager;
    engine::Ref<CustomerID> customer;
    CustomerDataPtr customerData;
    engine::Ref<engine::SceneObject> animatorObj;
    // Patience is running (the customer waits for the waiter or for food).
    bool isEntryWaitProcess = false;
    float waitTime = 0;
    // From the start of timer 2 to the extreme stage: (1 + b) x base impatient time.
    float impatientTime = 0;
    // Length of the extreme stage: (1 + b) x the record's extreme impatient time.
    float extremeImpatientTime = 0;
    engine::Ref<EventCenter> eventCenter;
    engine::SpritePtr yellowColor;
    engine::SpritePtr redColor;
    // The bar of the child "ImpatientTime", its canvas and its fill image ("Fill Area/Fill").
    engine::Ref<engine::Slider> impatientTimeSlider;
    engine::Ref<engine::Canvas> impatientTimeSliderCanvas;
    engine::Ref<engine::Image> colorImage;
    // Suspensions started (idle operations).
    int count = 0;
    uint8_t state = 0;
    // This customer's meal continued a combo.
    bool comboFlag = false;

    PatientManager();
    ~PatientManager() override;

    // Prepares patience for a new customer (at each spawn): stage 0, both timers stopped at 0.
    void InitData(CustomerDataPtr data);
    // b: the waiters' outfit bonus of kind 2 plus the patience item's bonus.
    float CalAllImpatientBuff() const;

    // Starts patience (stage 1, timer 1), unless it runs already.
    void EntryWaitProcess();
    // Stops patience (stage 0, both timers reset), unless it does not run.
    void ExitWaitProcess();
    // End of timer 1: stage 2, timer 2 starts.
    void EntryImpatientTime();
    // Alarm of timer 2: stage 3, red bar, angry, the bubble shakes, sound "Patient".
    void EntryExtremeImpatientTime();
    // End of timer 2: patience ran out.
    void NoEatleaveDiningRoom();
    // The customer leaves angry (also a failed dish, a failed meal, a power cut).
    void leaveDiningRoom();
    // Frees the waiter who serves that customer, unless the sleep event holds it.
    void CleanWaiterState(const std::string& customerId);
    // A star flies from that seat to the aim box.
    void AddFinishScore(int seatId);
    // While patience runs: timer 2's elapsed time goes back by the seconds (never below 0).
    void AddPatientTime(float seconds);
    // While patience runs and timer 1 is not running: stops timer 2.
    void PausePatientTime();
    // Refills after the fever stage.
    void RecoverPatient();
    void RecoverOrder();

    bool IsImpatientTime() const { return state == 2; }
    bool IsCombo() const { return comboFlag; }
    void SetupComboFlag(bool on) { comboFlag = on; }
    bool IsAnger() const { return false; }
    void ChangeState(uint8_t stage) { state = stage; }
    uint8_t GetState() const { return state; }
    bool IsEntryWaitProcess() const { return isEntryWaitProcess; }
    void ChangePatientColor(const engine::SpritePtr& sprite);
    engine::Canvas* GetImpatientTimeSliderCanvas() const { return impatientTimeSliderCanvas.get(); }

    // Idle operations.
    void RestartPatientTimer();
    void ResumePatientTime();
    void SuspendPatientTime(float seconds);

    // The part of timer 2 that is left, as the bar shows it (a special customer's from one half).
    float GetBarValue() const;

protected:
    // After the customer's own creation step, which finds the hub.
    void Awake() override;
    void Update() override;

private:
    Timer* WaitTimer() const;
    Timer* ImpatientTimer() const;
    bool IsSpecial() const;
    bool IsFirstLevelTutorial() const;

    std::shared_ptr<TickEvent> extremeAlarm_;
};

}  // namespace bistro
