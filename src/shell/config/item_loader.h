// The item table: every item by refId, in table order.
#pragma once

#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/item_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class ItemLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "item";

    ItemLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The item, or null with a warning.
    ItemDataPtr GetItemData(const std::string& itemRefId) const;
    bool IsExistItemData(const std::string& itemRefId) const;
    const RecordTable<std::string, const ItemData>& GetAllItemData() const { return allItemDataDict; }
    int GetAllItemDataCount() const { return static_cast<int>(allItemDataDict.size()); }

private:
    RecordTable<std::string, const ItemData> allItemDataDict;
};

}  // namespace bistro
