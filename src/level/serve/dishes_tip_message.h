// The dish-selection hint sent on the game's event bus under key 10001: {"showMessage": bool} when
// a serving item is selected or the selection is cleared, {"failObj": id} when a tapped target
// cannot take the selected item.
#pragma once

#include "engine/bus/event_bus.h"
#include "framework/utils/json.h"

namespace bistro {

struct DishesTipMessage : engine::BusMessage {
    static constexpr int Key = 10001;
    Json data;
    explicit DishesTipMessage(Json d) : data(std::move(d)) {}
};

}  // namespace bistro
