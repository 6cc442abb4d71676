// Small pieces the level's object templates share.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite_renderer.h"

namespace bistro {

// A tap area over a figure or device: the child "Button" with a collider of that size and offset.
void TapArea(engine::SceneObject* root, engine::Vec2 size, engine::Vec2 offset);

// A picture of a sprite pack drawn in the world on that sorting layer and order.
engine::SpriteRenderer* WorldSprite(engine::SceneObject* obj, const std::string& pack, const std::string& sprite,
                                    const std::string& layer, int order);

}  // namespace bistro
