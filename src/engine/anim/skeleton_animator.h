// A world skeleton driven by the Animator on the same object: it shows the skeleton animation named
// like the Animator's current clip, kept at the Animator's state time, so the skeleton's events and
// Complete follow the state machine. Pause-proof through the Animator's unscaled update mode.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/skeleton_animation.h"

namespace engine {

class SkeletonAnimator : public SkeletonAnimation {
public:
    SkeletonAnimator();

    // As the frame is drawn it catches up with the Animator once more (after every late hook).
    bool hasDrawStep() const override { return true; }
    void DrawStep() override { Follow(); }

protected:
    void LateUpdate() override;

private:
    void Follow();

    uint32_t followedSerial_ = 0;
    std::string followedClip_;
    bool following_ = false;
};

}  // namespace engine
