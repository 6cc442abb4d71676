// The build indexes of the game's scenes.
#pragma once

namespace bistro {

struct SceneConstant {
    static constexpr int Scene_Main = 0;       // title
    static constexpr int Scene_Pass = 1;       // hub
    static constexpr int Scene_Loading = 2;
    static constexpr int Scene_Operation = 3;  // the level
};

}  // namespace bistro
