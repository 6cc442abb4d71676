#include "shell/config/achievement_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

AchievementLoader::AchievementLoader() : CommonLoader(TableLoader::Table_Achievement) {}

void AchievementLoader::ChangeGameRecordData(const Json& data) {
    achievementDataDict.clear();
    ForEachRecord(data, {}, [this](const std::string&, const Json& record) {
        auto achievement = std::make_shared<AchievementData>();
        achievement->refId = MyJsonUtils::readString(record, "refId");
        achievement->name = MyJsonUtils::readString(record, "name");
        achievement->description = MyJsonUtils::readString(record, "descrition");
        achievement->icon = MyJsonUtils::readString(record, "icon");
        achievement->count = MyJsonUtils::readInt(record, "count");
        achievement->gold = MyJsonUtils::readInt(record, "gold");
        if (!achievementDataDict.Add(achievement->refId, achievement))
            ConfigReadUtils::ThrowRepeated("refId", achievement->refId);
    });
}

AchievementDataPtr AchievementLoader::GetAchievementData(const std::string& refId) const {
    AchievementDataPtr achievement = achievementDataDict.Find(refId);
    if (!achievement) engine::Log::Debug("No achievement \"{}\" in the achievement table", refId);
    return achievement;
}

}  // namespace bistro
