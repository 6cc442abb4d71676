/*
 * Holds one process-wide catalogue, reached through Data(), that the static functions fill, search
 * and draw from. The Add functions refuse null and, with a log entry, an id or month filed before,
 * so the first filing stays. Months live in two maps, and MonthsOf picks the map for writing and
 * reading alike. Nothing here takes a lock, and several getters return references into the
 * catalogue, so what they show changes with later filings and with Clear.
 */
#include "shell/config/generation_data_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace bistro {

namespace {

// Common waves, rules and levels are keyed by refId and months by number. Special waves sit in a
// vector, which lets the random draw pick one by index.
struct Catalogue {
    RecordTable<std::string, const CommonGenerationData> allCommonEventDataDict;
    std::vector<SpecialGenerationDataPtr> allSpecialEventDataList;
    RecordTable<std::string, const RuleData> allRuleDataDict;
    std::map<int, PassDataPtr> allBasicPassDataDict;
    std::map<int, PassDataPtr> allActivityPassDataDict;
    RecordTable<std::string, const PassLevelData> allPassLevelDataDict;
    // The Add functions leave this alone: SetFilledBy sets it and Clear resets it.
    const void* filledBy = nullptr;
};

// Never destroyed: loaders held by the process-wide registry may empty it while the process ends.
Catalogue& Data() {
    static Catalogue* catalogue = new Catalogue;
    return *catalogue;
}

constexpr int kActivity = static_cast<int>(LevelType::Activity);
constexpr int kBasic = static_cast<int>(LevelType::Basic);

// Any type other than 20000 gets the basic map, so 30000 would read the basic months. Code that
// writes has to check the type first, as AddBasicPassData does.
std::map<int, PassDataPtr>& MonthsOf(int levelType) {
    return levelType == kActivity ? Data().allActivityPassDataDict : Data().allBasicPassDataDict;
}

void LogKindError(const std::string& refId, int kind) {
    engine::Log::Error("refId = {},事件类型错误，错误的 eventType = {}", refId, kind);
}

}  // namespace

bool GenerationDataManager::AddEventData(CommonGenerationDataPtr wave) {
    if (!wave) return false;
    if (wave->kind == GenerationConstant::CommonEvent_Type) {
        // The id is copied because the wave is moved into the call below and can't be read for the
        // log message afterwards.
        const std::string id = wave->refId;
        if (Data().allCommonEventDataDict.Add(id, std::move(wave))) return true;
        engine::Log::Error("The wave \"{}\" is filed already", id);
        return false;
    }
    if (wave->kind == GenerationConstant::SpecialEvent_Type) {
        // The kind number alone does not prove the object's type. A wave marked special that is
        // not a SpecialGenerationData is logged and refused here, so the list holds no null.
        auto special = std::dynamic_pointer_cast<const SpecialGenerationData>(wave);
        if (!special) {
            LogKindError(wave->refId, wave->kind);
            return false;
        }
        // The vector has no key, so a repeated refId is found by walking it. Filing 100 special
        // waves takes 4950 comparisons in total, which is fine for a start-up step of that size.
        for (const auto& filed : Data().allSpecialEventDataList) {
            if (filed->refId == special->refId) {
                engine::Log::Error("The special wave \"{}\" is filed already", special->refId);
                return false;
            }
        }
        Data().allSpecialEventDataList.push_back(std::move(special));
        return true;
    }
    LogKindError(wave->refId, wave->kind);
    return false;
}

CommonGenerationDataPtr GenerationDataManager::GetEventData(const std::string& refId, int kind) {
    if (kind == GenerationConstant::CommonEvent_Type) {
        CommonGenerationDataPtr wave = Data().allCommonEventDataDict.Find(refId);
        if (!wave) engine::Log::Debug("No wave \"{}\" in the level catalogue", refId);
        return wave;
    }
    if (kind != GenerationConstant::SpecialEvent_Type) LogKindError(refId, kind);
    return nullptr;
}

const RecordTable<std::string, const CommonGenerationData>& GenerationDataManager::GetAllCommonEventDataDict() {
    return Data().allCommonEventDataDict;
}

const std::vector<SpecialGenerationDataPtr>& GenerationDataManager::GetAllSpecialEventDataList() {
    return Data().allSpecialEventDataList;
}

bool GenerationDataManager::AddRuleData(RuleDataPtr rule) {
    if (!rule) return false;
    const std::string id = rule->refId;
    if (Data().allRuleDataDict.Add(id, std::move(rule))) return true;
    engine::Log::Error("The wave rule \"{}\" is filed already", id);
    return false;
}

RuleDataPtr GenerationDataManager::GetRuleData(const std::string& ruleRefId) {
    RuleDataPtr rule = Data().allRuleDataDict.Find(ruleRefId);
    if (!rule) engine::Log::Debug("No wave rule \"{}\" in the level catalogue", ruleRefId);
    return rule;
}

const RecordTable<std::string, const RuleData>& GenerationDataManager::GetAllRuleDataDict() {
    return Data().allRuleDataDict;
}

