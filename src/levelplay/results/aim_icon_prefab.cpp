/*
 * Keeps an aim's result and icon from InitData until Show, which either switches on "Light" or
 * tints the icon grey.
 */
#include "levelplay/results/aim_icon_prefab.h"

#include "engine/core/scene_object.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/utils/my_string_utils.h"

namespace bistro {

void AimIconPrefab::Awake() {
    aimIconId = MyStringUtils::GetLastNumber(sceneObject()->name());
    // References that are already set are kept; the lookups below fill just the empty ones.
    if (!darkObj) darkObj = sceneObject()->Find("Dark");
    if (!lightObj) lightObj = sceneObject()->Find("Light");
    if (!aimIcon) aimIcon = sceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (lightObj) lightObj->SetActive(false);
}

void AimIconPrefab::InitData(int, bool finished, engine::SpritePtr sprite) {
    isFinish = finished;
    if (aimIcon) aimIcon->sprite = std::move(sprite);
}

void AimIconPrefab::Show() {
    if (isFinish) {
        if (lightObj) lightObj->SetActive(true);
    } else if (aimIcon) {
        aimIcon->color = {0.5f, 0.5f, 0.5f, 1};
    }
}

}  // namespace bistro
