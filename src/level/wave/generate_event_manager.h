// Wave generation, on the hub's object: turns the chosen level's rule into a queue of waves when the
// level scene is created, then makes one wave at a time (its customers spawned with their orders)
// and holds it until the dining flow lets it in. Keeps the wave number, the countdown to the next
// wave and the level's customer total. A level whose waves could never all come in (a wave larger
// than the waiting line, an empty wave, an unknown customer, a rule without waves) is refused.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_data.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

class CustomerID;
class CustomerLoader;
class EventCenter;
class PlayerPassData;

class GenerateEventManager : public engine::Component {
public:
    static constexpr int First_Pass_Level = 10101;
    // The text key of the box shown when the level's data is refused.
    static constexpr const char* Level_Refused_Text = "Level_Data_Refused";

    engine::Ref<EventCenter> eventCenter;
    // Countdown in seconds of game time to the earliest making of the next wave; never below 0.
    float eventTime = 0;
    // True until the wave queue has run out.
    bool generateFlag = true;
    // Made waves waiting to be let in, oldest first.
    std::deque<std::vector<engine::Ref<CustomerID>>> generateCustomerList;
    // The player's level progress (owned by the core, which lives as long as the program).
    PlayerPassData* playerPassData = nullptr;
    // Number of waves made so far; the wave just made has this number.
    int curWave = 0;
    // The waves still to make.
    std::deque<CommonGenerationDataPtr> eventDataQueue;
    PassDataPtr passData;
    PassLevelDataPtr passLevelData;
    std::shared_ptr<const CustomerLoader> customerLoader;
    // The special wave placed in this level, or null.
    SpecialGenerationDataPtr specialEventData;
    // Working map of the rare-customer replacement; emptied after use.
    std::map<int, int> eventRefId2Index;
    // Customers the level will bring, after all replacements.
    int totalCustomerCount = 0;

    GenerateEventManager();
    ~GenerateEventManager() override;

    // Builds the wave queue from the selected level (run when the component is created).
    void InitEventDataQueue();
    // The same from a given month and level (tests and tools).
    void InitEventDataQueue(PassDataPtr month, PassLevelDataPtr level);
    // Makes the next wave; when the queue is empty, generation ends.
    void GenerateCustomerEventData();
    // Every fifth frame (from the hub).
    void CheckUpdate() { CheckEventTime(); }
    // Makes the next wave when the countdown is at 0 and no made wave waits.
    void CheckEventTime();
    // Every frame with the scaled frame time (from the hub).
    void ReduceEventTime(float seconds);
    // Spawns the wave's members; nothing when the aim manager refuses one (the members already
    // spawned go back to the pool).
    std::optional<std::vector<engine::Ref<CustomerID>>> GenerateEventCustomer(const CommonGenerationData& wave);
    // Tells the big event and the collectible item the new wave number.
    void CheckEventShow();
    // Takes the oldest made wave and announces it to the top bar; empty when none waits.
    std::vector<engine::Ref<CustomerID>> SummonCustomer();
    // Size of the oldest made wave, 0 when none waits.
    int GetNextCustomerListCount() const;

    // The level code: level type + month x 100 + day (10101 is the first level).
    int GetCrtPassLevel() const;
    bool IsFirstPassLevel() const { return GetCrtPassLevel() == First_Pass_Level; }
    int GetBoNumber() const { return curWave; }
    // The rule's number of waves.
    int GetTotalNumber() const;
    float GetEventTime() const { return eventTime; }
    void SetEventTime(float seconds) { eventTime = seconds < 0 ? 0 : seconds; }
    int GetTotalCustomerCount() const { return totalCustomerCount; }
    const PassLevelDataPtr& GetPassLevelData() const { return passLevelData; }
    const std::deque<CommonGenerationDataPtr>& GetEventDataQueue() const { return eventDataQueue; }
    const SpecialGenerationDataPtr& GetSpecialEventData() const { return specialEventData; }
    void IncreaseNumber() { curWave += 1; }
    bool IsExistSpecialEvent() const;
    bool IsExitEventRare() const;
    int GetEventTipShowWave() const;
    // Shows the event tip when a special wave was placed and the next wave is it.
    void CheckEcentTip();

    // The level's data was refused (see the header's note); no wave is ever made.
    bool IsLevelRefused() const { return !refusedReason.empty(); }
    // Why, for the log and for tests; empty when the level is playable.
    std::string refusedReason;
    // Wave 1 has been made (on the first frame on which the hub has built the level and the aim
    // manager has taken the customer total).
    bool IsFirstWaveMade() const { return firstWaveMade_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The working list after the special wave and the rare customer.
    std::vector<CommonGenerationDataPtr> BuildWorkingList(const RuleData& rule);
    void ReplaceRareCustomer(const RuleData& rule, std::vector<CommonGenerationDataPtr>& working);
    // Empty when the level can be played to its end; otherwise why not.
    std::string CheckLevelData(const RuleData* rule, const std::vector<CommonGenerationDataPtr>& working) const;
    void Refuse(const std::string& reason);
    // Wave 1, once both first-frame steps it depends on have run.
    void TryFirstWave();
    bool IsReadyForFirstWave() const;
    void LeaveRefusedLevel();
    EventCenter* Hub() const;

    bool firstWaveMade_ = false;
    bool refusalHandled_ = false;
};

}  // namespace bistro
