/*
 * Computes points on Bezier curves, easing values and the control point of a bent flight, all as
 * pure functions of their arguments. The point lists sample a curve at even steps of t through one
 * shared helper. Easing requests are clamped first and then sent to the curve of the chosen type,
 * which works in double and is narrowed to float at the end.
 */
#include "framework/utils/my_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bistro {

using engine::Vec2;

namespace {
constexpr double kPi = std::numbers::pi;
}

Vec2 MyMath::OneBezier(float t, Vec2 p1, Vec2 p2) { return p1 + (p2 - p1) * t; }

Vec2 MyMath::TwoBezier(float t, Vec2 p1, Vec2 cp, Vec2 p2) {
    float u = 1 - t;
    return p1 * (u * u) + cp * (2 * t * u) + p2 * (t * t);
}

// At t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125.
Vec2 MyMath::ThreeBezier(float t, Vec2 p1, Vec2 cp1, Vec2 cp2, Vec2 p2) {
    float u = 1 - t;
    return p1 * (u * u * u) + cp1 * (3 * t * u * u) + cp2 * (3 * t * t * u) + p2 * (t * t * t);
}

float MyMath::Onebsr(float t, float p1, float p2) { return p1 + (p2 - p1) * t; }

float MyMath::Twobsr(float t, float p1, float cp, float p2) {
    float u = 1 - t;
    return u * u * p1 + 2 * t * u * cp + t * t * p2;
}

float MyMath::Threebsr(float t, float p1, float cp1, float cp2, float p2) {
    float u = 1 - t;
    return u * u * u * p1 + 3 * t * u * u * cp1 + 3 * t * t * u * cp2 + t * t * t * p2;
}

namespace {
// With pointNum 4 the inclusive loop yields five points, at t = 0, 0.25, 0.5, 0.75 and 1. Zero or
// less returns just the start point, which also keeps the division from having a zero divisor.
template <class Curve>
std::vector<Vec2> Sample(int pointNum, Curve curve) {
    std::vector<Vec2> out;
    if (pointNum <= 0) {
        out.push_back(curve(0.0f));
        return out;
    }
    for (int i = 0; i <= pointNum; ++i) out.push_back(curve(static_cast<float>(i) / static_cast<float>(pointNum)));
    return out;
}
}  // namespace

std::vector<Vec2> MyMath::GetBezierPoints(int pointNum, Vec2 p1, Vec2 p2) {
    return Sample(pointNum, [&](float t) { return OneBezier(t, p1, p2); });
}

std::vector<Vec2> MyMath::GetBezierPoints(int pointNum, Vec2 p1, Vec2 cp, Vec2 p2) {
    return Sample(pointNum, [&](float t) { return TwoBezier(t, p1, cp, p2); });
}

std::vector<Vec2> MyMath::GetBezierPoints(int pointNum, Vec2 p1, Vec2 cp1, Vec2 cp2, Vec2 p2) {
    return Sample(pointNum, [&](float t) { return ThreeBezier(t, p1, cp1, cp2, p2); });
}

float MyMath::GetEasingTime(EaseType easeType, EaseMode easeMode, float percent) {
    // Clamping keeps the square roots in Circle from getting negative arguments. It bounds the
    // input only: Back and Elastic can still return values outside 0 to 1.
    double x = std::clamp(percent, 0.0f, 1.0f);
    switch (easeType) {
        case EaseType::Back: return static_cast<float>(Back(x, easeMode));
        case EaseType::Bounce: return static_cast<float>(Bounce(x, easeMode));
        case EaseType::Circle: return static_cast<float>(Circle(x, easeMode));
        case EaseType::Quadratic: return static_cast<float>(Quadratic(x, easeMode));
        case EaseType::Cubic: return static_cast<float>(Cubic(x, easeMode));
        case EaseType::Quartic: return static_cast<float>(Quartic(x, easeMode));
        case EaseType::Quintic: return static_cast<float>(Quintic(x, easeMode));
        case EaseType::Elastic: return static_cast<float>(Elastic(x, easeMode));
        case EaseType::Exponential: return static_cast<float>(Exponential(x, easeMode));
        case EaseType::Sine: return static_cast<float>(Sine(x, easeMode));
        default: return static_cast<float>(x);
    }
}

// EaseInOut joins two halves that meet at 0.5: for power 3, x = 0.5 gives 4 * 0.125 = 0.5 from the
// first formula and 1 - 1 / 2 = 0.5 from the second.
double MyMath::Power(double x, EaseMode mode, int power) {
    switch (mode) {
        case EaseMode::EaseIn: return std::pow(x, power);
        case EaseMode::EaseOut: return 1 - std::pow(1 - x, power);
        case EaseMode::EaseInOut:
            return x < 0.5 ? std::pow(2.0, power - 1) * std::pow(x, power) : 1 - std::pow(2 - 2 * x, power) / 2;
    }
    return 0;
}

double MyMath::Sine(double x, EaseMode mode) {
    switch (mode) {
        case EaseMode::EaseIn: return 1 - std::cos(kPi * x / 2);
        case EaseMode::EaseOut: return std::sin(kPi * x / 2);
        case EaseMode::EaseInOut: return -(std::cos(kPi * x) - 1) / 2;
    }
    return 0;
}

