/*
 * Builds the level's wave queue once, then turns it into spawned customers one wave at a time.
 * Awake copies the rule's waves, puts in the special wave and the rare customer, checks the result
 * and fills eventDataQueue, or refuses the level. Start and Update try for the first wave until
 * the hub is ready, and CheckEventTime makes the later ones when the countdown is at 0 and
 * generateCustomerList is empty. SummonCustomer takes a made wave out, which clears the way for
 * the next. A refused level makes no waves through this path and is left for the hub.
 */
#include "level/wave/generate_event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "framework/base/common_constant.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/my_string_utils.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_role_manager.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "shell/config/customer_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

GenerateEventManager::GenerateEventManager() = default;
GenerateEventManager::~GenerateEventManager() = default;

// The reference taken in Awake comes first. The singleton covers the case where that reference is
// empty, and callers must still expect null.
EventCenter* GenerateEventManager::Hub() const {
    if (EventCenter* hub = eventCenter.get()) return hub;
    return EventCenter::instance.get();
}

void GenerateEventManager::Awake() {
    specialEventData = nullptr;
    eventCenter = GetComponent<EventCenter>();
    if (!eventCenter) eventCenter = EventCenter::instance;
    eventDataQueue.clear();
    if (GameManager* core = GameManager::instance.get()) playerPassData = core->GetPlayerPassData();
    customerLoader = GameDataManager::GetInstance().GetLoader<CustomerLoader>(CustomerLoader::File_Name);
    // Has to come last: it reads playerPassData to find the level and customerLoader to tell
    // customer types. Without the loader no rare customer is placed and unknown customers are not
    // noticed.
    InitEventDataQueue();
}

void GenerateEventManager::Start() { TryFirstWave(); }

// The hub may not be ready when Start runs, so the attempt is repeated each frame. Once
// firstWaveMade_ is set the call returns at once.
void GenerateEventManager::Update() { TryFirstWave(); }

void GenerateEventManager::InitEventDataQueue() {
    if (!playerPassData) {
        // Only outside the game (tools, tests), which hand the level over themselves.
        engine::Log::Debug("GenerateEventManager: no level-progress data; waiting for a level to be given");
        return;
    }
    InitEventDataQueue(playerPassData->GetSelectPassData(), playerPassData->GetSelectPassLevelData());
}

void GenerateEventManager::InitEventDataQueue(PassDataPtr month, PassLevelDataPtr level) {
    passData = std::move(month);
    passLevelData = std::move(level);
    eventDataQueue.clear();
    specialEventData = nullptr;
    totalCustomerCount = 0;
    refusedReason.clear();
    generateFlag = true;
    if (!passLevelData) {
        Refuse("no level record is selected");
        return;
    }
    const RuleData* rule = passLevelData->ruleData.get();
    if (!rule) {
        Refuse(fmt::format("level {} has no wave rule", passLevelData->refId));
        return;
    }

    // The special wave goes in first, because the rare customer must stay out of its position. The
    // total is counted after both steps, as a special wave may differ in size from the wave it
    // replaces.
    std::vector<CommonGenerationDataPtr> working = BuildWorkingList(*rule);
    ReplaceRareCustomer(*rule, working);

    totalCustomerCount = 0;
    for (const CommonGenerationDataPtr& wave : working)
        if (wave) totalCustomerCount += static_cast<int>(wave->customerGroup.size());
    engine::Log::Debug("总人数 = {}", totalCustomerCount);

    // The check sees the list after both replacements, so a special wave that is too large, or a
    // rare customer missing from the table, refuses the level too.
    if (std::string why = CheckLevelData(rule, working); !why.empty()) {
        if (rule->type != GenerationConstant::Range_Type && rule->type != GenerationConstant::Sequence_Type)
            engine::Log::Debug("生成类型错误，错误的 ruleType  = {}", static_cast<int>(rule->type));
        Refuse(why);
        return;
    }

    if (rule->type == GenerationConstant::Range_Type) {
        for (int index : MyStringUtils::GetRandArrayByMaxIndex(static_cast<int>(working.size())))
            eventDataQueue.push_back(working[static_cast<std::size_t>(index)]);
    } else {
        for (const CommonGenerationDataPtr& wave : working) eventDataQueue.push_back(wave);
    }
}

