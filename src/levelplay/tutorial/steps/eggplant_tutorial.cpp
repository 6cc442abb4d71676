// Placeholder until the Eggplant tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddEggplantTutorialSteps(engine::SceneObject*) {}
void AddEggplantTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
