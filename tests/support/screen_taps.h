// What a finger can reach: whether a point is on the screen, and the first object of a name under a
// root that a tap where it shows would hit (hit tests do not clip to the screen, so an object slid
// off screen would otherwise still count).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/backend.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_query.h"

namespace bistro_test {

inline bool OnScreen(engine::Application& app, engine::Vec2 at) {
    const engine::Vec2 size = app.backend().ScreenSize();
    return at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
}

inline engine::SceneObject* Reachable(engine::Application& app, engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    std::vector<engine::SceneObject*> stack{root};
    while (!stack.empty()) {
        engine::SceneObject* obj = stack.back();
        stack.pop_back();
        if (obj->name() == name && obj->activeInHierarchy())
            if (std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj); at && OnScreen(app, *at))
                if (engine::SceneObject* hit = engine::ui::ObjectAt(*at); hit && (hit == obj || hit->IsChildOf(obj)))
                    return obj;
        for (int i = 0; i < obj->childCount(); ++i) stack.push_back(obj->GetChild(i));
    }
    return nullptr;
}

}  // namespace bistro_test
