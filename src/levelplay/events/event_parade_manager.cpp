/*
 * Walks one girl, a child of the template, from posArray[0] leftwards to posArray[1] each time
 * StartEvent is called. InitData readies her hidden, StartEvent shows her, and Update moves her
 * and hides her past the end. A tap switches rabbitState to Hit, which CurrentSpeed turns into a
 * slower walk until speedTimer calls ResetSpeed. The tap that reaches Max_Hit_Count sets isEnter,
 * which blocks later taps and walks, though she still finishes the crossing under way.
 */
#include "levelplay/events/event_parade_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "levelplay/fever/fever_input_data.h"

namespace bistro {

// Has to run before InitData, which uses the girl found here; without her the other methods return
// early.
void EventParadeManager::Awake() {
    bunnyGirlObj = sceneObject()->Find(Girl_Child);
    if (!bunnyGirlObj) engine::Log::Error("EventParadeManager: the template has no \"{}\"", Girl_Child);
}

void EventParadeManager::InitData(BigEventDataPtr passEventData) {
    paradeEventData = std::dynamic_pointer_cast<const ParadeEventData>(passEventData);
    if (!paradeEventData) {
        engine::Log::Warning("EventParadeManager: the level's parade row has no speed; she stands until tapped");
        paradeEventData = std::make_shared<ParadeEventData>();
    }
    // Reset only here and not in StartEvent, so taps add up over several crossings.
    hitCount = 0;
    isEnter = false;
    engine::SceneObject* girl = bunnyGirlObj.get();
    if (!girl) return;
    girl->transform().SetPosition(posArray[0]);
    LayerUtils::CalAndSetupObjectOrder(girl);
    if (engine::SceneObject* hit = girl->Find("Button"))
        if (auto* button = hit->GetComponent<engine::Button>()) {
            // Drops the listener of an earlier InitData; with two of them one tap would count
            // twice.
            button->onClick.RemoveListener(clickToken_);
            engine::Ref<EventParadeManager> self(this);
            clickToken_ = button->onClick.AddListener([self] {
                if (EventParadeManager* parade = self.get()) parade->OnClick();
            });
        }
    girl->SetActive(false);
    rabbitState = RabbitState::Init;
    // Cleared for the same reason: a repeated InitData must not stack callbacks.
    speedTimer.tick.Clear();
    engine::Ref<EventParadeManager> self(this);
    speedTimer.tick.Add([self] {
        if (EventParadeManager* parade = self.get()) parade->ResetSpeed();
    });
    speedTimer.Reset();
}

void EventParadeManager::StartEvent() {
    if (isEnter) return;
    engine::SceneObject* girl = bunnyGirlObj.get();
    if (!girl) return;
    // Every listed wave sends her across from the start: one that came while she was still out
    // would otherwise show her past the end, to be hidden at once.
    girl->transform().SetPosition(posArray[0]);
    girl->SetActive(true);
    speedTimer.Reset();
    rabbitState = RabbitState::Moving;
    PlayGirl("Walk", true, false);
}

float EventParadeManager::CurrentSpeed() const {
    // The row's time field is used as a speed. The way is 35 - (-4) = 39 units, so a value of 3
    // takes her across in 13 s if nobody taps.
    const float speed = paradeEventData ? paradeEventData->time : 0.0f;
    switch (rabbitState) {
        case RabbitState::Moving: return speed;
        // With a speed of 4 she walks at 4 * 0.25 = 1 while slowed.
        case RabbitState::Hit: return speed * Hit_Speed_Rate;
        default: return 0.0f;
    }
}

void EventParadeManager::Update() {
    engine::SceneObject* girl = bunnyGirlObj.get();
    if (!girl || !girl->activeSelf()) return;
    // Only advanced while she is out; the early return above holds it when she is hidden.
    speedTimer.UpdateDeltaTime();
    engine::Vec3 at = girl->transform().position();
    at.x -= CurrentSpeed() * engine::Time::deltaTime();
    girl->transform().SetPosition(at);
    if (at.x < posArray[1].x) girl->SetActive(false);
}

void EventParadeManager::OnClick() {
    // Taps during a slow-down are not refused, so three quick taps in one crossing are enough.
    if (isEnter || !IsShowing()) return;
    rabbitState = RabbitState::Hit;
    ++hitCount;
    PlayGirl("Hit_1", false, true);
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX("Button");
    if (hitCount >= Max_Hit_Count) {
        isEnter = true;
        StartBunnyGirlFever();
    }
    // Each tap starts the slow-down afresh, the third included, so she does not stay slow for the
    // rest of her way.
    speedTimer.Restart();
}

void EventParadeManager::StartBunnyGirlFever() {
    auto data = std::make_shared<FeverInputData>();
    data->Angle_Type = FeverInputData::Parade_Type;
    if (EventCenter* hub = EventCenter::instance.get()) hub->DoFeverAfterEndGame(data);
}

void EventParadeManager::ResetSpeed() {
    speedTimer.Reset();
    // Only a slowed girl goes back to walking; in Init she keeps standing.
    if (rabbitState == RabbitState::Hit) rabbitState = RabbitState::Moving;
}

void EventParadeManager::PlayGirl(const char* name, bool loop, bool thenWalk) {
    engine::SceneObject* girl = bunnyGirlObj.get();
    engine::SceneObject* art = girl ? girl->Find("Animation") : nullptr;
    auto* skeleton = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    skeleton->SetAnimation(0, name, loop);
    if (thenWalk) skeleton->AddAnimation(0, "Walk", true);
}

}  // namespace bistro
