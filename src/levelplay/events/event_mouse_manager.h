// The mice of a level: at a fixed interval a mouse pops up beside a table chosen at random and
// ducks away again after a while; a tap on it catches it. Each catch counts for the level's mouse
// aim and, on a challenge level, for its mouse challenge; a counter over the caught mouse shows how
// many were caught so far. The clocks run on the engine's fixed step, so they stand still while
// the game is paused. EventDoubleMouseManager is the same event with two mice looks in turn.
//
// Set-up: the component of the template "prefabs/OperationPrefab/Event/Mouse/EventMouseManager",
// made by GameEventManager for a level whose small event is the mice; the event starts from InitData.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class GameAimManager;

class EventMouseManager : public SmallEventManagerBase {
public:
    // A caught mouse stays this long, a ducking one this long, before it is gone.
    static constexpr float Catch_Time = 1.2f;
    static constexpr float Hide_Time = 0.44f;
    static constexpr const char* Mouse_Name = "Mouse";

    // Set by the template: the mouse's template path and the digit pictures 0 to 9.
    std::string mousePrefab;
    std::vector<engine::SpritePtr> catchMouseNumSprite;

    std::vector<engine::Vec2> posList;
    engine::Ref<engine::SceneObject> mouse;
    int preMousePos = -1;
    float appearTimer = 0, durationTimer = 0, hideTimer = 0, catchTimer = 0;
    bool isMouseAppeared = false, isHiding = false, isCatching = false;
    bool isEnter = false;
    float intervalTime = 0, durationTime = 0;
    engine::Ref<GameAimManager> gameAimManager;
    int catchMouseCount = 0;

    void InitData(SmallEventDataPtr passEventData) override;
    // Nothing once the level is ready to end; otherwise takes the row's clocks and enters, when the
    // level's row is of this manager's kind.
    void StartEvent() override;
    void Enter();
    void EnterFever() override {}
    void ExitFever() override {}

    // A mouse beside a seat drawn at random; false when the level has no seat.
    bool ShowMouse();
    void HideMouse();
    // The tap on the mouse: ignored while none is up, while it ducks or once caught.
    void OnClickMouse();
    void CatchMouse();
    void DestoryMouse();
    void ShowWordObj();
    void ChangeMouseCount(engine::SceneObject* numObj_1, engine::SceneObject* numObj_2);

    // Where a mouse for a seat at (x, y) comes up.
    static engine::Vec3 MousePosition(engine::Vec2 seat);

protected:
    void FixedUpdate() override;

    // What sets the two kinds apart.
    virtual SmallEventType EventType() const { return SmallEventType::Mouse; }
    virtual uint8_t AimType() const;
    virtual int ChallengeType() const;
    // Dresses a new mouse (the double mice alternate their skins).
    virtual void DressMouse(engine::SceneObject* /*mouseObj*/) {}

private:
    void FinishAppearance();
    bool IsReadyToEnd() const;
};

}  // namespace bistro
