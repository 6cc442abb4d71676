// Sorts the scenery of the floor once, on its first frame; candles are lifted over what stands just
// below them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class ObjectLayerManager : public engine::Component {
public:
    static constexpr const char* Candle_Name = "Candle";
    static constexpr int Candle_Lift = 200;

    std::vector<engine::Ref<engine::SceneObject>> objArray;

protected:
    void Start() override;
};

}  // namespace bistro
