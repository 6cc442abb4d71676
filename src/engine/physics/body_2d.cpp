/*
 * Keeps requested moves and turns as pending values until the physics step applies them, while the
 * Set methods write to the transform at once. The body is registered with the application's
 * physics while it is enabled.
 */
#include "engine/physics/body_2d.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics2d.h"

namespace engine {

Vec2 Body2D::position() const { return transform().position().xy(); }

void Body2D::SetPosition(Vec2 p) {
    Vec3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
    // Drops an earlier MovePosition, which would otherwise pull the body away again at the next
    // step.
    hasMove_ = false;
}

float Body2D::rotation() const { return transform().rotation(); }

void Body2D::SetRotation(float degrees) {
    transform().SetRotation(degrees);
    hasTurn_ = false;
}

void Body2D::MovePosition(Vec2 p) {
    move_ = p;
    hasMove_ = true;
}

void Body2D::MoveRotation(float degrees) {
    turn_ = degrees;
    hasTurn_ = true;
}

void Body2D::ApplyPendingMoves() {
    if (hasMove_) {
        Vec3 cur = transform().position();
        transform().SetPosition({move_.x, move_.y, cur.z});
        hasMove_ = false;
    }
    if (hasTurn_) {
        transform().SetRotation(turn_);
        hasTurn_ = false;
    }
}

void Body2D::OnEnable() { Application::Current().physics().Register(this); }

void Body2D::OnDisable() {
    // Requests do not survive a disable, so a body enabled again stays where it is.
    hasMove_ = hasTurn_ = false;
    if (Application* app = Application::CurrentOrNull()) app->physics().Unregister(this);
}

void Body2D::OnDestroy() { OnDisable(); }

}  // namespace engine
