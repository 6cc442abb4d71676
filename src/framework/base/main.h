// An empty scene component and an empty state over it, kept for scenes that want a root behaviour
// and a state machine to grow from; nothing of the game places them.
#pragma once

#include "framework/base/base_scene_behaviour.h"
#include "framework/base/state.h"

namespace bistro {

class Main : public BaseSceneBehaviour {};

// Entering, working and leaving do what the base state does: nothing.
class MainState : public State<Main> {};

}  // namespace bistro
