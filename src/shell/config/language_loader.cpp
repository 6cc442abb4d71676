/*
 * Reads the language table into a hash map from text id to that id's texts by language, and
 * answers look-ups with copies. Each record gets an entry for every language type, left empty
 * where the table has no such code. A missing translation and an unknown id therefore both read as
 * "".
 */
#include "shell/config/language_loader.h"

#include "engine/text/utf8.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/table_loader.h"
#include "shell/game_manager.h"

namespace bistro {

LanguageLoader::LanguageLoader() : CommonLoader(TableLoader::Table_Language) {}

void LanguageLoader::ChangeGameRecordData(const Json& data) {
    _multiLanguageData.clear();
    ForEachRecord(data, {}, [this](const std::string& id, const Json& entry) {
        MultiLanguageData record;
        record.refId = id;
        // The languages come in their order: each goes in at the end without a search.
        for (LanguageType language : AllLanguageTypes())
            record.languageDataDic.emplace_hint(record.languageDataDic.end(), language,
                                                GetLanguageText(entry, LanguageCultureCode(language)));
        // Should an id come twice, the later record replaces the earlier one.
        _multiLanguageData.insert_or_assign(id, std::move(record));
    });
}

std::string LanguageLoader::GetContentText(const std::string& id) const {
    // The current language is asked for on each call, so a language switch shows at the next
    // look-up without reloading the table.
    return GetContentText(id, GameManager::CurrentLanguage());
}

std::string LanguageLoader::GetContentText(const std::string& id, LanguageType language) const {
    auto found = _multiLanguageData.find(id);
    if (found == _multiLanguageData.end()) return {};
    auto text = found->second.languageDataDic.find(language);
    return text == found->second.languageDataDic.end() ? std::string() : text->second;
}

bool LanguageLoader::HasTexts(LanguageType language) const {
    for (const auto& [id, record] : _multiLanguageData) {
        auto text = record.languageDataDic.find(language);
        // An entry exists even for a language without a text, so finding it proves nothing; one
        // non-empty text settles the answer.
        if (text != record.languageDataDic.end() && !text->second.empty()) return true;
    }
    return false;
}

MultiLanguageData LanguageLoader::GetMultiLanguageData(const std::string& id) const {
    auto found = _multiLanguageData.find(id);
    return found == _multiLanguageData.end() ? MultiLanguageData{} : found->second;
}

std::string LanguageLoader::GetLanguageText(const Json& entry, const std::string& code) {
    if (!MyJsonUtils::isContainsKey(entry, code)) return {};
    // A text of nothing but white space becomes "" here, and HasTexts then counts it as no text.
    return engine::TrimUnicodeSpace(MyJsonUtils::readString(entry, code));
}

}  // namespace bistro
