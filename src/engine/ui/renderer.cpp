#include "engine/ui/renderer.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/ui/camera.h"

namespace engine {

Vec2 RenderContext::WorldToScreen(Vec3 world) const {
    if (camera) return camera->WorldToScreenPoint(world);
    return {world.x, world.y};
}

Renderer::Renderer(Application& app) : app_(app) {}
Renderer::~Renderer() = default;

void Renderer::Register(RenderItem* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
}

void Renderer::Unregister(RenderItem* item) { std::erase(items_, item); }

void Renderer::Collect(DrawList& out) {
    RenderContext ctx;
    ctx.camera = Camera::main();
    ctx.screenSize = out.screenSize;
    if (ctx.camera) out.clearColor = ctx.camera->backgroundColor;
    std::vector<std::pair<SortKey, RenderItem*>> sorted;
    sorted.reserve(items_.size());
    for (RenderItem* it : items_) sorted.emplace_back(it->renderSortKey(), it);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.first.overlay != b.first.overlay) return !a.first.overlay;
        if (!a.first.overlay && a.first.layer != b.first.layer) return a.first.layer < b.first.layer;
        return a.first.order < b.first.order;
    });
    for (auto& [key, item] : sorted) item->EmitDraw(out, ctx);
}

void Renderer::DefineSortingLayers(const std::vector<std::string>& names) {
    layers_ = names;
    if (layers_.empty()) layers_.push_back("Default");
}

int Renderer::SortingLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return 0;
}

}  // namespace engine
