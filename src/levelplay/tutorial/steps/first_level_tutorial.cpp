// Placeholder until the FirstLevel tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddFirstLevelTutorialSteps(engine::SceneObject*) {}
void AddFirstLevelTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
