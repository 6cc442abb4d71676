/*
 * Fans out to the installers of the single tutorials, one list for the engine's object and one for
 * the overlay's; a new tutorial needs its entry in both, or its displays and taps do not meet.
 */
#include "levelplay/tutorial/tutorial_steps.h"

namespace bistro {

void InstallTutorialSteps(engine::SceneObject* engineObject) {
    // Without an object no installer is called.
    if (!engineObject) return;
    AddBeginTutorialSteps(engineObject);
    AddFirstLevelTutorialSteps(engineObject);
    AddEndGameTutorialSteps(engineObject);
    AddSecondLevelTutorialSteps(engineObject);
    AddWheelCookingTutorialSteps(engineObject);
    AddEggplantTutorialSteps(engineObject);
    AddRabbitTutorialSteps(engineObject);
}

void InstallTutorialTaps(engine::SceneObject* overlayObject) {
    if (!overlayObject) return;
    AddBeginTutorialTaps(overlayObject);
    AddFirstLevelTutorialTaps(overlayObject);
    AddEndGameTutorialTaps(overlayObject);
    AddSecondLevelTutorialTaps(overlayObject);
    AddWheelCookingTutorialTaps(overlayObject);
    AddEggplantTutorialTaps(overlayObject);
    AddRabbitTutorialTaps(overlayObject);
}

}  // namespace bistro
