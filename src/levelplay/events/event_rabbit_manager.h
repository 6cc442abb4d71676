// The rabbit event's manager: the rabbit that runs over the floor while it is out.
#pragma once

#include "engine/core/object.h"
#include "levelplay/events/small_event_manager_base.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class EventRabbitManager : public SmallEventManagerBase {
public:
    engine::Ref<engine::SceneObject> rabbitObj;  // empty while no rabbit is out
};

}  // namespace bistro
