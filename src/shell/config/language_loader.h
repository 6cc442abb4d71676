// The language table: each text id's texts by language, answered in the current language.
#pragma once

#include <string>
#include <unordered_map>

#include "shell/config/common_loader.h"
#include "shell/config/language_type.h"
#include "shell/config/multi_language_data.h"

namespace bistro {

class LanguageLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "language";

    LanguageLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The id's text in the application core's current language; "" when the id is not in the table
    // or has no text in that language.
    std::string GetContentText(const std::string& id) const;
    // The id's text in a given language, by the same rules.
    std::string GetContentText(const std::string& id, LanguageType language) const;
    // The id's record, or an empty record (no id, no texts) when it is not in the table.
    MultiLanguageData GetMultiLanguageData(const std::string& id) const;
    // The text under a culture code in a table entry, trimmed of white space at both ends; "" when
    // the entry has no such code. A code holding null fails the read, as every strict field does.
    static std::string GetLanguageText(const Json& entry, const std::string& code);

    std::size_t Count() const { return _multiLanguageData.size(); }
    // Whether any text id has a text in the language.
    bool HasTexts(LanguageType language) const;

private:
    std::unordered_map<std::string, MultiLanguageData> _multiLanguageData;
};

}  // namespace bistro
