#include "engine/ui/renderer.h"

#include <algorithm>
#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/sorting_layer_name.h"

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
    if (!camera) return {world.x, world.y};
    if (camera != heldCamera_) return camera->WorldToScreenPoint(world);
    // Camera::WorldToScreenPoint with the view read once.
    return {(world.x - cameraPosition_.x) * pixelsPerUnit_ + cameraScreen_.x / 2,
            (world.y - cameraPosition_.y) * pixelsPerUnit_ + cameraScreen_.y / 2};
}

void RenderContext::HoldView() {
    heldCamera_ = camera;
    if (!camera) return;
    cameraPosition_ = camera->transform().position();
    pixelsPerUnit_ = camera->PixelsPerUnit();
    cameraScreen_ = Application::Current().backend().ScreenSize();
}

Vec3 RenderContext::ScreenToWorld(Vec2 screen) const {
    if (camera) return camera->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

float RenderContext::PixelsPerUnit() const {
    if (!camera) return 1.0f;
    return camera == heldCamera_ ? pixelsPerUnit_ : camera->PixelsPerUnit();
}

namespace {
uint64_t g_layerSets = 0;
}  // namespace

Renderer::Renderer(Application& app) : app_(app), layersId_(++g_layerSets) {}
Renderer::~Renderer() = default;

void Renderer::Register(RenderItem* item) {
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    items_.push_back(item);
    itemsChanged_ = true;
    if (item->hasDrawStep()) stepItems_.push_back(item);
}

void Renderer::Unregister(RenderItem* item) {
    if (std::erase(items_, item) > 0) itemsChanged_ = true;
    std::erase(stepItems_, item);
}

void Renderer::RegisterCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void Renderer::UnregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

void Renderer::RegisterCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Renderer::UnregisterCamera(Camera* c) { std::erase(cameras_, c); }

void Renderer::UpdateCanvases() {
    // Copies: placing a canvas or laying out may enable or disable others. (The list is kept, but
    // a hit test may come here from inside a layout: it takes a list of its own.)
    std::vector<Ref<Canvas>> own;
    std::vector<Ref<Canvas>>& roots = rootCanvases_.empty() ? rootCanvases_ : own;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (auto& c : roots)
        if (c) c->PlaceRoot();
    for (auto& c : roots)
        if (c) LayoutRebuilder::Run(c->sceneObject(), c->layoutListing_);
    roots.clear();
}

RenderContext Renderer::WorldContext() const {
    RenderContext ctx;
    ctx.camera = Camera::main();
    ctx.screenSize = app_.backend().ScreenSize();
    ctx.HoldView();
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

const std::vector<RenderItem*>& Renderer::SortForFrame() {
    const std::size_t n = items_.size();
    frameKeys_.resize(n);
    for (std::size_t i = 0; i < n; ++i) frameKeys_[i] = items_[i]->renderSortKey();
    // Equal keys keep the order of registration, as in SortedItems' stable sort.
    auto before = [this](uint32_t a, uint32_t b) {
        const SortKey& ka = frameKeys_[a];
        const SortKey& kb = frameKeys_[b];
        if (DrawsBefore(ka, kb)) return true;
        if (DrawsBefore(kb, ka)) return false;
        return a < b;
    };
    bool sorted = false;
    if (!itemsChanged_ && frameOrder_.size() == n) {
        // An insertion sort, given up when the order moved too much for one.
        std::size_t moves = 0;
        const std::size_t most = 8 * n + 64;
        sorted = true;
        for (std::size_t i = 1; i < n && sorted; ++i) {
            const uint32_t item = frameOrder_[i];
            std::size_t j = i;
            for (; j > 0 && before(item, frameOrder_[j - 1]); --j) {
                frameOrder_[j] = frameOrder_[j - 1];
                if (++moves > most) break;
            }
            frameOrder_[j] = item;
            if (moves > most) sorted = false;
        }
    }
    if (!sorted) {
        frameOrder_.resize(n);
        for (std::size_t i = 0; i < n; ++i) frameOrder_[i] = static_cast<uint32_t>(i);
        std::sort(frameOrder_.begin(), frameOrder_.end(), before);
        itemsChanged_ = false;
    }
    frameItems_.resize(n);
    for (std::size_t i = 0; i < n; ++i) frameItems_[i] = items_[frameOrder_[i]];
    return frameItems_;
}

void Renderer::SortedCanvases(std::vector<Canvas*>& out) const {
    // A canvas registers as an item and as a canvas together and leaves both together, so the
    // canvases' order of registration among themselves is the items' one.
    canvasKeys_.clear();
    for (Canvas* c : canvases_) canvasKeys_.emplace_back(c->renderSortKey(), c);
    std::stable_sort(canvasKeys_.begin(), canvasKeys_.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    out.clear();
    for (const auto& k : canvasKeys_) out.push_back(k.second);
}

void Renderer::Collect(DrawList& out) {
    UpdateCanvases();
    Fill(out, true);
}

void Renderer::CollectLate(DrawList& out) { Fill(out, false); }

void Renderer::Fill(DrawList& out, bool drawSteps) {
    RenderContext ctx = WorldContext();
    ctx.screenSize = out.screenSize;
    if (ctx.camera) out.clearColor = ctx.camera->backgroundColor;
    // The frame's own list: items may register or go while others draw.
    for (RenderItem* item : SortForFrame()) {
        if (drawSteps && item->hasDrawStep()) item->DrawStep();
        std::size_t first = out.commands.size();
        item->EmitDraw(out, ctx);
        int id = item->renderSourceId();
        for (std::size_t i = first; i < out.commands.size(); ++i)
            if (out.commands[i].sourceId == 0) out.commands[i].sourceId = id;
    }
    if (drawSteps) app_.events().EndDebugFrame();
    app_.events().EmitDebugGui(out);
}

void Renderer::DrawWithoutList() {
    UpdateCanvases();
    // The steps in the order Collect runs them: that of all items restricted to these. Drawing
    // order is by key, then by registration, and stepItems_ keeps the order of registration.
    stepOrder_.clear();
    for (RenderItem* item : stepItems_) stepOrder_.emplace_back(item->renderSortKey(), item);
    std::stable_sort(stepOrder_.begin(), stepOrder_.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    for (const auto& [key, item] : stepOrder_) item->DrawStep();
    app_.events().EndDebugFrame();
}

void Renderer::DefineSortingLayers(const std::vector<std::string>& names) {
    layers_ = names;
    if (layers_.empty()) layers_.push_back("Default");
    layersId_ = ++g_layerSets;
}

int Renderer::SortingLayerIndex(const SortingLayerName& name) const {
    if (name.layersAt_ != layersId_) {
        name.index_ = SortingLayerIndex(name.name_);
        name.layersAt_ = layersId_;
    }
    return name.index_;
}

int Renderer::SortingLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    // Asked every frame by every renderer on that layer: say it once.
    if (reportedLayers_.insert(name).second) Log::Debug("sorting layer {} is not defined; drawing it as layer 0", name);
    return 0;
}

}  // namespace engine
