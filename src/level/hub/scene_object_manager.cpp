/*
 * Answers lookups by index or by probability from lists filled in from outside. Awake turns the
 * wheel sprites into a map keyed by the number that ends each name, so the map must be rebuilt
 * whenever wheelRangeArray changes; SetupWheelRangeArray does both. A lookup that misses writes a
 * log line and answers null, a zero position or a fallback sprite instead of failing.
 */
#include "level/hub/scene_object_manager.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/log.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"

namespace bistro {

namespace {

// The number after the last "_" of a sprite name; -1 when there is none.
int TrailingNumber(const std::string& name) {
    // "WheelRange_25" gives 25; "WheelRange_" and "WheelRange_2a" give -1, as does a name with no
    // underscore.
    const auto at = name.rfind('_');
    if (at == std::string::npos || at + 1 >= name.size()) return -1;
    int value = 0;
    for (std::size_t i = at + 1; i < name.size(); ++i) {
        // The cast matters: isdigit is undefined for a negative char, which a non-ASCII name can
        // hold.
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

engine::SpritePtr At(const std::vector<engine::SpritePtr>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Debug("SceneObjectManager: no {} sprite at {}", what, index);
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void SceneObjectManager::Awake() {
    eventCenter = GetComponent<EventCenter>();
    BuildWheelSpriteDict();
}

void SceneObjectManager::OnDestroy() {
    positionSpriteArray.clear();
    wheelRangeArray.clear();
    customerCoinSpriteArray.clear();
}

void SceneObjectManager::BuildWheelSpriteDict() {
    wheelSpriteDict.clear();
    for (const engine::SpritePtr& sprite : wheelRangeArray) {
        if (!sprite) continue;
        const int probability = TrailingNumber(sprite->name);
        if (probability < 0) {
            engine::Log::Debug("SceneObjectManager: wheel sprite \"{}\" names no probability", sprite->name);
            continue;
        }
        // Two sprites with the same number leave the later one in the map.
        wheelSpriteDict[probability] = sprite;
    }
}

void SceneObjectManager::SetupWheelRangeArray(const std::vector<engine::SpritePtr>& sprites) {
    wheelRangeArray.clear();
    const std::string prefix = Wheel_Range_Prefix;
    // The prefix must stand at the very start; a name shorter than the prefix does not match.
    for (const engine::SpritePtr& sprite : sprites)
        if (sprite && sprite->name.compare(0, prefix.size(), prefix) == 0) wheelRangeArray.push_back(sprite);
    BuildWheelSpriteDict();
}

engine::SceneObject* SceneObjectManager::GetWayPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPoints.size())) {
        engine::Log::Debug("SceneObjectManager: no way point {}", index);
        return nullptr;
    }
    return wayPoints[static_cast<std::size_t>(index)].get();
}

engine::Vec2 SceneObjectManager::GetWayPointsLocalPosition(int index) const {
    engine::SceneObject* point = GetWayPoint(index);
    // A missing point reads the same as a real one at (0, 0); GetWayPoint tells them apart by
    // answering null.
    if (!point) return {0, 0};
    const engine::Vec3 p = point->transform().localPosition();
    return {p.x, p.y};
}

void SceneObjectManager::CleanDishesFood(int seatId, CustomerID* customer) {
    (void)customer;
    // The hub found on this object is preferred; the global instance serves when there is none.
    EventCenter* hub = eventCenter.get() ? eventCenter.get() : EventCenter::instance.get();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    Seat* seat = seats ? seats->GetSeat(seatId) : nullptr;
    if (!seat) {
        engine::Log::Debug("SceneObjectManager: seat {} has no dish to clean", seatId);
        return;
    }
    seat->ClearFood();
}

engine::SpritePtr SceneObjectManager::GetFoodNumSprite(int index) const { return At(positionSpriteArray, index, "number"); }

engine::SpritePtr SceneObjectManager::GetCustomerCoinSprite(int index) const {
    return At(customerCoinSpriteArray, index, "coin digit");
}

engine::SpritePtr SceneObjectManager::GetWheelSprite(int probability) const {
    auto it = wheelSpriteDict.find(probability);
    if (it != wheelSpriteDict.end()) return it->second;
    engine::Log::Error("错误概率 wheelProbability= {}", probability);
    // The fallback is itself looked up, so the answer is null when the map has no entry for 10
    // either.
    auto fallback = wheelSpriteDict.find(Fallback_Wheel_Probability);
    return fallback != wheelSpriteDict.end() ? fallback->second : nullptr;
}

}  // namespace bistro
