/*
 * Keeps the owned chefs and unlocked dishes as ordered maps in memory and turns them into three
 * stored JSON texts and back. ToRead joins each stored id to its row in the config tables and
 * replaces the members in one go; the unlock methods change the members and write at once. A dish
 * sits both in unlockFoodMenuDict and in a list by cook way, and the two share one FoodMenuInfo
 * object, so a level raised through one shows in the other. Entries without a table row travel in
 * the two kept lists and are written behind the known ones.
 */
#include "shell/save/player_chef_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "level/chef/chef_constant.h"
#include "shell/config/chef_loader.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_data_hooks.h"

namespace bistro {

namespace {

constexpr const char* kDishKey = PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu;
constexpr const char* kFlagKey = PlayerPrefsKeys::Player_Prefs_Key_ChefFlag;
constexpr const char* kChefKey = PlayerPrefsKeys::Player_Prefs_Key_ChefInfo;

std::shared_ptr<FoodMenuLoader> Dishes() {
    return GameDataManager::GetInstance().GetLoader<FoodMenuLoader>(FoodMenuLoader::File_Name);
}

std::shared_ptr<ChefLoader> Chefs() {
    return GameDataManager::GetInstance().GetLoader<ChefLoader>(ChefLoader::File_Name);
}

// A missing loader gives the same null as a missing row. ToRead builds on this: with no dish table
// at hand, the stored dishes go to the kept list and are written back instead of being lost.
FoodMenuDataPtr FindDish(const std::string& refId) {
    auto loader = Dishes();
    return loader ? loader->GetFoodMenuData(refId) : nullptr;
}

ChefDataPtr FindChef(const std::string& refId) {
    auto loader = Chefs();
    return loader ? loader->GetChefData(refId) : nullptr;
}

// The stored array under a key; none when absent. Another form is damage.
std::optional<Json> ReadArray(const std::string& key) {
    std::optional<Json> json = PlayerData::ReadStoredJson(key);
    // The throw leaves ToRead while it is still filling locals, so the members keep what they
    // held.
    if (json && !json->is_array()) {
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not a JSON array", key));
    }
    return json;
}

}  // namespace

// ---- FoodMenuInfo ----

bool FoodMenuInfo::UpgradeLevel() {
    if (IsFullLevel()) {
        engine::Log::Error("菜谱升级达到上限，foodRefId = {},crtLevel = {}", foodRefId, crtLevel);
        return false;
    }
    // Raised before the report, so that the report names the level reached: foodMenu_7 going from
    // 2 to 3 reports "foodMenu_7_3".
    ++crtLevel;
    PlayerDataHooks::Report(ReportType::upGradeFoodMenu, fmt::format("{}_{}", foodRefId, crtLevel), "升级菜谱");
    return true;
}

// An info without its table row counts as full, so UpgradeLevel refuses it. With rows for levels 1
// to 5, level 4 is not full and level 5 is, because there is no row 6.
bool FoodMenuInfo::IsFullLevel() const { return !foodMenuData || !foodMenuData->GetLevelData(crtLevel + 1); }

FoodMenuLevelDataPtr FoodMenuInfo::GetCrtFoodMenuLevelData() const {
    return foodMenuData ? foodMenuData->GetLevelData(crtLevel) : nullptr;
}

std::string FoodMenuInfo::GetSkin() const { return fmt::format("{}_{}", GetFoodId(), crtLevel); }

// ---- PlayerChefData ----

std::vector<std::string> PlayerChefData::GetStoredKeys() const { return {kChefKey, kDishKey, kFlagKey}; }

// Expects empty data: a dish already unlocked would go up a level here instead of starting at 1,
// and a first flag already at 1 would skip the chef.
void PlayerChefData::FirstInitData() {
    for (int id : First_Run_Food_Menu_Ids) unLockOrUpgradeFoodMenu(fmt::format("foodMenu_{}", id));
    UnlockChefByFirst(First_Chef_RefId, 0);
}

// The chef key marks the whole kind as present (GetPlayerDataKey), so it goes last: by then the
// dishes and the flags have been handed to the store.
void PlayerChefData::ToWrite() {
    WriteUnlockFoodMenu();
    WriteChefFlag();
    Json chefs = Json::array();
    for (const auto& [refId, info] : allPlayerChefInfo) {
        Json entry = Json::object();
        entry["chefState"] = info->GetChefStateNumber();
        entry["chefRefId"] = refId;
        entry["posIndex"] = info->posIndex;
        chefs.push_back(std::move(entry));
    }
    // Kept entries go back unchanged. If the chef table has the chef again at a later load, the
    // entry is read as an owned chef once more, behind those stored before it.
    for (const Json& kept : keptChefEntries) chefs.push_back(kept);
    SaveStoredRecord(kChefKey, std::move(chefs));
}

void PlayerChefData::WriteUnlockFoodMenu() {
    Json dishes = Json::array();
    for (const auto& [refId, info] : unlockFoodMenuDict) {
        Json entry = Json::object();
        entry["foodMenuRefId"] = refId;
        entry["crtLevel"] = info->crtLevel;
        dishes.push_back(std::move(entry));
    }
    for (const Json& kept : keptFoodMenuEntries) dishes.push_back(kept);
    SaveStoredRecord(kDishKey, std::move(dishes));
}

void PlayerChefData::WriteChefFlag() {
    Json flags = Json::object();
    // An object keyed by index, not an array: with only the first chef given it is
    // {"0":1,"1":0,"2":0}. ToRead looks the flags up by the same number texts.
    for (int i = 0; i < Chef_Flag_Count; ++i) flags[std::to_string(i)] = chefFlag[static_cast<std::size_t>(i)];
    SaveStoredRecord(kFlagKey, flags);
}

void PlayerChefData::ToRead() {
    // Everything is parsed first, so that a damaged text leaves the kind as it was.
    OrderedDict<std::string, FoodMenuInfoPtr> dishes;
    // The second view of the dishes read below. Both must change together, or GetFoodMenuInfoList
    // would give a dish object that GetFoodMenuInfo no longer returns.
    std::map<int, std::vector<FoodMenuInfoPtr>> byCookWay;
    std::vector<Json> keptDishes;
    if (std::optional<Json> stored = ReadArray(kDishKey)) {
        for (const Json& entry : *stored) {
            const std::string refId = MyJsonUtils::readString(entry, "foodMenuRefId");
            const int level = MyJsonUtils::readInt(entry, "crtLevel");
            FoodMenuDataPtr dish = FindDish(refId);
            if (!dish) {
                engine::Log::Warning("PlayerChefData: the stored dish \"{}\" is not in the dish table; kept as stored",
                                     refId);
                keptDishes.push_back(entry);
                continue;
            }
            auto info = std::make_shared<FoodMenuInfo>(FoodMenuInfo{refId, level, dish});
            // A dish stored twice: the later entry wins. The old object has to leave its cook-way
            // list before Set, because Set overwrites the very pointer that "old" looks at. With
            // foodMenu_1 at level 1, foodMenu_2, then foodMenu_1 at level 3, all of one cook way,
            // the map holds 1 (level 3), 2 and the cook-way list holds 2, 1.
            if (const FoodMenuInfoPtr* old = dishes.Find(refId)) {
                auto& list = byCookWay[(*old)->foodMenuData->cookWayData ? (*old)->foodMenuData->cookWayData->refId : 0];
                std::erase(list, *old);
            }
            dishes.Set(refId, info);
            // Dishes without a cook way share list 0. FileFoodMenu files them under the same
            // number, so a dish is found in the same list before and after a reload.
            byCookWay[dish->cookWayData ? dish->cookWayData->refId : 0].push_back(info);
        }
    }
    std::array<int, Chef_Flag_Count> flags{};
    if (std::optional<Json> stored = ReadStoredJson(kFlagKey)) {
        for (int i = 0; i < Chef_Flag_Count; ++i) {
            flags[static_cast<std::size_t>(i)] = MyJsonUtils::readInt(*stored, std::to_string(i));
        }
    }
    OrderedDict<std::string, PlayerChefInfoPtr> chefs;
    std::vector<Json> keptChefs;
    if (std::optional<Json> stored = ReadArray(kChefKey)) {
        for (const Json& entry : *stored) {
            const int state = MyJsonUtils::readInt(entry, "chefState");
            const std::string refId = MyJsonUtils::readString(entry, "chefRefId");
            const int posIndex = MyJsonUtils::readInt(entry, "posIndex");
            ChefDataPtr chef = FindChef(refId);
            if (!chef) {
                engine::Log::Warning("PlayerChefData: the stored chef \"{}\" is not in the chef table; kept as stored",
                                     refId);
                keptChefs.push_back(entry);
                continue;
            }
            // Any stored state but 0 reads as Work. A chef stored twice keeps its first place in
            // the order and takes the state and position of the later entry.
            chefs.Set(refId, std::make_shared<PlayerChefInfo>(
                                 PlayerChefInfo{state != 0 ? ChefState::Work : ChefState::Idle, chef, posIndex}));
        }
    }
    // Parsing is over, so the members change together. Shared pointers handed out before this stay
    // valid, but they refer to old entries that ToWrite no longer sees.
    unlockFoodMenuDict = std::move(dishes);
    cookWay2UnlockFoodMenuDict = std::move(byCookWay);
    keptFoodMenuEntries = std::move(keptDishes);
    chefFlag = flags;
    allPlayerChefInfo = std::move(chefs);
    keptChefEntries = std::move(keptChefs);
    // Works on the members, so it has to follow the moves above.
    EnsureAWorkingChef();
}

// A day starts only with a chef at work: a save without one (every chef idle, or none owned) gets
// the first chef back to work at the first place; the next save writes it.
void PlayerChefData::EnsureAWorkingChef() {
    for (const auto& [refId, info] : allPlayerChefInfo)
        if (info->IsChefState(ChefState::Work)) return;
    // The choice in order: chef_1 if owned, else the chef gained first, else a new chef_1 from the
    // table. The pointer looks into allPlayerChefInfo and is used up before anything is added,
    // since adding could move the entries.
    const PlayerChefInfoPtr* first = allPlayerChefInfo.Find(First_Chef_RefId);
    if (!first && !allPlayerChefInfo.empty()) first = &allPlayerChefInfo.begin()->second;
    // Place 1 is free: this point is reached only when no owned chef works.
    if (first) {
        (*first)->SetupChefState(ChefState::Work);
        (*first)->posIndex = 1;
        engine::Log::Warning("PlayerChefData: no chef was at work; \"{}\" is back at work", (*first)->chefData->refId);
        return;
    }
    ChefDataPtr chef = FindChef(First_Chef_RefId);
    if (!chef) {
        engine::Log::Error("PlayerChefData: no chef is owned and the chef table has no \"{}\"", First_Chef_RefId);
        return;
    }
    allPlayerChefInfo.Set(chef->refId, std::make_shared<PlayerChefInfo>(PlayerChefInfo{ChefState::Work, chef, 1}));
    engine::Log::Warning("PlayerChefData: no chef was owned; \"{}\" is back at work", chef->refId);
}

// The info needs its table row, read here for the cook way, and an id not yet filed: the map would
// replace an old entry, but the cook-way list only appends and would show the dish twice.
void PlayerChefData::FileFoodMenu(const FoodMenuInfoPtr& info) {
    unlockFoodMenuDict.Set(info->foodRefId, info);
    const auto& way = info->foodMenuData->cookWayData;
    cookWay2UnlockFoodMenuDict[way ? way->refId : 0].push_back(info);
}

void PlayerChefData::unLockOrUpgradeFoodMenu(const std::string& foodMenuRefId) {
    FoodMenuDataPtr dish = FindDish(foodMenuRefId);
    if (!dish) {
        engine::Log::Debug("PlayerChefData: no dish \"{}\" to unlock", foodMenuRefId);
        return;
    }
    unLockOrUpgradeFoodMenu(dish);
}

void PlayerChefData::unLockOrUpgradeFoodMenu(const FoodMenuDataPtr& dish) {
    if (!dish) return;
    // At the top level UpgradeLevel logs and changes nothing; the list is then written again as it
    // was.
    if (FoodMenuInfoPtr info = GetFoodMenuInfo(dish->refId)) {
        info->UpgradeLevel();
    } else {
        FileFoodMenu(std::make_shared<FoodMenuInfo>(FoodMenuInfo{dish->refId, 1, dish}));
        PlayerDataHooks::Report(ReportType::unLockFoodMenu, dish->refId + "_1", "解锁菜谱");
    }
    WriteUnlockFoodMenu();
}

FoodMenuInfoPtr PlayerChefData::GetFoodMenuInfo(const std::string& foodRefId) const {
    const FoodMenuInfoPtr* info = unlockFoodMenuDict.Find(foodRefId);
    return info ? *info : nullptr;
}

FoodMenuInfoPtr PlayerChefData::GetFoodMenuInfo(int foodId) const {
    return GetFoodMenuInfo(fmt::format("foodMenu_{}", foodId));
}

// The pointer looks into this object's map: a later unlock of the same cook way changes the list
// under the caller, and ToRead replaces the map altogether.
const std::vector<FoodMenuInfoPtr>* PlayerChefData::GetFoodMenuInfoList(int cookWayId) const {
    auto it = cookWay2UnlockFoodMenuDict.find(cookWayId);
    return it == cookWay2UnlockFoodMenuDict.end() ? nullptr : &it->second;
}

void PlayerChefData::UnlockActivityFood() {
    // Each round is a full unlock-or-raise with its own write. FirstInitData has already unlocked
    // these dishes at level 1, so after a first run one call takes them to level 2 where the table
    // has that level.
    for (int id = 10; id <= 15; ++id) unLockOrUpgradeFoodMenu(fmt::format("foodMenu_{}", id));
}

void PlayerChefData::UnlockScenndActivityFood() {
    for (int id = 16; id <= 20; ++id) unLockOrUpgradeFoodMenu(fmt::format("foodMenu_{}", id));
}

void PlayerChefData::UnlockChef(const std::string& chefRefId, int posIndex) {
    ChefDataPtr chef = FindChef(chefRefId);
    if (!chef) {
        engine::Log::Error("解锁大厨为空了！！！ ({})", chefRefId);
        return;
    }
    UnlockChef(chef, posIndex);
}

void PlayerChefData::UnlockChef(const ChefDataPtr& chef, int posIndex) {
    // An owned chef keeps its state and place; posIndex is not applied to it.
    if (!chef || IsUnlockChef(chef->refId)) return;
    allPlayerChefInfo.Set(chef->refId, std::make_shared<PlayerChefInfo>(PlayerChefInfo{
                                           posIndex > 0 ? ChefState::Work : ChefState::Idle, chef, posIndex}));
    ToWrite();
    engine::Log::Warning("解锁一个大厨，chefRefId ={}", chef->refId);
    PlayerDataHooks::Report(ReportType::unLockChef, chef->refId, "解锁大厨");
}

void PlayerChefData::UnlockChefByFirst(const std::string& chefRefId, int chefIndex) {
    // The index picks an element of chefFlag, so anything outside 0 to 2 has to stop here.
    if (chefIndex < 0 || chefIndex >= Chef_Flag_Count) {
        engine::Log::Error("PlayerChefData::UnlockChefByFirst: no gift slot {} ({})", chefIndex, chefRefId);
        return;
    }
    int& flag = chefFlag[static_cast<std::size_t>(chefIndex)];
    if (flag == 1) return;
    // Only the gifts at index 1 and 2 are passed to the hook; the chef of the first run, index 0,
    // is not.
    if (chefIndex != 0) PlayerDataHooks::SetNewFunctionRefId(chefRefId);
    // Set before UnlockChef, whose ToWrite stores the flags along with the new chef; set
    // afterwards, that write would still show the gift as not given. The WriteChefFlag below is
    // needed when UnlockChef returns early without writing, as for a chef already owned.
    flag = 1;
    UnlockChef(chefRefId, chefIndex + 1);
    WriteChefFlag();
}

PlayerChefInfoPtr PlayerChefData::GetPlayerChefInfo(const std::string& chefRefId) const {
    const PlayerChefInfoPtr* info = allPlayerChefInfo.Find(chefRefId);
    return info ? *info : nullptr;
}

void PlayerChefData::CheckNewChefState(const PlayerChefInfoPtr& chef) const {
    // The count includes the chef itself if it already works. With two at work a third joins; with
    // three the chef stays as it is. Only the state changes, posIndex does not.
    if (chef && GetChefStateCount(ChefState::Work) <= 2) chef->SetupChefState(ChefState::Work);
}

std::vector<PlayerChefInfoPtr> PlayerChefData::GetActivityChefInfo() {
    std::shared_ptr<ChefLoader> loader = Chefs();
    std::vector<PlayerChefInfoPtr> list;
    const char* const ids[] = {ChefConstant::Activity_Chef_RefId_9, ChefConstant::Activity_Chef_RefId_10,
                               ChefConstant::Activity_Chef_RefId_11};
    // The place comes from the loop and not from the length of the list, so a missing chef leaves
    // a gap: without chef_10 the others stand at 1 and 3.
    for (int i = 0; i < 3; ++i)
        if (PlayerChefInfoPtr chef = CreatActivityChefInfo(loader.get(), ids[i], i + 1)) list.push_back(std::move(chef));
    return list;
}

PlayerChefInfoPtr PlayerChefData::CreatActivityChefInfo(const ChefLoader* loader, const std::string& chefRefId,
                                                        int posIndex) {
    ChefDataPtr chef = loader ? loader->GetChefData(chefRefId) : nullptr;
    if (!chef) {
        engine::Log::Error("解锁大厨为空了！！！ ({})", chefRefId);
        return nullptr;
    }
    // A fresh object that is not filed in allPlayerChefInfo, so ToWrite never stores it.
    return std::make_shared<PlayerChefInfo>(PlayerChefInfo{ChefState::Work, chef, posIndex});
}

int PlayerChefInfoJobCompare(const PlayerChefInfoPtr& a, const PlayerChefInfoPtr& b) {
    if (!a) return -1;
    if (!b) return 1;
    // The state decides before the id: chef_2 at work against an idle chef_1 gives -1.
    const bool aWorks = a->IsChefState(ChefState::Work);
    if (aWorks != b->IsChefState(ChefState::Work)) return aWorks ? -1 : 1;
    const std::string& aId = a->chefData ? a->chefData->refId : std::string();
    const std::string& bId = b->chefData ? b->chefData->refId : std::string();
    // Compared as text, chef_10 comes before chef_2.
    return aId < bId ? -1 : 1;
}

int PlayerChefInfoChooseCompare(const PlayerChefInfoPtr& a, const PlayerChefInfoPtr& b) {
    if (!a) return -1;
    if (!b) return 1;
    return 1;
}

PlayerChefInfoPtr PlayerChefData::GetPlayerChefInfo(int chefId) const {
    const PlayerChefInfoPtr* info = allPlayerChefInfo.Find(fmt::format("chef_{}", chefId));
    return info ? *info : nullptr;
}

std::vector<PlayerChefInfoPtr> PlayerChefData::GetPlayerChefInfo(ChefState state) const {
    std::vector<PlayerChefInfoPtr> list;
    // The list is new but its entries are the owned objects themselves, so a change made through
    // it changes the player's chef.
    for (const auto& [refId, info] : allPlayerChefInfo) {
        if (info->IsChefState(state)) list.push_back(info);
    }
    // Idle chefs stay in the order gained. Working ones are sorted by swapping: places 3, 1, 2
    // become 1, 3, 2 and then 1, 2, 3.
    if (state == ChefState::Work) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (list[j]->posIndex < list[i]->posIndex) std::swap(list[i], list[j]);
            }
        }
    }
    return list;
}

int PlayerChefData::GetChefStateCount(ChefState state) const {
    int count = 0;
    for (const auto& [refId, info] : allPlayerChefInfo) count += info->IsChefState(state) ? 1 : 0;
    return count;
}

}  // namespace bistro
