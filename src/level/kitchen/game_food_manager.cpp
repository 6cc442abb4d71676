/*
 * Turns the level's dish cells and the machines standing in the scene into one table of cook
 * positions, from which orders are then drawn or looked up. InitData gathers the chefs' bonuses,
 * then adds the dishes and after them the machines, so the scene must already hold its machines
 * when it runs. On the way it also has the scene create the ingredient fields and works out the
 * wheel zones. The order and lookup methods only read the finished table.
 */
#include "level/kitchen/game_food_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/level_links.h"
#include "level/kitchen/food_device.h"
#include "level/kitchen/game_chef_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

float GoldBuff() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameWaiterManager* waiters = hub->gameWaiterManager.get()) return waiters->GetWaiterSuiteBuff(1);
    return 0.0f;
}

}  // namespace

float GameFoodManager::CalCookCD(const CookWayData& way, int reduce) { return CalCookCD(way.CD, reduce); }

// Cuts a cook time by a percentage and rounds down to tenths. For 5 s and a cut of 15: 5 * 85 =
// 425, then 4.25, 42.5, floored to 42, giving 4.2 s.
float GameFoodManager::CalCookCD(float baseCD, int reduce) {
    // Kept in this exact order in single precision: the tenths must come out as the table says.
    float t = baseCD * static_cast<float>(100 - reduce);
    t = t / 100.0f;
    t = t * 10.0f;
    t = std::floor(t);
    t = t / 10.0f;
    // The ceiling applies after the cut: 20 s less 30 percent is 14 s, which ends as 10 s.
    return std::min(t, Max_Cook_CD);
}

// Gives a zone centred on 180 degrees that covers the probability's share of the circle, widened
// by 10 degrees on each side. For 33: half is 16.5, times 3.6 is 59.4, truncated to 59, plus 10 is
// 69, so the zone runs from 111 to 249.
std::array<int, 2> GameFoodManager::CalWheelRange(int probability) {
    const float half = static_cast<float>(probability) * 0.5f;
    const int a = static_cast<int>(std::trunc(static_cast<double>(half) * 3.6)) + 10;
    return {180 - a, 180 + a};
}

// A second record for a position replaces the first in place, so a position has one entry and one
// chance in the random draw.
void GameFoodManager::AddPosition(int position, CookPositionPtr record) {
    for (auto& entry : allCookPositionDict)
        if (entry.first == position) {
            entry.second = std::move(record);
            return;
        }
    allCookPositionDict.emplace_back(position, std::move(record));
}

// Chefs that are missing leave the bonuses at 0, and a missing level gives no dish cells; the
// machines are still added in both cases.
void GameFoodManager::InitData() {
    int r = 0, m = 0, w = 0;
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameChefManager* chefs = hub->gameChefManager.get()) {
            r = chefs->GetAllChefReduceCD();
            m = chefs->GetAllChefReduceFoodMaterialCD();
            w = chefs->GetAllChefWheelSuccessProbability();
        }
    PassLevelDataPtr level = EventCenter::PlayedLevel();
    InitData(level ? level->allChefCookCell : std::vector<ChefCookCell>{}, r, m, w);
}

void GameFoodManager::InitData(const std::vector<ChefCookCell>& cells, int reduceCD, int reduceMaterialCD,
                               int wheelBonus) {
    // A second build would ask the scene for the ingredient fields again, so it is refused.
    if (built_) {
        engine::Log::Warning("GameFoodManager: the cook positions are built once per level");
        return;
    }
    built_ = true;
    // The caps are repeated here because this overload can be called directly with bonuses that
    // nobody has limited.
    const int r = std::min(reduceCD, Max_Reduce_CD);
    const int m = std::min(reduceMaterialCD, Max_Reduce_Material_CD);
    const int w = std::min(wheelBonus, Max_Wheel_Bonus);
    const float buff = GoldBuff();

    PlayerChefData* chefData = nullptr;
    if (GameManager* core = GameManager::instance.get()) chefData = core->GetPlayerChefData();
    GameSceneManager* scene = nullptr;
    if (EventCenter* hub = EventCenter::instance.get()) scene = hub->gameSceneManager.get();

    std::vector<int> materialSlots;  // field ids in order of first appearance
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Positions follow the cell's place, not the number of dishes kept: if the second of three
        // cells is skipped, the table holds 1 and 3. Code that walks positions must expect such
        // gaps.
        const int position = static_cast<int>(i) + 1;
        const int foodId = cells[i].foodId;
        FoodMenuInfoPtr dish = chefData ? chefData->GetFoodMenuInfo(foodId) : nullptr;
        auto record = std::make_shared<ChefCookPosition>();
        record->position = position;
        record->foodId = foodId;
        record->foodMenuInfo = dish;
        // A dish the player has not unlocked (a day started straight from the command line on an
        // early save) is no cook position: no chef offers it and no guest orders it.
        if (chefData && !dish) {
            engine::Log::Warning("GameFoodManager: the player has not unlocked dish {}; the level goes without it", foodId);
            continue;
        }
        // Reached without a dish only when there is no player data at all. The record then still
        // enters the table, but with no cook way, and gold and CD are not worked out.
        if (!dish || !dish->foodMenuData) {
            engine::Log::Warning("GameFoodManager: no dish record for {}", foodId);
        } else {
            record->cookWayData = dish->foodMenuData->cookWayData;
            if (FoodMenuLevelDataPtr row = dish->GetCrtFoodMenuLevelData()) record->gold = row->GetGoldByRate(buff);
            if (record->cookWayData) record->CD = CalCookCD(*record->cookWayData, r);
        }
        AddPosition(position, record);
        allChefCookPositionDict[position] = record;

        if (!record->cookWayData) continue;
        if (record->cookWayData->IsCookKind(CookKind::FoodMaterial)) {
            const FoodFieldDataPtr& field = dish->foodMenuData->foodFieldData;
            const int fieldId = field ? field->refId : 0;
            // Dishes that share an ingredient field share its slot: field ids 7, 9, 7 give slots
            // 0, 1, 0. Dishes without field data all use id 0 and so share one slot as well.
            auto at = std::find(materialSlots.begin(), materialSlots.end(), fieldId);
            if (at == materialSlots.end()) at = materialSlots.insert(materialSlots.end(), fieldId);
            const int slot = static_cast<int>(at - materialSlots.begin());
            if (scene) scene->CreatCommonField(*dish, slot, m);
        } else if (record->cookWayData->IsCookKind(CookKind::Wheel)) {
            FoodMenuLevelDataPtr row = dish->GetCrtFoodMenuLevelData();
            WheelProbability wheel;
            // The bonus is added in percentage points: 40 from the dish's level row and 15 from
            // the chefs make 55, a zone from 71 to 289. A missing row counts as 0.
            wheel.probability = (row ? row->wheelProbability : 0) + w;
            const auto zone = CalWheelRange(wheel.probability);
            wheel.minZ = zone[0];
            wheel.maxZ = zone[1];
            foodId2WheelProbability[foodId] = wheel;
        }
    }

    if (scene)
        for (const auto& [foodId, device] : scene->GetAllFoodDevice()) {
            (void)foodId;
            FoodDevice* machine = device.get();
            if (!machine || !machine->deviceData) continue;
            // Machines get a plain record and stay out of allChefCookPositionDict, so lookups
            // among the chef dishes do not see them. Their gold uses the same waiter bonus as the
            // dishes.
            auto record = std::make_shared<CookPosition>();
            record->position = machine->deviceData->cookPositionId;
            record->foodId = machine->deviceData->foodMenuId;
            record->gold = FoodMenuLevelData::GoldByRate(machine->deviceData->gold, buff);
            AddPosition(record->position, record);
        }
    engine::Log::Warning("总共有{}个食物 ", allCookPositionDict.size());
}

