// Point lists along curves in 3D: the flight of ingredient pieces, and a falling arc.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bistro {

class BezierUtils {
public:
    // The quadratic curve (1-t)²·p0 + 2t(1-t)·p1 + t²·p2.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
    // segmentNum points at t = k / segmentNum for k = 1 ... segmentNum: the end point is the last,
    // the start point is not in the list; empty below 1.
    static std::vector<engine::Vec3> GetBeizerList(engine::Vec3 startPoint, engine::Vec3 controlPoint,
                                                   engine::Vec3 endPoint, int segmentNum);
    // A throw from start falling by g towards end's height at horizontal speed v, in steps of
    // 0.2 s of flight; z is 0.
    static std::vector<engine::Vec3> GetHorizontalList(engine::Vec3 startPoint, engine::Vec3 endPoint, float v, float g);
};

}  // namespace bistro
