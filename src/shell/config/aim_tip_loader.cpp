#include "shell/config/aim_tip_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

namespace {

constexpr uint8_t kTimerChallengeFirst = 45;  // 45 to 47 count seconds
constexpr uint8_t kTimerChallengeLast = 47;
constexpr uint8_t kRoleStartAim = 54;
constexpr uint8_t kGenderStartAim = 55;

const Json& EntryObject(const Json& entry, const std::string& field) {
    if (!entry.is_object()) JsonText::ThrowParse(field, entry.dump(), "an aim object");
    return entry;
}

void AddAim(AimTipData& table, CommonAimDataPtr aim, const std::string& field) {
    const int type = aim->aimType;
    if (!table.allAimDataDict.Add(type, std::move(aim)))
        ConfigReadUtils::ThrowMissingRecord(field, fmt::format("aim type {} stands twice in the aim table", type));
}

}  // namespace

AimTipLoader::AimTipLoader() : CommonLoader(TableLoader::Table_AimTip) {}

std::shared_ptr<AimTipData> AimTipLoader::ReadAimTipData(const Json& record) {
    auto table = std::make_shared<AimTipData>();
    table->refId = MyJsonUtils::readString(record, "refId");

    if (const Json* starts = ConfigReadUtils::ReadOptionalArray(record, "startAimConfig")) {
        for (std::size_t i = 0; i < starts->size(); ++i) {
            const std::string field = fmt::format("startAimConfig[{}]", i);
            ConfigReadUtils::Nested(field, [&] {
                const Json& entry = EntryObject((*starts)[i], "aimType");
                const uint8_t type = MyJsonUtils::readByte(entry, "aimType");
                std::shared_ptr<StartAimData> aim;
                if (type == kGenderStartAim) {
                    auto gender = std::make_shared<GenderStartAimData>();
                    gender->gender = MyJsonUtils::readByte(entry, "gender");
                    aim = gender;
                } else if (type == kRoleStartAim) {
                    auto role = std::make_shared<RoleStartAimData>();
                    role->roleType = MyJsonUtils::readByte(entry, "roleType");
                    aim = role;
                } else {
                    aim = std::make_shared<StartAimData>();
                }
                aim->aimType = type;
                aim->number = MyJsonUtils::readInt(entry, "number");
                AddAim(*table, aim, "aimType");
            });
        }
    }

    if (const Json* ends = ConfigReadUtils::ReadOptionalArray(record, "endAimConfig")) {
        for (std::size_t i = 0; i < ends->size(); ++i) {
            ConfigReadUtils::Nested(fmt::format("endAimConfig[{}]", i), [&] {
                const Json& entry = EntryObject((*ends)[i], "aimType");
                auto aim = std::make_shared<EndAimData>();
                aim->aimType = MyJsonUtils::readByte(entry, "aimType");
                AddAim(*table, aim, "aimType");
            });
        }
    }

    if (const Json* challenge = ConfigReadUtils::ReadOptionalObject(record, "challengeConfig")) {
        ConfigReadUtils::Nested("challengeConfig", [&] {
            const uint8_t type = MyJsonUtils::readByte(*challenge, "aimType");
            CommonAimDataPtr aim;
            if (type >= kTimerChallengeFirst && type <= kTimerChallengeLast) {
                auto timer = std::make_shared<TimerChallengeAimData>();
                timer->time = MyJsonUtils::readInt(*challenge, "time");
                aim = timer;
            } else {
                auto counter = std::make_shared<CounterChallengeAimData>();
                counter->number = MyJsonUtils::readInt(*challenge, "number");
                aim = counter;
            }
            aim->aimType = type;
            AddAim(*table, aim, "aimType");
        });
    }
    return table;
}

void AimTipLoader::ChangeGameRecordData(const Json& data) {
    allAimTipDataDict.clear();
    ForEachSectionRecord(data, "aimTip", [this](const std::string&, const Json& record) {
        std::shared_ptr<AimTipData> table = ReadAimTipData(record);
        if (!allAimTipDataDict.Add(table->refId, table)) ConfigReadUtils::ThrowRepeated("refId", table->refId);
    });
}

AimTipDataPtr AimTipLoader::GetAimTipDataDict(const std::string& refId) const {
    AimTipDataPtr table = allAimTipDataDict.Find(refId);
    if (!table) engine::Log::Debug("No aim table \"{}\" in the aim table", refId);
    return table;
}

}  // namespace bistro
