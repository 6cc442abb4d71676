// Base of the aim tips: a pooled object that slides in near the top of the screen, rests and
// slides back out, then returns to the level's pool of other objects.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class GameAimTipManager;

enum class AimTipState : int { Init = 0, In = 1, Idle = 2, Out = 3 };

class CommonAimTip : public engine::Component {
public:
    engine::Ref<GameAimTipManager> gameAimTipManager;
    AimTipState state = AimTipState::Init;
    int aimType = 0;

    // Slide in.
    virtual void ShowAimTips() = 0;
    // Leave the manager's on-screen list and go back to the pool (destroyed without a pool).
    virtual void Deswpan();
};

}  // namespace bistro
