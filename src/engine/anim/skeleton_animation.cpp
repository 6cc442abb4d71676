/*
 * Ties a skeleton player to a scene object: it is registered with the application's renderer while
 * enabled, and supplies the sort key and the drawing made from its transform.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"

namespace engine {

SortKey SkeletonAnimation::renderSortKey() const {
    SortKey key;
    key.layer = Application::Current().renderer().SortingLayerIndex(sortingLayerName);
    key.order = sortingOrder;
    key.depth = transform().positionZ();
    return key;
}

void SkeletonAnimation::EmitDraw(DrawList& out, const RenderContext& ctx) {
    if (!rendererEnabled || !skeletonData()) return;
    // The scale turns skeleton units into world units: at 100 pixels per unit, a length of 250
    // becomes 2.5.
    EmitSkeleton(out, ctx, transform().LocalToWorld(), 1.0f / skeletonData()->pixelsPerUnit, Color::White(),
                 MaterialLook::Normal, sceneObject()->GetInstanceID());
}

int SkeletonAnimation::renderSourceId() const { return sceneObject()->GetInstanceID(); }

void SkeletonAnimation::Awake() {
    if (skeletonData()) Initialize(false);
}

void SkeletonAnimation::OnEnable() {
    Application::Current().renderer().Register(this);
    registered_ = true;
}

void SkeletonAnimation::OnDisable() {
    // The flag keeps a disable without an earlier enable from unregistering something that was not
    // registered.
    if (registered_) Application::Current().renderer().Unregister(this);
    registered_ = false;
}

void SkeletonAnimation::Update() { AutoUpdate(); }

std::string SkeletonAnimation::skeletonOwnerName() const { return sceneObject() ? sceneObject()->name() : "?"; }

}  // namespace engine
