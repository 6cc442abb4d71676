// The tap areas of the kitchen: a tap on a chef (its "Button" or its wheel's "Button") is a tap on
// the chef; a tap on a dish button of its menu chooses that dish.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class ChefTap : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

class FoodMenuTap : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace bistro
