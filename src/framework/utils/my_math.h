// Bezier points, Penner's easing curves and the control point of a curved flight (the flying
// energy icon), in single precision except the curves, which are computed in double.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace bistro {

enum class EaseType : int32_t {
    None = 0,
    Back = 1,
    Bounce = 2,
    Circle = 3,
    Quadratic = 4,
    Cubic = 5,
    Quartic = 6,
    Quintic = 7,
    Elastic = 8,
    Exponential = 9,
    Sine = 10,
};

enum class EaseMode : int32_t { EaseIn = 0, EaseOut = 1, EaseInOut = 2 };

class MyMath {
public:
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;

    static engine::Vec2 OneBezier(float t, engine::Vec2 p1, engine::Vec2 p2);
    static engine::Vec2 TwoBezier(float t, engine::Vec2 p1, engine::Vec2 cp, engine::Vec2 p2);
    static engine::Vec2 ThreeBezier(float t, engine::Vec2 p1, engine::Vec2 cp1, engine::Vec2 cp2, engine::Vec2 p2);
    static float Onebsr(float t, float p1, float p2);
    static float Twobsr(float t, float p1, float cp, float p2);
    static float Threebsr(float t, float p1, float cp1, float cp2, float p2);

    // pointNum + 1 points of the curve at t = i / pointNum, from the start to the end point.
    static std::vector<engine::Vec2> GetBezierPoints(int pointNum, engine::Vec2 p1, engine::Vec2 p2);
    static std::vector<engine::Vec2> GetBezierPoints(int pointNum, engine::Vec2 p1, engine::Vec2 cp, engine::Vec2 p2);
    static std::vector<engine::Vec2> GetBezierPoints(int pointNum, engine::Vec2 p1, engine::Vec2 cp1, engine::Vec2 cp2,
                                                     engine::Vec2 p2);

    // The curve at percent clamped to [0, 1]; None (and unknown types) give the clamped percent.
    static float GetEasingTime(EaseType easeType, EaseMode easeMode, float percent);

    // The curves on x in [0, 1]; an unknown mode gives 0.
    static double Back(double x, EaseMode mode);
    static double Bounce(double x, EaseMode mode);
    static double Circle(double x, EaseMode mode);
    static double Quadratic(double x, EaseMode mode) { return Power(x, mode, 2); }
    static double Cubic(double x, EaseMode mode) { return Power(x, mode, 3); }
    static double Quartic(double x, EaseMode mode) { return Power(x, mode, 4); }
    static double Quintic(double x, EaseMode mode) { return Power(x, mode, 5); }
    static double Elastic(double x, EaseMode mode);
    static double Exponential(double x, EaseMode mode);
    static double Sine(double x, EaseMode mode);
    static double Power(double x, EaseMode mode, int power);
    static double BounceOut(double x);

    // The control point of a flight from start to end bent by angle degrees, percent of the way
    // along: percent 0.5 and angle 0 give the middle of the segment.
    static engine::Vec2 GetControlPosition(engine::Vec2 startPoint, engine::Vec2 endPoint, float angle, float percent);
    static float GetDistance(engine::Vec2 p1, engine::Vec2 p2);
};

}  // namespace bistro
