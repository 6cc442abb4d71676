/*
 * Checks that the texts the tables refer to exist in English and in Simplified Chinese, and that
 * both versions hold the same placeholders. TextUses first gathers the uses of text ids, some read
 * from fields and some built from aim types and device places, and CheckTexts looks them up
 * through the language loader. The placeholder check instead walks the raw language data, so it
 * also covers texts that no table uses. The tables must be loaded beforehand.
 */
#include <regex>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "checker/checks.h"
#include "shell/config/generation_data_manager.h"

namespace bistro::datacheck {

namespace {

// The first three members say where a fault is reported; id is the text looked up.
struct TextUse {
    std::string table, record, field, id;
};

// A set, so order and repeats do not matter: "{0} of {1}, {0}" gives {0} and {1}. Only digits
// between braces match, so "{}" or "{name}" is passed over.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The order of the uses here is the order in which CheckTexts reports their faults.
std::vector<TextUse> TextUses(const TableSet& t) {
    std::vector<TextUse> uses;
    auto add = [&uses](const std::string& table, const std::string& record, const std::string& field, const std::string& id) {
        uses.push_back({table, record, field, id});
    };
    for (const auto& [id, item] : t.item->GetAllItemData()) add("item", id, "descrition", item->description);
    // Kinds are reported by refId, since the map's key is not used as the record name; types below
    // are reported by their key.
    for (const auto& [n, kind] : t.customer->GetAllCustomerKindDataDict()) {
        add("customer", kind->refId, "name", kind->name);
        add("customer", kind->refId, "descrition", kind->description);
    }
    for (const auto& [id, type] : t.customer->GetAllCustomerTypeDataDict()) {
        add("customer", id, "name", type->name);
        add("customer", id, "descrition", type->description);
    }
    for (const auto& [id, chef] : t.chef->GetAllChefDataDict()) add("chef", id, "name", chef->name);
    for (const auto& [id, dish] : t.foodMenu->GetAllFoodMenuDataDict())
        for (const auto& [level, row] : dish->allFoodMenuRankData) add("foodMenu", id, fmt::format("levelData.{}.name", level), row->name);
    for (const auto& [id, achievement] : t.achievement->GetAllAchievementData()) {
        add("achievement", id, "name", achievement->name);
        add("achievement", id, "descrition", achievement->description);
    }
    for (const auto& [id, suite] : t.suite->GetSkinDataList()) {
        add("suite", id, "name", suite->name);
        add("suite", id, "description", suite->description);
    }
    for (const auto& [id, product] : t.suite->GetAllConsumeData()) add("suite", id, "name", product->name);
    // The special events come from GenerationDataManager and not from the TableSet, so they are
    // there only once the event table has been loaded.
    for (const SpecialGenerationDataPtr& special : GenerationDataManager::GetAllSpecialEventDataList())
        add("event", special->refId, "description", special->description);

    // The aim texts, by the aim types the tables use.
    for (const auto& [id, table] : t.aimTip->GetAllAimTipData()) {
        // One type can need several texts: 5 needs AimType_5 and AimTip_5, 10 only AimType_10, and
        // 43 the three challenge texts plus Challenge_AimTip_43.
        for (const auto& [type, aim] : table->allAimDataDict) {
            // Normal levels word their aims by "AimType_", challenge levels by "Challenge_Aim_".
            if (type < 42 || type > 49) add("aimTip", id, "aimType", fmt::format("AimType_{}", type));
            if (type >= 1 && type <= 7) add("aimTip", id, "aimType", fmt::format("AimTip_{}", type));
            if (type >= 42 && type <= 49)
                for (const char* family : {"Challenge_Name_", "Challenge_Des_", "Challenge_Aim_"})
                    add("aimTip", id, "aimType", fmt::format("{}{}", family, type));
            if (type == 43 || type == 49) add("aimTip", id, "aimType", fmt::format("Challenge_AimTip_{}", type));
        }
    }
    // The device tab's texts, by the device's place in the list and its levels.
    const auto& devices = t.scene->GetDeviceDataList();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // Places count from 1, so the first device uses Description_1, and with a maxLevel of 3
        // also Device_1_Level_1 to Device_1_Level_3. Reordering the device list therefore changes
        // which texts are needed.
        const int place = static_cast<int>(i) + 1;
        add("scene", devices[i]->refId, "refId", fmt::format("Restaurant_Panel_Device_Description_{}", place));
        for (int level = 1; level <= devices[i]->maxLevel; ++level)
            add("scene", devices[i]->refId, "maxLevel", fmt::format("Restaurant_Panel_Device_{}_Level_{}", place, level));
    }
    return uses;
}

}  // namespace

Faults CheckTexts(const TableSet& t) {
    Faults faults;
    // The message is part of the key: two different missing ids in one field are both reported,
    // the same one only once.
    std::set<std::tuple<std::string, std::string, std::string, std::string>> reported;
    for (const TextUse& use : TextUses(t)) {
        std::string missing;
        if (use.id.empty()) {
            missing = "the text id is empty";
        } else {
            // An empty answer counts as no text, so an id whose two texts are both blank is
            // reported as not in the table.
            const bool english = !t.language->GetContentText(use.id, LanguageType::en_US).empty();
            const bool chinese = !t.language->GetContentText(use.id, LanguageType::zh_CN).empty();
            if (!english && !chinese) missing = fmt::format("the text id \"{}\" is not in the language table", use.id);
            else if (!english) missing = fmt::format("the text \"{}\" has no English (en-US)", use.id);
            else if (!chinese) missing = fmt::format("the text \"{}\" has no Simplified Chinese (Zh-CN)", use.id);
        }
        if (!missing.empty() && reported.emplace(use.table, use.record, use.field, missing).second)
            faults.push_back({use.table, use.record, use.field, missing});
    }

    // A text's placeholders must be the same in both languages, or one of them shows "{0}" or loses
    // the number.
    if (t.languageData.is_object()) {
        for (const auto& entry : t.languageData.items()) {
            const std::string english = t.language->GetContentText(entry.key(), LanguageType::en_US);
            const std::string chinese = t.language->GetContentText(entry.key(), LanguageType::zh_CN);
            // Without both texts there is nothing to compare; the loop above reports the gap if a
            // table uses the id.
            if (english.empty() || chinese.empty()) continue;
            // "{0}/{1}" against "{1}/{0}" passes, "{0}" against "{1}" does not. The message is a
            // plain string that never goes through fmt, so its braces are not doubled.
            if (Placeholders(english) != Placeholders(chinese))
                faults.push_back({"language", entry.key(), "Zh-CN",
                                  "the English and the Chinese text hold different placeholders ({0}, {1}...)"});
        }
    }
    return faults;
}

}  // namespace bistro::datacheck
