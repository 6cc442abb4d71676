// Placeholder until the SecondLevel tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddSecondLevelTutorialSteps(engine::SceneObject*) {}
void AddSecondLevelTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
