// The suite table: outfits and consumable products, each by refId in table order.
#pragma once

#include <optional>
#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"
#include "shell/config/suite_data.h"

namespace bistro {

class SuiteLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "suite";

    SuiteLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The outfit, or null (logged).
    SuiteSkinDataPtr GetSuiteSkinData(const std::string& refId) const;
    int GetSuiteSkinLength() const { return static_cast<int>(skinDataList.size()); }
    const RecordTable<std::string, const SuiteSkinData>& GetSkinDataList() const { return skinDataList; }
    // Every outfit id in table order, joined by ",".
    std::string GetAllItemStr() const;

    // The product, or null (logged).
    ConsumeDataPtr GetConsumeData(const std::string& refId) const;
    const RecordTable<std::string, const ConsumeData>& GetAllConsumeData() const { return consumeDataList; }

    // A "buff" text: none for the empty text, else "kind,percent" (exactly two pieces).
    static std::optional<SuitSkinBuffData> ReadBuff(const Json& record, const std::string& key);

private:
    RecordTable<std::string, const SuiteSkinData> skinDataList;
    RecordTable<std::string, const ConsumeData> consumeDataList;
};

}  // namespace bistro
