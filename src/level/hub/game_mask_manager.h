// The full-map dark mask that dims everything below an announcement; it can be raised to any order
// and put back where the level scene placed it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class GameMaskManager : public engine::Component {
public:
    // The first mask manager made; empty outside a level.
    static engine::Ref<GameMaskManager> instance;

    engine::Ref<engine::SceneObject> mapMask;
    int mapMaskInitOrder = 0;

    void ShowMapMask();
    void ShowMapMask(int order);
    void HideMapMask();
    void HideAndResetMapMask();
    void displayObject(engine::SceneObject* obj, bool show);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