// Works on a copy of the rule's list, so the rule keeps its own waves for the next time the level
// is played. specialWave counts from 1, with 0 for none: a value of 3 replaces the element at
// index 2. When no special wave can be drawn, the ordinary one stays in its place.
std::vector<CommonGenerationDataPtr> GenerateEventManager::BuildWorkingList(const RuleData& rule) {
    std::vector<CommonGenerationDataPtr> working = rule.commonEventList;
    if (rule.specialWave != 0 && rule.specialWave >= 1 && rule.specialWave <= static_cast<int>(working.size())) {
        if (SpecialGenerationDataPtr special = GenerationDataManager::GetRandomSpeicialEvent()) {
            specialEventData = special;
            working[static_cast<std::size_t>(rule.specialWave - 1)] = special;
        }
    } else if (rule.specialWave != 0) {
        engine::Log::Debug("wave rule {}: special wave position {} is outside its {} waves; no special wave",
                           rule.refId, rule.specialWave, working.size());
    }
    return working;
}

void GenerateEventManager::ReplaceRareCustomer(const RuleData& rule, std::vector<CommonGenerationDataPtr>& working) {
    if (!rule.eventRareData) return;
    // The upper bound is exclusive, so r runs from 1 to 100 and probability is a percentage. With
    // 30, the draws 1 to 30 go on and 31 to 100 leave the waves as they are; with 0 no draw goes
    // on.
    const int r = engine::Random::Range(1, 101);
    if (r > rule.eventRareData->probability) return;

    // An unknown customer, or a missing loader, gives 0. Only type 1 may be replaced, so such
    // members are never picked.
    auto kindOf = [this](const CustomerGroupData& member) -> int {
        if (!customerLoader) return 0;
        CustomerDataPtr data = customerLoader->GetCustomerData(member.customerRefId);
        return data ? data->GetCustomerType() : 0;
    };

    eventRefId2Index.clear();
    int candidates = 0;
    // Numbers the waves that hold at least one type 1 customer without gaps, so that a single draw
    // can pick among them evenly. If waves 1, 3 and 4 have one and specialWave is 3, the map
    // becomes 0 to index 0 and 1 to index 3, and the draw is between 0 and 1.
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (static_cast<int>(i) + 1 == rule.specialWave || !working[i]) continue;
        const auto& group = working[i]->customerGroup;
        if (std::any_of(group.begin(), group.end(), [&](const CustomerGroupData& m) { return kindOf(m) == 1; }))
            eventRefId2Index[candidates++] = static_cast<int>(i);
    }
    if (candidates > 0) {
        const int waveIndex = eventRefId2Index[engine::Random::Range(0, candidates)];
        const CommonGenerationData& old = *working[static_cast<std::size_t>(waveIndex)];
        std::vector<int> common;
        for (std::size_t m = 0; m < old.customerGroup.size(); ++m)
            if (kindOf(old.customerGroup[m]) == 1) common.push_back(static_cast<int>(m));
        // The list cannot be empty here: the wave became a candidate by the same type test, so the
        // draw has at least one member to choose from.
        const int memberIndex = common[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(common.size())))];

        // The old wave is the rule's own object, shared through its pointer. Changing it in place
        // would leave the rare customer in the rule's data, so a new wave is built and only the
        // working list points to it.
        auto wave = std::make_shared<CommonGenerationData>();
        wave->kind = old.kind;
        wave->customerGroup = old.customerGroup;
        CustomerGroupData& member = wave->customerGroup[static_cast<std::size_t>(memberIndex)];
        member.customerRefId = rule.eventRareData->customer;  // orders kept: a copy of the replaced member's
        working[static_cast<std::size_t>(waveIndex)] = wave;
    }
    eventRefId2Index.clear();
}

// Returns the first reason found, in the order type, empty list, then wave by wave. Wave numbers
// in the text count from 1 and follow the working list, before any shuffle.
std::string GenerateEventManager::CheckLevelData(const RuleData* rule,
                                                 const std::vector<CommonGenerationDataPtr>& working) const {
    const std::string level = passLevelData ? passLevelData->refId : std::string("?");
    if (rule->type != GenerationConstant::Range_Type && rule->type != GenerationConstant::Sequence_Type)
        return fmt::format("level {}: wave rule {} has type {}, which is neither 1 (shuffled) nor 2 (in order)", level,
                           rule->refId, static_cast<int>(rule->type));
    if (working.empty()) return fmt::format("level {}: wave rule {} has no waves", level, rule->refId);
    for (std::size_t i = 0; i < working.size(); ++i) {
        const CommonGenerationDataPtr& wave = working[i];
        // A null wave counts as size 0 and is refused on the next line, so the code below can use
        // the pointer without another test.
        const int size = wave ? static_cast<int>(wave->customerGroup.size()) : 0;
        if (size == 0) return fmt::format("level {}: wave {} of rule {} has no customers", level, i + 1, rule->refId);
        // A wave enters only whole and only when the waiting line has room for all of it.
        if (size > CommonConstant::Line_Up_Num)
            return fmt::format("level {}: wave {} of rule {} has {} customers, more than the {} places of the waiting line",
                               level, i + 1, rule->refId, size, CommonConstant::Line_Up_Num);
        if (customerLoader)
            for (const CustomerGroupData& member : wave->customerGroup)
                if (!customerLoader->GetCustomerData(member.customerRefId))
                    return fmt::format("level {}: wave {} of rule {} names customer {}, which the customer table lacks",
                                       level, i + 1, rule->refId, member.customerRefId);
    }
    return {};
}

