// The level's events: at level start it makes the manager of the level's big event and of its
// small event from their templates, starts the big event on its listed waves, passes the start and
// end of the fever stage to both, and answers which manager of a given kind the level has.
//
// Set-up: the component of the child object "GameEventManager" of the hub's manager object; the
// hub finds it when it is created (EventCenter::gameEventManager) and calls InitData and
// CheckBigEvent at level start, after the scene objects and before the kitchen and the walk grid.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "levelplay/events/common_event_manager.h"
#include "shell/config/event_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GameEventManager : public engine::Component {
public:
    static constexpr const char* Object_Name = "GameEventManager";

    engine::Ref<BigEventManager> bigEventManager;      // empty when the level has none
    engine::Ref<SmallEventManager> smallEventManager;  // empty when the level has none

    // The template path of a big / small event kind; empty for a kind without one (big 3, "nothing").
    static std::string GetBigEventPath(int eventType);
    static std::string GetSmallEventPath(int eventType);

    // InitBigData, then InitSmallData.
    void InitData();
    // The level's big event row: its manager is made and given the row; nothing without a row.
    void InitBigData();
    // The same for the small event; a small manager starts working from its InitData.
    void InitSmallData();
    // Each makes the event kind's template under this object (local position 0, scale 1); null for
    // a kind without a template or a template that is not installed (logged).
    engine::SceneObject* CreatBigEventManagerObj(int eventType);
    engine::SceneObject* CreatSmallEventManagerObj(int eventType);
    // After each generated wave: the big manager's StartEvent when the row lists that wave.
    void CheckBigEventShow(const BigEventData* passEventData, int curWave);
    void CheckBigEventShow(const BigEventDataPtr& passEventData, int curWave) {
        CheckBigEventShow(passEventData.get(), curWave);
    }
    // At level start, right after InitData: the big manager's opening (the thief's; the others
    // have none).
    void CheckBigEvent();
    // Big manager first, then the small one (whichever exist).
    void EnterFever();
    void ExitFever();

    // The manager when there is one of that class (or derived from it), else null.
    template <class T>
    T* GetBigManager() const {
        return dynamic_cast<T*>(bigEventManager.get());
    }
    template <class T>
    T* GetSmallManager() const {
        return dynamic_cast<T*>(smallEventManager.get());
    }

private:
    engine::SceneObject* CreateEventObj(const std::string& path);
};

}  // namespace bistro
