// The level catalogue: every customer wave, special wave, wave rule, month and level of the game,
// filled once by the wave-and-level table and read by the wave generator, the level scene, the end
// of a level and the hub. Look-ups of unknown ids answer null (logged); the caller decides.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/config/generation_data.h"
#include "shell/config/pass_data.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class GenerationDataManager {
public:
    GenerationDataManager() = delete;

    // The percent chance that a special wave replaces a rule's special position.
    static constexpr int EventTip_Probility = 50;

    // A common wave (kind 1) is filed by refId, a special wave (kind 2) appended to the special
    // list; another kind is logged and dropped. False when dropped or when the refId is filed already.
    static bool AddEventData(CommonGenerationDataPtr wave);
    // Kind 1: the common wave of that id, or null (logged). Kind 2 answers null; another kind is logged.
    static CommonGenerationDataPtr GetEventData(const std::string& refId, int kind);
    static const RecordTable<std::string, const CommonGenerationData>& GetAllCommonEventDataDict();
    static const std::vector<SpecialGenerationDataPtr>& GetAllSpecialEventDataList();

    // False when a rule of that id is filed already.
    static bool AddRuleData(RuleDataPtr rule);
    // The rule, or null (logged).
    static RuleDataPtr GetRuleData(const std::string& ruleRefId);
    static const RecordTable<std::string, const RuleData>& GetAllRuleDataDict();

    // Files a month under its level type (10000 or 20000) and number; another type is ignored.
    // False when ignored or when that month is filed already.
    static bool AddBasicPassData(PassDataPtr month);
    // The month, or null (logged): 20000 looks among the activity months, any other type among the basic ones.
    static PassDataPtr GetPassData(int levelType, int month);
    static const std::map<int, PassDataPtr>& GetAllPassDataDict(int levelType);
    // The level of that type, month and day, or null (logged).
    static PassLevelDataPtr GetBasicPassLevelData(int levelType, int month, int dayth);
    // The number of months of the type: the largest n for which months 1 to n are all there.
    static int GetPassMaxMonth(int levelType);

    // False when a level of that id is filed already.
    static bool AddPassLevelDataDict(PassLevelDataPtr level);
    // The level of either type, or null (logged).
    static PassLevelDataPtr GetAllPassLevelData(const std::string& levelRefId);
    static const RecordTable<std::string, const PassLevelData>& GetAllPassLevelData();
    // A new table, in catalogue order, of the levels whose aim table holds exactly one aim.
    static RecordTable<std::string, const PassLevelData> GetChallengePassLevelData();

    // "pass_<month>_<day>" for the basic type, "activity_<month>_<day>" for 20000.
    static std::string GetLevelRefld(int levelType, int month, int day);
    // "activity" for 20000, "pass" for every other type.
    static std::string GetStartLevelRefId(int levelType);

    // Draws 1 to 100: above 50 none; otherwise one of all special waves, uniformly (none when
    // the table has none).
    static SpecialGenerationDataPtr GetRandomSpeicialEvent();
    // A uniformly chosen common wave; null when there is none.
    static CommonGenerationDataPtr GetRandomCommonEventData();

    // Empties the catalogue. The wave-and-level table does this before it reads, and when the loader
    // that filled it goes away, so the catalogue never holds levels of a table no longer loaded.
    static void Clear();
    // The loader that filled the catalogue last (an identity only), or null.
    static const void* FilledBy();
    static void SetFilledBy(const void* loader);
};

}  // namespace bistro
