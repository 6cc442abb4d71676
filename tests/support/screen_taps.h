// What a finger can reach, for tests that tap the screen by hand: the scripted player's own answers
// (whether a point is on the screen, the first object of a name under a root that a tap where it
// shows would hit).
#pragma once

#include <string>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "player/screen.h"

namespace bistro_test {

inline bool OnScreen(engine::Application& app, engine::Vec2 at) { return bistro_player::OnScreen(app, at); }

inline engine::SceneObject* Reachable(engine::Application& app, engine::SceneObject* root, const std::string& name) {
    return bistro_player::Reachable(app, root, name);
}

}  // namespace bistro_test
