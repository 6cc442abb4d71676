/*
 * Equips level objects with what they need in the world: a child that takes taps through a
 * collider, and a renderer showing a pack's sprite.
 */
#include "content/templates/world_parts.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"

namespace bistro {

void TapArea(engine::SceneObject* root, engine::Vec2 size, engine::Vec2 offset) {
    engine::SceneObject* button = engine::SceneObject::Create("Button", root);
    // The collider gives the button its tap shape, as no UI graphic is put on this object to catch
    // the taps.
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->offset = offset;
    button->AddComponent<engine::Button>();
}

engine::SpriteRenderer* WorldSprite(engine::SceneObject* obj, const std::string& pack, const std::string& sprite,
                                    const std::string& layer, int order) {
    auto* art = obj->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(pack, sprite);
    art->sortingLayerName = layer;
    art->sortingOrder = order;
    return art;
}

}  // namespace bistro
