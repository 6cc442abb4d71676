// The prizes of a level's lucky draws: a set of rows, each an item (or gold, "item_98") with the
// weights by which it is put in a box and drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/config/game_record_data.h"
#include "shell/config/item_data.h"

namespace bistro {

struct BoxRuleData : GameRecordData {
    std::string itemRefId;
    int drawWeight = 0;    // weight when a prize is drawn among the closed boxes
    int selectWeight = 0;  // weight when the rows in the boxes are chosen
    int number = 0;        // how many of the item (or how much gold) the prize gives
    std::shared_ptr<const bistro::ItemData> ItemData;  // the item record; null when the item table lacks it
};

struct BoxRuleSetData : GameRecordData {
    std::vector<std::shared_ptr<const BoxRuleData>> data;  // in table order
};

using BoxRuleDataPtr = std::shared_ptr<const BoxRuleData>;
using BoxRuleSetDataPtr = std::shared_ptr<const BoxRuleSetData>;

}  // namespace bistro
