/*
 * Stores the tutorial progress and two one-time marks as one JSON record. ToRead restores them at
 * load; afterwards the Raise and Mark methods change a value, write the record at once and return
 * true, or return false without writing.
 */
#include "shell/save/player_tutorial_data.h"

#include <optional>

#include <fmt/format.h>

#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

std::string PlayerTutorialData::GetPlayerDataKey() const { return PlayerPrefsKeys::Player_Prefs_Key_Tutorial; }

Json PlayerTutorialData::ToJson() const {
    Json json = Json::object();
    json["tutorialProgress"] = tutorialProgress;
    json["hasEnterTheFever"] = hasEnterTheFever;
    json["hasShowRabbitTip"] = hasShowRabbitTip;
    return json;
}

void PlayerTutorialData::ToWrite() {
    SaveStoredRecord(PlayerPrefsKeys::Player_Prefs_Key_Tutorial, ToJson());
}

void PlayerTutorialData::ToRead() {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Tutorial;
    // An empty text counts as no save and returns here, before it is handed on to be read as JSON.
    if (CommonUtils::GetPlayerData(key).empty()) return;
    std::optional<Json> json = ReadStoredJson(key);
    if (!json) return;
    if (!json->is_object())
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not a JSON object", key));
    // Progress runs from none (0) to the eggplant lesson's end (4); the two marks are 0 or 1.
    const int progress = InRange(MyJsonUtils::readData<int>(*json, "tutorialProgress"), 0, 4, key, "tutorialProgress");
    const int fever = InRange(MyJsonUtils::readData<int>(*json, "hasEnterTheFever"), 0, 1, key, "hasEnterTheFever");
    const int rabbit = InRange(MyJsonUtils::readData<int>(*json, "hasShowRabbitTip"), 0, 1, key, "hasShowRabbitTip");
    // Assigned only once all three values were read, so a throw on a later member cannot leave new
    // progress beside old marks.
    tutorialProgress = progress;
    hasEnterTheFever = fever;
    hasShowRabbitTip = rabbit;
}

bool PlayerTutorialData::RaiseProgress(int progress) {
    // With progress at 3, a call with 1 or 3 returns false and writes nothing; a call with 4
    // stores 4.
    if (progress <= tutorialProgress) return false;
    tutorialProgress = progress;
    ToWrite();
    return true;
}

bool PlayerTutorialData::RaiseProgressFrom(int from, int progress) {
    // The exact match stops a step from skipping lessons: RaiseProgressFrom(2, 3) at progress 1
    // does nothing, where RaiseProgress(3) would jump ahead. The target must still be above the
    // current value, since RaiseProgress tests it again.
    if (tutorialProgress != from) return false;
    return RaiseProgress(progress);
}

bool PlayerTutorialData::MarkFeverEntered() {
    // The first call writes and returns true, later ones return false, so a caller can tell the
    // first time from a repeat.
    if (hasEnterTheFever == 1) return false;
    hasEnterTheFever = 1;
    ToWrite();
    return true;
}

bool PlayerTutorialData::MarkRabbitTipShown() {
    if (hasShowRabbitTip == 1) return false;
    hasShowRabbitTip = 1;
    ToWrite();
    return true;
}

}  // namespace bistro
