// Role types and genders of the level's characters.
#pragma once

#include <cstdint>

namespace bistro {

struct CharacterConstant {
    // There is no role type 2.
    static constexpr int Customer_Type = 0;
    static constexpr int Waiter_Type = 1;
    static constexpr int Thief_Type = 3;

    static constexpr uint8_t Gender_Common = 0;
    static constexpr uint8_t Gender_Man = 1;
    static constexpr uint8_t Gender_Woman = 2;
};

}  // namespace bistro