// The ends are returned exactly because the powers do not reach them: at x = 0 the EaseIn formula
// would give 2^-10, about 0.001, and the motion would start with a small jump.
double MyMath::Exponential(double x, EaseMode mode) {
    switch (mode) {
        case EaseMode::EaseIn: return x == 0 ? 0 : std::pow(2.0, 10 * x - 10);
        case EaseMode::EaseOut: return x == 1 ? 1 : 1 - std::pow(2.0, -10 * x);
        case EaseMode::EaseInOut:
            if (x == 0) return 0;
            if (x == 1) return 1;
            return x < 0.5 ? std::pow(2.0, 20 * x - 10) / 2 : (2 - std::pow(2.0, 10 - 20 * x)) / 2;
    }
    return 0;
}

double MyMath::Circle(double x, EaseMode mode) {
    switch (mode) {
        case EaseMode::EaseIn: return 1 - std::sqrt(1 - x * x);
        case EaseMode::EaseOut: return std::sqrt(1 - (x - 1) * (x - 1));
        case EaseMode::EaseInOut:
            return x < 0.5 ? (1 - std::sqrt(1 - (2 * x) * (2 * x))) / 2
                           : (std::sqrt(1 - (2 - 2 * x) * (2 - 2 * x)) + 1) / 2;
    }
    return 0;
}

// c3 is c1 + 1, so EaseIn ends at c3 - c1 = 1. The subtracted term makes it dip below 0 first: x =
// 0.5 gives about -0.088. In EaseInOut 7.189819 is 2 * (2.5949095 + 1), which makes both halves
// meet at 0.5; change these constants together.
double MyMath::Back(double x, EaseMode mode) {
    constexpr double c1 = 1.70158;
    constexpr double c3 = 2.70158;
    switch (mode) {
        case EaseMode::EaseIn: return c3 * x * x * x - c1 * x * x;
        case EaseMode::EaseOut: return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
        case EaseMode::EaseInOut:
            return x < 0.5 ? (2 * x) * (2 * x) * (7.189819 * x - 2.5949095) / 2
                           : ((2 * x - 2) * (2 * x - 2) * (7.189819 * x - 4.5949095) + 2) / 2;
    }
    return 0;
}

double MyMath::Elastic(double x, EaseMode mode) {
    // Checked before the end points, or an unknown mode would return 1 at x = 1 instead of 0.
    if (mode != EaseMode::EaseIn && mode != EaseMode::EaseOut && mode != EaseMode::EaseInOut) return 0;
    if (x == 0) return 0;
    if (x == 1) return 1;
    switch (mode) {
        case EaseMode::EaseIn: return -std::pow(2.0, 10 * x - 10) * std::sin((10 * x - 10.75) * 2 * kPi / 3);
        case EaseMode::EaseOut: return std::pow(2.0, -10 * x) * std::sin((10 * x - 0.75) * 2 * kPi / 3) + 1;
        case EaseMode::EaseInOut: {
            double a = (20 * x - 11.125) * 2 * kPi / 4.5;
            return x < 0.5 ? -std::pow(2.0, 20 * x - 10) * std::sin(a) / 2 : std::pow(2.0, 10 - 20 * x) * std::sin(a) / 2 + 1;
        }
    }
    return 0;
}

// Four parabolas, each shifted to its own lowest point. They meet at height 1 because n equals d
// squared: at x = 1 / d the first gives 1, and the second gives 0.25 + 0.75 = 1. The later low
// points, 0.75, 0.9375 and 0.984375, make each bounce smaller.
double MyMath::BounceOut(double x) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) {
        x -= 1.5 / d;
        return n * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return n * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

// EaseIn is BounceOut mirrored in both time and value; EaseInOut squeezes the mirrored curve into
// the first half and the plain one into the second.
double MyMath::Bounce(double x, EaseMode mode) {
    switch (mode) {
        case EaseMode::EaseIn: return 1 - BounceOut(1 - x);
        case EaseMode::EaseOut: return BounceOut(x);
        case EaseMode::EaseInOut: return x < 0.5 ? (1 - BounceOut(1 - 2 * x)) / 2 : (1 + BounceOut(2 * x - 1)) / 2;
    }
    return 0;
}

Vec2 MyMath::GetControlPosition(Vec2 startPoint, Vec2 endPoint, float angle, float percent) {
    Vec2 delta = endPoint - startPoint;
    // Dividing by the cosine keeps the point's projection on the segment at percent of its length.
    // From (0, 0) to (10, 0) with angle 60 and percent 0.5, d is 10 and the result is about (5,
    // 8.66).
    float d = delta.Length() * percent / std::cos(angle * Deg2Rad);
    float base = std::atan(delta.y / delta.x) * Rad2Deg;
    float direction = base + angle;
    // atan only gives -90 to 90 degrees, so a flight towards smaller x needs a half turn to point
    // at its end.
    if (startPoint.x > endPoint.x) direction += 180;
    float rad = direction * Deg2Rad;
    return startPoint + Vec2(std::cos(rad), std::sin(rad)) * d;
}

float MyMath::GetDistance(Vec2 p1, Vec2 p2) { return Vec2::Distance(p1, p2); }

}  // namespace bistro
