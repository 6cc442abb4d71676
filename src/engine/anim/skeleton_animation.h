// A skeleton in the world: plays its animation state and draws its skin's shape with the current
// animations' motion, sorted with the other world renderers by sorting layer and order.
#pragma once

#include <string>

#include "engine/anim/skeleton_player.h"
#include "engine/core/component.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer_name.h"

namespace engine {

class SkeletonAnimation : public Component, public RenderItem, public SkeletonPlayer {
public:
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;
    // The drawing alone can be switched off while the animation keeps playing.
    bool rendererEnabled = true;

    using SkeletonPlayer::Update;

    SortKey renderSortKey() const override;
    void EmitDraw(DrawList& out, const RenderContext& ctx) override;
    int renderSourceId() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string skeletonOwnerName() const override;

private:
    bool registered_ = false;
};

}  // namespace engine
