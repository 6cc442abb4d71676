// Which decorations a level's scene picture shows: each decoration names the lowest decoration
// level it needs; the picture's root holds the loose decorations and the door.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class SceneObjectShow : public engine::Component {
public:
    int adornmentType = 0;
};

class SceneObjectShowManager : public engine::Component {
public:
    static constexpr const char* Above_Name = "Above";
    static constexpr const char* Door_Animation = "Open";

    std::vector<engine::Ref<SceneObjectShow>> otherSceneObj;
    engine::Ref<engine::SceneObject> doorObj;

    // Destroys every decoration above that level: under "Above" at any depth, then the loose ones.
    void InitData(int adornmentType);
    void CheckShowSceneObject(engine::SceneObject* root, int adornmentType);
    void CheckShowOtherSceneObject(int adornmentType);
    // Plays the door's "Open" once.
    void OpenDoorAnimation();
};

}  // namespace bistro
