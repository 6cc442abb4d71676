#include "levelplay/events/event_sleep_manager.h"

namespace bistro {

void EventSleepManager::Click() {
    if (!isSleeping) return;
    ++clickCount;
    const auto* data = dynamic_cast<const SleepEventData*>(eventData.get());
    if (!data || clickCount >= data->num) {
        isSleeping = false;
        clickCount = 0;
    }
}

}  // namespace bistro
