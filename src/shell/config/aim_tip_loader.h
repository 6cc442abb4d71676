// The aim table: every level aim table by refId.
#pragma once

#include <string>

#include "shell/config/aim_tip_data.h"
#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"

namespace bistro {

class AimTipLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "aimTip";

    AimTipLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The aim table, or null (logged).
    AimTipDataPtr GetAimTipDataDict(const std::string& refId) const;
    const RecordTable<std::string, const AimTipData>& GetAllAimTipData() const { return allAimTipDataDict; }

    // One record: start aims in order, then end aims, then the challenge row; an aim type twice fails.
    static std::shared_ptr<AimTipData> ReadAimTipData(const Json& record);

private:
    RecordTable<std::string, const AimTipData> allAimTipDataDict;
};

}  // namespace bistro
