// Parts of the customer's template that other figures who order and pay wear too (the take-out
// boy): the coin word, the order bubbles for one to four dishes and the patience bar.
#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace bistro {

// "CoinWord" with its icon, plus sign and two digits, hidden.
void AddCoinWord(engine::SceneObject* root, engine::Vec3 at);
// "OrderStyle" with the bubbles "OrderStyle_1" to "OrderStyle_4", each hidden at scale 0.
void AddOrderBubbles(engine::SceneObject* root, engine::Vec3 at);
// "ImpatientTime": a slider on a world-space canvas (switched off) with its fill "Fill Area/Fill".
void AddPatienceBar(engine::SceneObject* root, engine::Vec3 at);

}  // namespace bistro
