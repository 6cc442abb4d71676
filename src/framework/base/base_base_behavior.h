// Base of the level's managers: every frame BaseUpdate, and on the frames whose shared frame count
// is a multiple of five also IntervalUpdate, so heavy work runs on one frame in five.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class BaseBaseBehavior : public engine::Component {
public:
    // Every manager sees the same frames (0, 5, 10...) whatever frame it was made on, and the time
    // scale does not matter: both steps run during pause too.
    static constexpr int kIntervalFrames = 5;

protected:
    virtual void BaseUpdate() = 0;
    virtual void IntervalUpdate() = 0;

    // Derived managers put their per-frame work in the two steps above.
    void Update() final;
};

}  // namespace bistro
