/*
 * Checks the catalogue tables, from items and customers to furniture and event rows, and the ids
 * that Progression lists as named in code. Each check walks the loaded records, appends a Fault
 * for a broken rule and goes on to the next test, so one run reports many faults at once. Checks
 * of tables walked by number collect the numbers in a std::set on the way and hand it to
 * CheckNumberedWithoutGaps after the loop. The checks share no state, so their order matters only
 * for the order of the report.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "checker/checks.h"
#include "checker/progression.h"
#include "framework/utils/number_text.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/generation_data_manager.h"

namespace bistro::datacheck {

namespace {

// Ids "<word>_1" .. "<word>_n" all present, for tables that are walked by number.
void CheckNumberedWithoutGaps(Faults& faults, const std::string& table, const std::string& word,
                              const std::set<int>& numbers, const char* why) {
    // A std::set yields its numbers ascending and without duplicates, so one counter is enough:
    // {1, 2, 4, 6} meets 4 while expecting 3, reports number 3 as missing and stops, leaving 5 for
    // the next run. Numbers below 1 are skipped without advancing the counter, and an empty set
    // gives no fault.
    int expected = 1;
    for (int n : numbers) {
        if (n < 1) continue;
        if (n != expected) {
            faults.push_back({table, fmt::format("{}_{}", word, expected), "refId",
                              fmt::format("missing: the {} ids must run from {}_1 without gaps ({})", word, word, why)});
            return;
        }
        ++expected;
    }
}

}  // namespace

Faults CheckItems(const TableSet& t) {
    Faults faults;
    std::set<int> secret;
    for (const auto& [id, item] : t.item->GetAllItemData()) {
        // Types of 90 and up are no secret items and stay out of the set. With them, types 1 to 5
        // plus 101 would be reported as a gap at item_6.
        if (item->itemType < 90) secret.insert(item->itemType);
        if (item->itemType < 1) faults.push_back({"item", id, "refId", "an item number must be 1 or more"});
    }
    CheckNumberedWithoutGaps(faults, "item", "item", secret, "the collection book shows secret item n in cell n");
    return faults;
}

// Checks the customer types first, then the single customers, which point to a type. A reference
// the loader could not resolve shows as a null pointer, and the fault then prints the raw number
// from the record.
Faults CheckCustomers(const TableSet& t) {
    Faults faults;
    std::set<int> types;
    for (const auto& [id, type] : t.customer->GetAllCustomerTypeDataDict()) {
        types.insert(type->type);
        if (!type->customerKindData)
            faults.push_back({"customer", id, "kind", fmt::format("customer kind {} is not in the \"customerKind\" section",
                                                                  static_cast<int>(type->kind))});
        if (!t.foodMenu->GetAllFoodMenuDataDict().Contains(type->foodMenuRefId))
            faults.push_back({"customer", id, "foodMenuRefId",
                              fmt::format("the dish \"{}\" is not in the dish table", type->foodMenuRefId)});
        // The value must be exactly 1, since a larger one would ask for progress that a met-or-not
        // flag cannot give.
        if (type->maxSatisfaction != 1)
            faults.push_back({"customer", id, "maxSatisfaction",
                              fmt::format("is {}, but a customer type is only ever met (1) or not (0), so the book's bar "
                                          "and the dish unlock need 1",
                                          type->maxSatisfaction)});
        if (type->clothes.empty()) faults.push_back({"customer", id, "clothes", "the customer skin is empty"});
    }
    CheckNumberedWithoutGaps(faults, "customer", "customerType", types,
                             "the satisfaction list and the dish-unlock panel walk the types by number");
    for (const auto& [number, customer] : t.customer->GetAllCustomerDataDict()) {
        const std::string& id = customer->refId;
        if (!customer->customerTypeData)
            faults.push_back({"customer", id, "customerTypeRefId",
                              fmt::format("customer type {} is not in the \"customerType\" section", customer->customerTypeRefId)});
        if (customer->speed <= 0) faults.push_back({"customer", id, "speed", "a customer must walk in at a speed above 0"});
        if (customer->outSpeed <= 0) faults.push_back({"customer", id, "outSpeed", "a customer must walk out at a speed above 0"});
        if (customer->waitTime < 0 || customer->impatientTime < 0 || customer->extremeImpatientTime < 0)
            faults.push_back({"customer", id, "waitTime", "patience times must not be negative"});
        // One patience phase may be 0 as long as the sum is above 0: 0 + 0 + 5 passes, 0 + 0 + 0
        // does not.
        if (customer->waitTime + customer->impatientTime + customer->extremeImpatientTime <= 0)
            faults.push_back({"customer", id, "waitTime", "a customer without any patience leaves at once"});
    }
    return faults;
}

// Checks cook ways, then ingredient fields, then the dishes that use both, and last the dish
// numbers for gaps.
Faults CheckDishes(const TableSet& t) {
    Faults faults;
    for (const auto& [number, way] : t.foodMenu->GetAllCookWayData()) {
        const int kind = static_cast<int>(way->cookKind);
        if (kind < 0 || kind > 2)
            faults.push_back({"foodMenu", fmt::format("cookWay {}", number), "cookKind",
                              fmt::format("cook kind {} is none of 0 (bar), 1 (wheel), 2 (ingredient)", kind)});
        if (way->CD < 0) faults.push_back({"foodMenu", fmt::format("cookWay {}", number), "CD", "a cook time must not be negative"});
    }
    // Field 4 may have a growing time of 0. It is the field that the level checks tie to the
    // rabbit event.
    for (const auto& [number, field] : t.foodMenu->GetAllFoodFieldData())
        if (field->refId != 4 && field->CD <= 0)
            faults.push_back({"foodMenu", fmt::format("foodField {}", number), "CD", "a field must take some time to grow"});

    std::set<int> numbers;
    for (const auto& [id, dish] : t.foodMenu->GetAllFoodMenuDataDict()) {
        // The number is taken before the level rows are tested, so a dish that is skipped below
        // for having no rows is not reported a second time as a gap.
        numbers.insert(dish->foodMenuId);
        // A dish counts as an ingredient dish only if its cook way was resolved. The three tests
        // below then compare that with the field number, where 0 means no field: an ingredient
        // dish with field 0 breaks the second rule, while a bar dish with an unknown field 9
        // breaks the first and the third.
        const bool ingredient = dish->cookWayData && dish->cookWayData->IsCookKind(CookKind::FoodMaterial);
        if (dish->foodMeterial != 0 && !dish->foodFieldData)
            faults.push_back({"foodMenu", id, "foodMeterial",
                              fmt::format("ingredient field {} is not in the \"foodField\" section", dish->foodMeterial)});
        if (ingredient && dish->foodMeterial == 0)
            faults.push_back({"foodMenu", id, "foodMeterial", "a dish cooked from an ingredient must name its field"});
        if (!ingredient && dish->foodMeterial != 0)
            faults.push_back({"foodMenu", id, "foodMeterial", "names an ingredient field, but its cook way needs none"});
        if (dish->allFoodMenuRankData.empty()) {
            faults.push_back({"foodMenu", id, "levelData", "a dish needs its level rows, from rank 1"});
            continue;
        }
        // Relies on the ranks coming in ascending order. Ranks 1, 2, 4 report rank 3 and leave the
        // loop, so the gold of rank 4 is not looked at until the gap is closed.
        int expected = 1;
        for (const auto& [level, row] : dish->allFoodMenuRankData) {
            if (level != expected) {
                faults.push_back({"foodMenu", id, "levelData",
                                  fmt::format("rank {} is missing: the levels must run from 1 without gaps", expected)});
                break;
            }
            ++expected;
            if (row->gold < 0) faults.push_back({"foodMenu", id, fmt::format("levelData.{}.gold", level), "gold must not be negative"});
        }
        // Only a dish with visible equal to 1 must reach rank 4; others may stop earlier.
        if (dish->visible == 1 && dish->GetMaxLevel() < 4)
            faults.push_back({"foodMenu", id, "levelData",
                              fmt::format("a listed dish needs ranks 1 to 4 (the recipe screen upgrades up to 4); it has {}",
                                          dish->GetMaxLevel())});
    }
    CheckNumberedWithoutGaps(faults, "foodMenu", "foodMenu", numbers, "the recipe screen walks the dishes by number");
    return faults;
}

Faults CheckChefs(const TableSet& t) {
    Faults faults;
    for (const auto& [id, chef] : t.chef->GetAllChefDataDict()) {
        if (chef->level < 1 || chef->level > 6)
            faults.push_back({"chef", id, "level", fmt::format("rank {} has no mark (ranks are 1 to 6)", chef->level)});
        // Each comparison adds 0 or 1, so reduceCD 10 with wheelProbability 5 gives 2 abilities
        // and a fault. A negative value does not count as an ability here and is caught by the
        // next test.
        const int abilities = (chef->reduceCD > 0) + (chef->reduceFoodMaterialCD > 0) + (chef->wheelProbability > 0);
        if (abilities > 1)
            faults.push_back({"chef", id, "reduceCD",
                              "a chef has one ability: the chef screens show and total only the first of several"});
        if (chef->reduceCD < 0 || chef->reduceFoodMaterialCD < 0 || chef->wheelProbability < 0)
            faults.push_back({"chef", id, "reduceCD", "abilities must not be negative"});
        const int way = static_cast<int>(chef->gainWay);
        if (way < 0 || way > 3)
            faults.push_back({"chef", id, "gainWay", fmt::format("gain way {} is none of 0 to 3", way)});
        if (chef->gainWay == ChefGainWay::PurchaseWithGold && chef->gold <= 0)
            faults.push_back({"chef", id, "gold", "a chef sold for gold needs a price above 0"});
        // A chef won by level needs two things: an entry with its id in Progression::ChefUnlocks,
        // and an unLockLevel that reads as month and day.
        if (chef->gainWay == ChefGainWay::LevelUnlock) {
            bool given = false;
            for (const auto& [code, chefId] : Progression::ChefUnlocks()) given = given || chefId == id;
            if (!given)
                faults.push_back({"chef", id, "gainWay", "a level-unlock chef that no level gives: the player can never get it"});
            // The last two digits are the day: 215 is month 2, day 15 and passes, 116 gives day 16
            // and 200 gives day 0, so both fail. The lower bound of 101 rejects a bare 15, whose
            // day alone would fit.
            const int day = chef->unLockLevel % 100;
            if (chef->unLockLevel < 101 || day < 1 || day > 15)
                faults.push_back({"chef", id, "unLockLevel",
                                  fmt::format("{} is no month x 100 + day (days are 1 to 15)", chef->unLockLevel)});
        }
        if (chef->skeleton.empty()) faults.push_back({"chef", id, "skeleton", "the chef's skeleton is empty"});
    }
    return faults;
}

Faults CheckGameConstant(const TableSet& t) {
    Faults faults;
    GameConstantDataPtr constant = t.gameConstant->GetGameConstantData();
    // Everything below dereferences the record, so a missing one ends the check with this single
    // fault.
    if (!constant) {
        faults.push_back({"gameConstant", "gameConstant", {}, "the table has no constant record"});
        return faults;
    }
    const std::string id = "gameConstant";
    if (constant->upgradeMenuPrice.size() < 3)
        faults.push_back({"gameConstant", id, "upgradeMenuPrice", "the recipe screen needs three prices (levels 1, 2, 3)"});
    // Prices are stored as text. One that does not parse becomes 0 through value_or and fails like
    // a price of 0. The message counts prices from 1.
    for (std::size_t k = 0; k < constant->upgradeMenuPrice.size(); ++k)
        if (NumberText::ParseInt32(constant->upgradeMenuPrice[k]).value_or(0) <= 0)
            faults.push_back({"gameConstant", id, "upgradeMenuPrice", fmt::format("price {} must be above 0", k + 1)});
    // The recipe screen counts these four ids only, so being in the item table is not enough. An
    // id outside the set gets that fault alone; the item table is searched just for ids inside it.
    const std::set<std::string> materials = {"item_101", "item_102", "item_103", "item_104"};
    for (int level = 1; level <= 3; ++level) {
        const std::string field = fmt::format("upgradeMenuMaterial_{}", level);
        const auto& list = constant->GetUpgradeMenuMaterial(level);
        if (list.size() < 2) faults.push_back({"gameConstant", id, field, "an upgrade takes two materials"});
        for (const std::string& item : list) {
            if (!materials.count(item))
                faults.push_back({"gameConstant", id, field,
                                  fmt::format("\"{}\" is none of the materials item_101 to item_104 the recipe screen counts", item)});
            else if (!t.item->IsExistItemData(item))
                faults.push_back({"gameConstant", id, field, fmt::format("the item \"{}\" is not in the item table", item)});
        }
    }
    return faults;
}

Faults CheckAchievements(const TableSet& t) {
    Faults faults;
    // The collection book's achievement cells map exactly these ids.
    const std::set<std::string> mapped = {"achievement_1", "achievement_2",  "achievement_3",  "achievement_4",
                                          "achievement_5", "achievement_6",  "achievement_7",  "achievement_8",
                                          "achievement_11", "achievement_21", "achievement_31"};
    // An id outside the fixed set has no cell to appear in, so a new achievement needs a cell in
    // the book and an entry in this set as well as a table row.
    for (const auto& [id, achievement] : t.achievement->GetAllAchievementData()) {
        if (!mapped.count(id))
            faults.push_back({"achievement", id, "refId", "the collection book has no cell for this id"});
        if (achievement->count < 1) faults.push_back({"achievement", id, "count", "an achievement needs a count of 1 or more"});
        if (achievement->gold < 0) faults.push_back({"achievement", id, "gold", "gold must not be negative"});
        if (achievement->icon.empty()) faults.push_back({"achievement", id, "icon", "the icon is empty"});
    }
    return faults;
}

// Checks each outfit while collecting its number and counting outfits per waiter, then tests the
// table as a whole, and last the products sold beside the outfits.
Faults CheckSuite(const TableSet& t) {
    Faults faults;
    std::set<int> numbers;
    std::map<int, int> outfitsOf;
    for (const auto& [id, suite] : t.suite->GetSkinDataList()) {
        // IdNumber throws when the id does not end in a number. Catching it here turns that into a
        // fault and lets the remaining tests of the outfit run.
        try {
            numbers.insert(ConfigReadUtils::IdNumber(id, "refId"));
        } catch (const std::exception&) {
            faults.push_back({"suite", id, "refId", "an outfit id must end in \"_\" and a number"});
        }
        // Only owners 1 and 2 are counted, so an outfit with a wrong owner cannot hide that a
        // waiter has none.
        if (suite->owner != 1 && suite->owner != 2)
            faults.push_back({"suite", id, "owner", fmt::format("waiter {} does not exist (1 or 2)", suite->owner)});
        else
            ++outfitsOf[suite->owner];
        // Way 1 exchanges the outfit for an item, so that item must exist and a positive number of
        // it must be asked for.
        if (suite->way == 1) {
            if (!t.item->IsExistItemData(suite->materialId))
                faults.push_back({"suite", id, "materialId", fmt::format("the item \"{}\" is not in the item table", suite->materialId)});
            if (suite->materialNum <= 0) faults.push_back({"suite", id, "materialNum", "an exchange needs a number above 0"});
        }
        if (suite->buffData && suite->buffData->kind != 1 && suite->buffData->kind != 2)
            faults.push_back({"suite", id, "buff", fmt::format("bonus kind {} is none of 1 (gold) and 2 (patience)", suite->buffData->kind)});
        if (suite->buffData && suite->buffData->addRate <= 0)
            faults.push_back({"suite", id, "buff", "a bonus needs a percent above 0"});
        if (suite->goldCost < 0) faults.push_back({"suite", id, "goldCost", "gold must not be negative"});
        // An outfit must be obtainable in the game itself: owned from the start (cost 0 and a way
        // outside 1 to 4), bought (cost above 0 and a way other than 4), or exchanged (way 1). Way
        // 2 at cost 100 passes as bought, while way 3 at cost 0 and way 4 at cost 100 are both
        // reported.
        const bool ownedFromStart = suite->goldCost == 0 && (suite->way < 1 || suite->way > 4);
        const bool forGold = suite->goldCost > 0 && suite->way != 4;
        if (!ownedFromStart && !forGold && suite->way != 1)
            faults.push_back({"suite", id, "way",
                              "the outfit can be had only through the web server or sharing: give it a gold cost or an exchange"});
    }
    CheckNumberedWithoutGaps(faults, "suite", "skinSuite", numbers, "the outfit menu walks the outfits by number");
    if (t.suite->GetSuiteSkinLength() < 8)
        faults.push_back({"suite", {}, {}, "fewer than eight outfits: the all-outfits achievement can never be reached"});
    for (int owner : {1, 2})
        if (!outfitsOf.count(owner)) faults.push_back({"suite", {}, "owner", fmt::format("waiter {} has no outfit", owner)});

    for (const auto& [id, product] : t.suite->GetAllConsumeData()) {
        if (product->price < 0) faults.push_back({"suite", id, "price", "a price must not be negative"});
        // These three products are gold packs whose param holds the amount as text. Text that does
        // not parse becomes 0 and is reported like an amount of 0.
        if (id == "consumeItem_11" || id == "consumeItem_12" || id == "consumeItem_13")
            if (NumberText::ParseInt32(product->param).value_or(0) <= 0)
                faults.push_back({"suite", id, "param", fmt::format("a gold pack needs its gold as a whole number above 0, not \"{}\"", product->param)});
    }
    return faults;
}

Faults CheckFurniture(const TableSet& t) {
    Faults faults;
    // Remembers the first free piece of each slot, keyed by subType, so a second one can be
    // reported with the name of the first.
    std::map<int, std::string> freeOf;
    for (const auto& [id, piece] : t.furniture->GetFurnitureDataList()) {
        if (piece->type < 1 || piece->type > 3)
            faults.push_back({"furniture", id, "type", fmt::format("tab {} does not exist (1 to 3)", piece->type)});
        if (piece->subType < 1 || piece->subType > 8)
            faults.push_back({"furniture", id, "subType", fmt::format("slot {} does not exist (1 to 8)", piece->subType)});
        if (piece->price < 0) faults.push_back({"furniture", id, "price", "a price must not be negative"});
        if (piece->subType == 1) {
            // npos has to be tested before the number is read: npos + 1 wraps to 0, so substr
            // would return the whole name, and a name such as "12" without an underscore would
            // pass.
            const std::size_t at = piece->subSpriteName.rfind('_');
            if (at == std::string::npos || !NumberText::ParseInt32(piece->subSpriteName.substr(at + 1)))
                faults.push_back({"furniture", id, "subSpriteName",
                                  "a floor's picture name must end in \"_\" and a number (its top and bottom pictures are found by it)"});
        }
        if (piece->price == 0) {
            // emplace leaves an existing entry alone, so the iterator points to the earlier piece
            // when the slot is taken. A third free piece is also reported against the first.
            auto [it, added] = freeOf.emplace(piece->subType, id);
            if (!added)
                faults.push_back({"furniture", id, "price",
                                  fmt::format("a second free piece of slot {} (after \"{}\"): the first run places every free piece, "
                                              "and a slot holds one",
                                              piece->subType, it->second)});
        }
    }
    return faults;
}

// Both tables are keyed by the count of the appearance or attempt, so the rows must start at 1 and
// have no gap: thief rows 1 and 3 report times_2.
Faults CheckEventRows(const TableSet& t) {
    Faults faults;
    std::set<int> thief;
    for (const auto& [times, row] : t.eventChef->GetAllEventChefData()) {
        thief.insert(times);
        if (times < 1 || times > 3)
            faults.push_back({"eventChef", row->refId, "times",
                              fmt::format("appearance {}: the thief has walking animations for appearances 1 to 3 only", times)});
        if (row->speed <= 0) faults.push_back({"eventChef", row->refId, "speed", "the thief must walk at a speed above 0"});
        if (row->outSpeed <= 0) faults.push_back({"eventChef", row->refId, "outSpeed", "the thief must walk at a speed above 0"});
    }
    CheckNumberedWithoutGaps(faults, "eventChef", "times", thief, "each appearance takes the row of its number");
    std::set<int> cola;
    for (const auto& [times, row] : t.eventCola->GetAllEventColaData()) {
        cola.insert(times);
        if (row->moveTime <= 0) faults.push_back({"eventCola", row->refId, "moveTime", "the figures need a move time above 0"});
    }
    CheckNumberedWithoutGaps(faults, "eventCola", "eventCola", cola, "attempt n of the mini-game takes row n");
    return faults;
}

Faults CheckCodeReferences(const TableSet& t) {
    Faults faults;
    for (const auto& [table, id] : Progression::CodeReferences()) {
        // Stays false for a table name that has no branch below, so a new table name in
        // Progression::CodeReferences needs a branch here or all its ids are reported missing. For
        // "suite" an id may be an outfit or a product, and for "event" it is a level id.
        bool found = false;
        if (table == "chef") found = t.chef->GetAllChefDataDict().Contains(id);
        else if (table == "foodMenu") found = t.foodMenu->GetAllFoodMenuDataDict().Contains(id);
        else if (table == "scene") {
            for (const DeviceDataPtr& device : t.scene->GetDeviceDataList()) found = found || device->refId == id;
        } else if (table == "achievement") found = t.achievement->GetAllAchievementData().Contains(id);
        else if (table == "suite") found = t.suite->GetSkinDataList().Contains(id) || t.suite->GetAllConsumeData().Contains(id);
        else if (table == "item") found = t.item->IsExistItemData(id);
        else if (table == "event") found = GenerationDataManager::GetAllPassLevelData().Contains(id);
        if (!found) faults.push_back({table, id, {}, "missing: the game's code names this id"});
    }
    return faults;
}

}  // namespace bistro::datacheck
