#include "shell/config/common_loader.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/utils/my_json_utils.h"
#include "framework/utils/number_text.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

const Json& NullJson() {
    static const Json none;
    return none;
}

}  // namespace

CommonLoader::CommonLoader(std::string path) : filePath(std::move(path)) {
    const std::size_t slash = filePath.rfind('/');
    fileName = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
}

bool CommonLoader::CheckGameData(const std::vector<const GameRecordData*>&) { return true; }

std::string CommonLoader::LoaderFile() const { return engine::Resources::Current().LoadText(filePath); }

bool CommonLoader::LoaderData() {
    return LoaderParsed([this]() -> std::optional<Json> {
        return engine::Resources::Current().TextExists(filePath) ? ParseTable(LoaderFile()) : std::nullopt;
    });
}

std::optional<Json> CommonLoader::ParseTable(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Json::parse(text);
}

bool CommonLoader::LoaderParsed(const std::function<std::optional<Json>()>& parse) {
    std::optional<Json> root;
    try {
        root = parse();
    } catch (const std::exception& e) {
        TableLoadError error = TableLoadError::From(e);
        error.SetTable(fileName, filePath);
        throw error;
    }
    if (!root) {
        if (!engine::Resources::Current().TextExists(filePath))
            engine::Log::Error("json 文件不存在 ，错误的 fileName = {}", filePath);
        return false;
    }
    ReadRoot(*root);
    return true;
}

void CommonLoader::ReadText(const std::string& text) {
    LoaderParsed([&text] { return std::optional<Json>(Json::parse(text)); });
}

void CommonLoader::ReadRoot(const Json& root) {
    const Json* data = root.is_object() ? JsonText::Find(root, "data") : nullptr;
    if (!data || !data->is_object()) {
        TableLoadError error(data ? "\"data\" is not an object" : "the table has no \"data\" object", "data");
        error.SetTable(fileName, filePath);
        throw error;
    }
    try {
        ChangeGameRecordData(*data);
    } catch (const std::exception& e) {
        TableLoadError error = TableLoadError::From(e);
        error.SetTable(fileName, filePath);
        throw error;
    }
}

const Json& CommonLoader::GetJsonConfigData(const Json& object, const std::string& sectionName) {
    try {
        const Json& section = JsonText::At(object, sectionName);
        if (!section.is_object()) return NullJson();
        const Json& records = JsonText::At(section, "configData");
        return records.is_object() ? records : NullJson();
    } catch (const std::exception& e) {
        TableLoadError error = TableLoadError::From(e);
        error.SetRecord(sectionName, {});
        throw error;
    }
}

int CommonLoader::readStringFormatInt(const Json& object, const std::string& key) {
    const std::string text = MyJsonUtils::readString(object, key);
    if (NumberText::TrimAscii(text).empty()) return 0;
    auto value = NumberText::ParseInt32(text);
    if (!value) JsonText::ThrowParse(key, text, "a 32-bit whole number");
    return *value;
}

float CommonLoader::readStringFormatFloat(const Json& object, const std::string& key) {
    const std::string text = MyJsonUtils::readString(object, key);
    if (NumberText::TrimAscii(text).empty()) return 0;
    auto value = NumberText::ParseFloat(text);
    if (!value) JsonText::ThrowParse(key, text, "a number");
    return *value;
}

MoneyData CommonLoader::readMoneyData(const Json& object) {
    const Json& money = JsonText::At(object, "moneyData");
    MoneyData price;
    price.kind = MyJsonUtils::readByte(money, "moneyKind");
    price.number = MyJsonUtils::readInt(money, "number");
    return price;
}

void CommonLoader::ForEachRecord(const Json& records, const std::string& section, const RecordReader& read) {
    if (!records.is_object()) return;
    for (const auto& item : records.items()) {
        try {
            read(item.key(), item.value());
        } catch (const std::exception& e) {
            TableLoadError error = TableLoadError::From(e);
            error.SetRecord(section, item.key());
            throw error;
        }
    }
}

void CommonLoader::ForEachSectionRecord(const Json& data, const std::string& section, const RecordReader& read) {
    ForEachRecord(GetJsonConfigData(data, section), section, read);
}

}  // namespace bistro
