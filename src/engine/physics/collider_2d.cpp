/*
 * Enters a collider in the application's physics while it is enabled, and takes it out on disable
 * or destroy.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/physics2d.h"

namespace engine {

bool Collider2D::OverlapPoint(Vec2 world) const { return isActiveAndEnabled() && ContainsPoint(world); }

Body2D* Collider2D::attachedBody() const { return GetComponentInParent<Body2D>(); }

void Collider2D::OnEnable() { Application::Current().physics().Register(this); }

void Collider2D::OnDisable() {
    // The application may already be gone during shutdown, so it is looked up in the form that can
    // return null.
    if (Application* app = Application::CurrentOrNull()) app->physics().Unregister(this);
}

void Collider2D::OnDestroy() { OnDisable(); }

}  // namespace engine
