// A component of which the game wants one: found among the loaded scenes, or added to an object
// named after the type (made when missing) that then lives across scene changes.
#pragma once

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/base_scene_behaviour.h"
#include "framework/base/type_name.h"

namespace bistro {

template <class T>
class BaseSceneSingleton : public BaseSceneBehaviour {
public:
    // The one component of type T; never null.
    static T* GetInstance();
    // Forgets the stored component; the object and its component stay where they are.
    void Dispose() { instance.Reset(); }

protected:
    // Weak, so a component whose object was destroyed reads as absent.
    static inline engine::Ref<T> instance;
};

template <class T>
T* BaseSceneSingleton<T>::GetInstance() {
    if (T* found = instance.get()) return found;

    // The first one found wins; others are left alone and a found one is not made to persist,
    // since it belongs to the scene that placed it.
    instance = engine::FindFirst<T>();
    if (T* found = instance.get()) return found;

    const std::string& name = SimpleTypeName<T>();
    engine::SceneObject* obj = engine::Application::Current().scenes().FindActive(name);
    if (!obj) obj = engine::SceneObject::Create(name);
    T* made = obj->AddComponent<T>();
    instance = made;
    engine::DontDestroyOnLoad(obj);
    return made;
}

}  // namespace bistro
