// Placeholder until the EndGame tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddEndGameTutorialSteps(engine::SceneObject*) {}
void AddEndGameTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
