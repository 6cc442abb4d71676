// A skeleton inside a canvas: the same playback and drawing as a world skeleton, drawn by its
// canvas in hierarchy order at the object's place. Data pixels scale into canvas units as an
// image's sprite pixels do. Tinted by the graphic's colour, look and the canvas groups' alpha, and
// optionally by a material, whose look wins over the graphic's.
#pragma once

#include <string>

#include "engine/anim/skeleton_player.h"
#include "engine/resources/material.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    MaterialPtr material;

    using SkeletonPlayer::Update;

    void EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) override;

protected:
    void Awake() override;
    void Update() override;
    std::string skeletonOwnerName() const override;
};

}  // namespace engine
