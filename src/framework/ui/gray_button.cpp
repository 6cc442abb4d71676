/*
 * Passes its own scene object to CommonUtils::GrayButtonOrNot, with true on press and false on
 * release.
 */
#include "framework/ui/gray_button.h"

#include "framework/utils/common_utils.h"

namespace bistro {

void GrayButton::OnPointerDown(engine::PointerEventData&) { CommonUtils::GrayButtonOrNot(sceneObject(), true); }

void GrayButton::OnPointerUp(engine::PointerEventData&) { CommonUtils::GrayButtonOrNot(sceneObject(), false); }

}  // namespace bistro
