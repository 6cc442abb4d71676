/*
 * Reads the suite table into two separate record tables, outfits and store products, and answers
 * look-ups by refId. ChangeGameRecordData clears both and then fills each from its own section,
 * with ReadBuff parsing the optional bonus of an outfit. Since the sections are filed apart, an
 * outfit and a product may carry the same refId, but a repeat within one section is an error.
 */
#include "shell/config/suite_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/number_text.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

SuiteLoader::SuiteLoader() : CommonLoader(TableLoader::Table_Suite) {}

std::optional<SuitSkinBuffData> SuiteLoader::ReadBuff(const Json& record, const std::string& key) {
    const std::string text = MyJsonUtils::readString(record, key);
    // Text of nothing but blanks also means no bonus; the untrimmed text is what gets split and
    // quoted in errors.
    if (NumberText::TrimAscii(text).empty()) return std::nullopt;
    auto parts = MyStringUtils::Split(text, ',');
    // The count is checked before the pieces are indexed, so "1" and "1,10,5" both fail here.
    if (parts.size() != 2) JsonText::ThrowParse(key, text, "a bonus kind and a percent joined by \",\"");
    auto kind = NumberText::ParseInt32(parts[0]);
    auto percent = NumberText::ParseFloat(parts[1]);
    // Both pieces must parse; a half-readable bonus is an error and not a missing bonus.
    if (!kind || !percent) JsonText::ThrowParse(key, text, "a bonus kind and a percent joined by \",\"");
    // The percent becomes a rate: "1,15" gives kind 1 and addRate 0.15. The kind's number is not
    // checked against the known kinds.
    return SuitSkinBuffData{*kind, *percent / 100.0f};
}

void SuiteLoader::ChangeGameRecordData(const Json& data) {
    // Clearing comes before filling because the tables refuse a key they already hold, which would
    // make a second load fail on its first record.
    skinDataList.clear();
    consumeDataList.clear();

    ForEachSectionRecord(data, "skinSuite", [this](const std::string&, const Json& record) {
        auto suite = std::make_shared<SuiteSkinData>();
        suite->refId = MyJsonUtils::readString(record, "refId");
        suite->onestoreRefId = MyJsonUtils::readString(record, "onestoreRefId");
        suite->owner = MyJsonUtils::readInt(record, "owner");
        suite->subSpriteName = MyJsonUtils::readString(record, "subSpriteName");
        suite->skin = MyJsonUtils::readInt(record, "skin");
        suite->materialIcon = MyJsonUtils::readString(record, "materialIcon");
        suite->materialId = MyJsonUtils::readString(record, "materialId");
        suite->way = MyJsonUtils::readInt(record, "way");
        suite->materialNum = MyJsonUtils::readInt(record, "materialNum");
        suite->name = MyJsonUtils::readString(record, "name");
        suite->description = MyJsonUtils::readString(record, "description");
        suite->price = MyJsonUtils::readInt(record, "price");
        // Read differently from the price above it because a record may lack this key, which then
        // counts as 0.
        suite->goldCost = MyJsonUtils::readData<int>(record, "goldCost");
        suite->buffData = ReadBuff(record, "buff");
        // The result must be looked at: Add leaves the first record in place and reports the
        // repeat only through its return value.
        if (!skinDataList.Add(suite->refId, suite)) ConfigReadUtils::ThrowRepeated("refId", suite->refId);
    });

    ForEachSectionRecord(data, "consumeItem", [this](const std::string&, const Json& record) {
        auto product = std::make_shared<ConsumeData>();
        product->refId = MyJsonUtils::readString(record, "refId");
        product->name = MyJsonUtils::readString(record, "name");
        product->onestoreRefId = MyJsonUtils::readString(record, "onestoreRefId");
        product->price = MyJsonUtils::readInt(record, "price");
        product->param = MyJsonUtils::readString(record, "param");
        if (!consumeDataList.Add(product->refId, product)) ConfigReadUtils::ThrowRepeated("refId", product->refId);
    });
}

SuiteSkinDataPtr SuiteLoader::GetSuiteSkinData(const std::string& refId) const {
    SuiteSkinDataPtr suite = skinDataList.Find(refId);
    if (!suite) engine::Log::Debug("No outfit \"{}\" in the suite table", refId);
    return suite;
}

std::string SuiteLoader::GetAllItemStr() const {
    std::string out;
    // Iteration follows the table, not the hash index, so the text comes out the same on every
    // call. Outfits "a" and "b" give "a,b", and an empty table gives an empty string.
    for (const auto& [id, suite] : skinDataList) {
        if (!out.empty()) out += ',';
        out += id;
    }
    return out;
}

ConsumeDataPtr SuiteLoader::GetConsumeData(const std::string& refId) const {
    ConsumeDataPtr product = consumeDataList.Find(refId);
    if (!product) engine::Log::Debug("No product \"{}\" in the suite table", refId);
    return product;
}

}  // namespace bistro
