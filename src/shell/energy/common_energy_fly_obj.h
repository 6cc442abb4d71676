// A heart flying from where energy is spent or gained to the energy bar: a quadratic curve bent
// by a random angle, 0.5 s of game time with a quadratic ease-out, then a swell to 1.2 over 0.1 s,
// the arrival callback once, and the icon's object is destroyed.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class CommonEnergyFlyObj : public engine::Component {
public:
    static constexpr float duration = 0.5f;
    static constexpr float endScale = 1.2f;
    static constexpr float End_Scale_Seconds = 0.1f;

    engine::Vec2 startPos;
    engine::Vec2 endPos;
    engine::Vec2 midPoint;  // the curve's control point
    std::function<void()> call;
    float time = 0;
    bool doani = false;

    // Starts a flight from start to end (world points); callback runs once on arrival.
    void InitData(engine::Vec2 start, engine::Vec2 end, std::function<void()> callback);

protected:
    void Update() override;

private:
    bool arrived_ = false;
};

}  // namespace bistro
