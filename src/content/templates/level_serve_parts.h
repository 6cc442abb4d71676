// Parts of serving the templates of other groups put on their objects: the combo word of a serving
// item, and the drop-target hint of a customer's dish slot.
#pragma once

#include "engine/core/scene_object.h"

namespace bistro {

// The word "ComboWord" (with "ComboWord-Main", "Num_1", "Num_2") under a serving item, hidden.
void AddComboWord(engine::SceneObject* item);
// Makes a dish slot a drop target: its hint "Tip", shown only while the plate shows.
void AddDishesTarget(engine::SceneObject* slot, engine::SceneObject* plate);

}  // namespace bistro
