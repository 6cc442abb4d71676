// Stepping a walking object's 2D body towards a point by a distance per call, and testing arrival
// (within 0.001 on an axis).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class SceneMoveUtils {
public:
    static constexpr float kArrivalTolerance = 0.001f;

    // Moves the object's body speed units from `fromPosition` towards `toPositon`, landing exactly
    // on it when it is that close; the move is applied on the next physics step.
    static void Move(engine::Component* obj, engine::Vec2 fromPosition, engine::Vec2 toPositon, float speed);
    // The same from the object's local position.
    static void Move(engine::Component* obj, engine::Vec2 toPositon, float speed);
    static bool IsArrivedPosiontOfX(const engine::Component* obj, engine::Vec2 toPositon);
    static bool IsArrivedPosiontOfY(const engine::Component* obj, engine::Vec2 toPositon);
    static bool IsArrived(const engine::Component* obj, engine::Vec2 toPositon);

    // The next point of such a step.
    static engine::Vec2 NextPosition(engine::Vec2 fromPosition, engine::Vec2 toPositon, float speed);
};

}  // namespace bistro
