/*
 * Switches the overlay on at pointer down and off at pointer up, if there is one.
 */
#include "framework/ui/common_gray_button.h"

namespace bistro {

void CommonGrayButton::OnPointerDown(engine::PointerEventData&) {
    if (blackObj) blackObj->SetActive(true);
}

void CommonGrayButton::OnPointerUp(engine::PointerEventData&) {
    if (blackObj) blackObj->SetActive(false);
}

}  // namespace bistro
