// Engine tags by which level objects are found.
#pragma once

namespace bistro {

struct TagConstant {
    static constexpr const char* Common_Area = "CommonArea";
    // The in-level hub's object.
    static constexpr const char* Event_Center = "EventCenter";
    static constexpr const char* Skill_Point_Value = "SkillPointValue";
    // The chefs' manager object.
    static constexpr const char* Game_Skill_Manager = "GameSkillManager";
    // The floor grid object.
    static constexpr const char* Map_Block = "MapBlock";
    static constexpr const char* TUTORIAL_DISABLED = "TutorialDisabled";
};

}  // namespace bistro
