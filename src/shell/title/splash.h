// Marks the title screen's splash (the logos shown before the welcome view); it has no behaviour.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class Splash : public engine::Component {};

}  // namespace bistro
