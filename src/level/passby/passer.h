// A street figure that walks through a list of x positions with tweens on game time, turning round at
// each, with a random leg duration and look. A scene that uses it calls ResetState and then StartMove.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class Passer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> animator;  // the child "Animator"
    std::vector<float> posArray;                // set by the scene
    float speed = 0;                            // seconds of one leg
    int crtPosIndex = 0;
    bool isInitFaceRight = false;               // set by the scene
    bool walkFace = false;                      // true: facing right
    bool firstRight = false;

    void ResetState();
    void StartMove();
    float GetMovePos() const;
    void Move();
    void OnMoveDestination();
    void ToNextPos();
    // A leg of 7.0 to 12.9 s.
    void RandomSpeed();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Face(bool right);
};

}  // namespace bistro
