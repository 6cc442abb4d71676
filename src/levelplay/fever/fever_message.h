// The fever stage's own messages: a dish was fed to an angel (parameter: the angel object's name),
// and the player's pause and resume while the stage runs.
#pragma once

namespace bistro {

struct FeverMessage {
    static constexpr const char* AteDone = "AteDone";
    static constexpr const char* PauseFever = "PauseFever";
    static constexpr const char* ResumeFever = "ResumeFever";
};

}  // namespace bistro
