// The model of the level menu: makes the menu's state from the month the hub asks for and the
// player's level progress, and changes it on the four page messages (previous and next month,
// basic and activity levels). Which level type is shown is decided here only; the view draws and
// hands out levels of the output's type.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"
#include "menus/hub/level_menu_data.h"

namespace bistro {

class PlayerPassData;

class LevelMenuModel : public MVCModel {
public:
    // A LevelMenuInputData gives a LevelMenuOutputData; any other input (or none) gives a record at
    // month 1 of the player's selected type. The month is kept within the type's months.
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    // "PrePage", "NextPage", "BasicPage", "ActivityPage"; the parameter is not used. Others do nothing.
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    LevelMenuOutputData* Output() const { return MVCModel::Output<LevelMenuOutputData>(); }

    // Rebuilds starNums / starPositions / haveOpenedDayIndex of the record's type from the
    // player's opened levels.
    static void FillStars(LevelMenuOutputData& output, const PlayerPassData& passData);
    // "View_1" in front for an odd month, "View_2" for an even one.
    static void SetPageNames(LevelMenuOutputData& output);

private:
    // The selected type switched (remembering the month of the type left) and its month shown.
    void SwitchType(LevelMenuOutputData& output, LevelType type);
};

}  // namespace bistro
