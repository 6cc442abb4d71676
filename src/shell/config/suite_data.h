// The suite table's records: the waiters' outfits with their bonuses, and the consumable store
// products.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace bistro {

// An outfit's bonus: kind 1 more gold per dish, kind 2 longer impatient phases.
struct SuitSkinBuffData {
    int kind = 0;
    float addRate = 0;  // the table's percent / 100
};

struct SuiteSkinData {
    std::string refId;
    std::string onestoreRefId;
    int owner = 0;  // the waiter (1 or 2) who wears it
    std::string subSpriteName;
    int skin = 0;  // the skin number the waiter's skeleton shows
    std::string materialIcon;
    std::string materialId;  // item id of the material the exchange takes
    int way = 0;  // 1 exchange, 2 friend invitation, 3 gift code, 4 sharing; others: gold only
    int materialNum = 0;
    std::string name;
    std::string description;
    int price = 0;
    int goldCost = 0;  // 0 when the record has none
    std::optional<SuitSkinBuffData> buffData;
};

struct ConsumeData {
    std::string refId;  // the product id used with the store
    std::string name;
    std::string onestoreRefId;
    int price = 0;
    std::string param;  // the product's value; for gold packs the gold it gives
};

using SuiteSkinDataPtr = std::shared_ptr<const SuiteSkinData>;
using ConsumeDataPtr = std::shared_ptr<const ConsumeData>;

}  // namespace bistro
