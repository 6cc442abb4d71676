// The cola mini-game on the level canvas: in each turn two figures run toward each other from the
// left and the right edge, and a tap stops them; the closer they stand, the better (graded in the
// debug log). Turns start on a 4 s beat; after the table's number of turns the game closes. Its
// timers advance by the pause-proof step and the figures move on real time, so it plays while the
// restaurant stands paused.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/base/timer_manager.h"

namespace bistro {

class EventCenter;
class EventColaLoader;
class EventColaManager;
class GameOtherObjectManager;

class EventColaWindow : public engine::Component {
public:
    // Left, middle and right marks.
    std::array<engine::Ref<engine::SceneObject>, 3> positionTransform;
    engine::Ref<engine::SceneObject> leftObj;
    engine::Ref<engine::SceneObject> rightObj;
    engine::Ref<GameOtherObjectManager> gameOtherObjectManager;
    // The sign over the game: "EventStart" when it opens, "EventTap" on each tap.
    engine::Ref<engine::SceneObject> colaEventObj;
    engine::Ref<EventCenter> eventCenter;
    engine::Ref<EventColaManager> eventColaManager;
    TimerManager timerManager;
    // Turns started in this game; a turn is running; turns per game (the table's rows).
    int times = 0;
    bool isShowing = false;
    int maxTimes = 0;
    std::shared_ptr<const EventColaLoader> eventColaLoader;
    // The distances at this game's taps, in order (world units).
    std::vector<float> tapDistances;

    // Takes the table, makes the four timers, hides the sign and itself.
    void InitData(EventColaManager* manager);
    // Opens: the sign plays "EventStart", and the first turn follows it.
    void StartGame();
    // A beat: the next turn unless one is running.
    void Play();
    // Moves a figure to the middle mark in the turn's time; arrived, it is removed.
    void MoveBall(engine::SceneObject* figure);
    void CheckAndDestory(engine::SceneObject* figure);
    // The turn is over; after the last turn the game closes.
    void CheckEventOver();
    // The player's tap: both figures stop where they are and are graded.
    void OnClick();
    void ShowAnimationColaEventTap();
    void DelayDestory();
    engine::SceneObject* GetPositionTransform(int index) const;
    // Where a mark of the window stands in the level's world (the runners are world figures).
    engine::Vec2 MarkWorldPosition(int index) const;
    // A fresh game: no turn, no figures, the beat stopped.
    void Reset();
    // A tap now counts: a turn runs and both figures are out and moving.
    bool CanTap() const;

protected:
    void Update() override;
    // The sign stands outside the window; it goes when the window closes.
    void OnDisable() override;

private:
    void SpawnFigures();
    void ReturnFigure(engine::Ref<engine::SceneObject>& figure);
    void PlaySign(const char* animation);

    engine::Tween leftMove_, rightMove_;
    bool tapped_ = false;
};

}  // namespace bistro
