// The payload of the SDK library's own event bus: one answer of the backend, as a JSON object.
#pragma once

#include "engine/bus/event_bus.h"
#include "framework/utils/json.h"

namespace bistro::Corvanel {

struct SDKApiMessage : engine::BusMessage {
    explicit SDKApiMessage(Json answer) : json(std::move(answer)) {}
    Json json;
};

}  // namespace bistro::Corvanel
