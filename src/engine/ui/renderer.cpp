#include "engine/ui/renderer.h"

#include <algorithm>
#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

bool DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (!a.overlay) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    }
    return a.order < b.order;
}

Vec2 RenderContext::WorldToScreen(Vec3 world) const {
    if (camera) return camera->WorldToScreenPoint(world);
    return {world.x, world.y};
}

Vec3 RenderContext::ScreenToWorld(Vec2 screen) const {
    if (camera) return camera->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

float RenderContext::PixelsPerUnit() const { return camera ? camera->PixelsPerUnit() : 1.0f; }

Renderer::Renderer(Application& app) : app_(app) {}
Renderer::~Renderer() = default;

void Renderer::Register(RenderItem* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
}

void Renderer::Unregister(RenderItem* item) { std::erase(items_, item); }

void Renderer::RegisterCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void Renderer::UnregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

void Renderer::RegisterCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Renderer::UnregisterCamera(Camera* c) { std::erase(cameras_, c); }

void Renderer::UpdateCanvases() {
    // Copies: placing a canvas or laying out may enable or disable others.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (auto& c : roots)
        if (c) c->PlaceRoot();
    for (auto& c : roots)
        if (c) LayoutRebuilder::Run(c->sceneObject(), false);
}

RenderContext Renderer::WorldContext() const {
    RenderContext ctx;
    ctx.camera = Camera::main();
    ctx.screenSize = app_.backend().ScreenSize();
    return ctx;
}

std::vector<RenderItem*> Renderer::SortedItems() const {
    std::vector<std::pair<SortKey, RenderItem*>> sorted;
    sorted.reserve(items_.size());
    for (RenderItem* it : items_) sorted.emplace_back(it->renderSortKey(), it);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    std::vector<RenderItem*> out;
    out.reserve(sorted.size());
    for (auto& s : sorted) out.push_back(s.second);
    return out;
}

void Renderer::Collect(DrawList& out) {
    UpdateCanvases();
    RenderContext ctx = WorldContext();
    ctx.screenSize = out.screenSize;
    if (ctx.camera) out.clearColor = ctx.camera->backgroundColor;
    for (RenderItem* item : SortedItems()) {
        std::size_t first = out.commands.size();
        item->EmitDraw(out, ctx);
        int id = item->renderSourceId();
        for (std::size_t i = first; i < out.commands.size(); ++i)
            if (out.commands[i].sourceId == 0) out.commands[i].sourceId = id;
    }
    app_.events().EmitDebugGui(out);
}

void Renderer::DefineSortingLayers(const std::vector<std::string>& names) {
    layers_ = names;
    if (layers_.empty()) layers_.push_back("Default");
}

int Renderer::SortingLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    // Asked every frame by every renderer on that layer: say it once.
    if (reportedLayers_.insert(name).second) Log::Debug("sorting layer {} is not defined; drawing it as layer 0", name);
    return 0;
}

}  // namespace engine
