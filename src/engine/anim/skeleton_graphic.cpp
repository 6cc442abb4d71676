/*
 * Draws a skeleton as part of its canvas: it works out tint, look and scale for the shared
 * EmitSkeleton, and its Awake and Update hooks drive the shared playback.
 */
#include "engine/anim/skeleton_graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void SkeletonGraphic::EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) {
    if (!skeletonData()) return;
    Color tint = DrawColor(alpha);
    MaterialLook spriteLook = look;
    if (material) {
        tint = material->ApplyToTint(tint);
        if (material->look != MaterialLook::Normal) spriteLook = material->look;
    }
    // Data pixels become canvas units as a sprite's pixels do in an image.
    float ref = 100;
    // At 100 reference pixels, data with 50 pixels per unit is drawn at scale 2.
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    EmitSkeleton(out, ctx, transform().LocalToWorld(), ref / skeletonData()->pixelsPerUnit, tint, spriteLook,
                 sceneObject()->GetInstanceID());
}

void SkeletonGraphic::Awake() {
    // Passing false keeps any tracks and skin set before Awake.
    if (skeletonData()) Initialize(false);
}

void SkeletonGraphic::Update() { AutoUpdate(); }

std::string SkeletonGraphic::skeletonOwnerName() const { return sceneObject() ? sceneObject()->name() : "?"; }

}  // namespace engine
