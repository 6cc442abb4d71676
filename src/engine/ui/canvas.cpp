/*
 * Turns the object tree under a canvas into a flat list of draw and clip operations, and finds the
 * topmost graphic under a point. EmitDraw collects the list through Walk and turns it into draw
 * commands, while TopHit goes through the same tree backwards, so the graphic drawn last is hit
 * first. Both leave out nested canvases that override sorting, which draw as items of their own.
 * Scale, camera and render mode come from the root canvas, and PlaceRoot fits a root canvas to the
 * screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

// The search starts at obj itself, so callers that want a canvas above pass the parent.
Canvas* Canvas::NearestEnabled(const SceneObject* obj) {
    for (const SceneObject* o = obj; o; o = o->parent())
        for (Canvas* c : o->ComponentsOf<Canvas>())
            if (!c->destroying() && c->isActiveAndEnabled()) return c;
    return nullptr;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

// Only enabled canvases count, so a nested canvas becomes a root while all those above it are
// disabled.
bool Canvas::isRootCanvas() const {
    SceneObject* p = sceneObject()->parent();
    return !p || !NearestEnabled(p);
}

// Ends because each step moves to a canvas higher up, and a canvas that isn't a root has an
// enabled one above it.
Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = NearestEnabled(c->sceneObject()->parent());
    return const_cast<Canvas*>(c);
}

// A nested canvas without overrideSorting is drawn by the Walk of the canvas above it.
bool Canvas::drawsOwnItem() const { return isActiveAndEnabled() && (isRootCanvas() || overrideSorting); }

namespace {
// What the canvas getters below answer, from the root canvas found once.
float ScaleFactorOf(const Canvas* root) {
    if (auto* s = root->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) {
        Application* app = Application::CurrentOrNull();
        Vec2 screen = app ? app->backend().ScreenSize() : Vec2{1080, 1920};
        return s->ComputeScaleFactor(screen);
    }
    return 1.0f;
}

const Camera* EventCameraOf(const Canvas* root) {
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

RenderMode EffectiveModeOf(const Canvas* root, const Camera* eventCamera) {
    // A camera canvas with no usable camera is treated as an overlay. A world-space canvas keeps
    // its mode even then.
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !eventCamera) return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}
}  // namespace

float Canvas::scaleFactor() const { return ScaleFactorOf(rootCanvas()); }

const Camera* Canvas::eventCamera() const { return EventCameraOf(rootCanvas()); }

RenderMode Canvas::effectiveMode() const {
    const Canvas* root = rootCanvas();
    return EffectiveModeOf(root, EventCameraOf(root));
}

RenderContext Canvas::Context() const {
    RenderContext ctx;
    const Canvas* root = rootCanvas();
    const Camera* camera = EventCameraOf(root);
    ctx.camera = EffectiveModeOf(root, camera) == RenderMode::ScreenSpaceOverlay ? nullptr : camera;
    if (Application* app = Application::CurrentOrNull()) {
        ctx.screenSize = app->backend().ScreenSize();
        ctx.HoldView();
    }
    return ctx;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const { return Context().WorldToScreen(world); }
Vec3 Canvas::ScreenToWorld(Vec2 screen) const { return Context().ScreenToWorld(screen); }

// Sizes and places a root canvas so that it covers the screen. A world-space canvas stays where it
// was put.
void Canvas::PlaceRoot() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    // A root canvas is its own root.
    const Camera* cam = EventCameraOf(this);
    RenderMode mode = EffectiveModeOf(this, cam);
    if (mode == RenderMode::WorldSpace) return;
    Application* app = Application::CurrentOrNull();
    Vec2 screen = app ? app->backend().ScreenSize() : Vec2{1080, 1920};
    float sf = ScaleFactorOf(this);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // The size is in canvas units: a 1080 x 1920 screen at scale factor 2 gives 540 x 960, and the
    // object's scale brings that back to full size.
    rt->sizeDelta = {screen.x / sf, screen.y / sf};
    Vec3 pos;
    float s = sf;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        pos = {screen.x / 2, screen.y / 2, 0};
    } else {
        // cam can't be null here, since EffectiveModeOf turns a camera canvas without a camera
        // into an overlay.
        Vec3 cp = cam->transform().position();
        pos = {cp.x, cp.y, cp.z + planeDistance};
        // With scale factor 2 and 100 pixels per unit the scale is 0.02, so a width of 540 covers
        // 10.8 world units, which is 1080 pixels.
        s = sf / cam->PixelsPerUnit();
    }
    Transform& t = transform();
    if (!t.parent()) {
        t.SetLocalPosition(pos);
        t.SetLocalRotation(0);
        t.SetLocalScale({s, s, s});
    } else {
        t.SetPosition(pos);
        t.SetRotation(0);
        // The parent's scale is divided out, so a wanted 2 under a parent scaled by 4 becomes 0.5
        // locally. On an axis where the parent's scale is zero the value is used undivided.
        Vec3 ps = t.parent()->lossyScale();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale({div(s, ps.x), div(s, ps.y), div(s, ps.z)});
    }
}

// Starts at the parent because Walk and HitWalk apply the groups on the canvas's own object
// themselves; starting lower would count them twice.
void Canvas::GroupsAbove(float& alpha, bool& blocks) const {
    alpha = 1;
    blocks = true;
    // Canvas groups above a canvas still reach into it.
    for (const SceneObject* o = sceneObject()->parent(); o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->ComponentsOf<CanvasGroup>()) {
            if (g->destroying() || !g->isActiveAndEnabled()) continue;
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
            // The group's own alpha and blocking still count; only the groups further up are cut
            // off.
            if (g->ignoreParentGroups) stop = true;
            // Only the first enabled group on an object counts, the same rule as in Walk and
            // HitWalk.
            break;
        }
        if (stop) break;
    }
}

void Canvas::CollectOps(UiOps& out) const {
    out.ops.clear();
    out.clips.clear();
    float alpha = 1;
    bool blocks = true;
    GroupsAbove(alpha, blocks);
    RenderContext ctx = Context();
    // A clip index of -1 means that no clip is open.
    Walk(sceneObject(), alpha, blocks, -1, out, ctx);
}

Graphic* Canvas::TopHit(Vec2 world) const {
    float alpha = 1;
    bool blocks = true;
    GroupsAbove(alpha, blocks);
    return HitWalk(sceneObject(), blocks, world);
}

// Walk's ops of obj's subtree in reverse: the children's (last child first), then obj's own graphics
// (last first). The point is inside every clip around obj; a clip obj opens holds only its children.
Graphic* Canvas::HitWalk(const SceneObject* obj, bool blocks, Vec2 world) const {
    if (!obj->activeInHierarchy()) return nullptr;
    // The starting canvas is exempt, or one that overrides sorting would find nothing in its own
    // tree.
    if (obj != sceneObject()) {
        for (Canvas* c : obj->ComponentsOf<Canvas>())
            if (!c->destroying() && c->isActiveAndEnabled() && c->overrideSorting) return nullptr;
    }
    for (CanvasGroup* g : obj->ComponentsOf<CanvasGroup>()) {
        if (g->destroying() || !g->isActiveAndEnabled()) continue;
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        break;
    }
    if (const int n = obj->childCount(); n > 0) {
        // A mask limits the hit only when the object also has a RectTransform, matching Walk,
        // which opens no clip without one.
        bool childrenInside = true;
        Mask* mask = obj->GetComponent<Mask>();
        auto* rectMask = obj->GetComponent<RectMask2D>();
        if ((mask && mask->MaskEnabled()) || (rectMask && rectMask->isActiveAndEnabled()))
            if (RectTransform* rt = obj->GetComponent<RectTransform>()) childrenInside = rt->ContainsWorldPoint(world);
        if (childrenInside)
            for (int i = n - 1; i >= 0; --i)
                if (Graphic* hit = HitWalk(obj->GetChild(i), blocks, world)) return hit;
    }
    // Tested only after the children, because a child's group with ignoreParentGroups can turn
    // blocking back on for its own subtree.
    if (!blocks) return nullptr;
    const ComponentRange<Graphic> graphics = obj->ComponentsOf<Graphic>();
    for (std::size_t i = graphics.size(); i-- > 0;) {
        Graphic* g = static_cast<Graphic*>(graphics.match(i).cast);
        // The alpha of canvas groups plays no part in hits; a group keeps its graphics from being
        // hit through blocksRaycasts.
        if (!g->isActiveAndEnabled() || !g->raycastTarget || g->sceneObject()->destroying()) continue;
        if (g->HitTest(world)) return g;
    }
    return nullptr;
}

// Appends the operations of obj and its subtree in drawing order. Alpha, blocking and clip are
// passed by value, so what one object changes reaches its children but not its siblings.
void Canvas::Walk(const SceneObject* obj, float alpha, bool blocks, int clip, UiOps& out,
                  const RenderContext& ctx) const {
    if (!obj->activeInHierarchy()) return;
    if (obj != sceneObject()) {
        for (Canvas* c : obj->ComponentsOf<Canvas>())
            if (!c->destroying() && c->isActiveAndEnabled() && c->overrideSorting) return;  // drawn as an item of its own
    }
    for (CanvasGroup* g : obj->ComponentsOf<CanvasGroup>()) {
        if (g->destroying() || !g->isActiveAndEnabled()) continue;
        // Under an inherited alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 when it
        // ignores its parents.
        if (g->ignoreParentGroups) {
            alpha = g->alpha;
            blocks = g->blocksRaycasts;
        } else {
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
        break;
    }
    Mask* mask = obj->GetComponent<Mask>();
    bool masking = mask && mask->MaskEnabled();
    Graphic* maskGraphic = masking ? mask->graphic() : nullptr;
    for (Graphic* g : obj->ComponentsOf<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        UiOp op;
        op.graphic = g;
        op.alpha = alpha;
        op.blocksRaycasts = blocks;
        // A mask graphic that isn't shown keeps its entry in the list, and EmitDraw passes over
        // it.
        op.visible = !(g == maskGraphic && !mask->showMaskGraphic);
        // This is the clip around obj. The one obj opens itself comes later, so a mask's own
        // graphic isn't cut by it.
        op.clip = clip;
        out.ops.push_back(op);
    }
    bool pushed = false;
    auto* rectMask = obj->GetComponent<RectMask2D>();
    RectTransform* rt = obj->GetComponent<RectTransform>();
    if (rt && (masking || (rectMask && rectMask->isActiveAndEnabled()))) {
        UiClip c;
        c.rect = rt;
        c.screenBox = ScreenBox(*rt, ctx);
        // The outer box already holds the overlap of all clips around it, so one intersection per
        // level is enough.
        if (clip >= 0) c.screenBox = Intersect(c.screenBox, out.clips[static_cast<std::size_t>(clip)].screenBox);
        c.parent = clip;
        out.clips.push_back(c);
        // From here on clip names the new entry, for the children as well as for the closing
        // operation below.
        clip = static_cast<int>(out.clips.size()) - 1;
        UiOp op;
        op.kind = UiOp::Kind::ClipPush;
        op.clip = clip;
        out.ops.push_back(op);
        pushed = true;
    }
    for (int i = 0; i < obj->childCount(); ++i) Walk(obj->GetChild(i), alpha, blocks, clip, out, ctx);
    // Closed after the whole subtree, so pushes and pops pair up and nest like the objects.
    if (pushed) {
        UiOp op;
        op.kind = UiOp::Kind::ClipPop;
        op.clip = clip;
        out.ops.push_back(op);
    }
}

SortKey Canvas::renderSortKey() const {
    SortKey k;
    const Canvas* root = rootCanvas();
    // Overlay or not is decided by the root, while layer, order and depth are this canvas's own.
    k.overlay = EffectiveModeOf(root, EventCameraOf(root)) == RenderMode::ScreenSpaceOverlay;
    if (Application* app = Application::CurrentOrNull()) k.layer = app->renderer().SortingLayerIndex(sortingLayerName);
    k.order = sortingOrder;
    k.depth = transform().positionZ();
    return k;
}

void Canvas::EmitDraw(DrawList& out, const RenderContext& frame) {
    if (!drawsOwnItem()) return;
    // The member list is refilled on each call, which lets its storage be reused from frame to
    // frame.
    UiOps& ops = frameOps_;
    CollectOps(ops);
    RenderContext ctx = Context();
    // The screen size is the one of the frame being drawn; the camera remains that of this canvas.
    ctx.screenSize = frame.screenSize;
    for (const UiOp& op : ops.ops) {
        switch (op.kind) {
            case UiOp::Kind::Draw: {
                if (!op.visible) break;
                std::size_t first = out.commands.size();
                op.graphic->EmitGraphic(out, ctx, op.alpha);
                int id = op.graphic->sceneObject()->GetInstanceID();
                // Only the commands this graphic has just added are visited. Those that already
                // carry a source id keep it.
                for (std::size_t i = first; i < out.commands.size(); ++i)
                    if (out.commands[i].sourceId == 0) out.commands[i].sourceId = id;
                break;
            }
            case UiOp::Kind::ClipPush: {
                DrawCommand cmd;
                cmd.kind = DrawCommand::Kind::ClipPush;
                // The box is already cut to the outer clips, so it can be used without looking at
                // the parent clip.
                cmd.box = ops.clips[static_cast<std::size_t>(op.clip)].screenBox;
                cmd.sourceId = ops.clips[static_cast<std::size_t>(op.clip)].rect->sceneObject()->GetInstanceID();
                out.commands.push_back(std::move(cmd));
                break;
            }
            case UiOp::Kind::ClipPop: {
                DrawCommand cmd;
                cmd.kind = DrawCommand::Kind::ClipPop;
                cmd.sourceId = ops.clips[static_cast<std::size_t>(op.clip)].rect->sceneObject()->GetInstanceID();
                out.commands.push_back(std::move(cmd));
                break;
            }
        }
    }
}

int Canvas::renderSourceId() const { return sceneObject()->GetInstanceID(); }

// PlaceRoot does nothing without a RectTransform, and Walk opens no clip, so one is added when the
// object lacks it.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) sceneObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& r = Application::Current().renderer();
    r.Register(this);
    r.RegisterCanvas(this);
    registered_ = true;
    // Placed at once, so the canvas has its size and scale as soon as it is enabled.
    PlaceRoot();
}

void Canvas::OnDisable() {
    // OnDestroy calls this method as well, so the flag keeps a canvas from being unregistered
    // twice.
    if (!registered_) return;
    // The application may already be gone at this point, and then there is no renderer to leave.
    if (Application* app = Application::CurrentOrNull()) {
        app->renderer().Unregister(this);
        app->renderer().UnregisterCanvas(this);
    }
    registered_ = false;
}

void Canvas::OnDestroy() { OnDisable(); }

}  // namespace engine
