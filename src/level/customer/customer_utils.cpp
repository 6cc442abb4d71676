/*
 * Forwards customer animation and skin requests to AnimationUtils, adding a check against needless
 * state changes and the list of skins to draw from.
 */
#include "level/customer/customer_utils.h"

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "framework/utils/animation_utils.h"

namespace bistro {

void CustomerUtils::SwitchCustomerAnimation(engine::SceneObject* obj, int state) {
    AnimationUtils::SwitchAnimation(obj, state);
}

void CustomerUtils::SwitchCustomerAnimation(engine::Component* component, int state) {
    AnimationUtils::SwitchAnimation(component, state);
}

// Reads the current value first and writes only on a difference, so it can be called every frame
// with the same state.
void CustomerUtils::CheckAndSetAnimation(engine::SceneObject* obj, int state) {
    if (GetAnimationValue(obj) != state) SwitchCustomerAnimation(obj, state);
}

int CustomerUtils::GetAnimationValue(engine::SceneObject* obj) { return AnimationUtils::GetAnimationState(obj); }

const std::vector<std::string>& CustomerSkinUtils::GetSkinNameSpace() {
    static const std::vector<std::string> skins{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
    return skins;
}

void CustomerSkinUtils::RandomSkin(engine::SceneObject* obj) {
    const auto& skins = GetSkinNameSpace();
    // The bound follows the list's size, so a skin added there joins the draw.
    AnimationUtils::ChangeSkin(obj, skins[static_cast<std::size_t>(engine::Random::Range(0, getSkinCount()))]);
}

}  // namespace bistro
