// Keeps a coin's or star's animation (its first child) in the hub's list of what moves while the game
// is paused, and takes it out while the player's pause holds the flight.
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace bistro {

class FlightAnimationHold {
public:
    // Puts the animation in the list once; nothing without a hub or an animation child.
    void Join(engine::SceneObject* owner);
    // Takes it out again.
    void Leave(engine::SceneObject* owner);

    // The owner's first child, or null.
    static engine::SceneObject* AnimationObject(engine::SceneObject* owner);

private:
    bool joined_ = false;
};

}  // namespace bistro
