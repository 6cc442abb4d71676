// Player-data kind 9: the furniture the player owns and the pieces placed in the hub's room, at
// most one per slot (the row's subType). The furniture editor also reads and edits both lists.
#pragma once

#include <string>
#include <vector>

#include "framework/utils/json.h"
#include "shell/save/player_data.h"

namespace bistro {

class PlayerFurnitureData : public PlayerData {
public:
    static constexpr const char* Unlock_Report_Description = "解锁家具";

    // Owned furniture ids, in the order gained.
    std::vector<std::string> unlockedFurnitureList;
    // Placed furniture ids.
    std::vector<std::string> equippedFurnitureList;

    PlayerFurnitureData() = default;

    std::string GetPlayerDataKey() const override;
    // Every furniture row of price 0, in table order, is owned and placed, and reported as
    // unLockFurniture; nothing is written (the first run's full save writes it).
    void FirstInitData() override;
    // {"list": owned ids, "equippedlist": placed ids}.
    void ToWrite() override;
    // An absent text leaves the kind as it is; both members are required.
    void ToRead() override;

    bool IsUnlockFurniture(const std::string& furnitureRefId) const;
    bool IsEquipFurniture(const std::string& furnitureRefId) const;
    // A new piece is owned, reported as unLockFurniture and written; an owned one changes nothing.
    void UnlockFurniture(const std::string& furnitureRefId);
    // Places the piece in its slot, taking out the piece that was there, and writes; a placed
    // piece, or an id without a furniture row (logged), changes nothing.
    void EquipFurniture(const std::string& furnitureRefId);
    // Takes the first placed piece of that slot out (does not write).
    void UnEquipFurniture(int subType);
    // The placed piece of that slot; "" when none.
    std::string GetEquippedFurniture(int subType) const;
    const std::vector<std::string>& GetUnlockedFurnitureList() const { return unlockedFurnitureList; }
    const std::vector<std::string>& GetEquippedFurnitureList() const { return equippedFurnitureList; }

    Json ToJson() const;
};

}  // namespace bistro
