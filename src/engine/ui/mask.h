// Clips the drawing and the pointer hits of its children to its rectangle. Needs a graphic on the
// same object (whose own drawing can be hidden); RectMask2D clips without one.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Graphic;

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    Graphic* graphic() const;
    // Enabled and with an enabled graphic to mask by.
    bool MaskEnabled() const;
};

}  // namespace engine
