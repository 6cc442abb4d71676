// Tween shortcuts on a transform. Each targets and is linked to the transform's object, so it
// dies with the object and KillTweensOf(object) (or KillTweensOf(transform)) finds it.
// Single-axis tweens write only their axis, reading the other axes afresh each frame, so two
// tweens of different axes (even one local and one world) can run on one object together.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Transform;
class Tween;

// World position.
Tween MoveTo(Transform& t, Vec3 end, float duration);
Tween MoveXTo(Transform& t, float x, float duration);
Tween MoveYTo(Transform& t, float y, float duration);
// Local position.
Tween LocalMoveTo(Transform& t, Vec3 end, float duration);
Tween LocalMoveXTo(Transform& t, float x, float duration);
Tween LocalMoveYTo(Transform& t, float y, float duration);
// Local scale: whole vector, all three axes to one value, one axis.
Tween ScaleTo(Transform& t, Vec3 end, float duration);
Tween ScaleTo(Transform& t, float uniform, float duration);
Tween ScaleXTo(Transform& t, float x, float duration);
Tween ScaleYTo(Transform& t, float y, float duration);
// Rotation in degrees about z, straight to the end value: 0 to -360 turns once round.
Tween RotateTo(Transform& t, float worldDegrees, float duration);
Tween LocalRotateTo(Transform& t, float degrees, float duration);

// Shakes and punches of the local position, scale and rotation (see Shake and Punch).
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
