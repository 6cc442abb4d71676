// Small helpers for the figures' animations and looks: the animator's integer "Action" of a customer
// (also used by passers-by and event figures), and the street figures' random skins.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace bistro {

struct CustomerUtils {
    // Sets "Action" on the object's animator.
    static void SwitchCustomerAnimation(engine::SceneObject* obj, int state);
    static void SwitchCustomerAnimation(engine::Component* component, int state);
    // The same, only when the value differs (no transition restarts).
    static void CheckAndSetAnimation(engine::SceneObject* obj, int state);
    static int GetAnimationValue(engine::SceneObject* obj);
    static bool IsInAnimationSate(engine::SceneObject* obj, int state) { return GetAnimationValue(obj) == state; }
};

struct CustomerSkinUtils {
    // The passers-by's skins.
    static const std::vector<std::string>& GetSkinNameSpace();
    static int getSkinCount() { return static_cast<int>(GetSkinNameSpace().size()); }
    // A skin of the list, drawn uniformly, on the object's skeleton.
    static void RandomSkin(engine::SceneObject* obj);
};

}  // namespace bistro