// The reason must not be empty, because IsLevelRefused tests nothing else. It is stored together
// with an empty queue and a lowered generateFlag, so neither TryFirstWave nor CheckEventTime goes
// on to make a wave.
void GenerateEventManager::Refuse(const std::string& reason) {
    refusedReason = reason;
    eventDataQueue.clear();
    generateFlag = false;
    totalCustomerCount = 0;
    engine::Log::Error("level refused, it could never end: {}", reason);
}

// With no hub there is nothing to wait for. With a hub, the level must be built, and if there is
// an aim manager it must have its total, before customers start to be entered against it.
bool GenerateEventManager::IsReadyForFirstWave() const {
    EventCenter* hub = Hub();
    if (!hub) return true;
    if (!hub->IsLevelBuilt()) return false;
    if (GameAimManager* aims = hub->gameAimManager.get()) return aims->HasTotalCount();
    return true;
}

void GenerateEventManager::TryFirstWave() {
    if (firstWaveMade_) return;
    if (IsLevelRefused()) {
        LeaveRefusedLevel();
        return;
    }
    if (!IsReadyForFirstWave()) return;
    // Also opens the way for CheckEventTime, which makes no wave while this is false, so the
    // countdown path cannot get ahead of the first wave.
    firstWaveMade_ = true;
    GenerateCustomerEventData();
}

void GenerateEventManager::LeaveRefusedLevel() {
    if (refusalHandled_) return;
    // Set before the box and the scene change, so both are asked for once even if further frames
    // run before the scene is gone. Setting firstWaveMade_ as well makes TryFirstWave return early
    // from then on.
    refusalHandled_ = true;
    firstWaveMade_ = true;
    // A level that cannot end is left for the hub instead of holding the player in an empty restaurant;
    // the box (kept across scenes) tells the player why the level closed at once.
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(Level_Refused_Text);
    if (GameManager* core = GameManager::instance.get()) {
        engine::Log::Error("leaving the refused level for the hub");
        core->LoadScene(1);
    }
}

void GenerateEventManager::GenerateCustomerEventData() {
    if (eventDataQueue.empty()) {
        // The flag falls on the call after the last wave, not with the last wave itself, since the
        // queue is tested before a wave is taken.
        generateFlag = false;
        return;
    }
    CommonGenerationDataPtr wave = eventDataQueue.front();
    eventDataQueue.pop_front();
    // Raised before the customers are made, because they and the events below are given the number
    // of this wave.
    curWave += 1;
    if (passLevelData && passLevelData->ruleData) {
        const std::vector<int>& intervals = passLevelData->ruleData->intervalTimeArray;
        // The wave just made sets the wait for the one after it. With intervals 20 and 15, wave 1
        // sets 20 seconds and wave 2 sets 15. Wave 3 finds no entry and leaves eventTime alone;
        // made by the countdown it finds 0 there, so wave 4 follows as soon as no made wave is
        // waiting.
        if (curWave - 1 < static_cast<int>(intervals.size()))
            eventTime = static_cast<float>(intervals[static_cast<std::size_t>(curWave - 1)]);
    }
    if (wave)
        if (auto members = GenerateEventCustomer(*wave)) generateCustomerList.push_back(std::move(*members));
    // Runs even when no customer could be made, because the wave number has moved on all the same.
    CheckEventShow();
}

