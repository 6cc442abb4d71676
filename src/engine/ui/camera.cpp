/*
 * Maps between world units and screen pixels with the camera's position at the middle of the
 * screen and one scale for both axes. Enabling and disabling keep the renderer's camera list
 * current, and main() searches that list.
 */
#include "engine/ui/camera.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/renderer.h"

namespace engine {

Camera* Camera::main() {
    Application* app = Application::CurrentOrNull();
    if (!app) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : app->renderer().cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->sceneObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() { Application::Current().renderer().RegisterCamera(this); }

void Camera::OnDisable() {
    if (Application* app = Application::CurrentOrNull()) app->renderer().UnregisterCamera(this);
}

float Camera::PixelsPerUnit() const {
    Vec2 screen = Application::Current().backend().ScreenSize();
    // With size 9.6 on a screen 1920 pixels high this is 1920 / 19.2 = 100. A size of zero or less
    // gives 1, so the divisions by this scale stay defined.
    return orthographicSize > 0 ? screen.y / (2 * orthographicSize) : 1.0f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 screen = Application::Current().backend().ScreenSize();
    Vec3 cam = transform().position();
    float ppu = PixelsPerUnit();
    return {(world.x - cam.x) * ppu + screen.x / 2, (world.y - cam.y) * ppu + screen.y / 2};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 p) const {
    Vec2 screen = Application::Current().backend().ScreenSize();
    Vec3 cam = transform().position();
    float ppu = PixelsPerUnit();
    // The inverse of WorldToScreenPoint in x and y; the camera's depth is dropped and z is 0.
    return {(p.x - screen.x / 2) / ppu + cam.x, (p.y - screen.y / 2) / ppu + cam.y, 0};
}

Rect Camera::ViewRect() const {
    Vec2 screen = Application::Current().backend().ScreenSize();
    float ppu = PixelsPerUnit();
    float w = screen.x / ppu, h = screen.y / ppu;
    Vec3 cam = transform().position();
    return {cam.x - w / 2, cam.y - h / 2, w, h};
}

}  // namespace engine
