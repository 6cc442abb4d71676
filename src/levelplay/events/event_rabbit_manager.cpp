/*
 * Moves a single rabbit, a lasting child of the template, through a cycle of waiting, standing by
 * a seat and going down. InitData links the rabbit's field to this manager and starts the event;
 * from then on FixedUpdate advances one clock per phase, chosen by the flags. While isCatching is
 * set only the catch clock runs. Each turn ends in FinishAppearance, which resets the clocks and
 * flags but keeps the rabbit for the next one.
 */
#include "levelplay/events/event_rabbit_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/events/event_seat_draw.h"
#include "levelplay/events/rabbit_field.h"

namespace bistro {

namespace {

engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

void EventRabbitManager::InitData(SmallEventDataPtr passEventData) {
    SmallEventManagerBase::InitData(std::move(passEventData));
    isEnter = false;
    // Null when the row is of another kind; the two clock lengths then keep the values they had.
    rabbitEventData = std::dynamic_pointer_cast<const RabbitEventData>(eventData);
    if (rabbitEventData) {
        intervalTime = rabbitEventData->intervalTime;
        durationTime = rabbitEventData->durationTime;
    }
    if (EventCenter* hub = EventCenter::instance.get()) gameAimManager_ = hub->gameAimManager;
    rabbitObj = sceneObject()->Find(Rabbit_Name);
    if (RabbitField* field = GetRabbitField())
        field->Init(this);
    else
        engine::Log::Error("EventRabbitManager: the template has no rabbit \"{}\" with its field", Rabbit_Name);
    StartEvent();
    rabbitTip_.Setup();
    // Setting this after StartEvent is early enough: StartEvent only resets the state, and the
    // first ShowRabbit comes from a later FixedUpdate.
    showRabbitTip = rabbitTip_.IsOwed();
}

void EventRabbitManager::StartEvent() {
    posList = event_seat_draw::SeatPositions();
    Reset();
    preMousePos = -1;
    isEnter = true;
}

// Leaves preMousePos alone, as it also runs after each turn and the next draw still needs the last
// seat.
void EventRabbitManager::Reset() {
    appearTimer = durationTimer = hideTimer = catchTimer = 0;
    isRabbitAppeared = isHiding = isCatching = false;
}

RabbitField* EventRabbitManager::GetRabbitField() const {
    return rabbitObj ? rabbitObj->GetComponent<RabbitField>() : nullptr;
}

bool EventRabbitManager::IsReadyToEnd() const {
    const GameAimManager* aims = gameAimManager_.get();
    return aims && aims->IsReadyToGameOver();
}

void EventRabbitManager::FixedUpdate() {
    if (!isEnter) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Returns before the stay and hide clocks, so a caught rabbit is kept for the full Catch_Time
    // however long it had been up.
    if (isCatching) {
        catchTimer += dt;
        if (catchTimer >= Catch_Time) FinishAppearance();
        return;
    }
    if (!isRabbitAppeared) {
        appearTimer += dt;
        if (appearTimer < intervalTime) return;
        appearTimer = 0;
        // Once the level is ready to end no rabbit comes up any more.
        if (!ShowRabbit()) return;
        isRabbitAppeared = true;
    }
    if (!isHiding) {
        durationTimer += dt;
        if (durationTimer >= durationTime) {
            HideRabbit();
            durationTimer = 0;
        }
    }
    // Follows HideRabbit in the same step, so that step already counts towards Hide_Time.
    if (isHiding) {
        hideTimer += dt;
        if (hideTimer >= Hide_Time) FinishAppearance();
    }
}

void EventRabbitManager::FinishAppearance() {
    // The rabbit is never destroyed: it goes down (unless it already does) and is put away once
    // down.
    engine::SkeletonAnimation* art = SkeletonOf(rabbitObj.get());
    // After a normal stay HideRabbit has already started "Down", and setting it again would replay
    // it from the start. After a catch another animation may be on the track, and then the rabbit
    // is sent down here.
    if (art && art->CurrentAnimationName(0) != "Down") PlayDownAnimation();
    Reset();
}

void EventRabbitManager::HideRabbit() {
    isHiding = true;
    PlayDownAnimation();
}

void EventRabbitManager::PlayDownAnimation() {
    if (engine::SkeletonAnimation* art = SkeletonOf(rabbitObj.get())) art->SetAnimation(0, "Down", false);
}

bool EventRabbitManager::ShowRabbit() {
    engine::SceneObject* rabbit = rabbitObj.get();
    // The end of the level is checked only here, before a new turn; a rabbit already up finishes
    // its own.
    if (!rabbit || IsReadyToEnd()) return false;
    const int index = event_seat_draw::Draw(static_cast<int>(posList.size()), preMousePos);
    if (index < 0) {
        engine::Log::Warning("EventRabbitManager: the level has no seat for the rabbit to come up by");
        return false;
    }
    preMousePos = index;
    const engine::Vec2 seat = posList[static_cast<size_t>(index)];
    rabbit->transform().SetPosition({seat.x + Seat_Offset.x, seat.y + Seat_Offset.y, 0});
    // The same object serves each turn, so it is switched on again here in case it was put away.
    rabbit->SetActive(true);
    if (engine::SkeletonAnimation* art = SkeletonOf(rabbit)) {
        art->SetAnimation(0, "Up", false);
        art->AddAnimation(0, "Idle", true);
    }
    if (showRabbitTip) {
        // The player's first rabbit comes up by the first seat, where the tip points.
        const engine::Vec2 first = posList.front();
        // Replaces the drawn place; front() is valid because a draw of 0 or more means posList is
        // not empty. A first seat at (2, 9) puts the rabbit at (2.5, 6).
        rabbit->transform().SetPosition({first.x + Seat_Offset.x, first.y + Seat_Offset.y, 0});
        rabbitTip_.OnRabbitUp(rabbit);
        showRabbitTip = false;
    }
    // Done after the tip may have moved the rabbit, so the order is set for its final place.
    LayerUtils::CalAndSetupObjectOrder(rabbit);
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Mouse);
    return true;
}

}  // namespace bistro
