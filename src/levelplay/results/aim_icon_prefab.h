// A lit or dimmed icon of one aim, for templates that show aims as icons.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace bistro {

class AimIconPrefab : public engine::Component {
public:
    int aimIconId = 0;
    bool isFinish = false;
    engine::Ref<engine::SceneObject> darkObj;
    engine::Ref<engine::SceneObject> lightObj;
    engine::Ref<engine::SpriteRenderer> aimIcon;

    void InitData(int aimType, bool finished, engine::SpritePtr sprite);
    // Lit when finished; an unfinished icon is tinted grey.
    void Show();
    int GetAimIconId() const { return aimIconId; }

protected:
    void Awake() override;
};

}  // namespace bistro
