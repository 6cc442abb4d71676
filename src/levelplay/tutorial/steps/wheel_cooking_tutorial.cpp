// Placeholder until the WheelCooking tutorial's scripts land.
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void AddWheelCookingTutorialSteps(engine::SceneObject*) {}
void AddWheelCookingTutorialTaps(engine::SceneObject*) {}

}  // namespace bistro
