// The kinds of full-screen announcement and the name of the animation they play.
#pragma once

#include <cstdint>
#include <string>

namespace bistro {

struct AnimationEventConstant {
    static constexpr uint8_t No_Animation = 0;
    static constexpr uint8_t Bastard_Animation = 1;  // a special customer arrives
    static constexpr uint8_t Thief_Animation = 2;
    static constexpr uint8_t Cola_Animation = 3;
    static constexpr uint8_t FeverSign_Animation = 4;
    static inline const std::string Animation_Name_Play = "Play";
    // An announcement of type t is the template of this path followed by t.
    static inline const std::string Template_Path = "prefabs/OperationPrefab/Event/EventAnimation_";
};

}  // namespace bistro
