// The game's placeholder sounds: every sound effect and music clip the sound templates play, each
// with the resource path it is written to (below sounds/, without ".wav").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

struct SoundRecipe {
    std::string path;  // "Audio/Sound/Button", "Audio/Music/MainBGM"
    std::function<Track()> make;
};

const std::vector<SoundRecipe>& AllSounds();

}  // namespace soundgen
