// Collects what the frame draws into the draw list, back to front.
//
// Ordering: world items (sprite renderers, skeletons, camera and world canvases) sort by sorting
// layer, then sorting order, then registration order; screen-overlay canvases come after all of
// them, by their sorting order. Inside a canvas, graphics draw in hierarchy order (a child after its
// parent, later siblings on top); a nested canvas that overrides sorting becomes an item of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"

namespace engine {

class Application;
class Camera;

struct SortKey {
    bool overlay = false;  // screen-overlay canvas: drawn after the world
    int layer = 0;         // index of the sorting layer
    int order = 0;         // sorting order inside the layer
};

// How world positions land on the screen this frame.
struct RenderContext {
    const Camera* camera = nullptr;
    Vec2 screenSize{1080, 1920};
    Vec2 WorldToScreen(Vec3 world) const;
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
    void Collect(DrawList& out);

    // Sorting layers by name, in drawing order; "Default" is always index 0 unless redefined.
    void DefineSortingLayers(const std::vector<std::string>& names);
    int SortingLayerIndex(const std::string& name) const;  // unknown names: 0
    const std::vector<std::string>& sortingLayers() const { return layers_; }

private:
    Application& app_;
    std::vector<RenderItem*> items_;
    std::vector<std::string> layers_{"Default"};
};

}  // namespace engine
