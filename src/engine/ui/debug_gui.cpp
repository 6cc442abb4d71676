/*
 * Forwards each button call to the current application's event system, which holds the taps.
 */
#include "engine/ui/debug_gui.h"

#include "engine/core/application.h"
#include "engine/ui/event_system.h"

namespace engine {

bool DebugGui::Button(const Rect& rect, const std::string& label) {
    return Application::Current().events().DebugButton(rect, label);
}

}  // namespace engine
