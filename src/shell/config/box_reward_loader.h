// The reward-box table: every box rule (a set of prize rows) by refId. Reads after the item table,
// whose items the rows name.
#pragma once

#include <string>

#include "shell/config/box_rule_data.h"
#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"

namespace bistro {

class BoxRewardLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "boxReward";

    BoxRewardLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The box rule, or null (logged).
    BoxRuleSetDataPtr GetBoxRuleData(const std::string& boxRuleRefId) const;
    const RecordTable<std::string, const BoxRuleSetData>& GetAllBoxRuleData() const { return allBoxRuleData; }

private:
    RecordTable<std::string, const BoxRuleSetData> allBoxRuleData;
};

}  // namespace bistro
