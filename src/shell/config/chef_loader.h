// The chef table: every chef by refId, in table order, and the chef list sorted for the hub.
#pragma once

#include <string>
#include <vector>

#include "shell/config/chef_data.h"
#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"

namespace bistro {

class ChefLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "chef";

    ChefLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The chef, or null (logged).
    ChefDataPtr GetChefData(const std::string& chefRefId) const;
    const RecordTable<std::string, const ChefData>& GetAllChefDataDict() const { return allChefDataDict; }
    // A new list of every chef by level, then skin; chefs equal in both keep their table order.
    std::vector<ChefDataPtr> GetSortChefDataList() const;

private:
    RecordTable<std::string, const ChefData> allChefDataDict;
};

}  // namespace bistro
