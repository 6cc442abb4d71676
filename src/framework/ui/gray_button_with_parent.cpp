#include "framework/ui/gray_button_with_parent.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "framework/utils/common_utils.h"

namespace bistro {

void GrayButtonWithParent::OnPointerDown(engine::PointerEventData&) { Tint(true); }

void GrayButtonWithParent::OnPointerUp(engine::PointerEventData&) { Tint(false); }

void GrayButtonWithParent::Tint(bool grey) {
    if (engine::SceneObject* parent = sceneObject()->parent()) CommonUtils::GrayButtonOrNot(parent, grey);
    // The parent's tint reaches this object too; the hit area must stay invisible.
    if (auto* image = GetComponent<engine::Image>()) image->color = engine::Color::Clear();
}

}  // namespace bistro
