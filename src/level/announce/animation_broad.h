// A decoration of a restaurant scene that plays a short animation every few seconds of game time, or
// when tapped, until night falls.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace bistro {

class Timer;

enum class BroadKind { Defalut = 0, WorkAnimation = 1, SceneAnimation = 2 };
enum class BroadState { Auto = 0, OnClick = 1 };

class AnimationBroad : public engine::Component {
public:
    std::shared_ptr<Timer> timer;
    float Interval_Time = 10.0f;
    BroadKind broadKind = BroadKind::Defalut;
    BroadState state = BroadState::Auto;

    // Plays the decoration's animation once (nothing after night fall on a device that is not a
    // low-end one), then counts its interval afresh.
    void BroadAnimation();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace bistro
