// A world skeleton driven by the Animator on the same object: it shows the skeleton animation named
// like the Animator's current clip, kept at the Animator's state time, so the skeleton's events and
// Complete follow the state machine. Pause-proof through the Animator's unscaled update mode.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/skeleton_player.h"
#include "engine/core/component.h"
#include "engine/ui/renderer.h"

namespace engine {

class SkeletonAnimator : public Component, public RenderItem, public SkeletonPlayer {
public:
    SkeletonAnimator();

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool rendererEnabled = true;

    SortKey renderSortKey() const override;
    void EmitDraw(DrawList& out, const RenderContext& ctx) override;
    int renderSourceId() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::string skeletonOwnerName() const override;

private:
    void Follow();

    bool registered_ = false;
    uint32_t followedSerial_ = 0;
    std::string followedClip_;
    bool following_ = false;
};

}  // namespace engine
