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
    // Screen windows drawn over every level picture, on the top layer: the results window's
    // parent, and above it the get-item window, which also shows the results' prizes.
    static constexpr int Window_Order = 32000;
    // The tutorial overlay: over every picture of the level (the guests' bubbles, the chefs' dishes
    // and menus), under the windows.
    static constexpr int Tutorial_Order = Window_Order - 100;
    static constexpr int Get_Item_Window_Order = 32100;
};

}  // namespace bistro
