// The records of the level catalogue that make up a level's waves: customer waves and special
// waves with their customers and orders, the rare customer and the wave rule of a level; and the
// small records a level carries (its chefs' dishes and its scene effect).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/config/game_record_data.h"

namespace bistro {

enum class LevelType : int { Basic = 10000, Activity = 20000 };

struct GenerationConstant {
    static constexpr uint8_t Range_Type = 1;     // the waves come in random order
    static constexpr uint8_t Sequence_Type = 2;  // the waves come in rule order
    static constexpr uint8_t CommonEvent_Type = 1;
    static constexpr uint8_t SpecialEvent_Type = 2;
};

struct SceneEffectConstant {
    static constexpr uint8_t Spring_Season = 1;
    static constexpr uint8_t Summer_Season = 2;
    static constexpr uint8_t Autumn_Season = 3;
    static constexpr uint8_t Winter_Season = 4;
};

// A wave member: a customer number and the cook positions it orders, one per dish (1 to 10: the
// level's cook cells; N + 10: kitchen device N).
struct CustomerGroupData {
    int customerRefId = 0;
    std::vector<int> orderFoodPosition;
};

struct CommonGenerationData : GameRecordData {
    uint8_t kind = GenerationConstant::CommonEvent_Type;
    std::vector<CustomerGroupData> customerGroup;  // in entering order

    virtual ~CommonGenerationData() = default;
};

struct SpecialGenerationData : CommonGenerationData {
    std::string description;  // text id the event tip shows before the wave
};

struct GenerationRareData {
    int customer = 0;     // the rare customer's number
    int probability = 0;  // percent
};

struct RuleData : GameRecordData {
    uint8_t type = 0;
    std::vector<std::shared_ptr<const CommonGenerationData>> commonEventList;  // in rule order
    std::vector<int> intervalTimeArray;  // entry i: seconds between wave i + 1 and wave i + 2
    int specialWave = 0;  // the position (from 1) a special wave may replace; 0 for none
    std::optional<GenerationRareData> eventRareData;
    std::set<int> customerTypeList;  // the type numbers of every customer of the rule's waves

    int GetTotalWaveNumer() const { return static_cast<int>(commonEventList.size()); }
};

// The dish the chefs cook at one cook position of a level.
struct ChefCookCell {
    int position = 0;  // from 1
    int foodId = 0;    // the dish number ("foodMenu_" + foodId)
};

struct SceneEffectData {
    uint8_t season = 0;
    std::string animation;
};

using CommonGenerationDataPtr = std::shared_ptr<const CommonGenerationData>;
using SpecialGenerationDataPtr = std::shared_ptr<const SpecialGenerationData>;
using RuleDataPtr = std::shared_ptr<const RuleData>;

}  // namespace bistro
