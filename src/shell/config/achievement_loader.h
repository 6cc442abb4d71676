// The achievement table: every achievement by refId, in table order.
#pragma once

#include <string>

#include "shell/config/achievement_data.h"
#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"

namespace bistro {

class AchievementLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "achievement";

    AchievementLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The achievement, or null (logged).
    AchievementDataPtr GetAchievementData(const std::string& refId) const;
    int GetLength() const { return static_cast<int>(achievementDataDict.size()); }
    const RecordTable<std::string, const AchievementData>& GetAllAchievementData() const { return achievementDataDict; }

private:
    RecordTable<std::string, const AchievementData> achievementDataDict;
};

}  // namespace bistro
