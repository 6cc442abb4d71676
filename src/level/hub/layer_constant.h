// The sorting layers of the level, in the drawing order the level scene defines for them.
#pragma once

namespace bistro {

struct LayerConstant {
    static constexpr const char* Info_Layer = "Info";
    static constexpr const char* MapFrame_Layer = "MapFrame";
    static constexpr const char* Object_Layer = "Object";
    static constexpr const char* SubScene_Layer = "SubScene";
    static constexpr const char* Menu_Layer = "Menu";
    static constexpr const char* Fever_Layer = "Fever";
    static constexpr const char* Top_Layer = "Top";
    static constexpr int Order_In_layer_3 = 3;
};

}  // namespace bistro
