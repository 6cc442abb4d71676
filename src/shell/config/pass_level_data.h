// One level of the catalogue: its id and place (type, month, day), its wave rule, what its scene
// holds (layout, dishes, decorations, events, item) and what it gives (aims, prizes, next level).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/config/aim_tip_data.h"
#include "shell/config/box_rule_data.h"
#include "shell/config/event_data.h"
#include "shell/config/game_record_data.h"
#include "shell/config/generation_data.h"
#include "shell/config/scene_data.h"

namespace bistro {

struct PassData;

struct PassLevelData : GameRecordData {
    std::weak_ptr<const PassData> passData;  // its month
    int levelType = 0;           // the month's level type (10000 basic, 20000 activity)
    std::string startRefIdStr;   // the month's prefix ("pass" or "activity")
    int month = 0;               // the first number of the id
    int level = 0;               // the day, 1 to 15: the number of the id
    std::string nextLevelRefId;  // empty for none
    std::string ruleRefId;
    RuleDataPtr ruleData;
    std::string scenePrefabName;
    BigEventDataPtr passEventData;
    ItemConfigDataPtr itemConfigData;
    std::string layoutRefId;
    LayoutDataPtr layoutData;
    std::string aimTipRefId;
    AimTipDataPtr aimTipData;
    std::shared_ptr<const SceneEffectData> sceneEffectData;
    std::string boxRuleRefId;
    BoxRuleSetDataPtr boxRuleData;
    SmallEventDataPtr smallEventData;
    int unlockStar = 0;  // stars of the type that open the next level; 0: one finished aim of this level
    std::vector<ChefCookCell> allChefCookCell;
    int adornmentType = 0;
    int costEnergy = 0;

    std::shared_ptr<const PassData> GetPassData() const { return passData.lock(); }
    // month x 100 + day (101 for the first level of a type).
    int GetPassLevelId() const { return month * 100 + level; }
    // The level type + month x 100 + day (10101 for the first basic level).
    int GetPassLevelCode() const { return levelType + GetPassLevelId(); }
    // The level before this one: "" for day 1 of month 1; day 15 of the month before for a day 1;
    // else the day before.
    std::string GetPrePassLevelRefId() const;
};

using PassLevelDataPtr = std::shared_ptr<const PassLevelData>;

}  // namespace bistro
