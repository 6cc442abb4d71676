/*
 * Turns a frame's input events into pointer, selection and key calls on scene objects. Process
 * takes each pointer event through a raycast, then hover, drag, press or release, all sharing one
 * PointerEventData that handlers may change, so objects are held in Ref and tested again after
 * calls. Raycasts try canvases front to back, then 2D colliders. A press stays open until Release
 * or CancelPress closes it. Release also leaves a tap for DebugButton, which must be asked before
 * the next Process clears the taps.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"

namespace engine {
namespace {

// Without a main camera, screen pixels are taken as world units, the same mapping an overlay
// canvas uses.
Vec3 ThroughMainCamera(Vec2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

// Finds the nearest object at or above a that is b or an ancestor of b, so the answer can be a or
// b itself. b must not be null; two separate trees give null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* t = a; t; t = t->parent())
        if (t == b || b->IsChildOf(t)) return t;
    return nullptr;
}

// Lists from and its parents, innermost first, leaving out stop; a null stop runs to the root. The
// list is complete before handlers are called, so a handler that reparents an object does not
// change who is told.
std::vector<Ref<SceneObject>> ChainUpTo(SceneObject* from, SceneObject* stop) {
    std::vector<Ref<SceneObject>> out;
    for (SceneObject* t = from; t && t != stop; t = t->parent()) out.emplace_back(t);
    return out;
}

}  // namespace

Vec3 PointerEventData::worldPosition() const {
    if (pointerCurrentRaycast.valid()) return pointerCurrentRaycast.worldPosition;
    return ThroughMainCamera(position);
}

EventSystem::EventSystem(Application& app) : app_(app) {}
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() { return Application::Current().events(); }

// Answers from the last raycast that event processing stored, without making a new one.
bool EventSystem::IsPointerOverUI() const {
    return !blocked_ && data_.pointerCurrentRaycast.valid() && data_.pointerCurrentRaycast.isUI;
}

Vec3 EventSystem::pointerWorldPosition() const { return ThroughMainCamera(data_.position); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> out;
    Hits(screen, out, false);
    return out;
}

RaycastResult EventSystem::Raycast(Vec2 screen) const {
    // The front of RaycastAll, without looking further once it is found.
    hitResults_.clear();
    Hits(screen, hitResults_, true);
    return hitResults_.empty() ? RaycastResult{} : hitResults_.front();
}

// Appends hits front to back: UI first, then colliders, so a collider comes after every UI hit
// whatever its sorting layer. With firstOnly it stops at the first hit. The canvas list and ops
// are member buffers used again by the next call.
void EventSystem::Hits(Vec2 screen, std::vector<RaycastResult>& out, bool firstOnly) const {
    app_.renderer().SortedCanvases(hitCanvases_);
    UiOps& ops = hitOps_;
    auto uiHit = [&](Graphic* g, Vec3 world, const SortKey& key) {
        RaycastResult res;
        res.object = g->sceneObject();
        res.isUI = true;
        res.screenPosition = screen;
        // The pointer supplies x and y, the object its own z, which is also reported as the depth.
        res.worldPosition = {world.x, world.y, g->transform().position().z};
        res.sortingLayer = key.layer;
        res.sortingOrder = key.order;
        res.depth = res.worldPosition.z;
        out.push_back(res);
    };
    for (auto it = hitCanvases_.rbegin(); it != hitCanvases_.rend(); ++it) {
        Canvas* canvas = *it;
        // A nested canvas that does not draw as its own item is passed over here; its graphics
        // belong to the walk of the canvas that draws them.
        if (!canvas->drawsOwnItem()) continue;
        Vec3 world = canvas->ScreenToWorld(screen);
        if (firstOnly) {
            // The topmost hit alone: found without collecting the canvas's ops.
            if (Graphic* g = canvas->TopHit(world.xy())) {
                uiHit(g, world, canvas->renderSortKey());
                return;
            }
            continue;
        }
        canvas->CollectOps(ops);
        SortKey key = canvas->renderSortKey();
        for (auto op = ops.ops.rbegin(); op != ops.ops.rend(); ++op) {
            if (op->kind != UiOp::Kind::Draw) continue;
            Graphic* g = op->graphic;
            if (!g->raycastTarget || !op->blocksRaycasts || g->sceneObject()->destroying()) continue;
            if (!g->HitTest(world.xy())) continue;
            bool inside = true;
            // Climbs from the innermost clip through its parents to -1; one rectangle that misses
            // the point is enough to reject the hit.
            for (int ci = op->clip; ci >= 0 && inside; ci = ops.clips[static_cast<std::size_t>(ci)].parent)
                inside = ops.clips[static_cast<std::size_t>(ci)].rect->ContainsWorldPoint(world.xy());
            if (inside) uiHit(g, world, key);
        }
    }
    Vec3 world = ThroughMainCamera(screen);
    auto colliderHit = [&](Collider2D* c) {
        RaycastResult res;
        res.object = c->sceneObject();
        res.screenPosition = screen;
        res.worldPosition = {world.x, world.y, c->transform().position().z};
        SortKey key = Physics2D::SortKeyOf(*c);
        res.sortingLayer = key.layer;
        res.sortingOrder = key.order;
        res.depth = res.worldPosition.z;
        out.push_back(res);
    };
    if (firstOnly) {
        if (Collider2D* c = Physics2D::OverlapPoint(world.xy())) colliderHit(c);
        return;
    }
    for (Collider2D* c : Physics2D::OverlapPointAll(world.xy())) colliderHit(c);
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    taps_.clear();
    // Blocking can begin while a press is open, so the press is ended here even if no pointer
    // event arrives this frame.
    if (blocked_ && pressed_) CancelPress();
    bool sawPointer = false;
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputKind::PointerDown:
            case InputKind::PointerMove:
            case InputKind::PointerUp:
                sawPointer = true;
                // Runs before each pointer event, not once a frame, because handlers of the
                // previous event may have moved or resized what this one has to hit.
                app_.renderer().UpdateCanvases();
                HandlePointer(e);
                break;
            case InputKind::KeyDown:
                // The down set lasts one frame, the held set until the key goes up. Both are kept
                // while blocked; only the call to the selected object is withheld.
                keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                if (!blocked_)
                    Execute<IKeyInputHandler>(selected_.get(), [&](IKeyInputHandler& h) { h.OnKeyDown(e.key); });
                break;
            case InputKind::KeyUp:
                keysUp_.insert(e.key);
                keysHeld_.erase(e.key);
                break;
            case InputKind::TextInput:
                if (!blocked_)
                    Execute<IKeyInputHandler>(selected_.get(), [&](IKeyInputHandler& h) { h.OnTextInput(e.text); });
                break;
            case InputKind::Quit: break;
        }
    }
    // Things move under a pointer that stands still: enter and exit follow them.
    if (!sawPointer && pointerKnown_) {
        app_.renderer().UpdateCanvases();
        data_.delta = {0, 0};
        data_.pointerCurrentRaycast = blocked_ ? RaycastResult{} : Raycast(data_.position);
        Hover(data_.pointerCurrentRaycast.gameObject());
    }
}

void EventSystem::HandlePointer(const InputEvent& e) {
    if (pressed_ && e.pointerId != pressId_) return;  // a second finger
    data_.pointerId = e.pointerId;
    Vec2 p = e.position;
    if (blocked_) {
        data_.delta = pointerKnown_ ? p - data_.position : Vec2{};
        data_.position = p;
        pointerKnown_ = true;
        // The held state still follows the pointer while blocked, but no down or up is reported
        // for the frame.
        held_ = e.kind == InputKind::PointerDown ? true : e.kind == InputKind::PointerUp ? false : held_;
        if (pressed_) CancelPress();
        data_.pointerCurrentRaycast = {};
        Hover(nullptr);
        return;
    }
    // A press while one is open: its release was lost; end it where the pointer last was.
    if (e.kind == InputKind::PointerDown && pressed_) Release();
    // The first known position counts as a move but has a zero delta, since there is no earlier
    // position to subtract.
    bool moved = !pointerKnown_ || !(p == data_.position);
    data_.delta = pointerKnown_ ? p - data_.position : Vec2{};
    data_.position = p;
    pointerKnown_ = true;
    data_.pointerCurrentRaycast = Raycast(p);
    Hover(data_.pointerCurrentRaycast.gameObject());
    // Comes before the release below, so a pointer that lifts at a new position still delivers
    // that last movement as a drag.
    if (moved && pressed_) Drag();
    if (e.kind == InputKind::PointerDown) {
        pressId_ = e.pointerId;
        wentDown_ = true;
        held_ = true;
        // Handlers of the moves above may have changed what is under the pointer.
        data_.pointerCurrentRaycast = Raycast(p);
        Press();
    } else if (e.kind == InputKind::PointerUp) {
        wentUp_ = true;
        held_ = false;
        // With no press open, as after one that was cancelled, the release is just recorded for
        // the frame.
        if (pressed_) {
            data_.pointerCurrentRaycast = Raycast(p);
            Release();
        }
    }
}

// Sends exits, then enters, for the change from the last hovered object to target. Shared
// ancestors get neither: going from A/B/C to A/D exits C and B, then enters D, while A stays
// hovered.
void EventSystem::Hover(SceneObject* target) {
    SceneObject* old = data_.pointerEnter.get();
    if (!target || !old) {
        // The list is taken out before any handler runs, so handlers see it already empty and
        // cannot disturb the loop.
        auto hovered = std::move(data_.hovered);
        data_.hovered.clear();
        for (auto& h : hovered)
            Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data_); });
        if (!target) {
            data_.pointerEnter.Reset();
            return;
        }
        old = nullptr;
    }
    if (old == target) return;
    SceneObject* common = old ? CommonRoot(old, target) : nullptr;
    // Exit handlers may destroy objects, so both are held as references and the target is tested
    // again before it is entered.
    Ref<SceneObject> targetRef(target), commonRef(common);
    if (old) {
        for (auto& t : ChainUpTo(old, common)) {
            Execute<IPointerExitHandler>(t.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data_); });
            std::erase_if(data_.hovered, [&](const Ref<SceneObject>& h) { return !h || h == t; });
        }
    }
    if (!targetRef) {
        data_.pointerEnter.Reset();
        return;
    }
    data_.pointerEnter = targetRef;
    for (auto& t : ChainUpTo(targetRef.get(), commonRef.get())) {
        data_.hovered.push_back(t);
        Execute<IPointerEnterHandler>(t.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data_); });
    }
}

void EventSystem::Press() {
    PointerEventData& d = data_;
    Ref<SceneObject> over(d.pointerCurrentRaycast.gameObject());
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // A press elsewhere takes the selection away (an input field ends its editing).
    if (GetEventHandler<ISelectHandler>(over.get()) != selected_.get()) SetSelected(nullptr);

    // Each role is looked up separately from the object hit, so they can land on different
    // objects: a button inside a scroll view takes the press and click while the view takes the
    // drag.
    Ref<SceneObject> up(GetEventHandler<IPointerUpHandler>(over.get()));
    Ref<SceneObject> drag(GetEventHandler<IDragHandler>(over.get()));
    Ref<SceneObject> click(GetEventHandler<IPointerClickHandler>(over.get()));
    Ref<SceneObject> down(GetEventHandler<IPointerDownHandler>(over.get()));
    Ref<SceneObject> pressedObj = down ? down : click;

    double now = app_.clock().unscaledTime;
    // Counted from press to press on the same object. With an interval of 0.3, presses at 1.0, 1.2
    // and 1.6 count 1, 2 and then 1 again, as 0.4 is too long.
    if (pressedObj && pressedObj == d.lastPress && now - d.clickTime < clickInterval) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressedObj;
    d.rawPointerPress = over;
    d.lastPress = pressedObj;
    d.pointerDrag = drag;
    upTarget_ = up;
    // Set even when nothing was hit, so that the release still runs and records a tap. All press
    // state is in place before the handlers below are called.
    pressed_ = true;

    if (down) Execute<IPointerDownHandler>(down.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Tested again because the down handler gets the event data and may have changed the drag
    // target.
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag() {
    PointerEventData& d = data_;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        // Measured from the press, not the last move: with a threshold of 10, moving from (0, 0)
        // to (6, 8) is exactly 10 and begins the drag. A handler that clears useDragThreshold lets
        // the first move begin it.
        bool past = !d.useDragThreshold || Vec2::Distance(d.pressPosition, d.position) >= dragThreshold;
        if (!past) return;
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        if (!d.pointerDrag) return;
    }
    // Another object takes the drag: the pressed one is released now and will not be clicked.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (upTarget_ && upTarget_.get() != d.pointerDrag.get()) {
        Ref<SceneObject> up = upTarget_;
        // Cleared before the call so that Release does not send a second pointer up to the same
        // object.
        upTarget_.Reset();
        Execute<IPointerUpHandler>(up.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    if (d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Ends the press in a fixed order: pointer up, then a click or else a drop, then end of drag. The
// event data keeps its press and drag fields until the calls that need them are done.
void EventSystem::Release() {
    PointerEventData& d = data_;
    pressed_ = false;
    Ref<SceneObject> over(d.pointerCurrentRaycast.gameObject());
    Ref<SceneObject> up = upTarget_;
    upTarget_.Reset();
    if (up) Execute<IPointerUpHandler>(up.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* click = GetEventHandler<IPointerClickHandler>(over.get());
    // A click needs the handler found under the pointer now to be the object recorded at the
    // press; sliding off it before letting go gives none.
    if (d.pointerPress && d.pointerPress.get() == click && d.eligibleForClick)
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (d.pointerDrag && d.dragging)
        ExecuteHierarchy<IDropHandler>(over.get(), [&](IDropHandler& h) { h.OnDrop(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    Ref<SceneObject> drag = d.pointerDrag;
    if (drag) Execute<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.Reset();
    // Recorded whether or not anything was hit, because debug buttons are not scene objects and
    // are matched by position alone.
    taps_.push_back({d.pressPosition, d.position});
}

// Closes a press without click, drop or tap. Pointer up and end of drag are still sent, so a
// pressed or dragged object is not left waiting for them.
void EventSystem::CancelPress() {
    PointerEventData& d = data_;
    pressed_ = false;
    d.eligibleForClick = false;
    Ref<SceneObject> up = upTarget_;
    upTarget_.Reset();
    if (up) Execute<IPointerUpHandler>(up.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    Ref<SceneObject> drag = d.pointerDrag;
    if (drag) Execute<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.Reset();
}

void EventSystem::SetSelected(SceneObject* obj) {
    if (selected_.get() == obj) return;
    Ref<SceneObject> old = selected_;
    // Changed before the handlers run, so OnDeselect already sees the new selection. If it selects
    // something else, the test below skips the select call for obj.
    selected_ = obj;
    if (old) Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    if (obj && selected_.get() == obj) Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::DebugButton(const Rect& r, const std::string& label) {
#ifdef BISTRO_RELEASE
    (void)r;
    (void)label;
    return false;
#else
    float screenH = app_.backend().ScreenSize().y;
    // Flips from y down to the y-up space of the taps: on a screen 1920 high, y 100 with height 50
    // becomes a box from 1770 to 1820.
    Rect box{r.x, screenH - r.y - r.height, r.width, r.height};
    // Queued before the blocked test, so a blocked system still draws its buttons but answers
    // false.
    debugItems_.push_back({box, label});
    if (blocked_) return false;
    for (const Tap& t : taps_)
        if (box.Contains(t.press) && box.Contains(t.release)) return true;
    return false;
#endif
}

// Makes the buttons asked for in this frame the ones to draw and starts an empty list, so a button
// that is no longer asked for disappears.
void EventSystem::EndDebugFrame() {
    frameDebugItems_.swap(debugItems_);
    debugItems_.clear();
}

void EventSystem::EmitDebugGui(DrawList& out) const {
    for (const DebugItem& item : frameDebugItems_) {
        DrawCommand bg;
        bg.color = {0.15f, 0.15f, 0.15f, 0.85f};
        const Rect& b = item.rect;
        DrawVertex v0{{b.x, b.y}, {0, 0}}, v1{{b.x, b.yMax()}, {0, 1}}, v2{{b.xMax(), b.yMax()}, {1, 1}},
            v3{{b.xMax(), b.y}, {1, 0}};
        // Two triangles sharing the diagonal from v0 to v2 fill the box; the background is added
        // before its label.
        bg.vertices = {v0, v1, v2, v0, v2, v3};
        out.commands.push_back(std::move(bg));
        DrawCommand label;
        label.kind = DrawCommand::Kind::Text;
        label.box = b;
        label.align = TextAlign::MiddleCenter;
        TextRun run;
        run.text = item.label;
        run.color = Color::White();
        run.fontSize = 18;
        label.runs.push_back(run);
        out.commands.push_back(std::move(label));
    }
}

}  // namespace engine
