/*
 * Fills one table of furniture pieces from the "furniture" section and looks pieces up by refId.
 * Reading replaces the earlier content, and pieces are handed out as shared pointers to const, so
 * one already held outlives a reload.
 */
#include "shell/config/furniture_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

FurnitureLoader::FurnitureLoader() : CommonLoader(TableLoader::Table_Furniture) {}

void FurnitureLoader::ChangeGameRecordData(const Json& data) {
    furnitureDataList.clear();
    ForEachSectionRecord(data, "furniture", [this](const std::string&, const Json& record) {
        auto piece = std::make_shared<FurnitureData>();
        piece->refId = MyJsonUtils::readString(record, "refId");
        piece->type = MyJsonUtils::readInt(record, "type");
        piece->subType = MyJsonUtils::readInt(record, "subType");
        piece->icon = MyJsonUtils::readString(record, "icon");
        piece->subSpriteName = MyJsonUtils::readString(record, "subSpriteName");
        piece->price = MyJsonUtils::readInt(record, "price");
        // The first piece keeps the refId; a second with the same one is reported as repeated.
        if (!furnitureDataList.Add(piece->refId, piece)) ConfigReadUtils::ThrowRepeated("refId", piece->refId);
    });
}

// Returns null for an unknown refId, with only a debug message, so callers must check.
FurnitureDataPtr FurnitureLoader::GetFurnitureData(const std::string& refId) const {
    FurnitureDataPtr piece = furnitureDataList.Find(refId);
    if (!piece) engine::Log::Debug("No furniture \"{}\" in the furniture table", refId);
    return piece;
}

}  // namespace bistro
