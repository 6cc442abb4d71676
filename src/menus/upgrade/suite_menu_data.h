// The records of the outfit menu: the outfits of the character shown with whether each is owned,
// the worn outfit of each of the two waiters, the outfit selected and the animation the preview
// plays; and the menu's messages.
#pragma once

#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/suite_data.h"

namespace bistro {

class SuiteMenuInputData : public MVCInputData {};

// An outfit's extra way to be got, beside gold.
enum class SuiteWay : int { GoldOnly = 0, Exchange = 1, Invite = 2, Redeem = 3, Share = 4 };

class SuiteMenuOutputData : public MVCOutputData {
public:
    std::vector<SuiteSkinDataPtr> suiteSkinData;  // the character's outfits, in id order
    std::vector<bool> isSuiteGot;                 // parallel: owned
    int curCharacter = 1;                         // 1 Didovaz, 2 GlutinousRice
    std::string euippedSuitId_1;
    std::string euippedSuitId_2;
    int selectedCell = 0;  // index in suiteSkinData
    int skinId = 0;        // the selected outfit's skin
    std::string randomAnimation;

    SuiteSkinDataPtr Selected() const;
    bool IsGot(int index) const;
    bool SelectedGot() const { return IsGot(selectedCell); }
    // The worn outfit of the character shown ("" for none).
    const std::string& Worn() const { return curCharacter == 1 ? euippedSuitId_1 : euippedSuitId_2; }
    bool IsWorn(int index) const;
    // The extra way of an outfit: ways outside 1 to 4 are gold only.
    static SuiteWay WayOf(const SuiteSkinData& suite);
    // An outfit nothing in the menu unlocks: no gold price and no other way. Every player owns it.
    static bool IsOwnedFromStart(const SuiteSkinData& suite);
};

struct SuiteMenuMessage {
    static inline const std::string TurnLeft = "TurnLeft";
    static inline const std::string TurnRight = "TurnRight";
    static inline const std::string ClickSuite = "ClickSuit";  // the cell number from 1
    static inline const std::string Unlock = "Unlock";         // the outfit's refId
    static inline const std::string Equip = "Equip";
    static inline const std::string Unequip = "Unequip";
};

}  // namespace bistro
