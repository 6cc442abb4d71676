/*
 * Works out the next point of a straight walk and hands it to the object's 2D body, while the
 * arrival tests read the object's local position. Move makes a single step, so a walk is Move
 * repeated until IsArrived holds.
 */
#include "framework/utils/scene_move_utils.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body_2d.h"

namespace bistro {

using engine::Vec2;

// From (0, 0) to (3, 4) the distance is 5, so speed 1 gives (0.6, 0.8) and speed 6 gives the
// target itself.
Vec2 SceneMoveUtils::NextPosition(Vec2 fromPosition, Vec2 toPositon, float speed) {
    float distance = Vec2::Distance(fromPosition, toPositon);
    // The zero test stands apart because a negative speed skips the second test, and the line
    // below would then divide by zero.
    if (distance == 0 || (speed >= 0 && distance <= speed)) return toPositon;
    return fromPosition + (toPositon - fromPosition) / distance * speed;
}

void SceneMoveUtils::Move(engine::Component* obj, Vec2 fromPosition, Vec2 toPositon, float speed) {
    if (!obj) return;
    auto* body = obj->GetComponent<engine::Body2D>();
    if (!body) {
        engine::Log::Error("SceneMoveUtils::Move: {} has no 2D body", obj->sceneObject()->name());
        return;
    }
    body->MovePosition(NextPosition(fromPosition, toPositon, speed));
}

void SceneMoveUtils::Move(engine::Component* obj, Vec2 toPositon, float speed) {
    if (!obj) return;
    Move(obj, obj->transform().localPosition().xy(), toPositon, speed);
}

bool SceneMoveUtils::IsArrivedPosiontOfX(const engine::Component* obj, Vec2 toPositon) {
    return std::fabs(obj->transform().localPosition().x - toPositon.x) < kArrivalTolerance;
}

bool SceneMoveUtils::IsArrivedPosiontOfY(const engine::Component* obj, Vec2 toPositon) {
    return std::fabs(obj->transform().localPosition().y - toPositon.y) < kArrivalTolerance;
}

bool SceneMoveUtils::IsArrived(const engine::Component* obj, Vec2 toPositon) {
    return IsArrivedPosiontOfX(obj, toPositon) && IsArrivedPosiontOfY(obj, toPositon);
}

}  // namespace bistro
