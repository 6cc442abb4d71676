// Player-data kind 7: the notification badges of the menus. It keeps no text of its own and nothing
// in memory: each badge that is on is the integer 1 stored under "RedPoint_" + its name (per-account
// form), so the badge operations work on any object of the kind, or without one.
#pragma once

#include <string>

#include "shell/save/player_data.h"

namespace bistro {

class PlayerRedPointData : public PlayerData {
public:
    PlayerRedPointData() = default;

    // No whole-kind text: no first-run defaults, nothing to write or read.
    std::string GetPlayerDataKey() const override { return No_Init_New_Data; }
    void FirstInitData() override {}
    void ToWrite() override {}
    void ToRead() override {}

    // The badge's storage key (plain form): "RedPoint_" + name.
    static std::string GetRedPointKey(const std::string& name);
    // Switches the badge on: stores 1 under its key.
    static void SetActiveData(const std::string& name);
    // Switches the badge off: deletes its key.
    static void SetUnActiveData(const std::string& name);
    // The badge's stored integer is 1.
    static bool IsRedPointActive(const std::string& name);
};

}  // namespace bistro
