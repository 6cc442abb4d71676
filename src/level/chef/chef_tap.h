// The tap areas of the kitchen: a tap on a chef (its "Button" or its wheel's "Button") is a tap on
// the chef; a tap on a dish button of its menu chooses that dish; a tap on the backdrop behind an
// open menu closes it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class GameChefManager;

class ChefTap : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

class FoodMenuTap : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

// On the chef row's "BlackBG": deselects the current chef and puts the backdrop away.
class BlackBGTap : public engine::Component, public engine::IPointerClickHandler {
public:
    // The row it belongs to; the GameChefManager above it when not set.
    engine::Ref<GameChefManager> gameChefManager;
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace bistro