bool GenerationDataManager::AddBasicPassData(PassDataPtr month) {
    if (!month) return false;
    // MonthsOf would put an unknown type among the basic months, so it has to be stopped before
    // the map is chosen.
    if (month->levelType != kBasic && month->levelType != kActivity) {
        engine::Log::Debug("The month \"{}\" has the unknown level type {}", month->refId, month->levelType);
        return false;
    }
    // Number and id are copied first, since emplace may take over the pointer even when it inserts
    // nothing.
    const int number = month->month;
    const std::string id = month->refId;
    // emplace does not overwrite: a second month 3 of the same type leaves the first in place and
    // gives false. Month 3 of the other type goes into the other map and is accepted.
    if (MonthsOf(month->levelType).emplace(number, std::move(month)).second) return true;
    engine::Log::Error("The month \"{}\" is filed already", id);
    return false;
}

PassDataPtr GenerationDataManager::GetPassData(int levelType, int month) {
    const auto& months = MonthsOf(levelType);
    auto it = months.find(month);
    if (it == months.end()) {
        engine::Log::Debug("No month {} of level type {} in the level catalogue", month, levelType);
        return nullptr;
    }
    return it->second;
}

const std::map<int, PassDataPtr>& GenerationDataManager::GetAllPassDataDict(int levelType) { return MonthsOf(levelType); }

PassLevelDataPtr GenerationDataManager::GetBasicPassLevelData(int levelType, int month, int dayth) {
    PassDataPtr pass = GetPassData(levelType, month);
    // A missing month has been logged by GetPassData already; the day is looked up by the month
    // itself.
    return pass ? pass->GetPassLevelData(dayth) : nullptr;
}

// Counts up from 1 and stops at the first gap: months 1, 2 and 4 give 2, where the map's size
// would give 3. Without a month 1 the answer is 0.
int GenerationDataManager::GetPassMaxMonth(int levelType) {
    const auto& months = MonthsOf(levelType);
    int n = 0;
    while (months.find(n + 1) != months.end()) ++n;
    return n;
}

bool GenerationDataManager::AddPassLevelDataDict(PassLevelDataPtr level) {
    if (!level) return false;
    const std::string id = level->refId;
    if (Data().allPassLevelDataDict.Add(id, std::move(level))) return true;
    engine::Log::Error("The level \"{}\" is filed already", id);
    return false;
}

PassLevelDataPtr GenerationDataManager::GetAllPassLevelData(const std::string& levelRefId) {
    PassLevelDataPtr level = Data().allPassLevelDataDict.Find(levelRefId);
    if (!level) engine::Log::Debug("No level \"{}\" in the level catalogue", levelRefId);
    return level;
}

const RecordTable<std::string, const PassLevelData>& GenerationDataManager::GetAllPassLevelData() {
    return Data().allPassLevelDataDict;
}

// Each call walks all levels and builds a separate table, so later filings do not show up in a
// result already returned. Levels without aim data are left out before their aim is asked about.
RecordTable<std::string, const PassLevelData> GenerationDataManager::GetChallengePassLevelData() {
    RecordTable<std::string, const PassLevelData> challenges;
    for (const auto& [id, level] : Data().allPassLevelDataDict)
        if (level->aimTipData && level->aimTipData->IsChallengeAim()) challenges.Add(id, level);
    return challenges;
}

std::string GenerationDataManager::GetLevelRefld(int levelType, int month, int day) {
    // Type 20000, month 3, day 7 gives "activity_3_7". The numbers are not padded, and nothing
    // checks that such a level exists.
    return fmt::format("{}_{}_{}", GetStartLevelRefId(levelType), month, day);
}

std::string GenerationDataManager::GetStartLevelRefId(int levelType) { return levelType == kActivity ? "activity" : "pass"; }

SpecialGenerationDataPtr GenerationDataManager::GetRandomSpeicialEvent() {
    // The upper bound is exclusive, so the draw is 1 to 100: a 50 goes on to pick a wave, a 51
    // returns null.
    const int draw = engine::Random::Range(1, 101);
    if (draw > EventTip_Probility) return nullptr;
    const auto& specials = Data().allSpecialEventDataList;
    // This has to come before the second draw, because an empty list has no valid index to pick.
    if (specials.empty()) {
        engine::Log::Debug("The level catalogue has no special wave to draw");
        return nullptr;
    }
    return specials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(specials.size())))];
}

CommonGenerationDataPtr GenerationDataManager::GetRandomCommonEventData() {
    const auto& waves = Data().allCommonEventDataDict;
    if (waves.empty()) return nullptr;
    // With three waves the index is 0, 1 or 2. The empty table was turned away above, so there is
    // always an entry to point at.
    const int at = engine::Random::Range(0, static_cast<int>(waves.size()));
    return (waves.begin() + at)->second;
}

// Records that callers still hold through a shared pointer outlive this call, while references to
// the tables stay valid and show them empty. A container added to Catalogue has to be cleared here
// too.
void GenerationDataManager::Clear() {
    Catalogue& data = Data();
    data.allCommonEventDataDict.clear();
    data.allSpecialEventDataList.clear();
    data.allRuleDataDict.clear();
    data.allBasicPassDataDict.clear();
    data.allActivityPassDataDict.clear();
    data.allPassLevelDataDict.clear();
    data.filledBy = nullptr;
}

const void* GenerationDataManager::FilledBy() { return Data().filledBy; }

// Must come after Clear when the catalogue is refilled, because Clear sets the identity back to
// null.
void GenerationDataManager::SetFilledBy(const void* loader) { Data().filledBy = loader; }

}  // namespace bistro
