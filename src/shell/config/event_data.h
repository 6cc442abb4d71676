// The level-event rows a level definition carries (its big event on chosen waves, its small event
// for the whole level, its collectible item) and the rows of the thief and cola tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "shell/config/game_record_data.h"
#include "shell/config/item_data.h"

namespace bistro {

enum class BigEventType : int { Chef = 1, Cola = 2, Nothing = 3, TakeOut = 4, Parade = 5 };
enum class SmallEventType : int { Sleep = 1, Mouse = 2, FixDesk = 3, Rabbit = 4, PowerCut = 5, DoubleMouse = 6 };

struct GameEventData {
    virtual ~GameEventData() = default;
};

struct BigEventData : GameEventData {
    uint8_t eventType = 0;           // a BigEventType
    std::vector<int> boNumberList;   // the waves (from 1) at which the event starts

    // The first listed wave; 0 when none is listed.
    int GetFirstWave() const { return boNumberList.empty() ? 0 : boNumberList.front(); }
};

struct TakeOutEventData : BigEventData {
    int foodNum = 0;
};

struct ParadeEventData : BigEventData {
    float time = 0;
};

struct SmallEventData : GameEventData {
    SmallEventType type = SmallEventType::Sleep;
};

struct SleepEventData : SmallEventData {
    int num = 0;  // taps that wake the waiter
    float intervalTime = 0;
};

struct MouseEventData : SmallEventData {
    float intervalTime = 0;  // seconds between appearances
    float durationTime = 0;  // seconds an appearance lasts
};

struct RabbitEventData : SmallEventData {
    float intervalTime = 0;
    float durationTime = 0;
};

struct DoubleMouseEventData : SmallEventData {
    float intervalTime = 0;
    float durationTime = 0;
};

struct FixDeskEventData : SmallEventData {
    int badProbability = 0;  // percent
    int fixCount = 0;
};

struct PowerCutEventData : SmallEventData {
    float totalTime = 0;  // seconds
};

// A level's collectible item.
struct ItemConfigData {
    std::string itemRefId;
    ItemDataPtr itemData;  // null when the item table lacks it
    std::vector<int> boNumberList;  // the waves at which it shows
    uint8_t areaType = 0;
    std::vector<engine::Vec2> positionList;  // the places one of which it takes
    float scale = 0;
};

// The thief of one appearance in a level (from 1).
struct EventChefData : GameRecordData {
    int times = 0;
    float speed = 0;     // the table's value / 100
    float outSpeed = 0;  // the table's value / 100
};

// One attempt (from 1) of the cola mini-game.
struct EventColaData : GameRecordData {
    int times = 0;
    float moveTime = 0;  // seconds the figures take to meet
};

using BigEventDataPtr = std::shared_ptr<const BigEventData>;
using SmallEventDataPtr = std::shared_ptr<const SmallEventData>;
using ItemConfigDataPtr = std::shared_ptr<const ItemConfigData>;
using EventChefDataPtr = std::shared_ptr<const EventChefData>;
using EventColaDataPtr = std::shared_ptr<const EventColaData>;

}  // namespace bistro
