#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::Add(EventTriggerType type, Listener fn) { entries_.push_back({type, std::move(fn)}); }

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // A listener may add entries; those wait for the next event.
    std::vector<Listener> due;
    for (const auto& en : entries_)
        if (en.type == type) due.push_back(en.fn);
    for (auto& fn : due) fn(e);
}

}  // namespace engine
