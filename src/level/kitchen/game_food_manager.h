// The level's table of cook positions: every chef dish (positions 1 to 10) and every food machine
// placed (11 and above), with their gold, cook times and wheel zones; built once at level start and
// asked for order lists. A component on the hub's object.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "level/kitchen/cook_position.h"
#include "shell/config/generation_data.h"

namespace bistro {

class GameFoodManager : public engine::Component {
public:
    static constexpr int Max_Reduce_CD = 30;
    static constexpr int Max_Reduce_Material_CD = 30;
    static constexpr int Max_Wheel_Bonus = 15;
    static constexpr float Max_Cook_CD = 10.0f;

    // In the order positions were added.
    std::vector<std::pair<int, CookPositionPtr>> allCookPositionDict;
    std::map<int, ChefCookPositionPtr> allChefCookPositionDict;
    std::map<int, WheelProbability> foodId2WheelProbability;
    std::array<int, 2> foodIdNumLimit{2, 1};

    // Builds the table from the played level, the player's dishes and the machines scene building
    // placed; called once by the hub.
    void InitData();
    // The same from explicit parts (tests and tools): chef bonuses r, m, w before capping.
    void InitData(const std::vector<ChefCookCell>& cells, int reduceCD, int reduceMaterialCD, int wheelBonus);

    static float CalCookCD(const CookWayData& way, int reduce);
    static float CalCookCD(float baseCD, int reduce);
    static std::array<int, 2> CalWheelRange(int probability);

    std::vector<CustomerOrderFoodPtr> GetRandomFoodList(int count) const;
    std::vector<CustomerOrderFoodPtr> GetFoodList(int count) const { return GetRandomFoodList(count); }
    std::vector<CustomerOrderFoodPtr> GetCustomerOrderFood(const CustomerGroupData& member) const;
    CustomerOrderFoodPtr ChangeCustomerOrderFood(int position) const;
    int GetFoodOrderLimit(int position) const;
    const std::vector<std::pair<int, CookPositionPtr>>& GetAllCookPositionInfoList() const { return allCookPositionDict; }
    const std::map<int, ChefCookPositionPtr>& GetAllChefCookPositionInfoList() const { return allChefCookPositionDict; }
    // A chef dish drawn uniformly from positions 1, 2 and 3 (those the level has); null with none.
    CookPositionPtr GetRandomEquipFood() const;
    CookPositionPtr GetCookPosition(int position) const;
    const WheelProbability* GetWheelProbability(int foodId) const;

private:
    void AddPosition(int position, CookPositionPtr record);
    void AddDevices();
    bool built_ = false;
};

}  // namespace bistro
