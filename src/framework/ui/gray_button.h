// A button that tints itself and everything under it grey while it is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class GrayButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace bistro
