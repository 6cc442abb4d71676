/*
 * Runs an endless walk as a chain of tweens: the completion of one leg picks the next position,
 * duration, skin and facing and starts the following leg. ResetState puts the figure at the first
 * position, and StartMove begins the chain from there.
 */
#include "level/passby/passer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "framework/utils/animation_utils.h"

namespace bistro {

namespace {

std::string RandomCustomerSkin() { return "C" + std::to_string(engine::Random::Range(1, 9)); }

}  // namespace

void Passer::Awake() {
    animator = sceneObject()->Find("Animator");
    if (isInitFaceRight) transform().SetLocalScale({-1, 1, 1});
}

// The chain continues just from a leg's completion, so once its tween is killed the figure stands
// still until StartMove is called again.
void Passer::OnDisable() {
    engine::KillTweensOf(transform());
    if (isInitFaceRight) {
        transform().SetLocalScale({-1, 1, 1});
        firstRight = false;
    }
}

void Passer::Face(bool right) {
    walkFace = right;
    if (engine::SceneObject* pic = animator.get()) AnimationUtils::SwiftAnimationFace(pic, right);
}

void Passer::ResetState() {
    engine::KillTweensOf(transform());
    // Covers a call that comes before Awake has looked the child up.
    if (!animator) animator = sceneObject()->Find("Animator");
    crtPosIndex = 0;
    engine::Vec3 p = transform().localPosition();
    p.x = posArray.empty() ? p.x : posArray[0];
    p.z = 0;
    transform().SetLocalPosition(p);
    Face(isInitFaceRight);
    if (engine::SceneObject* pic = animator.get()) AnimationUtils::ChangeSkin(pic, RandomCustomerSkin());
}

void Passer::StartMove() {
    // Advances first because ResetState already placed the figure at index 0. With three positions
    // the targets run 1, 2, 0, 1.
    ToNextPos();
    RandomSpeed();
    Move();
}

float Passer::GetMovePos() const {
    if (crtPosIndex < 0 || crtPosIndex >= static_cast<int>(posArray.size())) return transform().localPosition().x;
    return posArray[static_cast<std::size_t>(crtPosIndex)];
}

void Passer::Move() {
    if (posArray.empty()) {
        engine::Log::Debug("Passer \"{}\": no positions to walk", name());
        return;
    }
    // The third argument is a duration, so with equal draws a longer leg is walked faster.
    engine::LocalMoveXTo(transform(), GetMovePos(), speed).SetLink(sceneObject()).OnComplete([this] { OnMoveDestination(); });
}

void Passer::OnMoveDestination() {
    // The mirrored root scale set for a right-facing start is undone once, at the first
    // destination.
    if (isInitFaceRight && !firstRight) {
        firstRight = true;
        transform().SetLocalScale({1, 1, 1});
    }
    ToNextPos();
    RandomSpeed();
    if (engine::SceneObject* pic = animator.get()) AnimationUtils::ChangeSkin(pic, RandomCustomerSkin());
    Face(!walkFace);
    Move();
}

void Passer::ToNextPos() {
    crtPosIndex += 1;
    if (crtPosIndex >= static_cast<int>(posArray.size())) crtPosIndex = 0;
}

void Passer::RandomSpeed() { speed = static_cast<float>(engine::Random::Range(70, 130)) / 10.0f; }

}  // namespace bistro
