// What the player sees: the objects on the screen, where they show and whether a tap there would
// reach them (hit tests do not clip to the screen, so an object slid off it would otherwise count).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace bistro_player {

// Where an active object shows on the screen; nothing for an inactive or missing one.
std::optional<engine::Vec2> ScreenOf(const engine::SceneObject* obj);
bool OnScreen(engine::Application& app, engine::Vec2 at);
// Whether a tap at that screen point would hit the object (or one of its children).
bool HitsAt(engine::Vec2 at, const engine::SceneObject* obj);
// Whether a tap where the object shows would hit it (or one of its children).
bool CanTap(engine::Application& app, const engine::SceneObject* obj);
// The first active object of that name under root that a tap where it shows would hit.
engine::SceneObject* Reachable(engine::Application& app, engine::SceneObject* root, const std::string& name);

// One object the screen shows.
struct Seen {
    engine::SceneObject* object = nullptr;
    std::string name;
    std::string path;  // "Root/Child/Name"
    engine::Vec2 at{};
    bool tappable = false;  // a tap at `at` reaches it
};
// Every active object of the running scenes (and those kept across scenes) that shows on the screen.
std::vector<Seen> Look(engine::Application& app);
// The first tappable object of the screen with that name (its last path part), or null.
engine::SceneObject* FindTappable(engine::Application& app, const std::string& name);

}  // namespace bistro_player