int GameFoodManager::GetFoodOrderLimit(int position) const {
    return position < SpecialFoodConstant::CookPosition_Init_Position ? foodIdNumLimit[0] : foodIdNumLimit[1];
}

// Draws with equal chances among the positions still open, and closes a position once it reaches
// its limit. With two chef dishes and one machine at limits 2 and 1, at most 5 items fit, so a
// request for 6 returns 5 and a warning.
std::vector<CustomerOrderFoodPtr> GameFoodManager::GetRandomFoodList(int count) const {
    std::vector<CookPositionPtr> candidates;
    for (const auto& entry : allCookPositionDict) candidates.push_back(entry.second);
    std::map<int, int> drawn;
    std::vector<CustomerOrderFoodPtr> list;
    for (int i = 0; i < count; ++i) {
        // More items than the limits allow: the list is as long as the table can make it.
        if (candidates.empty()) {
            engine::Log::Warning("GameFoodManager: an order of {} items exceeds the level's table", count);
            break;
        }
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        CookPositionPtr pick = candidates[static_cast<std::size_t>(index)];
        auto order = std::make_shared<CustomerOrderFood>();
        order->cookPositionInfo = pick;
        list.push_back(order);
        // The record was copied out of the list above, so erasing the candidate does not touch the
        // order just made.
        if (++drawn[pick->position] >= GetFoodOrderLimit(pick->position))
            candidates.erase(candidates.begin() + index);
    }
    return list;
}

// Follows the customer's fixed positions one for one; the per-position limits of the random draw
// do not apply here.
std::vector<CustomerOrderFoodPtr> GameFoodManager::GetCustomerOrderFood(const CustomerGroupData& member) const {
    std::vector<CustomerOrderFoodPtr> list;
    for (int position : member.orderFoodPosition) list.push_back(ChangeCustomerOrderFood(position));
    return list;
}

// The order itself is never null, but its cookPositionInfo is null for a position the table lacks,
// so check that before using it.
CustomerOrderFoodPtr GameFoodManager::ChangeCustomerOrderFood(int position) const {
    auto order = std::make_shared<CustomerOrderFood>();
    order->cookPositionInfo = GetCookPosition(position);
    return order;
}

CookPositionPtr GameFoodManager::GetRandomEquipFood() const {
    // Drawn among the chef dishes the level has of positions 1 to 3: a level with fewer than three
    // would otherwise draw a missing position, and a fever chef would make no dish that frame.
    std::vector<int> positions;
    for (int position = 1; position <= 3; ++position)
        if (allChefCookPositionDict.count(position) && GetCookPosition(position)) positions.push_back(position);
    if (positions.empty()) {
        engine::Log::Debug("GameFoodManager: no chef dish for the fever");
        return nullptr;
    }
    return GetCookPosition(positions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positions.size())))]);
}

CookPositionPtr GameFoodManager::GetCookPosition(int position) const {
    for (const auto& entry : allCookPositionDict)
        if (entry.first == position) return entry.second;
    return nullptr;
}

// Null for a dish that got no wheel zone. The pointer leads into the map, whose entries stay in
// place when others are added, so it holds as long as the entry does.
const WheelProbability* GameFoodManager::GetWheelProbability(int foodId) const {
    auto it = foodId2WheelProbability.find(foodId);
    return it == foodId2WheelProbability.end() ? nullptr : &it->second;
}

}  // namespace bistro
