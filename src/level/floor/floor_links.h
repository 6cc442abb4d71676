// What the floor asks of the rest of the level (the hub, the dining flow, the customers), gathered
// in one place so the floor's classes stay independent of how the level's managers are reached.
// Every answer is empty or null when there is no level hub (a floor built alone, as in tests).
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bistro {

class CustomerID;

struct FloorLinks {
    // The name of the level's scene template ("Scene_3"), from the level record the hub's wave
    // generator holds; empty without one.
    static std::string LevelScenePrefabName();
    // The customer in the scene with that id (the hub's dining flow), or null.
    static CustomerID* CustomerInScene(const std::string& customerId);
    // The customers of the dining flow's waiting line, first in line first.
    static std::vector<CustomerID*> WaitingLineCustomers();
    // When the customer's order shows a big glass, shows or hides the glass of its first ordered
    // dish and answers true; false when the order has no big glass (the caller shows the plate).
    static bool ShowOrderedBigGlass(CustomerID* customer, bool show);
    // The blocks scene building collected from the objects it placed (and the events added).
    static std::vector<engine::SceneObject*> OtherObjectBlocks();

    // Switches the drawing of the object's own renderers (sprite and skeleton) on or off; the
    // object stays active, so its children and colliders keep working.
    static void SetRenderersShown(engine::SceneObject* obj, bool show);
    // The skin name last set on the object's skeleton (before any, its data's default skin); empty
    // without a skeleton.
    static std::string CurrentSkin(const engine::SceneObject* obj);
};

}  // namespace bistro
