// Full-screen announcements (a special customer, the thief, the cola girl, the fever sign): each
// dims the level behind a mask and pauses the game for exactly the length of its animation; the
// pause ends by itself and the announcement goes 0.1 s after play resumes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class CustomerID;

class AnimationEventManager : public engine::Component {
public:
    static constexpr float Hide_Delay = 0.1f;

    // The customer's announcement, when its record names one (type 0: none).
    void BroadAnimationEvent(CustomerID* customer);
    // A new announcement of that type, playing "Play" (or the named animation); null when the type
    // has no template.
    engine::SceneObject* Broad(uint8_t type);
    engine::SceneObject* Broad(uint8_t type, const std::string& animationName);
    // Plays an existing announcement object.
    void Broad(engine::SceneObject* obj);
    void Broad(engine::SceneObject* obj, const std::string& animationName);

    // The announcement object of that type, made under this manager at local position zero.
    engine::SceneObject* CreateAnimation(uint8_t type);

private:
    static engine::Routine HideLater(engine::Ref<engine::SceneObject> obj);
};

}  // namespace bistro
