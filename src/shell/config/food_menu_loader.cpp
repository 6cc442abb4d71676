/*
 * Reads the dish table into lookup tables and answers queries from them. Cook ways and ingredient
 * fields are read first, because a dish stores pointers to its records in both. Dishes are then
 * indexed by refId, by cook way and by level row, with the same shared objects behind the indexes.
 * Lookups that find nothing log at debug level and return null, so callers have to test the
 * result.
 */
#include "shell/config/food_menu_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

FoodMenuLoader::FoodMenuLoader() : CommonLoader(TableLoader::Table_Food_Menu) {}

// Starts from empty tables, so that a second read does not meet the refIds of the first as repeats
// or list a dish twice under its cook way.
void FoodMenuLoader::ChangeGameRecordData(const Json& data) {
    allCookWayData.clear();
    allFoodFieldData.clear();
    allFoodDataDict.clear();
    cookWay2FoodMenu.clear();
    allFoodMenuLevelData.clear();

    ForEachSectionRecord(data, "cookWay", [this](const std::string& id, const Json& record) {
        auto way = std::make_shared<CookWayData>();
        way->refId = readStringFormatInt(record, "refId");
        way->CD = readStringFormatFloat(record, "CD");
        way->cookKind = static_cast<CookKind>(MyJsonUtils::readInt(record, "cookKind"));
        if (!allCookWayData.Add(way->refId, way)) ConfigReadUtils::ThrowRepeated("refId", id);
    });

    ForEachSectionRecord(data, "foodField", [this](const std::string& id, const Json& record) {
        auto field = std::make_shared<FoodFieldData>();
        field->refId = readStringFormatInt(record, "refId");
        field->CD = readStringFormatFloat(record, "CD");
        if (!allFoodFieldData.Add(field->refId, field)) ConfigReadUtils::ThrowRepeated("refId", id);
    });

    ForEachSectionRecord(data, "foodMenu", [this](const std::string&, const Json& record) {
        auto dish = std::make_shared<FoodMenuData>();
        dish->refId = MyJsonUtils::readString(record, "refId");
        dish->foodMenuId = ConfigReadUtils::IdNumber(dish->refId, "refId");
        const int cookWay = MyJsonUtils::readInt(record, "cookWay");
        // A dish cannot do without its cook way, so an unknown number is refused here, while an
        // ingredient field without a record just leaves a null pointer below.
        dish->cookWayData = allCookWayData.Find(cookWay);
        if (!dish->cookWayData)
            ConfigReadUtils::ThrowMissingRecord("cookWay", fmt::format("cook way {} is not in the \"cookWay\" section", cookWay));
        dish->foodMeterial = readStringFormatInt(record, "foodMeterial");
        if (dish->foodMeterial != 0) dish->foodFieldData = allFoodFieldData.Find(dish->foodMeterial);
        dish->visible = MyJsonUtils::readInt(record, "visible");
        if (const Json* levels = MyJsonUtils::readJsonObject(record, "levelData")) {
            for (const auto& row : levels->items()) {
                ConfigReadUtils::Nested(fmt::format("levelData.{}", row.key()), [&] {
                    auto level = std::make_shared<FoodMenuLevelData>();
                    level->level = MyJsonUtils::readInt(row.value(), "rank");
                    level->name = MyJsonUtils::readString(row.value(), "name");
                    level->gold = MyJsonUtils::readInt(row.value(), "gold");
                    level->upBigSuccessProbability = MyJsonUtils::readInt(row.value(), "upBigSuccessProbability");
                    level->wheelProbability = MyJsonUtils::readInt(row.value(), "wheelProbability");
                    // The dish owns its rows through shared pointers, so the row points back
                    // weakly; a shared pointer here would form a cycle and neither would be freed.
                    level->foodMenuData = dish;
                    // The level comes from the row's "rank", not from its key in "levelData", so
                    // two keys with the same rank clash here.
                    if (!dish->allFoodMenuRankData.emplace(level->level, level).second)
                        ConfigReadUtils::ThrowRepeated("rank", fmt::format("{}", level->level));
                });
            }
        }
        // Comes before the two indexes below, so a repeated refId is refused before its rows or
        // cook way entry are added.
        if (!allFoodDataDict.Add(dish->refId, dish)) ConfigReadUtils::ThrowRepeated("refId", dish->refId);
        // Level 3 of dish number 12 is filed under "12_3".
        for (const auto& [level, row] : dish->allFoodMenuRankData)
            allFoodMenuLevelData.Add(fmt::format("{}_{}", dish->foodMenuId, level), row);
        cookWay2FoodMenu[cookWay].push_back(dish);
    });
}

FoodMenuDataPtr FoodMenuLoader::GetFoodMenuData(const std::string& refId) const {
    FoodMenuDataPtr dish = allFoodDataDict.Find(refId);
    if (!dish) engine::Log::Debug("No dish \"{}\" in the dish table", refId);
    return dish;
}

// Number 7 becomes "foodMenu_7" and goes through the text lookup, which also does the logging.
FoodMenuDataPtr FoodMenuLoader::GetFoodMenuData(int refId) const { return GetFoodMenuData(fmt::format("foodMenu_{}", refId)); }

// Files the dish by refId alone: the cook way lists and the level row index are not updated, so
// lookups through those do not find it. A null dish gives false.
bool FoodMenuLoader::AddFoodMenuDataDict(FoodMenuDataPtr dish) {
    if (!dish) return false;
    // The id is copied first because argument evaluation order is unspecified: dish could be moved
    // from before its refId is read.
    const std::string id = dish->refId;
    return allFoodDataDict.Add(id, std::move(dish));
}

CookWayDataPtr FoodMenuLoader::GetCookWayData(int cookWayRefId) const {
    CookWayDataPtr way = allCookWayData.Find(cookWayRefId);
    if (!way) engine::Log::Debug("No cook way {} in the dish table", cookWayRefId);
    return way;
}

FoodFieldDataPtr FoodMenuLoader::GetFoodFieldData(int foodFieldRefId) const {
    FoodFieldDataPtr field = allFoodFieldData.Find(foodFieldRefId);
    if (!field) engine::Log::Debug("No ingredient field {} in the dish table", foodFieldRefId);
    return field;
}

// The pointer leads into the loader's own map and becomes invalid when the table is read again, so
// it should not be kept across a reload.
const std::vector<FoodMenuDataPtr>* FoodMenuLoader::GetCookWay2FoodMenu(int cookWayId) const {
    auto it = cookWay2FoodMenu.find(cookWayId);
    if (it == cookWay2FoodMenu.end()) {
        engine::Log::Debug("No dish of cook way {} in the dish table", cookWayId);
        return nullptr;
    }
    return &it->second;
}

}  // namespace bistro
