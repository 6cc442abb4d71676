// The dish table: cook ways and ingredient fields by number, dishes by refId (in table order) and by
// cook way, and every dish level row under "<dish number>_<level>".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/config/common_loader.h"
#include "shell/config/food_menu_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class FoodMenuLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "foodMenu";

    FoodMenuLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The dish, or null (logged); by refId or by number ("foodMenu_" + number).
    FoodMenuDataPtr GetFoodMenuData(const std::string& refId) const;
    FoodMenuDataPtr GetFoodMenuData(int refId) const;
    const RecordTable<std::string, const FoodMenuData>& GetAllFoodMenuDataDict() const { return allFoodDataDict; }
    // Files a dish by refId; false when one is filed under that id already.
    bool AddFoodMenuDataDict(FoodMenuDataPtr dish);

    CookWayDataPtr GetCookWayData(int cookWayRefId) const;
    FoodFieldDataPtr GetFoodFieldData(int foodFieldRefId) const;
    // The dishes of a cook way in table order, or null when it has none.
    const std::vector<FoodMenuDataPtr>* GetCookWay2FoodMenu(int cookWayId) const;
    // A level row by "<dish number>_<level>", or null.
    FoodMenuLevelDataPtr GetFoodMenuLevelData(const std::string& key) const { return allFoodMenuLevelData.Find(key); }

    const RecordTable<int, const CookWayData>& GetAllCookWayData() const { return allCookWayData; }
    const RecordTable<int, const FoodFieldData>& GetAllFoodFieldData() const { return allFoodFieldData; }

private:
    RecordTable<int, const CookWayData> allCookWayData;
    RecordTable<int, const FoodFieldData> allFoodFieldData;
    RecordTable<std::string, const FoodMenuData> allFoodDataDict;
    std::map<int, std::vector<FoodMenuDataPtr>> cookWay2FoodMenu;
    RecordTable<std::string, const FoodMenuLevelData> allFoodMenuLevelData;
};

}  // namespace bistro
