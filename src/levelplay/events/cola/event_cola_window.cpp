/*
 * Runs the turns of the cola game from four timers and two tweens. The start timer and the beat
 * both call Play, which spawns a pair of figures unless a turn is running. A turn ends in
 * CheckEventOver, either when both figures have reached the middle or, after a tap, through the
 * removal timer and then the end timer. Once the turns started reach maxTimes, CheckEventOver
 * tells the manager to close the game. InitData must come before StartGame, since it makes the
 * timers and reads the table.
 */
#include "levelplay/events/cola/event_cola_window.h"

#include <cmath>
#include <optional>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/string_table.h"
#include "level/hub/event_center.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/events/cola/event_cola_constant.h"
#include "levelplay/events/cola/event_cola_manager.h"
#include "shell/config/event_cola_loader.h"
#include "shell/config/game_data_manager.h"

namespace bistro {

namespace {

engine::SkeletonAnimation* SignOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

void EventColaWindow::InitData(EventColaManager* manager) {
    eventColaManager = manager;
    eventColaLoader = GameDataManager::GetInstance().GetLoader<EventColaLoader>(EventColaLoader::File_Name);
    maxTimes = eventColaLoader ? eventColaLoader->GetEventColaMaxTimes() : 0;
    if (maxTimes == 0) engine::Log::Warning("EventColaWindow: the cola table has no turns; a game closes at once");

    engine::Ref<EventColaWindow> self(this);
    // Makes or resets one timer and binds its handler. The old handlers are cleared first, so
    // repeating InitData does not make a timer call its handler twice, and the weak self reference
    // lets a tick outlive the window.
    auto make = [&](uint8_t type, float seconds, void (EventColaWindow::*handler)()) {
        timerManager.AddOrRestTimerSecond(type, seconds);
        if (Timer* t = timerManager.GetTimer(type)) {
            t->tick.Clear();
            t->tick.Add([self, handler] {
                if (EventColaWindow* w = self.get()) (w->*handler)();
            });
        }
    };
    engine::SkeletonAnimation* sign = SignOf(colaEventObj.get());
    // The first turn waits for the whole opening animation; without a sign the wait is 0.
    const float opening = sign ? sign->Duration(EventColaConstant::Animation_EventStart) : 0.0f;
    make(EventColaConstant::Ball_Type_Timer, EventColaConstant::Ball_Once_Time, &EventColaWindow::Play);
    make(EventColaConstant::Destory_Type_Timer, EventColaConstant::Destory_Delay_Time, &EventColaWindow::DelayDestory);
    make(EventColaConstant::End_Type_Timer, EventColaConstant::End_Check_Time, &EventColaWindow::CheckEventOver);
    make(EventColaConstant::ColaEvent_Start_Type_Timer, opening, &EventColaWindow::Play);

    // The sign has to keep playing while the level is paused for the game, so it goes on the hub's
    // ignore-time list.
    if (EventCenter* hub = EventCenter::instance.get())
        if (colaEventObj) hub->AddIgnoreTimeObj(EventCenter::Default_Type, colaEventObj.get());
    if (sign) sign->SetEnabled(false);
    sceneObject()->SetActive(false);
}

void EventColaWindow::Reset() {
    eventCenter = EventCenter::instance.get();
    gameOtherObjectManager = GameOtherObjectManager::instance.get();
    times = 0;
    isShowing = false;
    tapped_ = false;
    tapDistances.clear();
    ReturnFigure(leftObj);
    ReturnFigure(rightObj);
    // Stops whatever an earlier game left running, so StartGame must restart the start timer after
    // this call and not before it.
    timerManager.ResetAllTimer();
}

void EventColaWindow::StartGame() {
    Reset();
    ShowLabelTexts(sceneObject());
    PlaySign(EventColaConstant::Animation_EventStart);
    timerManager.Restart(EventColaConstant::ColaEvent_Start_Type_Timer);
}

void EventColaWindow::Update() {
    // The level stands paused while the game runs.
    timerManager.UpdateAllTimerFixedDeltaTime();
}

void EventColaWindow::Play() {
    // Stops the start timer, as the beat takes over from here.
    timerManager.Reset(EventColaConstant::ColaEvent_Start_Type_Timer);
    // Restarted before the check for a running turn, so a skipped beat still leads to another one.
    // A tap 1 s into a turn ends it at 1 + 0.5 + 2 = 3.5 s, in time for the beat at 4 s. A tap at
    // 2 s ends it at 4.5 s, so that beat is skipped and the next turn starts at 8 s.
    timerManager.Restart(EventColaConstant::Ball_Type_Timer);
    if (isShowing) return;
    // With an empty table 0 >= 0 holds at the first call, and the game closes without a turn.
    if (times >= maxTimes) {
        CheckEventOver();
        return;
    }
    isShowing = true;
    tapped_ = false;
    ++times;
    SpawnFigures();
}

void EventColaWindow::SpawnFigures() {
    GameOtherObjectManager* pool = gameOtherObjectManager.get();
    if (!pool) pool = GameOtherObjectManager::instance.get();
    auto spawn = [&](const std::string& name, int mark) -> engine::SceneObject* {
        engine::SceneObject* figure = pool ? pool->SpawnPrefabObj(name) : nullptr;
        if (figure) {
            const engine::Vec2 p = MarkWorldPosition(mark);
            figure->transform().SetPosition({p.x, p.y, 0});
        }
        return figure;
    };
    leftObj = spawn(GameOtherConstant::EveryBody1, EventColaConstant::Left_Position);
    rightObj = spawn(GameOtherConstant::EveryBody2, EventColaConstant::Right_Position);
    if (!leftObj || !rightObj) engine::Log::Error("EventColaWindow: the cola figures are not in the level's pool");
    // The moves start only after both references are set: MoveBall picks the tween slot by
    // comparing with leftObj, and CheckAndDestory takes two empty references as the end of the
    // turn.
    MoveBall(leftObj.get());
    MoveBall(rightObj.get());
}

void EventColaWindow::MoveBall(engine::SceneObject* figure) {
    if (!figure) return;
    // Play has already raised times, so the first turn asks the table for turn 1, not 0.
    const float seconds = eventColaLoader ? eventColaLoader->GetEventColaMoveTime(times) : 0.0f;
    engine::Ref<EventColaWindow> self(this);
    engine::Ref<engine::SceneObject> who(figure);
    engine::Tween move = engine::MoveXTo(figure->transform(), MarkWorldPosition(EventColaConstant::Center_Position).x, seconds)
                             .SetEase(engine::Ease::Linear)
                             .SetUpdate(true)
                             .OnComplete([self, who] {
                                 if (EventColaWindow* w = self.get()) w->CheckAndDestory(who.get());
                             });
    (figure == leftObj.get() ? leftMove_ : rightMove_) = move;
}

// Takes the member reference itself, not a copy, so that leftObj or rightObj is emptied for CanTap
// and CheckAndDestory. The tween is killed first, or it would go on moving a figure that is back
// in the pool.
void EventColaWindow::ReturnFigure(engine::Ref<engine::SceneObject>& figure) {
    (figure.get() == leftObj.get() ? leftMove_ : rightMove_).Kill();
    if (engine::SceneObject* obj = figure.get()) {
        if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
            pool->DespawnPrefab(obj);
        else
            obj->SetActive(false);
    }
    figure.Reset();
}

void EventColaWindow::CheckAndDestory(engine::SceneObject* figure) {
    if (!figure) return;
    if (figure == leftObj.get())
        ReturnFigure(leftObj);
    else if (figure == rightObj.get())
        ReturnFigure(rightObj);
    // The first figure to arrive leaves the turn running; the second one ends it.
    if (!leftObj && !rightObj) CheckEventOver();
}

void EventColaWindow::CheckEventOver() {
    isShowing = false;
    // Each turn passes here, but only the last one closes the game: with maxTimes 3, the calls at
    // times 1 and 2 just free the way for the next beat.
    if (times >= maxTimes)
        if (EventColaManager* manager = eventColaManager.get()) manager->StopEventCola();
}

bool EventColaWindow::CanTap() const { return isShowing && !tapped_ && leftObj && rightObj; }

void EventColaWindow::OnClick() {
    if (!CanTap()) return;
    tapped_ = true;
    // Both tweens stop before the distance is taken, so no arrival can remove a figure or end the
    // turn during the grading.
    leftMove_.Kill();
    rightMove_.Kill();
    const float d = std::fabs(leftObj->transform().position().x - rightObj->transform().position().x);
    tapDistances.push_back(d);
    // The bounds are inclusive and only x counts: figures at -1.5 and 2.0 stand 3.5 apart, which
    // is over 2 and within 5, so the second grade is logged.
    const char* grade = d <= EventColaConstant::Level_X_1   ? "非常棒,x = "
                        : d <= EventColaConstant::Level_X_2 ? "棒,x = "
                        : d <= EventColaConstant::Level_X_3 ? "一般,x = "
                                                            : "差,x = ";
    engine::Log::Warning("{}{}", grade, d);
    ShowAnimationColaEventTap();
    timerManager.Restart(EventColaConstant::Destory_Type_Timer);
}

void EventColaWindow::ShowAnimationColaEventTap() { PlaySign(EventColaConstant::Animation_EventTap); }

void EventColaWindow::DelayDestory() {
    timerManager.Reset(EventColaConstant::Destory_Type_Timer);
    ReturnFigure(leftObj);
    ReturnFigure(rightObj);
    // isShowing stays true until this timer ends, which keeps the beat from starting a turn in the
    // meantime.
    timerManager.Restart(EventColaConstant::End_Type_Timer);
}

engine::Vec2 EventColaWindow::MarkWorldPosition(int index) const {
    engine::SceneObject* mark = GetPositionTransform(index);
    EventCenter* hub = EventCenter::instance.get();
    engine::Camera* camera = hub ? hub->mainCamera.get() : nullptr;
    const std::optional<engine::Vec2> screen = mark ? engine::ui::ScreenPositionOf(mark) : std::nullopt;
    // Without a camera or a screen position the mark's own position is used, and without a mark
    // (0, 0).
    if (!camera || !screen) return mark ? mark->transform().position().xy() : engine::Vec2{};
    const engine::Vec3 world = camera->ScreenToWorldPoint(*screen);
    return {world.x, world.y};
}

engine::SceneObject* EventColaWindow::GetPositionTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(positionTransform.size())) return nullptr;
    return positionTransform[static_cast<size_t>(index)].get();
}

void EventColaWindow::OnDisable() {
    if (engine::SkeletonAnimation* sign = SignOf(colaEventObj.get())) sign->SetEnabled(false);
}

void EventColaWindow::PlaySign(const char* animation) {
    engine::SkeletonAnimation* sign = SignOf(colaEventObj.get());
    if (!sign) return;
    sign->SetEnabled(true);
    sign->SetAnimation(0, animation, false);
}

}  // namespace bistro
