// The loading scene's little scene: a character asleep while the level loads, who wakes once the
// bar is full, and a tap hint in the player's language.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class SkeletonGraphic;
}  // namespace engine

namespace bistro {

class LoadingAnimationManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SkeletonGraphic> sleepingChiAnimation;
    engine::Ref<engine::SceneObject> tapTipObj;

    // The sleeper wakes ("Wake1"); the tap hint takes the current language's skin.
    void ChangeAnimation();

protected:
    void Awake() override;
};

}  // namespace bistro
