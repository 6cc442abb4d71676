// Easing curves: maps of normalised time t in [0, 1] to progress, 0 at t = 0 and 1 at t = 1
// exactly (Back and Elastic overshoot in between).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic,
};

// The ease of a value tween that names none. Sequences, shakes, punches and timers default to
// Linear instead: their own path already says how they move.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at t; t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// Stable lower-case name ("outQuad") for logs and tests.
const char* EaseName(Ease ease);

}  // namespace engine
