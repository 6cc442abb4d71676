// The customer table's records: customer kinds, customer types (the look, gender and dish of a
// type) and customers (a type with its walking speeds and patience), which waves name by number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/config/game_record_data.h"

namespace bistro {

struct CustomerKindData : GameRecordData {
    uint8_t kind = 0;  // the number of the refId
    std::string name;
    std::string description;
};

struct CustomerTypeData : GameRecordData {
    int type = 0;      // the number of the refId ("customerType_3" is 3)
    uint8_t kind = 0;  // 1: ordinary customers, the only ones a rare customer may replace
    std::shared_ptr<const CustomerKindData> customerKindData;  // null when the kind has no record
    std::string clothes;  // the skin of the customer skeleton
    uint8_t gender = 0;
    std::string name;
    std::string description;
    int maxSatisfaction = 0;
    std::string foodMenuRefId;  // the dish the type unlocks
    bool rare = false;
};

struct CustomerData : GameRecordData {
    int customerTypeRefId = 0;  // the type number named by the record
    std::shared_ptr<const CustomerTypeData> customerTypeData;  // null when that type has no record
    float speed = 0;     // walking speed on entering (the table's value / 100)
    float outSpeed = 0;  // walking speed on leaving
    int waitTime = 0;
    int impatientTime = 0;
    int extremeImpatientTime = 0;
    uint8_t animationEvent = 0;

    // The type's clothes and kind; "" and 0 for a customer without a type.
    std::string GetClothes() const { return customerTypeData ? customerTypeData->clothes : std::string(); }
    uint8_t GetCustomerType() const { return customerTypeData ? customerTypeData->kind : uint8_t{0}; }
};

using CustomerKindDataPtr = std::shared_ptr<const CustomerKindData>;
using CustomerTypeDataPtr = std::shared_ptr<const CustomerTypeData>;
using CustomerDataPtr = std::shared_ptr<const CustomerData>;

}  // namespace bistro
