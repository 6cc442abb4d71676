// Names of the animator parameters and skeletal clips the game plays by default.
#pragma once

#include <cstdint>

namespace bistro {

struct AnimationConstant {
    static constexpr uint8_t Stand_Role_Animation = 0;
    static constexpr uint8_t Talk_Role_Animation = 1;

    static constexpr const char* Animation_Animation = "animation";
    static constexpr const char* Stand_Animation = "Stand";
    static constexpr const char* Animation_Name_Destroy = "Destroy";
    // The animator's integer parameter and trigger used when none is named.
    static constexpr const char* Action = "Action";
    static constexpr const char* Animation_Ldle = "ldle";
    static constexpr const char* Animation_Start = "Start";
    // The skeletal clip played when none is named.
    static constexpr const char* Animation_Play = "Play";
};

}  // namespace bistro
