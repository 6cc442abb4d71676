#include "shell/config/box_reward_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/item_loader.h"
#include "shell/config/table_loader.h"

namespace bistro {

BoxRewardLoader::BoxRewardLoader() : CommonLoader(TableLoader::Events_BoxReward) {}

void BoxRewardLoader::ChangeGameRecordData(const Json& data) {
    allBoxRuleData.clear();
    auto items = GameDataManager::GetInstance().GetLoader<ItemLoader>(ItemLoader::File_Name);
    ForEachSectionRecord(data, "boxRule", [&](const std::string& id, const Json& rows) {
        if (!rows.is_array()) JsonText::ThrowParse(id, JsonText::Form(rows, id), "a list of prize rows");
        auto set = std::make_shared<BoxRuleSetData>();
        set->refId = id;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ConfigReadUtils::Nested(fmt::format("[{}]", i), [&] {
                const Json& entry = rows[i];
                if (!entry.is_object()) JsonText::ThrowParse("refId", entry.dump(), "a prize row");
                auto row = std::make_shared<BoxRuleData>();
                row->refId = MyJsonUtils::readString(entry, "refId");
                row->itemRefId = MyJsonUtils::readString(entry, "itemRefId");
                row->drawWeight = MyJsonUtils::readInt(entry, "drawWeight");
                row->selectWeight = MyJsonUtils::readInt(entry, "selectWeight");
                row->number = MyJsonUtils::readInt(entry, "number");
                if (items) row->ItemData = items->GetItemData(row->itemRefId);
                else engine::Log::Warning("道具 refId = {},不存在！！！！！！！！！！！！！！！", row->itemRefId);
                set->data.push_back(row);
            });
        }
        if (!allBoxRuleData.Add(id, set)) ConfigReadUtils::ThrowRepeated("refId", id);
    });
}

BoxRuleSetDataPtr BoxRewardLoader::GetBoxRuleData(const std::string& boxRuleRefId) const {
    BoxRuleSetDataPtr set = allBoxRuleData.Find(boxRuleRefId);
    if (!set) engine::Log::Debug("No box rule \"{}\" in the reward-box table", boxRuleRefId);
    return set;
}

}  // namespace bistro
