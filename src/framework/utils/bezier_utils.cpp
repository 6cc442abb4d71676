/*
 * Samples curves into new point lists at even fractions k / n, starting at k = 1; no state is
 * kept.
 */
#include "framework/utils/bezier_utils.h"

#include <cmath>

namespace bistro {

using engine::Vec3;

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // The three weights add up to 1: t = 0.5 gives 0.25, 0.5 and 0.25.
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
    std::vector<Vec3> out;
    for (int k = 1; k <= segmentNum; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(segmentNum);
        out.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return out;
}

std::vector<Vec3> BezierUtils::GetHorizontalList(Vec3 startPoint, Vec3 endPoint, float v, float g) {
    std::vector<Vec3> out;
    float flight = std::sqrt(2 * (startPoint.y - endPoint.y) / g);
    // With g of 0, or an end above the start under positive g, the value is infinite or NaN, and
    // converting that to int would be undefined.
    if (!std::isfinite(flight)) return out;
    int n = static_cast<int>(flight / 0.2f);
    float s = startPoint.x >= endPoint.x ? v : -v;
    Vec3 p(startPoint.x, startPoint.y, 0);
    for (int i = 1; i <= n; ++i) {
        float r = static_cast<float>(i) / static_cast<float>(n);
        p = p + Vec3(s * r, -(g / 2) * r * r, 0);
        out.push_back(p);
    }
    return out;
}

}  // namespace bistro
