// Small pieces the level's object templates share.
#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace bistro {

// A tap area over a figure or device: the child "Button" with a collider of that size and offset.
void TapArea(engine::SceneObject* root, engine::Vec2 size, engine::Vec2 offset);

}  // namespace bistro
