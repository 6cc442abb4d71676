// Small builders for UI tests: a main camera (100 screen pixels per world unit, world origin at the
// screen centre), canvases and rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_fixture.h"

namespace ui_test {

inline engine::Camera* MakeCamera() {
    auto* o = engine::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetLocalPosition({0, 0, -10});
    auto* cam = o->AddComponent<engine::Camera>();
    // Half the view's height in world units: 19.2 units over a screen 1920 pixels high give the
    // 100 pixels per unit.
    cam->orthographicSize = 9.6f;
    return cam;
}

// Without a parent the canvas is a root object; pass one to nest it.
inline engine::Canvas* MakeCanvas(const std::string& name, engine::RenderMode mode, int order = 0,
                                  engine::SceneObject* parent = nullptr) {
    auto* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->renderMode = mode;
    c->sortingOrder = order;
    return c;
}

// The position is the local one of the rectangle's pivot, not an anchored position. A test that
// changes the pivot afterwards therefore shifts the rectangle around that point.
inline engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                                       engine::Vec2 pos = {}) {
    auto* o = engine::SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    o->transform().SetLocalPosition({pos.x, pos.y, 0});
    return rt;
}

// The image gets no sprite here; a test that needs one assigns it, for example from MakeSprite.
inline engine::Image* MakeImage(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                                engine::Vec2 pos = {}) {
    auto* rt = MakeRect(name, parent, size, pos);
    return rt->sceneObject()->AddComponent<engine::Image>();
}

// One border value serves all four sides: a 30 x 30 sprite with border 10 keeps a 10 x 10 middle.
inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, engine::Vec2 size, float border = 0) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->size = size;
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    return s;
}

// Sum of the triangle areas of a draw command, in screen pixels.
inline float Area(const engine::DrawCommand& cmd) {
    float a = 0;
    // Written as i + 2 < size because size - 2 would wrap round for an empty list. One or two
    // vertices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3) {
        engine::Vec2 p = cmd.vertices[i].position, q = cmd.vertices[i + 1].position, r = cmd.vertices[i + 2].position;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // For (0, 0), (10, 0), (0, 10) it is |10 * 10 - 0 * 0| / 2 = 50. Overlapping triangles are
        // each counted in full.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// The screen box around vertices [first, first + count) of a command (all by default).
inline engine::Rect Box(const engine::DrawCommand& cmd, std::size_t first = 0, std::size_t count = 0) {
    // Returns a zero rectangle before vertices[first] is read, which covers an empty command too.
    if (cmd.vertices.size() <= first) return {};
    // A count of 0 means up to the last vertex, and a count that is too large is cut to what
    // exists.
    std::size_t end = count ? std::min(cmd.vertices.size(), first + count) : cmd.vertices.size();
    engine::Vec2 lo = cmd.vertices[first].position, hi = lo;
    for (std::size_t i = first; i < end; ++i) {
        const auto& v = cmd.vertices[i];
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The tolerance holds for each field on its own and includes its bound. A NaN fails, since its
// comparison is false. On failure both rectangles are printed.
inline ::testing::AssertionResult RectNear(const engine::Rect& a, const engine::Rect& b, float eps = 0.01f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.width - b.width) <= eps &&
        std::fabs(a.height - b.height) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.width << ", " << a.height
                                         << ") is not (" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ")";
}

// Compared per axis, not by distance: two points 0.009 apart on both axes pass, though they are
// about 0.013 apart.
inline ::testing::AssertionResult VecNear(engine::Vec2 a, engine::Vec2 b, float eps = 0.01f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

}  // namespace ui_test
