// The orthographic camera that maps world units to screen pixels.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 9.6f;  // half the visible height in world units
    Color backgroundColor{0.12f, 0.10f, 0.09f, 1};
    int depth = 0;

    // The camera that draws the world: the enabled one tagged "MainCamera", else the first enabled one.
    static Camera* main();

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // The visible world rectangle.
    Rect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
