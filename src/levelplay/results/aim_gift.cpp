/*
 * Fills and opens one gift box in the results window. Awake gathers the named children and hides
 * the backdrop and the icon; the window's code then reveals the box through DisplayBG,
 * ShowItemImage and ShowItemNum, and ShowGet starts the delayed opening. Children missing from the
 * template are skipped.
 */
#include "levelplay/results/aim_gift.h"

#include <algorithm>
#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/cache/sub_sprite_manager.h"
#include "shell/config/item_data.h"

namespace bistro {

void AimGift::Awake() {
    engine::SceneObject* root = sceneObject();
    if (engine::SceneObject* item = root->Find("Item")) {
        itemImage = item->GetComponent<engine::Image>();
        if (itemImage) itemImage->SetEnabled(false);
        // The size is taken before any icon is set, because ShowItemImage overwrites sizeDelta.
        // Later icons are thus measured against the template's room and not against the previous
        // icon.
        if (auto* rect = item->GetComponent<engine::RectTransform>()) itemRoom_ = rect->sizeDelta;
    }
    effectObj = root->Find("Effect");
    BGObj = root->Find("BG");
    shadowObj = root->Find("Shadow");
    getObj = root->Find("Get");
    DisplayBG(false);
}

void AimGift::DisplayBG(bool show) {
    if (BGObj) BGObj->SetActive(show);
    if (shadowObj) shadowObj->SetActive(show);
}

void AimGift::ShowItemImage(const ItemData* item) {
    if (!itemImage) return;
    if (!item) {
        engine::Log::Debug("AimGift {}: no item to show", sceneObject()->name());
        return;
    }
    SubSpriteManager* sprites = SubSpriteManager::GetInstance();
    engine::SpritePtr icon = sprites ? sprites->GetSubSprite(Item_Pack, item->smallIcon) : nullptr;
    if (!icon) engine::Log::Debug("AimGift: the item {} has no icon \"{}\"", item->refId, item->smallIcon);
    itemImage->sprite = icon;
    // The image is disabled when there is no icon, so an earlier prize's picture does not stay on
    // the box.
    itemImage->SetEnabled(icon != nullptr);
    if (!icon) return;
    itemImage->SetNativeSize();
    auto* rect = itemImage->sceneObject()->GetComponent<engine::RectTransform>();
    if (!rect || itemRoom_.x <= 0 || itemRoom_.y <= 0 || rect->sizeDelta.x <= 0 || rect->sizeDelta.y <= 0) return;
    // The smaller ratio wins, and the 1.0 keeps small icons from being enlarged. A 160 by 90 icon
    // in an 80 by 60 room has ratios 0.5 and 0.67, so it becomes 80 by 45.
    const float fit = std::min({1.0f, itemRoom_.x / rect->sizeDelta.x, itemRoom_.y / rect->sizeDelta.y});
    rect->sizeDelta = rect->sizeDelta * fit;
}

std::string AimGift::NumText() const {
    engine::SceneObject* num = sceneObject()->Find("Num");
    auto* label = num ? num->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : std::string();
}

void AimGift::ShowItemNum(int n) {
    engine::SceneObject* num = sceneObject()->Find("Num");
    if (auto* label = num ? num->GetComponent<engine::Text>() : nullptr) label->text = "×" + std::to_string(n);
}

// "Get" is switched on even when it has no "Play" animation; it then appears without moving.
void AimGift::ShowGet() {
    engine::Ref<AimGift> self(this);
    engine::Timer(sceneObject(), Get_Delay).SetLink(sceneObject()).OnComplete([self] {
        if (!self || !self->getObj) return;
        self->getObj->SetActive(true);
        if (auto* skeleton = self->getObj->GetComponent<engine::SkeletonGraphic>())
            if (skeleton->HasAnimation("Play")) skeleton->SetAnimation(0, "Play", false);
    });
}

}  // namespace bistro
