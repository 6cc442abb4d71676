// The records of the get-item window: what it presents (a collected floor item, or a lucky-draw
// prize with the count won).
#pragma once

#include <cstdint>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/item_data.h"

namespace bistro {

struct GetItemType {
    static constexpr int32_t TYPE_SECRET = 1;  // a collected floor item
    static constexpr int32_t TYPE_ITEM = 2;    // a draw prize
};

class GetItemInputData : public MVCInputData {
public:
    int32_t type = GetItemType::TYPE_SECRET;
    ItemDataPtr itemData;
    int32_t num = 0;
};

class GetItemOutputData : public MVCOutputData {
public:
    int32_t type = GetItemType::TYPE_SECRET;
    ItemDataPtr itemData;
    int32_t num = 0;
};

}  // namespace bistro
