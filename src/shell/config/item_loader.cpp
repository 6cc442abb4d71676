/*
 * Turns each record of the item table into an ItemData filed under its refId, and answers look-ups
 * by that id.
 */
#include "shell/config/item_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

ItemLoader::ItemLoader() : CommonLoader(TableLoader::Table_Items) {}

void ItemLoader::ChangeGameRecordData(const Json& data) {
    // Without this, reading the table a second time would report the ids of the first read as
    // repeated.
    allItemDataDict.clear();
    ForEachRecord(data, {}, [this](const std::string&, const Json& record) {
        auto item = std::make_shared<ItemData>();
        item->refId = MyJsonUtils::readString(record, "refId");
        // The number comes out of the id and not from a field of its own, so changing an id
        // changes the item's type.
        item->itemType = ConfigReadUtils::IdNumber(item->refId, "refId");
        item->description = MyJsonUtils::readString(record, "descrition");
        item->smallIcon = MyJsonUtils::readString(record, "smallIcon");
        item->bigIcon = MyJsonUtils::readString(record, "bigIcon");
        // A repeated id raises an error instead of replacing the item filed first.
        if (!allItemDataDict.Add(item->refId, item)) ConfigReadUtils::ThrowRepeated("refId", item->refId);
    });
}

ItemDataPtr ItemLoader::GetItemData(const std::string& itemRefId) const {
    ItemDataPtr item = allItemDataDict.Find(itemRefId);
    if (!item) engine::Log::Warning("道具 refId = {},不存在！！！！！！！！！！！！！！！", itemRefId);
    return item;
}

// Unlike GetItemData this logs nothing, so it suits callers for whom a missing item is normal.
bool ItemLoader::IsExistItemData(const std::string& itemRefId) const { return allItemDataDict.Contains(itemRefId); }

}  // namespace bistro
