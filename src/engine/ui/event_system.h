// Pointer input to UI elements and colliders.
//
// Each pointer event is hit-tested: UI graphics first (the top-most in drawing order that is a
// raycast target, not let through by a canvas group and inside its masks), then 2D colliders in
// world space (ranked by their renderer's sorting layer and order, then depth). Handlers are found
// on the hit object or its nearest parent that has one. A press goes to the down handler; the
// release goes to the pressed object's up handler wherever the pointer is; a click needs the release
// over the same object. A drag begins once the pointer has moved dragThreshold pixels from the press;
// the object taking the drag always gets its end-drag call on release. Enter and exit follow the
// pointer as it moves (the pointer behaves as a mouse: it stays over things after a release).
// One pointer at a time: while it is pressed, events of other pointer ids are ignored.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Application;

class EventSystem {
public:
    explicit EventSystem(Application& app);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current application's event system.
    static EventSystem& current();

    // Frame step 1: the frame's input events, in order.
    void Process(const std::vector<InputEvent>& events);

    float dragThreshold = 10;     // screen pixels
    double clickInterval = 0.3;   // unscaled seconds between presses that count as one multi-click

    // Everything under a screen point, top first: UI hits, then colliders.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    RaycastResult Raycast(Vec2 screen) const;

    const PointerEventData& pointer() const { return data_; }
    // What the pointer was over when input was last processed (null when nothing).
    SceneObject* objectUnderPointer() const { return data_.pointerCurrentRaycast.gameObject(); }
    bool IsPointerOverUI() const;

    // The raw primary pointer as this frame saw it (all false while input is blocked).
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerHeld() const { return held_ && !blocked_; }
    Vec2 pointerPosition() const { return data_.position; }
    // The pointer through the main camera (z 0).
    Vec3 pointerWorldPosition() const;
    bool GetKeyDown(int key) const { return !blocked_ && keysDown_.count(key) > 0; }
    bool GetKeyUp(int key) const { return !blocked_ && keysUp_.count(key) > 0; }
    bool GetKey(int key) const { return !blocked_ && keysHeld_.count(key) > 0; }

    // The selected object gets keys and typed text (input fields select themselves on a press).
    SceneObject* currentSelected() const { return selected_.get(); }
    void SetSelected(SceneObject* obj);

    // While blocked (a modal overlay) no handler is called and raw polling reads nothing; a press in
    // progress is ended (up and end-drag, no click) at the next input step.
    void SetInputBlocked(bool on) { blocked_ = on; }
    bool inputBlocked() const { return blocked_; }

    // Immediate-mode debug button (rect: x, y from the screen's top left, y down); see DebugGui.
    bool DebugButton(const Rect& topLeftRect, const std::string& label);
    // Ends the frame's debug buttons: those asked for until now are the frame's, drawn by
    // EmitDebugGui, and the next frame starts with none. The renderer calls it as the frame is drawn,
    // whether or not its draw list is collected.
    void EndDebugFrame();
    // Draws the frame's debug buttons on top of everything; the renderer calls it last.
    void EmitDebugGui(DrawList& out) const;

    // The nearest object at or above start with an active, enabled H component.
    template <class H> static SceneObject* GetEventHandler(SceneObject* start);
    // Calls fn on every active, enabled H component of target; answers whether there was one.
    template <class H, class F> static bool Execute(SceneObject* target, F&& fn);
    // Execute on GetEventHandler<H>(start); answers the object that handled it.
    template <class H, class F> static SceneObject* ExecuteHierarchy(SceneObject* start, F&& fn);

private:
    void HandlePointer(const InputEvent& e);
    void Hover(SceneObject* target);
    void Press();
    void Release();
    void Drag();
    void CancelPress();

    Application& app_;
    PointerEventData data_;
    Ref<SceneObject> upTarget_;
    Ref<SceneObject> selected_;
    bool pointerKnown_ = false;
    bool pressed_ = false;
    int pressId_ = 0;
    bool blocked_ = false;
    bool wentDown_ = false, wentUp_ = false, held_ = false;
    std::set<int> keysDown_, keysUp_, keysHeld_;

    struct Tap {
        Vec2 press, release;
    };
    std::vector<Tap> taps_;  // releases of this frame, for the debug buttons
    struct DebugItem {
        Rect rect;
        std::string label;
    };
    std::vector<DebugItem> debugItems_;
    std::vector<DebugItem> frameDebugItems_;  // those of the last frame drawn
    // Room for the hit tests, which run on every frame while the pointer is over the screen.
    mutable std::vector<Canvas*> hitCanvases_;
    mutable UiOps hitOps_;
    mutable std::vector<RaycastResult> hitResults_;
    // The hits at a screen point, topmost first (RaycastAll's order), into out; only the topmost
    // when firstOnly is set.
    void Hits(Vec2 screen, std::vector<RaycastResult>& out, bool firstOnly) const;
};

template <class H>
SceneObject* EventSystem::GetEventHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent()) {
        if (!o->activeInHierarchy() || o->destroying()) continue;
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(SceneObject* target, F&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> found;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) found.emplace_back(c.get());
    // A handler may destroy or switch off the others; each is checked again right before its call.
    for (auto& r : found)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !found.empty();
}

template <class H, class F>
SceneObject* EventSystem::ExecuteHierarchy(SceneObject* start, F&& fn) {
    SceneObject* h = GetEventHandler<H>(start);
    if (h) Execute<H>(h, std::forward<F>(fn));
    return h;
}

}  // namespace engine
