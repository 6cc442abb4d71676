// A canvas: the root of a tree of UI objects, drawn as one item of the frame.
//
// Render modes:
// - ScreenSpaceCamera (the default): the canvas root is put in front of its camera (the main
//   camera when none is set) and scaled so that its reference units fill the camera's view. Every
//   UI element then has a real world position, shared with the scene's sprites and colliders.
// - WorldSpace: the canvas keeps the transform it is given.
// - ScreenSpaceOverlay: canvas units map straight to screen pixels (world == screen) and the
//   canvas draws after the whole world.
// A camera canvas whose camera is missing, with no main camera either, behaves as an overlay one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer_name.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// One step of a canvas's drawing, in order: a graphic, or the start or end of a clip rectangle.
struct UiOp {
    enum class Kind { Draw, ClipPush, ClipPop };
    Kind kind = Kind::Draw;
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the enclosing canvas groups
    bool blocksRaycasts = true;  // false when a canvas group lets hits through
    bool visible = true;         // false for a mask's hidden mask graphic (still takes hits)
    int clip = -1;               // index of the innermost clip around this op, -1 none
};

struct UiClip {
    const RectTransform* rect = nullptr;  // the masking rectangle (hit tests use its real shape)
    Rect screenBox;                       // its screen box, already cut by the outer clips
    int parent = -1;
};

struct UiOps {
    std::vector<UiOp> ops;
    std::vector<UiClip> clips;
};

class Canvas : public Component, public RenderItem {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    // A nested canvas that overrides sorting draws as its own item with its own layer and order.
    bool overrideSorting = false;
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;
    // Sprite pixels per canvas unit at scale factor 1 (native sizes and slice borders).
    float referencePixelsPerUnit = 100;

    // The nearest active, enabled canvas at or above obj.
    static Canvas* NearestEnabled(const SceneObject* obj);

    RectTransform* rectTransform() const;
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws as an item of its own (a root, or a nested canvas that overrides sorting).
    bool drawsOwnItem() const;
    // The root's scale factor (from its CanvasScaler; 1 without one).
    float scaleFactor() const;
    // The root's effective mode: a camera canvas without any camera counts as an overlay.
    RenderMode effectiveMode() const;
    // The camera this canvas is seen through; null for an overlay.
    const Camera* eventCamera() const;
    RenderContext Context() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    // Drives the root's transform and size for the screen-space modes.
    void PlaceRoot();
    // This canvas's graphics in drawing order, with clips and canvas groups resolved.
    void CollectOps(UiOps& out) const;
    // The topmost graphic of this canvas that takes a hit at a world point: the last of CollectOps'
    // draws that is a raycast target, not let through by a canvas group, not being destroyed, hit
    // and inside its clips. Walks back to front and skips what a clip keeps the point out of,
    // without collecting the ops; null when none.
    Graphic* TopHit(Vec2 world) const;

    SortKey renderSortKey() const override;
    void EmitDraw(DrawList& out, const RenderContext& ctx) override;
    int renderSourceId() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Walk(const SceneObject* obj, float alpha, bool blocks, int clip, UiOps& out, const RenderContext& ctx) const;
    // The alpha and the raycast blocking the canvas groups above this canvas hand down to it.
    void GroupsAbove(float& alpha, bool& blocks) const;
    Graphic* HitWalk(const SceneObject* obj, bool blocks, Vec2 world) const;
    friend class Renderer;
    bool registered_ = false;
    LayoutRebuilder::Listing layoutListing_;  // this canvas's tree, as the renderer lays it out
    UiOps frameOps_;  // what EmitDraw draws, kept so that a frame like the last allocates nothing
};

}  // namespace engine
