/*
 * Sets the mark before invoking, so a handler's nested Execute returns.
 */
#include "framework/base/tick_event.h"

namespace bistro {

void TickEvent::Execute() {
    if (isTrigger) return;
    isTrigger = true;
    tick.Invoke();
}

}  // namespace bistro
