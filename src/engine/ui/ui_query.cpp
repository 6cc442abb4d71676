/*
 * Converts between screen points and objects in both directions. Going in, a screen point becomes
 * a world point through a camera, then a local point that can be compared with a rectangle; the
 * overloads without a camera pick one from the canvas first. Going out, ScreenPositionOf and
 * ObjectAt bring the canvases up to date before they measure or cast, so they need a current
 * Application.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

Vec3 ToWorld(Vec2 screen, const Camera* cam) {
    if (cam) return cam->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

}  // namespace

Vec2 ScreenToLocalPoint(const RectTransform& rt, Vec2 screen, const Camera* cam) {
    Vec3 local = rt.transform().InverseTransformPoint(ToWorld(screen, cam));
    return {local.x, local.y};
}

bool RectContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam) {
    // The point is carried into the rectangle's own space, so rotation and scale are already
    // undone and a plain axis-aligned test is enough.
    return rt.rect().Contains(ScreenToLocalPoint(rt, screen, cam));
}

Vec2 ScreenToLocalPoint(const RectTransform& rt, Vec2 screen) {
    Canvas* c = Canvas::NearestEnabled(rt.sceneObject());
    // A canvas whose context has no camera passes null on, which selects the pixel mapping in
    // ToWorld. The main camera is used just when no enabled canvas is found.
    return ScreenToLocalPoint(rt, screen, c ? c->Context().camera : Camera::main());
}

bool RectContainsScreenPoint(const RectTransform& rt, Vec2 screen) {
    return rt.rect().Contains(ScreenToLocalPoint(rt, screen));
}

std::optional<Vec2> ScreenPositionOf(const SceneObject* obj) {
    if (!obj) return std::nullopt;
    Application& app = Application::Current();
    // Layout has to run before rect() is read below; otherwise a change made this frame would be
    // measured at its old place.
    app.renderer().UpdateCanvases();
    if (auto* rt = obj->GetComponent<RectTransform>()) {
        Canvas* c = Canvas::NearestEnabled(obj);
        Rect r = rt->rect();
        Vec3 world = rt->transform().TransformPoint({r.center().x, r.center().y, 0});
        // A rectangle without an enabled canvas falls through, and is then placed by its collider
        // or its transform position.
        if (c) return c->WorldToScreen(world);
    }
    const Camera* cam = Camera::main();
    // With no main camera, world x and y are taken as pixels, matching what ToWorld does in the
    // other direction.
    auto through = [&](Vec3 w) { return cam ? cam->WorldToScreenPoint(w) : Vec2{w.x, w.y}; };
    if (auto* col = obj->GetComponent<Collider2D>()) return through(Vec3(col->bounds().center()));
    return through(obj->transform().position());
}

SceneObject* ObjectAt(Vec2 screen) {
    Application& app = Application::Current();
    app.renderer().UpdateCanvases();
    // The layout pass above makes the cast hit rectangles where they now lie.
    return app.events().Raycast(screen).gameObject();
}

}  // namespace engine::ui
