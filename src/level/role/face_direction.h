// Which way a role faces when it stands at this object (a seat, a service point): 1 left, -1 right.
#pragma once

#include "engine/core/component.h"
#include "framework/base/common_constant.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class FaceDirection : public engine::Component {
public:
    int faceDirection = CommonConstant::Direction_Left;

    int GetFaceDirection() const { return faceDirection; }

    // The facing of the object's FaceDirection. A value other than 1 or -1 goes to the error log
    // with the object's name and is answered all the same; an object without one answers 0.
    static int GetFaceDirection(const engine::SceneObject* obj);
};

}  // namespace bistro
