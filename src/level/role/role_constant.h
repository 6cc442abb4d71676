// Customer kinds: the `kind` of a customer type record.
#pragma once

#include <cstdint>

namespace bistro {

struct RoleConstant {
    // Ordinary townsfolk, the only kind a rare customer may replace.
    static constexpr uint8_t Common_Role_Type = 1;
    static constexpr uint8_t Soldier_Role_Type = 2;
    static constexpr uint8_t Rcelder_Role_Type = 3;
    static constexpr uint8_t BuDing_Role_Type = 4;
    static constexpr uint8_t NuoMi_Role_Type = 5;
    static constexpr uint8_t Princess_Role_Type = 6;
    static constexpr uint8_t KaiSa_Role_Type = 11;
    static constexpr uint8_t DaJiang_Role_Type = 13;
    static constexpr uint8_t Shadow_Role_Type = 31;
    static constexpr uint8_t Bastard_Role_Type = 32;
};

}  // namespace bistro
