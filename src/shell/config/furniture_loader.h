// The furniture table: every piece by refId, in table order.
#pragma once

#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/furniture_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class FurnitureLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "furniture";

    FurnitureLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The piece, or null (logged).
    FurnitureDataPtr GetFurnitureData(const std::string& refId) const;
    int GetFurnitureLength() const { return static_cast<int>(furnitureDataList.size()); }
    const RecordTable<std::string, const FurnitureData>& GetFurnitureDataList() const { return furnitureDataList; }

private:
    RecordTable<std::string, const FurnitureData> furnitureDataList;
};

}  // namespace bistro
