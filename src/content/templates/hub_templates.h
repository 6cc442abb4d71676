// The hub's own templates: the dining room, the sun light over it, the top bar and the bottom bar,
// with the object names the hub's navigation finds them by.
#pragma once

namespace bistro::hub_templates {

inline constexpr const char* Room_Path = "prefabs/Pass/MainMenu/Room";
inline constexpr const char* Sun_Light_Path = "prefabs/Pass/MainMenu/SunLight";
inline constexpr const char* Top_Bar_Path = "prefabs/Pass/MainMenu/Topbar";
inline constexpr const char* Bottom_Bar_Path = "prefabs/Pass/MainMenu/Buttons";
inline constexpr const char* Pack = "UI/Pass/MainMenu";
// The gold label under the top bar's gold button.
inline constexpr const char* Gold_Label_Path = "GoldButton/GoldCountLable";

}  // namespace bistro::hub_templates
