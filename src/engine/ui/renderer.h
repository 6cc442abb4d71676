// Collects what the frame draws into the draw list, back to front.
//
// Ordering: world items (sprite renderers, skeletons, camera and world canvases) sort by sorting
// layer, then sorting order, then depth (world z: the farther from the camera, the earlier), then
// registration order; screen-overlay canvases come after all of them, by their sorting order. Inside
// a canvas, graphics draw in hierarchy order (a child after its parent, later siblings on top); a
// nested canvas that overrides sorting becomes an item of its own.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Application;
class Camera;
class Canvas;
class SortingLayerName;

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
    // Reads the camera's view (its position, pixels per unit and the screen) now, so that mapping
    // the many points of a frame looks nothing up again; for a context used while the camera
    // stands still, as it does while a frame is collected. Setting another camera undoes it.
    void HoldView();

private:
    const Camera* heldCamera_ = nullptr;
    Vec3 cameraPosition_{};
    float pixelsPerUnit_ = 1;
    Vec2 cameraScreen_{};
};

// Anything that draws; registers itself while enabled and active.
class RenderItem {
public:
    virtual ~RenderItem() = default;
    virtual SortKey renderSortKey() const = 0;
    virtual void EmitDraw(DrawList& out, const RenderContext& ctx) = 0;
    // Instance id of the owning object, for draw-list tracing.
    virtual int renderSourceId() const { return 0; }
    // Work an item does as the frame is drawn that the game sees (a skeleton catching up with its
    // animator, whose callbacks may fire): run in drawing order just before the item's EmitDraw,
    // and also on frames whose list is not collected. Items with such a step say so from their
    // construction on; EmitDraw itself changes nothing the game reads.
    virtual bool hasDrawStep() const { return false; }
    virtual void DrawStep() {}
};

class Renderer {
public:
    explicit Renderer(Application& app);
    ~Renderer();

    void Register(RenderItem* item);
    void Unregister(RenderItem* item);
    // Draws the frame: places screen-space canvases, runs layout, then fills the list back to front.
    void Collect(DrawList& out);
    // Draws the frame without filling a list: what Collect does that the game sees (canvases placed,
    // layout, the items' draw steps in drawing order, the debug buttons ended), nothing else.
    void DrawWithoutList();
    // Fills the list from the items as they stand, for a list read after its frame was drawn
    // without one: no layout, no draw steps, so reading changes nothing the game sees. Right after
    // DrawWithoutList it gives what Collect would have given.
    void CollectLate(DrawList& out);
    // The items in drawing order (back to front).
    std::vector<RenderItem*> SortedItems() const;
    // The canvases among them, in the same order, into out (whose room is reused).
    void SortedCanvases(std::vector<Canvas*>& out) const;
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
    int SortingLayerIndex(const char* name) const { return SortingLayerIndex(std::string(name)); }
    // The same, found once for a renderer's layer name and kept in it until either changes.
    int SortingLayerIndex(const SortingLayerName& name) const;
    const std::vector<std::string>& sortingLayers() const { return layers_; }

private:
    // The items in drawing order, as SortedItems gives them, sorted from the last frame's order:
    // from one frame to the next only a few items change places.
    const std::vector<RenderItem*>& SortForFrame();
    // Fills the list in drawing order, running the items' draw steps when asked.
    void Fill(DrawList& out, bool drawSteps);

    Application& app_;
    std::vector<RenderItem*> items_;
    bool itemsChanged_ = true;
    std::vector<SortKey> frameKeys_;     // by index in items_
    std::vector<uint32_t> frameOrder_;   // indexes in items_, in the last frame's drawing order
    std::vector<RenderItem*> frameItems_;
    std::vector<RenderItem*> stepItems_;  // the items with a draw step, in the order of items_
    std::vector<std::pair<SortKey, RenderItem*>> stepOrder_;
    std::vector<Ref<Canvas>> rootCanvases_;
    mutable std::vector<std::pair<SortKey, Canvas*>> canvasKeys_;
    std::vector<Canvas*> canvases_;
    std::vector<Camera*> cameras_;
    std::vector<std::string> layers_{"Default"};
    uint64_t layersId_;  // new for each set of layers of each renderer
    mutable std::set<std::string> reportedLayers_;
};

}  // namespace engine
