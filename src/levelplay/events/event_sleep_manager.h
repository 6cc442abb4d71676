// The sleeping waiter: the waiter of type 4 falls asleep on the floor each time he has stood or
// walked about for the level's interval. Asleep he takes no orders (the one he held goes back to the
// queue); the player wakes him by the asked number of taps, a bar over his head filling with each
// and emptying when the taps stop for 2 s; a finger points at him while he sleeps. On a challenge
// level each sleep runs the waiter challenge's countdown. The level's end wakes him.
//
// The clocks advance by the engine's fixed step on every frame (so he may fall asleep during a
// timed pause), but stand still while the player's pause window is open.
//
// Set-up: the component of "prefabs/OperationPrefab/Event/Sleep/EventSleepManager", made by
// GameEventManager; without a waiter of type 4 the event does nothing.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class GameAimManager;
class HitLoading;
class WaiterID;

class EventSleepManager : public SmallEventManagerBase {
public:
    static constexpr int Sleeping_Waiter_Type = 4;
    // The finger's cycle: shown from 5 s to 6 s of every 6 s asleep without a tap.
    static constexpr int tutorialInterval = 6;
    static constexpr int fingerDurationTime = 1;
    static constexpr float waitExitTime = 0.33f;
    static constexpr int countdownTime = 2;
    // The flinch on a tap holds his fall or wake-up until it has played.
    static constexpr const char* Flinch_Parameter = "Hitting";

    std::shared_ptr<const SleepEventData> sleepEventData;
    engine::Ref<WaiterID> owner;
    float triggeringTime = 0;
    int needHitCount = 1;
    bool isEnter = false;
    float tiggeringTimer = 0;
    int count = 0;
    float countdownTimer = 0;
    bool waitForExit = false;
    float waitTimer = 0;
    bool isNeedShowTutorial = true;
    bool isShowingFinger = false;
    float tutorialTimer = 0;
    engine::Ref<HitLoading> hitLoading;
    engine::Ref<GameAimManager> gameAimManager;

    void InitData(SmallEventDataPtr passEventData) override;
    void StartEvent() override {}
    void EnterFever() override {}
    void ExitFever() override {}

    bool IsEnter(int waiterType) const { return waiterType == Sleeping_Waiter_Type && isEnter; }
    // A tap on the sleeping waiter (his own tap handler calls it while he sleeps).
    void Click();
    void CloseNeedShowTutorial() { isNeedShowTutorial = false; }
    engine::SceneObject* GetHitLoading() const;

    void Check(float dt);
    void Excute(float dt);
    void Enter();
    void Exit();

protected:
    void Update() override;

private:
    bool IsReadyToEnd() const;
    bool IsPauseWindowOpen() const;
    void HideFinger();
    void Flinch();
    void EndFlinch();
};

}  // namespace bistro
