// Calls listeners for pointer events on its object, per kind of event (a button that reacts to
// down, exit and up separately). Like any drag handler it takes drags of its object.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Kinds are matched by equality in Fire; several listeners may share one kind, and an event
// reaches those registered for its own kind.
enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Drop };

// EventSystem finds handlers by casting components to an interface, so inheriting all nine makes
// this object a handler for each kind, even one with no listener. A trigger with just a
// PointerDown listener still stops the search for a click handler here, and its parents don't get
// the click.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    using Listener = std::function<void(PointerEventData&)>;
    // Listeners of one kind run in the order they were added; adding the same one twice calls it
    // twice.
    void Add(EventTriggerType type, Listener fn);
    // Drops the listeners of every kind. Called from inside a listener, it doesn't stop the event
    // being delivered, because Fire calls copies.
    void Clear() { entries_.clear(); }

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    struct Entry {
        EventTriggerType type;
        Listener fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
