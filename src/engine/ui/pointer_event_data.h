// What the event system tells pointer handlers: where the pointer is, what it hit and what it pressed.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;

// One thing under the pointer: a UI graphic or a 2D collider.
struct RaycastResult {
    Ref<SceneObject> object;
    bool isUI = false;
    Vec2 screenPosition{};
    Vec3 worldPosition{};  // the pointer on the hit thing's plane (the world point the pointer names)
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;

    SceneObject* gameObject() const { return object.get(); }
    bool valid() const { return static_cast<bool>(object); }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vec2 position{};       // screen pixels
    Vec2 delta{};          // since the previous pointer event
    Vec2 pressPosition{};  // where the press began
    double clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;    // presses in quick succession on the same object
    bool eligibleForClick = false;
    bool dragging = false;  // a drag began (the pointer moved past the threshold while pressed)
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over
    Ref<SceneObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<SceneObject> rawPointerPress;  // the object that was hit at the press
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    std::vector<Ref<SceneObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The pointer's world point on the current hit's plane, else through the main camera.
    Vec3 worldPosition() const;
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
