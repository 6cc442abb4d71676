// Placeholder until the Begin tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddBeginTutorialSteps(engine::SceneObject*) {}
void AddBeginTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
