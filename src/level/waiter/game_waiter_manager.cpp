/*
 * Creates the two waiters on Awake, dresses them, and answers lookups by type, by customer or by
 * being free. CreatWatier registers each waiter in a map for lookup by type and in a list that
 * keeps the creation order. GetWaiterList turns that list into live pointers, and the searches,
 * the greeting and both update passes go through it, so a waiter that no longer exists is skipped.
 */
#include "level/waiter/game_waiter_manager.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "level/waiter/waiter_id.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_type.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

// Without player data both waiters are still made, with an empty skin and bonuses of 0, so the
// level can run.
void GameWaiterManager::Awake() {
    GameManager* core = GameManager::instance.get();
    const PlayerSuiteData* suites = core ? core->GetPlayerSuiteData() : nullptr;
    if (!suites) engine::Log::Debug("GameWaiterManager: no outfit data; the waiters wear their own clothes");
    CreatWatier(Pudding_Path, initPosition[0], suites ? SkinOfSuite(suites->equippedSuite_1) : std::string());
    CreatWatier(GlutinousRice_Path, initPosition[1], suites ? SkinOfSuite(suites->equippedSuite_2) : std::string());
    // The bonuses are read once here; a later change in the player's data does not reach
    // GetWaiterSuiteBuff through this manager.
    allSuiteBuffDict[Glod_Buff] = suites ? suites->GetSuiteBuff(Glod_Buff) : 0.0f;
    allSuiteBuffDict[Patience_Buff] = suites ? suites->GetSuiteBuff(Patience_Buff) : 0.0f;
}

// Turns an outfit id into the skin name ChangeSkin takes, which is the row's number as text: skin
// 3 becomes "3". No outfit returns quietly, while an id without a row is logged.
std::string GameWaiterManager::SkinOfSuite(const std::string& suiteRefId) {
    if (suiteRefId.empty()) return {};
    auto loader = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    SuiteSkinDataPtr row = loader ? loader->GetSuiteSkinData(suiteRefId) : nullptr;
    if (!row) {
        engine::Log::Debug("GameWaiterManager: no outfit row \"{}\"; the waiter keeps its own clothes", suiteRefId);
        return {};
    }
    return std::to_string(row->skin);
}

// Registration comes last, so an object that can't serve as a waiter never enters the map or the
// list. Problems with the label or the skin don't stop the waiter from being made.
WaiterID* GameWaiterManager::CreatWatier(const std::string& path, engine::Vec2 position, const std::string& skin) {
    engine::SceneObject* obj = CommonUtils::CreatObjectFromTemplate(sceneObject(), path);
    if (!obj) {
        engine::Log::Error("GameWaiterManager: the waiter template \"{}\" could not be made", path);
        return nullptr;
    }
    obj->transform().SetLocalPosition({position.x, position.y, 0});
    if (engine::SceneObject* label = obj->Find("Welcome/Text_Weclome")) {
        if (auto* text = label->GetComponent<engine::Text>()) text->text = CommonUtils::GetStr(LocalString{"WeclomeText"});
        GameManager* core = GameManager::instance.get();
        if (core && core->GetLanguageType() == LanguageType::de_DE)
            label->transform().SetLocalScale({German_Label_Scale, German_Label_Scale, 1});
    }
    WaiterID* waiter = obj->GetComponent<WaiterID>();
    if (!waiter) {
        engine::Log::Error("GameWaiterManager: the template \"{}\" has no WaiterID", path);
        return nullptr;
    }
    if (!skin.empty()) {
        if (engine::SceneObject* animator = obj->Find("Animator"))
            AnimationUtils::ChangeSkin(animator, skin);
        else
            engine::Log::Debug("GameWaiterManager: \"{}\" has no \"Animator\" to dress in skin {}", path, skin);
    }
    if (allWaiterDict.count(waiter->waiterType))
        engine::Log::Error("GameWaiterManager: a second waiter of type {} replaces the first", waiter->waiterType);
    else
        allWaiterList.push_back(waiter);
    allWaiterDict[waiter->waiterType] = waiter;
    return waiter;
}

WaiterID* GameWaiterManager::GetWaiter(uint8_t type) const {
    auto it = allWaiterDict.find(type);
    // An entry can outlast its waiter, so the reference is tested as well as the key.
    if (it == allWaiterDict.end() || !it->second) {
        engine::Log::Debug("GameWaiterManager: no waiter of type {}", type);
        return nullptr;
    }
    return it->second.get();
}

// The same test as GetWaiter without the log line, for callers to whom a missing waiter is normal.
bool GameWaiterManager::IsExistWaiter(uint8_t type) const {
    auto it = allWaiterDict.find(type);
    return it != allWaiterDict.end() && it->second;
}

// Builds a new vector on each call, so callers may reorder it, as GetRandomWaiterForFree does,
// without touching the creation order. The pointers are meant for immediate use, not for keeping.
std::vector<WaiterID*> GameWaiterManager::GetWaiterList() const {
    std::vector<WaiterID*> out;
    for (const auto& ref : allWaiterList)
        if (WaiterID* waiter = ref.get()) out.push_back(waiter);
    return out;
}

WaiterID* GameWaiterManager::GetRandomWaiterForFree() const {
    std::vector<WaiterID*> waiters = GetWaiterList();
    // Shuffling first and then taking the first match gives each free waiter an equal chance. A
    // waiter without a state machine is passed over even if marked free.
    std::shuffle(waiters.begin(), waiters.end(), engine::Random::Generator());
    for (WaiterID* waiter : waiters)
        if (waiter->isFree && waiter->GetFSM()) return waiter;
    return nullptr;
}

WaiterID* GameWaiterManager::GetServerWaiter(const std::string& customerId) const {
    for (WaiterID* waiter : GetWaiterList())
        if (waiter->order && waiter->order->customerId == customerId) return waiter;
    return nullptr;
}

void GameWaiterManager::ShowWelcome(bool show) {
    for (WaiterID* waiter : GetWaiterList())
        if (engine::SceneObject* bubble = waiter->welcomeTranform.get()) bubble->SetActive(show);
}

float GameWaiterManager::GetWaiterSuiteBuff(int kind) const {
    if (kind != Glod_Buff && kind != Patience_Buff) return 0;
    auto it = allSuiteBuffDict.find(kind);
    return it == allSuiteBuffDict.end() ? 0.0f : it->second;
}

// Moves the waiters along their paths. The names cross here: this BaseUpdate calls
// PathFindingUpdate, and the waiters' own BaseUpdate is called from IntervalUpdate.
void GameWaiterManager::BaseUpdate() {
    for (WaiterID* waiter : GetWaiterList()) waiter->PathFindingUpdate();
}

// Runs the waiters' decisions at the slower interval, apart from their movement, which would look
// jerky at this rate.
void GameWaiterManager::IntervalUpdate() {
    for (WaiterID* waiter : GetWaiterList()) waiter->BaseUpdate();
}

}  // namespace bistro
