#include "content/templates/world_parts.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"

namespace bistro {

void TapArea(engine::SceneObject* root, engine::Vec2 size, engine::Vec2 offset) {
    engine::SceneObject* button = engine::SceneObject::Create("Button", root);
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->offset = offset;
    button->AddComponent<engine::Button>();
}

}  // namespace bistro
