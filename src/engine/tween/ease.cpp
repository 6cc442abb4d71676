/*
 * Computes easing curves and gives their names. EaseValue settles the ends of the range first and
 * then picks a formula, so the helpers above it work with t strictly between 0 and 1. Many curves
 * come from one base shape: the Out form is the In form turned around, and the InOut form joins
 * two half-size copies at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;           // the usual ~10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;
// The elastic curves multiply this by 10 * t, so one full swing takes 0.3 of the tween.
constexpr float kElasticPeriod = 2 * kPi / 3;

// Four pieces of the same parabola, each shifted to its own low point, whose height is the
// constant added. The first reaches 1 at t = 1 / 2.75, and the later ones dip to 0.75, 0.9375 and
// 0.984375. At t = 0.5 the second applies: t becomes about -0.0455, giving 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float In(float t, int n) { return Pow(t, n); }
// With n = 2 and t = 0.25 this gives 1 - 0.5625 = 0.4375.
float Out(float t, int n) { return 1 - Pow(1 - t, n); }
// Both halves give 0.5 in the middle. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float t, int n) {
    if (t < 0.5f) return Pow(2 * t, n) / 2;
    return 1 - Pow(-2 * t + 2, n) / 2;
}
}  // namespace

// The first test is written as a negation so that NaN also yields 0.
float EaseValue(Ease ease, float t) {
    // Exact ends for every curve, so a finished tween lands on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        // The clamp above keeps t * t below 1, so the root never gets a negative argument.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            return (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The squared term wins early on, so progress first drops below 0: about -0.088 at t =
        // 0.5.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            // Each half rescales t so that u covers one unit, from 0 to 1 and then from -1 to 0;
            // the larger constant makes up for halving the result.
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            } else {
                float u = 2 * t - 2;
                return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
            }
        // The bounce played backwards and upside down, so the small bounces come first.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) / 2;
            return (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic:
            // Close to t = 1 the power nears 1 and the sine nears -1, so the result nears 1. Close
            // to 0 about a thousandth of the swing is left, which the exact end hides.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            // Passes the target early: at t = 0.15 the sine is 1 and the value about 1.35, then
            // the swings die away.
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    }
    // Reached only by a value that is no named curve, which then moves linearly.
    return t;
}

// Returns string literals, so the pointer stays valid and must not be freed; "?" stands for a
// value outside the enum.
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "linear";
        case Ease::InSine: return "inSine";
        case Ease::OutSine: return "outSine";
        case Ease::InOutSine: return "inOutSine";
        case Ease::InQuad: return "inQuad";
        case Ease::OutQuad: return "outQuad";
        case Ease::InOutQuad: return "inOutQuad";
        case Ease::InCubic: return "inCubic";
        case Ease::OutCubic: return "outCubic";
        case Ease::InOutCubic: return "inOutCubic";
        case Ease::InQuart: return "inQuart";
        case Ease::OutQuart: return "outQuart";
        case Ease::InOutQuart: return "inOutQuart";
        case Ease::InCirc: return "inCirc";
        case Ease::OutCirc: return "outCirc";
        case Ease::InOutCirc: return "inOutCirc";
        case Ease::InBack: return "inBack";
        case Ease::OutBack: return "outBack";
        case Ease::InOutBack: return "inOutBack";
        case Ease::InBounce: return "inBounce";
        case Ease::OutBounce: return "outBounce";
        case Ease::InOutBounce: return "inOutBounce";
        case Ease::InElastic: return "inElastic";
        case Ease::OutElastic: return "outElastic";
    }
    return "?";
}

}  // namespace engine
