// The step scripts of the tutorials. Each tutorial publishes, by name, its step conditions and
// displays on the tutorial engine's object ("TutorialCondition2_5", "Tutorial2_5") and its tap
// methods on the overlay's object ("Click2_8", "NormalMaskClick2_1"); the engine and the overlay
// find them there. Every scene gets all of them: a tutorial's steps only run while a trigger point
// has made its type the running one, so the hub's scripts never act in a level and the other way
// round.
#pragma once

#include "engine/core/scene_object.h"

namespace bistro {

// A tutorial's component, added once to the object.
template <class T>
void AddTutorialComponentOnce(engine::SceneObject* obj) {
    if (obj && !obj->GetComponent<T>()) obj->AddComponent<T>();
}

// All tutorials' conditions and displays, on the object that carries the GameTutorialManager.
void InstallTutorialSteps(engine::SceneObject* engineObject);
// All tutorials' tap methods, on the overlay's root object (the one with the TutorialWindow).
void InstallTutorialTaps(engine::SceneObject* overlayObject);

// One pair per tutorial (steps/<name>_tutorial.cpp).
void AddBeginTutorialSteps(engine::SceneObject* engineObject);
void AddBeginTutorialTaps(engine::SceneObject* overlayObject);
void AddSecondLevelTutorialSteps(engine::SceneObject* engineObject);
void AddSecondLevelTutorialTaps(engine::SceneObject* overlayObject);
void AddFirstLevelTutorialSteps(engine::SceneObject* engineObject);
void AddFirstLevelTutorialTaps(engine::SceneObject* overlayObject);
void AddEndGameTutorialSteps(engine::SceneObject* engineObject);
void AddEndGameTutorialTaps(engine::SceneObject* overlayObject);
void AddWheelCookingTutorialSteps(engine::SceneObject* engineObject);
void AddWheelCookingTutorialTaps(engine::SceneObject* overlayObject);
void AddEggplantTutorialSteps(engine::SceneObject* engineObject);
void AddEggplantTutorialTaps(engine::SceneObject* overlayObject);
void AddRabbitTutorialSteps(engine::SceneObject* engineObject);
void AddRabbitTutorialTaps(engine::SceneObject* overlayObject);

}  // namespace bistro
