#include "engine/ui/mask.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

}  // namespace engine
