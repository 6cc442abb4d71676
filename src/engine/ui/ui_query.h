// Screen-point questions about UI rectangles and scene objects, for controls and for tests that
// tap objects where they show.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;
class SceneObject;

namespace ui {

// A screen point on the plane of rt, in rt's local space; cam null: world units are screen pixels.
Vec2 ScreenToLocalPoint(const RectTransform& rt, Vec2 screen, const Camera* cam);
bool RectContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam);
// The same, seen through the canvas that draws rt (its camera, or none for an overlay).
Vec2 ScreenToLocalPoint(const RectTransform& rt, Vec2 screen);
bool RectContainsScreenPoint(const RectTransform& rt, Vec2 screen);

// Where an object shows on the screen: the centre of its UI rectangle (through its canvas), else
// of its 2D collider, else its position, through the main camera. Runs pending layout first.
std::optional<Vec2> ScreenPositionOf(const SceneObject* obj);
// The top object a tap at this screen point would hit (UI first, then colliders), or null.
SceneObject* ObjectAt(Vec2 screen);

}  // namespace ui
}  // namespace engine
