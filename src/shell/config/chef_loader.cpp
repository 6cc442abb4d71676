#include "shell/config/chef_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

ChefLoader::ChefLoader() : CommonLoader(TableLoader::Table_Chef) {}

void ChefLoader::ChangeGameRecordData(const Json& data) {
    allChefDataDict.clear();
    ForEachSectionRecord(data, "chef", [this](const std::string&, const Json& record) {
        auto chef = std::make_shared<ChefData>();
        chef->refId = MyJsonUtils::readString(record, "refId");
        chef->name = MyJsonUtils::readString(record, "name");
        chef->level = MyJsonUtils::readInt(record, "level");
        chef->skin = MyJsonUtils::readInt(record, "skin");
        chef->skeleton = MyJsonUtils::readString(record, "skeleton");
        chef->gold = MyJsonUtils::readInt(record, "gold");
        chef->reduceCD = MyJsonUtils::readInt(record, "reduceCD");
        chef->reduceFoodMaterialCD = MyJsonUtils::readInt(record, "reduceFoodMaterialCD");
        chef->wheelProbability = MyJsonUtils::readInt(record, "wheelProbability");
        chef->gainWay = static_cast<ChefGainWay>(MyJsonUtils::readInt(record, "gainWay"));
        chef->unLockLevel = MyJsonUtils::readInt(record, "unLockLevel");
        if (!allChefDataDict.Add(chef->refId, chef)) ConfigReadUtils::ThrowRepeated("refId", chef->refId);
    });
}

ChefDataPtr ChefLoader::GetChefData(const std::string& chefRefId) const {
    ChefDataPtr chef = allChefDataDict.Find(chefRefId);
    if (!chef) engine::Log::Debug("No chef \"{}\" in the chef table", chefRefId);
    return chef;
}

std::vector<ChefDataPtr> ChefLoader::GetSortChefDataList() const {
    std::vector<ChefDataPtr> list = allChefDataDict.Values();
    // CompareTo answers -1 only for a chef that sorts strictly before the other, so it is a sound
    // "less than" even though it never answers 0; the stable sort keeps equal chefs in table order.
    std::stable_sort(list.begin(), list.end(),
                     [](const ChefDataPtr& a, const ChefDataPtr& b) { return a->CompareTo(*b) < 0; });
    return list;
}

}  // namespace bistro
