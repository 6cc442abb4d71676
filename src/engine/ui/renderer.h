// Collects what the frame draws into the draw list, back to front.
//
// Ordering: world items (sprite renderers, skeletons, camera and world canvases) sort by sorting
// layer, then sorting order, then depth (world z: the farther from the camera, the earlier), then
// registration order; screen-overlay canvases come after all of them, by their sorting order. Inside
// a canvas, graphics draw in hierarchy order (a child after its parent, later siblings on top); a
// nested canvas that overrides sorting becomes an item of its own.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"

namespace engine {

class Application;
class Camera;
class Canvas;

struct SortKey {
    bool overlay = false;  // screen-overlay canvas: drawn after the world
    int layer = 0;         // index of the sorting layer
    int order = 0;         // sorting order inside the layer
    float depth = 0;       // world z; larger is farther from the camera and drawn first
};

// Is a drawn before b? (The renderer's order; also the order pointer hits are ranked by, reversed.)
bool DrawsBefore(const SortKey& a, const SortKey& b);

// How world positions land on the screen this frame.
struct RenderContext {
    const Camera* camera = nullptr;  // null: world units are screen pixels (overlay canvases)
    Vec2 screenSize{1080, 1920};
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
};

// Anything that draws; registers itself while enabled and active.
class RenderItem {
public:
    virtual ~RenderItem() = default;
    virtual SortKey renderSortKey() const = 0;
    virtual void EmitDraw(DrawList& out, const RenderContext& ctx) = 0;
    // Instance id of the owning object, for draw-list tracing.
    virtual int renderSourceId() const { return 0; }
};

class Renderer {
public:
    explicit Renderer(Application& app);
    ~Renderer();

    void Register(RenderItem* item);
    void Unregister(RenderItem* item);
    // Places screen-space canvases, runs layout, then fills the list back to front.
    void Collect(DrawList& out);
    // The items in drawing order (back to front).
    std::vector<RenderItem*> SortedItems() const;
    // The context world items are drawn with this frame (the main camera).
    RenderContext WorldContext() const;

    // Canvases, so that layout and the event system can reach them without a scene search.
    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Enabled cameras, in the order they were enabled.
    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Puts screen-space canvases in front of their camera and runs pending layout. Called before
    // hit tests and before drawing; cheap when nothing changed.
    void UpdateCanvases();

    // Sorting layers by name, in drawing order; "Default" is always index 0 unless redefined.
    void DefineSortingLayers(const std::vector<std::string>& names);
    int SortingLayerIndex(const std::string& name) const;  // unknown names: 0
    const std::vector<std::string>& sortingLayers() const { return layers_; }

private:
    Application& app_;
    std::vector<RenderItem*> items_;
    std::vector<Canvas*> canvases_;
    std::vector<Camera*> cameras_;
    std::vector<std::string> layers_{"Default"};
    mutable std::set<std::string> reportedLayers_;
};

}  // namespace engine
