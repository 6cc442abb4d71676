// Keeps a walking role drawn in its place: every fifth frame the role's picture takes the order of
// its height, and the objects attached to it (shadow, bubbles, effects) follow at their template
// offsets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class RoleLayerManager : public engine::Component {
public:
    static constexpr const char* Special_Effect_Name = "SpecialEffect";

    engine::Ref<engine::SceneObject> animatorObj;
    // Objects that follow the picture's order; their names must differ.
    std::vector<engine::Ref<engine::SceneObject>> needChangObjArray;
    // Name to the object's order in the template: its offset from the picture's order.
    std::map<std::string, int> name2OrderDict;
    int animatorCrtOrder = 0;

    void CheckOrderInLayer();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace bistro
