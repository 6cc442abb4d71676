/*
 * Looks up the FaceDirection component of a scene object, so that callers need to hold only the
 * object.
 */
#include "level/role/face_direction.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace bistro {

int FaceDirection::GetFaceDirection(const engine::SceneObject* obj) {
    if (!obj) {
        // Both failure paths answer 0, which is neither left (1) nor right (-1), so it cannot pass
        // for a valid facing.
        engine::Log::Error("GetFaceDirection: no object");
        return 0;
    }
    const auto* face = obj->GetComponent<FaceDirection>();
    if (!face) {
        engine::Log::Error("GetFaceDirection: \"{}\" has no FaceDirection", obj->name());
        return 0;
    }
    const int value = face->faceDirection;
    if (value != CommonConstant::Direction_Left && value != CommonConstant::Direction_Right)
        engine::Log::Error("物体朝向设置错误，错误的 gameObject = {}, faceDirection = {}", obj->name(), value);
    return value;
}

}  // namespace bistro