// A refused entry gives up the whole wave, while a customer that cannot be made costs only that
// member. A wave left with nobody also gives nullopt, so the waiting list never receives an empty
// wave.
std::optional<std::vector<engine::Ref<CustomerID>>> GenerateEventManager::GenerateEventCustomer(
    const CommonGenerationData& wave) {
    std::vector<engine::Ref<CustomerID>> members;
    EventCenter* hub = Hub();
    GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr;
    GameRoleManager* pool = GameRoleManager::instance.get();
    auto giveBack = [&] {
        // Members already spawned would otherwise stand at the street start for the rest of the level.
        if (pool)
            for (auto& ref : members) pool->DespawnCustomer(ref.get());
    };
    for (const CustomerGroupData& member : wave.customerGroup) {
        if (aims && !aims->AddEntryCount()) {
            giveBack();
            return std::nullopt;
        }
        CustomerDataPtr data = customerLoader ? customerLoader->GetCustomerData(member.customerRefId) : nullptr;
        if (!data || !pool) {
            engine::Log::Error("wave {}: customer {} could not be made ({})", curWave, member.customerRefId,
                               !data ? "no such customer" : "no customer pool");
            continue;
        }
        CustomerID* customer = pool->SpawnCustomer(data);
        if (!customer) continue;
        customer->InitCustomerData(data, member, curWave);
        members.emplace_back(customer);
    }
    if (members.empty()) return std::nullopt;
    return members;
}

void GenerateEventManager::CheckEventShow() {
    EventCenter* hub = Hub();
    if (!hub || !passLevelData) return;
    if (GameEventManager* events = hub->gameEventManager.get())
        events->CheckBigEventShow(passLevelData->passEventData, curWave);
    if (GameItemManager* item = hub->gameItemManager.get()) item->CheckItemShow(passLevelData.get(), curWave);
    CheckEcentTip();
}

void GenerateEventManager::CheckEventTime() {
    // Holds back until the first wave is made, since eventTime starts at 0 and would otherwise let
    // a wave through before the hub is ready.
    if (!generateFlag || IsLevelRefused() || !firstWaveMade_) return;
    if (eventTime > 0) return;
    if (!generateCustomerList.empty()) return;
    GenerateCustomerEventData();
}

// Stops at 0: with 0.01 seconds left and a frame of 0.02 the result is 0, not a negative rest
// carried into later frames.
void GenerateEventManager::ReduceEventTime(float seconds) { eventTime = std::max(0.0f, eventTime - seconds); }

std::vector<engine::Ref<CustomerID>> GenerateEventManager::SummonCustomer() {
    if (generateCustomerList.empty()) return {};
    // The members are moved out before the emptied entry is dropped. The references pass to the
    // caller, and this class keeps none to that wave.
    std::vector<engine::Ref<CustomerID>> wave = std::move(generateCustomerList.front());
    generateCustomerList.pop_front();
    if (EventCenter* hub = Hub())
        if (TopbarController* topbar = hub->topbarController.get()) topbar->HandleMessage("NewWave", "");
    return wave;
}

int GenerateEventManager::GetNextCustomerListCount() const {
    return generateCustomerList.empty() ? 0 : static_cast<int>(generateCustomerList.front().size());
}

// The month record supplies type and month when there is one, otherwise the level record does. A
// type of 10000, month 2 and level 5 would give 10000 + 200 + 5 = 10205. Without a level the code
// is 0.
int GenerateEventManager::GetCrtPassLevel() const {
    if (!passLevelData) return 0;
    const int type = passData ? passData->levelType : passLevelData->levelType;
    const int month = passData ? passData->month : passLevelData->month;
    return type + month * 100 + passLevelData->level;
}

int GenerateEventManager::GetTotalNumber() const {
    return passLevelData && passLevelData->ruleData ? passLevelData->ruleData->GetTotalWaveNumer() : 0;
}

bool GenerateEventManager::IsExistSpecialEvent() const {
    return passLevelData && passLevelData->ruleData && passLevelData->ruleData->specialWave != 0;
}

bool GenerateEventManager::IsExitEventRare() const {
    return passLevelData && passLevelData->ruleData && passLevelData->ruleData->eventRareData.has_value();
}

// A special wave at 4 gives 3. One at 1 gives 0, a number no made wave has, so CheckEcentTip
// raises it to 1. No special wave and no rule both give -1.
int GenerateEventManager::GetEventTipShowWave() const {
    return passLevelData && passLevelData->ruleData ? passLevelData->ruleData->specialWave - 1 : -1;
}

void GenerateEventManager::CheckEcentTip() {
    // The news comes with the wave before the special one (with the first wave when it is first).
    if (!specialEventData || curWave != std::max(1, GetEventTipShowWave())) return;
    if (EventCenter* hub = Hub())
        if (EventTipController* tip = hub->eventTipController.get()) tip->ShowView();
}

}  // namespace bistro
