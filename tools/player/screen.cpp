/*
 * Decides what a tap could reach by joining three tests: the object is active, its point lies
 * within the screen, and the engine's hit test at that point returns the object or something below
 * it. The searches walk the scene tree depth first with their own stack and skip an inactive
 * object together with everything under it. Nothing is kept between calls, so an answer holds only
 * until the next frame moves something.
 */
#include "screen.h"

#include "engine/core/backend.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_query.h"

namespace bistro_player {

namespace {

// The roots of the running scenes: the active one's, then those kept across scenes.
std::vector<engine::SceneObject*> Roots(engine::Application& app) {
    std::vector<engine::SceneObject*> roots;
    for (engine::Scene* scene : {app.scenes().ActiveScene(), app.scenes().PersistentScene()})
        if (scene)
            for (engine::SceneObject* root : scene->GetRootObjects()) roots.push_back(root);
    return roots;
}

}  // namespace

// A hit on a child counts, so a button covered by its own label passes, while one covered by
// another window fails. A null object is never hit.
bool HitsAt(engine::Vec2 at, const engine::SceneObject* obj) {
    engine::SceneObject* hit = obj ? engine::ui::ObjectAt(at) : nullptr;
    return hit && (hit == obj || hit->IsChildOf(obj));
}

std::optional<engine::Vec2> ScreenOf(const engine::SceneObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return std::nullopt;
    return engine::ui::ScreenPositionOf(obj);
}

bool OnScreen(engine::Application& app, engine::Vec2 at) {
    const engine::Vec2 size = app.backend().ScreenSize();
    return at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
}

bool CanTap(engine::Application& app, const engine::SceneObject* obj) {
    const std::optional<engine::Vec2> at = ScreenOf(obj);
    return at && OnScreen(app, *at) && HitsAt(*at, obj);
}

engine::SceneObject* Reachable(engine::Application& app, engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    std::vector<engine::SceneObject*> stack{root};
    while (!stack.empty()) {
        engine::SceneObject* obj = stack.back();
        stack.pop_back();
        if (!obj->activeInHierarchy()) continue;
        // A match by name that cannot be tapped does not end the search: its children and the
        // objects after it are still tried.
        if (obj->name() == name && CanTap(app, obj)) return obj;
        // Children in order: the first of a name is the one nearest the top of the tree's listing.
        for (int i = obj->childCount() - 1; i >= 0; --i) stack.push_back(obj->GetChild(i));
    }
    return nullptr;
}

std::vector<Seen> Look(engine::Application& app) {
    std::vector<Seen> out;
    struct Item {
        engine::SceneObject* obj;
        std::string path;
    };
    std::vector<Item> stack;
    const std::vector<engine::SceneObject*> roots = Roots(app);
    // Pushed in reverse because the stack returns the last one first: roots A, B, C go on as C, B,
    // A and come off as A, B, C.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, (*it)->name()});
    while (!stack.empty()) {
        Item item = std::move(stack.back());
        stack.pop_back();
        if (!item.obj->activeInHierarchy()) continue;
        // An object off the screen is left out of the list, but its children are still visited,
        // since they may lie on the screen.
        if (const std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(item.obj); at && OnScreen(app, *at))
            out.push_back({item.obj, item.obj->name(), item.path, *at, HitsAt(*at, item.obj)});
        for (int i = item.obj->childCount() - 1; i >= 0; --i) {
            engine::SceneObject* child = item.obj->GetChild(i);
            stack.push_back({child, item.path + "/" + child->name()});
        }
    }
    return out;
}

engine::SceneObject* FindTappable(engine::Application& app, const std::string& name) {
    for (engine::SceneObject* root : Roots(app))
        if (engine::SceneObject* obj = Reachable(app, root, name)) return obj;
    return nullptr;
}

}  // namespace bistro_player
