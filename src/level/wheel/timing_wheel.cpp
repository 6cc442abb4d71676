/*
 * Shows a timing wheel whose needle makes one turn while a fan of wedges marks the zone for a
 * probability. Begin sets the picture, the fan and the percentage, then starts the needle from 0;
 * the caller's onTimeOut runs if the turn is completed. Stop ends the turn early and returns the
 * needle's angle in the range that IsInZone can compare with a zone, leaving the wheel on show,
 * while Cancel also hides it.
 */
#include "level/wheel/timing_wheel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/serve/cook_constant.h"

namespace bistro {

void TimingWheel::Awake() {
    // Only empty references are looked up by name, so parts assigned beforehand are kept.
    if (!needle) needle = engine::Ref<engine::SceneObject>(sceneObject()->Find("Center"));
    if (!range) range = engine::Ref<engine::SceneObject>(sceneObject()->Find("Range"));
    if (!zoneFan) zoneFan = engine::Ref<engine::SceneObject>(sceneObject()->Find("ZoneFan"));
    if (!percent) percent = engine::Ref<engine::SceneObject>(sceneObject()->Find(Percent_Name));
}

void TimingWheel::ShowZone(int probability) {
    engine::SceneObject* fan = zoneFan.get();
    if (!fan || fan->childCount() == 0) return;
    const std::array<int, 2> zone = GameFoodManager::CalWheelRange(probability);
    // The zone in the needle's angles is [180 - a, 180 + a]; a wedge turned by phi points at
    // 180 + phi, so the wedges go from -a to a, clamped to one turn.
    const float half = std::min(static_cast<float>(zone[1] - zone[0]) / 2, 180.0f);
    // Takes enough wedges that none has to cover more than its natural width, as long as the fan
    // has that many children. With half at 54 and a Wedge_Half_Angle of 15, 54 / 15 rounds up to 4
    // wedges, step is 27, and they are turned to -40.5, -13.5, 13.5 and 40.5.
    const int wedges = std::min(fan->childCount(), std::max(1, static_cast<int>(std::ceil(half / Wedge_Half_Angle))));
    const float step = 2 * half / static_cast<float>(wedges);
    // A little wider than their share, so neighbours overlap without a seam.
    const float widen = std::tan((step / 2 + 0.5f) * engine::Mathf::Deg2Rad) /
                        std::tan(Wedge_Half_Angle * engine::Mathf::Deg2Rad);
    for (int i = 0; i < fan->childCount(); ++i) {
        engine::SceneObject* wedge = fan->GetChild(i);
        const bool used = i < wedges;
        wedge->SetActive(used);
        if (!used) continue;
        wedge->transform().SetLocalRotation(-half + (static_cast<float>(i) + 0.5f) * step);
        const engine::Vec3 scale = wedge->transform().localScale();
        // Width grows with the tangent of the half angle, hence the ratio of tangents: 14 degrees
        // against 15 gives about 0.93. The x scale is set outright, not multiplied, so repeated
        // calls do not add up.
        wedge->transform().SetLocalScale({widen, scale.y, scale.z});
    }
}

void TimingWheel::Begin(int probability, std::function<void()> onTimeOut) {
    // Ends a turn left from an earlier Begin, so that two tweens never drive the same needle.
    turn_.Kill();
    if (engine::SceneObject* zone = range.get())
        if (auto* art = zone->GetComponent<engine::SpriteRenderer>()) {
            EventCenter* hub = EventCenter::instance.get();
            engine::SpritePtr picture;
            if (hub && hub->sceneObjectManager) picture = hub->sceneObjectManager->GetWheelSprite(probability);
            // A scene that loaded no zone pictures: the kitchen's own pack.
            if (!picture) picture = engine::Resources::Current().FindSprite(Zone_Pack, fmt::format("WheelRange_{}", probability));
            if (!picture) picture = engine::Resources::Current().FindSprite(Zone_Pack, "WheelRange_10");
            // If no picture was found at all, the renderer keeps the one it had.
            if (picture) art->sprite = picture;
        }
    ShowZone(probability);
    if (engine::SceneObject* label = percent.get())
        if (auto* text = label->GetComponent<engine::Text>()) text->text = fmt::format("{}%", probability);
    sceneObject()->SetActive(true);
    engine::SceneObject* hand = needle.get();
    if (!hand) {
        engine::Log::Warning("TimingWheel: the wheel {} has no needle", sceneObject()->name());
        return;
    }
    hand->transform().SetLocalRotation(0);
    // Straight from 0 to -360: one clockwise turn on game time, so it stands still in pause.
    turn_ = engine::LocalRotateTo(hand->transform(), Turn_Degrees, Turn_Time);
    turn_.SetEase(engine::Ease::Linear);
    if (onTimeOut) turn_.OnComplete(std::move(onTimeOut));
}

float TimingWheel::Stop() {
    turn_.Kill();
    return NeedleAngle();
}

void TimingWheel::Cancel() {
    if (!IsShown()) return;
    turn_.Kill();
    sceneObject()->SetActive(false);
}

bool TimingWheel::IsShown() const { return sceneObject()->activeSelf(); }

float TimingWheel::NeedleAngle() const {
    const engine::SceneObject* hand = needle.get();
    return hand ? NormaliseAngle(hand->transform().rotation()) : 0.0f;
}

// fmod keeps the sign, so -90 stays -90 and becomes 270, while a full turn of -360 reads as 0.
float TimingWheel::NormaliseAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float; this brings it back to
    // 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// Both edges belong to the zone.
bool TimingWheel::IsInZone(float angle, const WheelProbability& zone) {
    return static_cast<float>(zone.minZ) <= angle && angle <= static_cast<float>(zone.maxZ);
}

// The comparison is strict: for draws from 0 to 99 and a probability of 30, the 30 draws 0 to 29
// give the big success, and a probability of 0 gives none.
int TimingWheel::GetWheelFoodState(int initBigSuccessProbability, int draw) {
    return draw < initBigSuccessProbability ? CookConstant::FoodState_Big_Succeed : CookConstant::FoodState_Succeed;
}

}  // namespace bistro
