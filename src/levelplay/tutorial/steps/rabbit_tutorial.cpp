// Placeholder until the Rabbit tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddRabbitTutorialSteps(engine::SceneObject*) {}
void AddRabbitTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
