// An invisible hit area whose parent (and everything under it) turns grey while it is pressed; its
// own image stays fully transparent.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class GrayButtonWithParent : public engine::Component, public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void Tint(bool grey);
};

}  // namespace bistro
