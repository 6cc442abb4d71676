/*
 * Loads waves, wave rules, months and their levels, and joins them by reference. Each section
 * resolves names against what was read before it: rules look up waves, levels look up rules, and a
 * final pass checks the links between levels. The results go into the static
 * GenerationDataManager, not into this object, so the loader records itself there as the filler
 * and clears the data when destroyed. Customer and scene tables must be loaded earlier, because
 * rules and levels look into them while being read; dishes are checked afterwards, in
 * CheckLaterTables.
 */
#include "shell/config/events_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "framework/utils/my_string_utils.h"
#include "shell/config/aim_tip_loader.h"
#include "shell/config/box_reward_loader.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/customer_loader.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/item_loader.h"
#include "shell/config/pass_data.h"
#include "shell/config/scene_loader.h"
#include "shell/config/table_loader.h"

namespace bistro {

namespace {

// Rules list waves by number, while waves are filed by refId: 7 stands for "commonEvent_7".
std::string WaveRefId(int n) { return fmt::format("commonEvent_{}", n); }

// Fetches another table's loader by its File_Name. The result can be null, and the callers here
// test it before use.
template <class T>
std::shared_ptr<T> Loader(const std::string& name) {
    return GameDataManager::GetInstance().GetLoader<T>(name);
}

// Shared by the order lists, split at ',', and the wave ranges, split at '_'. The field is passed
// in so that the error names the member the text came from, even when the text is just one piece
// of it.
std::vector<int> StrictList(std::string_view text, char separator, std::string_view field) {
    try {
        return MyStringUtils::SplitStringToArrray(text, separator);
    } catch (const std::invalid_argument&) {
        JsonText::ThrowParse(field, std::string(text), "a list of whole numbers without empty pieces");
    }
}

// A level's optional objects, caught so that a failure names the object: bigEventData.boNumber.
template <class F>
auto ReadObject(const Json& record, const char* key, bool mayBeAbsent, F&& read) -> decltype(read(record)) {
    // With mayBeAbsent set, a missing member or one of another type counts as no object; otherwise
    // readJsonObject decides what is an error. The callback is not run without an object, and the
    // value-initialized result, a null pointer for the callers here, is returned.
    const Json* object = mayBeAbsent ? ConfigReadUtils::ReadOptionalObject(record, key) : MyJsonUtils::readJsonObject(record, key);
    decltype(read(record)) result{};
    if (object) ConfigReadUtils::Nested(key, [&] { result = read(*object); });
    return result;
}

}  // namespace

EventsLoader::EventsLoader() : CommonLoader(TableLoader::Table_Events) {}

EventsLoader::~EventsLoader() {
    // The data is shared, so it is cleared only if this loader was the last to fill it. Without
    // the test, destroying an old loader would wipe the tables a newer one had loaded.
    if (GenerationDataManager::FilledBy() == this) GenerationDataManager::Clear();
}

// Pairs the customers with their orders by position: customerGroup "1,4" with orders "2,3;5" makes
// customer 1 order positions 2 and 3, and customer 4 position 5. Customer numbers are not looked
// up here; ReadRule does that for the common waves a rule names.
std::shared_ptr<CommonGenerationData> EventsLoader::ReadWave(const Json& record, uint8_t kind) {
    std::shared_ptr<CommonGenerationData> wave;
    if (kind == GenerationConstant::SpecialEvent_Type) {
        // A special wave has one more field than a common one, so the object is made first and the
        // shared fields are filled in through the base pointer.
        auto special = std::make_shared<SpecialGenerationData>();
        special->description = MyJsonUtils::readString(record, "description");
        wave = special;
    } else {
        wave = std::make_shared<CommonGenerationData>();
    }
    wave->kind = kind;
    wave->refId = MyJsonUtils::readString(record, "refId");
    const std::vector<int> customers = ConfigReadUtils::ReadStrictNumberList(record, "customerGroup");
    const std::string orderText = MyJsonUtils::readString(record, "orderFoodMuneData");
    const auto orders = MyStringUtils::Split(orderText, ';');
    // A mismatch by itself is just logged: surplus orders are ignored. Too few orders fail in the
    // loop below, at the first customer without one.
    if (customers.size() != orders.size())
        engine::Log::Error(" 顾客 与 点单食物 ，数量未对应上！！ eventsId  = {}", wave->refId);
    for (std::size_t i = 0; i < customers.size(); ++i) {
        if (i >= orders.size())
            ConfigReadUtils::ThrowMissingRecord(
                "orderFoodMuneData", fmt::format("{} customers, but orders for only {}", customers.size(), orders.size()));
        CustomerGroupData member;
        member.customerRefId = customers[i];
        member.orderFoodPosition = StrictList(orders[i], ',', "orderFoodMuneData");
        wave->customerGroup.push_back(std::move(member));
    }
    return wave;
}

// Expands a list such as "1_3,7" into waves 1, 2, 3 and 7, in the order written. pieces receives
// the number of comma-separated parts, here 2 and not 4, because ReadRule compares the intervals
// with parts: a range counts once however many waves it spans.
std::vector<int> EventsLoader::ReadWaveNumbers(const std::string& text, int& pieces) {
    std::vector<int> waves;
    const auto parts = MyStringUtils::Split(text, ',');
    pieces = static_cast<int>(parts.size());
    for (std::string_view part : parts) {
        // An empty piece adds no wave but has already been counted in pieces. StrictList would
        // refuse it, so it has to be skipped first.
        if (part.empty()) continue;
        const auto ends = MyStringUtils::Split(part, '_');
        // Without this test "1_2_3" would be taken as 1 to 3, since just the first and last
        // numbers are used below.
        if (ends.size() > 2) JsonText::ThrowParse("commonEvents", std::string(part), "a wave number or a range a_b");
        const std::vector<int> range = StrictList(part, '_', "commonEvents");
        // A single number splits into one element, so first and last are equal and the loop adds
        // it once. Both ends of a range belong to it; if the first number is the larger, nothing
        // is added.
        const int first = range.front();
        const int last = range.back();
        for (int n = first; n <= last; ++n) waves.push_back(n);
    }
    return waves;
}

// The type decides which struct is made, as take-out and parade events carry a field of their own.
// Any other number, known to the enum or not, becomes a plain BigEventData that keeps the number
// in eventType. The waves are read the same way for each type.
BigEventDataPtr EventsLoader::ReadBigEvent(const Json& object) {
    const uint8_t type = MyJsonUtils::readByte(object, "eventId");
    std::shared_ptr<BigEventData> event;
    if (type == static_cast<int>(BigEventType::TakeOut)) {
        auto takeOut = std::make_shared<TakeOutEventData>();
        takeOut->foodNum = MyJsonUtils::readInt(object, "maxFoodNum");
        event = takeOut;
    } else if (type == static_cast<int>(BigEventType::Parade)) {
        auto parade = std::make_shared<ParadeEventData>();
        parade->time = readStringFormatFloat(object, "speed");
        event = parade;
    } else {
        event = std::make_shared<BigEventData>();
    }
    event->eventType = type;
    event->boNumberList = MyJsonUtils::readNumberList(object, "boNumber");
    return event;
}

// Each id has its own struct and its own required fields, so the fields read depend on the id.
SmallEventDataPtr EventsLoader::ReadSmallEvent(const Json& object) {
    const uint8_t id = MyJsonUtils::readByte(object, "eventId");
    std::shared_ptr<SmallEventData> event;
    switch (static_cast<SmallEventType>(id)) {
        case SmallEventType::Sleep: {
            auto sleep = std::make_shared<SleepEventData>();
            sleep->num = MyJsonUtils::readInt(object, "num");
            sleep->intervalTime = MyJsonUtils::readFloat(object, "intervalTime");
            event = sleep;
            break;
        }
        case SmallEventType::Mouse: {
            auto mouse = std::make_shared<MouseEventData>();
            mouse->intervalTime = MyJsonUtils::readFloat(object, "intervalTime");
            mouse->durationTime = MyJsonUtils::readFloat(object, "durationTime");
            event = mouse;
            break;
        }
        case SmallEventType::FixDesk: {
            auto desk = std::make_shared<FixDeskEventData>();
            desk->badProbability = MyJsonUtils::readInt(object, "badProbability");
            desk->fixCount = MyJsonUtils::readInt(object, "fixCount");
            event = desk;
            break;
        }
        case SmallEventType::Rabbit: {
            auto rabbit = std::make_shared<RabbitEventData>();
            rabbit->intervalTime = MyJsonUtils::readFloat(object, "intervalTime");
            rabbit->durationTime = MyJsonUtils::readFloat(object, "durationTime");
            event = rabbit;
            break;
        }
        case SmallEventType::PowerCut: {
            auto power = std::make_shared<PowerCutEventData>();
            power->totalTime = MyJsonUtils::readFloat(object, "time");
            event = power;
            break;
        }
        case SmallEventType::DoubleMouse: {
            auto mice = std::make_shared<DoubleMouseEventData>();
            mice->intervalTime = MyJsonUtils::readFloat(object, "intervalTime");
            mice->durationTime = MyJsonUtils::readFloat(object, "durationTime");
            event = mice;
            break;
        }
        default:
            // An unknown id is no error: the level simply ends up without a small event.
            return nullptr;
    }
    // Set once for all cases. Holders of the base pointer can tell from it which derived struct
    // they have, so a new case must keep id and struct in step.
    event->type = static_cast<SmallEventType>(id);
    return event;
}

void EventsLoader::ChangeGameRecordData(const Json& data) {
    GenerationDataManager::Clear();
    // Claimed before the reading starts, so that the destructor also clears what a load that threw
    // halfway has left behind.
    GenerationDataManager::SetFilledBy(this);

    ForEachSectionRecord(data, "commonEvent", [](const std::string&, const Json& record) {
        auto wave = ReadWave(record, GenerationConstant::CommonEvent_Type);
        if (!GenerationDataManager::AddEventData(wave)) ConfigReadUtils::ThrowRepeated("refId", wave->refId);
    });
    ForEachSectionRecord(data, "specialEvent", [](const std::string&, const Json& record) {
        auto wave = ReadWave(record, GenerationConstant::SpecialEvent_Type);
        if (!GenerationDataManager::AddEventData(wave)) ConfigReadUtils::ThrowRepeated("refId", wave->refId);
    });
    // Must follow the wave sections and precede "pass": ReadRule looks up waves, and ReadLevel
    // refuses a level whose rule is not filed yet.
    ForEachSectionRecord(data, "rule", [this](const std::string&, const Json& record) { ReadRule(record); });
    ForEachSectionRecord(data, "pass", [this](const std::string&, const Json& record) { ReadMonth(record); });
    CheckNextLevels(data);
}

// Every level is read by now: a next level must be one of them.
void EventsLoader::CheckNextLevels(const Json& data) {
    // Cannot be done in ReadLevel: day 1 may name day 2, which has not been read at that point.
    // Hence this second walk over the same JSON.
    ForEachSectionRecord(data, "pass", [](const std::string&, const Json& month) {
        const Json* levels = MyJsonUtils::readJsonObject(month, "passLevelData");
        // The same choice of member as in ReadMonth. The two must agree, or the levels checked
        // would not be the levels loaded.
        if (!levels) levels = MyJsonUtils::readJsonObject(month, "activityLevelData");
        if (!levels) return;
        ForEachRecord(*levels, "pass", [](const std::string&, const Json& record) {
            const std::string next = MyJsonUtils::readString(record, "nextLevelRefId");
            // An empty text means that no level follows.
            if (!next.empty() && !GenerationDataManager::GetAllPassLevelData(next))
                ConfigReadUtils::ThrowMissingRecord("nextLevelRefId",
                                                    fmt::format("the level \"{}\" does not exist", next));
        });
    });
}

void EventsLoader::CheckLaterTables() {
    auto dishes = Loader<FoodMenuLoader>(FoodMenuLoader::File_Name);
    // Only tools and tests load the level table without the dish table.
    if (!dishes) return;
    // Walks the filed levels instead of the JSON, as this runs after loading. The first unknown
    // dish ends the check.
    for (const auto& [refId, level] : GenerationDataManager::GetAllPassLevelData()) {
        for (const ChefCookCell& cell : level->allChefCookCell) {
            if (dishes->GetFoodMenuData(cell.foodId)) continue;
            TableLoadError error(fmt::format("dish {} is not in the dish table", cell.foodId), "foodMenuData");
            // No record reader is running here to add the section and record to the error, so they
            // are set by hand.
            error.SetRecord("pass", refId);
            throw error;
        }
    }
}

// Resolves the rule's wave numbers to the shared wave records and gathers the customer types that
// appear in them. The rule is filed last, so one that fails on the way is never stored.
void EventsLoader::ReadRule(const Json& record) {
    auto rule = std::make_shared<RuleData>();
    rule->refId = MyJsonUtils::readString(record, "refId");
    rule->type = MyJsonUtils::readByte(record, "type");

    int pieces = 0;
    const std::vector<int> waves = ReadWaveNumbers(MyJsonUtils::readString(record, "commonEvents"), pieces);
    rule->intervalTimeArray = ConfigReadUtils::ReadStrictNumberList(record, "intervalTime");
    // Intervals lie between pieces, so "1_3,7" goes with one interval. A mismatch is logged and
    // the rule is still loaded, so code using the two lists cannot rely on their lengths matching.
    if (pieces != static_cast<int>(rule->intervalTimeArray.size()) + 1) {
        engine::Log::Warning("commonEvents 跟 intervalTime 数量不一致 ！");
        engine::Log::Debug("The wave rule \"{}\" lists {} wave pieces and {} intervals", rule->refId, pieces,
                           rule->intervalTimeArray.size());
    }
    for (int n : waves) {
        // Looked up among the common waves, so a rule cannot list a special one by number here.
        CommonGenerationDataPtr wave = GenerationDataManager::GetEventData(WaveRefId(n), GenerationConstant::CommonEvent_Type);
        if (!wave)
            ConfigReadUtils::ThrowMissingRecord(
                "commonEvents", fmt::format("the wave \"{}\" is not in the \"commonEvent\" section", WaveRefId(n)));
        rule->commonEventList.push_back(std::move(wave));
    }
    rule->specialWave = MyJsonUtils::readByte(record, "specialWave");
    if (const Json* rare = MyJsonUtils::readJsonObject(record, "rareData")) {
        ConfigReadUtils::Nested("rareData", [&] {
            rule->eventRareData = GenerationRareData{MyJsonUtils::readInt(*rare, "customer"),
                                                     MyJsonUtils::readInt(*rare, "probability")};
        });
    }

    auto customers = Loader<CustomerLoader>(CustomerLoader::File_Name);
    for (const CommonGenerationDataPtr& wave : rule->commonEventList) {
        for (const CustomerGroupData& member : wave->customerGroup) {
            // Without a customer loader each customer counts as missing, so the customer table
            // must be loaded before this one unless the waves have no customers.
            CustomerDataPtr customer = customers ? customers->GetCustomerData(member.customerRefId) : nullptr;
            if (!customer)
                ConfigReadUtils::ThrowMissingRecord(
                    "commonEvents", fmt::format("customer {} of the wave \"{}\" is not in the customer table",
                                                member.customerRefId, wave->refId));
            // CustomerLoader lets a customer without a type through; here it is refused, because
            // the type number is read through that pointer just below.
            if (!customer->customerTypeData)
                ConfigReadUtils::ThrowMissingRecord(
                    "commonEvents", fmt::format("customer {} of the wave \"{}\" has no customer type",
                                                member.customerRefId, wave->refId));
            rule->customerTypeList.insert(customer->customerTypeData->type);
        }
    }
    if (!GenerationDataManager::AddRuleData(rule)) ConfigReadUtils::ThrowRepeated("refId", rule->refId);
}

// Reads a month and its levels, from "passLevelData" or else "activityLevelData". Levels are filed
// one by one as they are read, the month itself after them; a month with neither object is filed
// empty.
void EventsLoader::ReadMonth(const Json& record) {
    auto month = std::make_shared<PassData>();
    month->refId = MyJsonUtils::readString(record, "refId");
    // Decided by the refId alone: "pass" anywhere in it makes the month, and through it each of
    // its levels, a basic one.
    month->levelType = static_cast<int>(month->refId.find("pass") != std::string::npos ? LevelType::Basic
                                                                                        : LevelType::Activity);
    // The text before the first "_": "pass_1" gives "pass". Without a "_" the whole refId is
    // taken.
    month->startRefIdStr = month->refId.substr(0, month->refId.find('_'));
    month->month = MyJsonUtils::readInt(record, "dayth");

    const Json* levels = MyJsonUtils::readJsonObject(record, "passLevelData");
    if (!levels) levels = MyJsonUtils::readJsonObject(record, "activityLevelData");
    if (levels) {
        for (const auto& entry : levels->items()) {
            // Caught per level so that the error names the level's entry and not just the month
            // around it.
            try {
                std::shared_ptr<PassLevelData> level = ReadLevel(entry.value());
                level->passData = month;
                level->levelType = month->levelType;
                level->startRefIdStr = month->startRefIdStr;
                // Keyed by the day, the last number of the level's refId. Within a month two
                // levels whose refIds end in the same number clash, even if the rest differs.
                if (!month->allPassLevelDataDict.emplace(level->level, level).second)
                    ConfigReadUtils::ThrowMissingRecord(
                        "levelRefId", fmt::format("the month \"{}\" has day {} twice", month->refId, level->level));
                // A second test, across months: the refId must be unique among the levels of the
                // whole table.
                if (!GenerationDataManager::AddPassLevelDataDict(level))
                    ConfigReadUtils::ThrowRepeated("levelRefId", level->refId);
            } catch (const std::exception& e) {
                TableLoadError error = TableLoadError::From(e);
                error.SetRecord("pass", entry.key());
                throw error;
            }
        }
    }
    if (!GenerationDataManager::AddBasicPassData(month))
        ConfigReadUtils::ThrowMissingRecord("dayth", fmt::format("month {} of its level type stands twice", month->month));
}

// Reads one level and resolves its references to records. Fields that depend on the month are left
// for ReadMonth to fill in.
std::shared_ptr<PassLevelData> EventsLoader::ReadLevel(const Json& record) const {
    auto level = std::make_shared<PassLevelData>();
    level->refId = MyJsonUtils::readString(record, "levelRefId");
    // From "pass_1_15" the month is 1, the number after the first "_", and the day is 15, the
    // number after the last.
    level->month = ConfigReadUtils::IdFirstNumber(level->refId, "levelRefId");
    level->level = ConfigReadUtils::IdNumber(level->refId, "levelRefId");
    level->nextLevelRefId = MyJsonUtils::readString(record, "nextLevelRefId");
    level->ruleRefId = MyJsonUtils::readString(record, "ruleRefId");
    // Finds rules that are already filed, and a level cannot do without one: even an empty
    // reference fails here if no rule matches it.
    level->ruleData = GenerationDataManager::GetRuleData(level->ruleRefId);
    if (!level->ruleData)
        ConfigReadUtils::ThrowMissingRecord(
            "ruleRefId", fmt::format("the wave rule \"{}\" is not in the \"rule\" section", level->ruleRefId));

    level->passEventData = ReadObject(record, "bigEventData", true, [](const Json& o) { return ReadBigEvent(o); });
    level->itemConfigData = ReadObject(record, "itemData", true, [](const Json& o) {
        auto item = std::make_shared<ItemConfigData>();
        item->itemRefId = MyJsonUtils::readString(o, "itemRefId");
        // A missing item loader is not fatal: the item keeps its refId and places, with itemData
        // null.
        if (auto items = Loader<ItemLoader>(ItemLoader::File_Name)) item->itemData = items->GetItemData(item->itemRefId);
        else engine::Log::Warning("道具 refId = {},不存在！！！！！！！！！！！！！！！", item->itemRefId);
        item->boNumberList = MyJsonUtils::readNumberList(o, "boNumber");
        item->areaType = MyJsonUtils::readByte(o, "areaType");
        item->positionList = ConfigReadUtils::ReadPositionList(o, "position");
        item->scale = readStringFormatFloat(o, "scale");
        return ItemConfigDataPtr(item);
    });

    // An empty reference names none; any other must name a record of its table (a level without
    // a seat layout has nowhere to seat its guests, so it needs one).
    level->aimTipRefId = MyJsonUtils::readString(record, "aimTipRefId");
    // If the loader is absent, aimTipData stays null, so a non-empty reference then fails just
    // like an unknown one.
    if (auto aims = Loader<AimTipLoader>(AimTipLoader::File_Name)) level->aimTipData = aims->GetAimTipDataDict(level->aimTipRefId);
    if (!level->aimTipRefId.empty() && !level->aimTipData)
        ConfigReadUtils::ThrowMissingRecord(
            "aimTipRefId", fmt::format("the aim table \"{}\" is not in the aim-tip table", level->aimTipRefId));
    level->layoutRefId = MyJsonUtils::readString(record, "layoutRefId");
    auto scenes = Loader<SceneLoader>(SceneLoader::File_Name);
    if (scenes) level->layoutData = scenes->GetLayoutData(level->layoutRefId);
    // Unlike the aim tip and box rule, this test has no exception for an empty reference, and a
    // missing scene loader fails too.
    if (!level->layoutData)
        ConfigReadUtils::ThrowMissingRecord(
            "layoutRefId", fmt::format("the seat layout \"{}\" is not in the scene table", level->layoutRefId));
    level->scenePrefabName = MyJsonUtils::readString(record, "scenePrefabName");
    // Passed as not optional, in contrast to the events and the item: readJsonObject is asked for
    // the member.
    level->sceneEffectData = ReadObject(record, "sceneEffectData", false, [](const Json& o) {
        auto effect = std::make_shared<SceneEffectData>();
        effect->season = MyJsonUtils::readByte(o, "season");
        effect->animation = MyJsonUtils::readString(o, "animation");
        return std::shared_ptr<const SceneEffectData>(effect);
    });
    level->boxRuleRefId = MyJsonUtils::readString(record, "boxRuleRefId");
    if (auto boxes = Loader<BoxRewardLoader>(BoxRewardLoader::File_Name))
        level->boxRuleData = boxes->GetBoxRuleData(level->boxRuleRefId);
    if (!level->boxRuleRefId.empty() && !level->boxRuleData)
        ConfigReadUtils::ThrowMissingRecord(
            "boxRuleRefId", fmt::format("the box rule \"{}\" is not in the reward-box table", level->boxRuleRefId));
    level->smallEventData = ReadObject(record, "smallEventData", true, [](const Json& o) { return ReadSmallEvent(o); });
    level->unlockStar = MyJsonUtils::readInt(record, "unlockStar");
    const std::vector<int> dishes = ConfigReadUtils::ReadStrictNumberList(record, "foodMenuData");
    // Cells are numbered from 1 in the order of the list: "12,15" puts dish 12 in cell 1 and dish
    // 15 in cell 2. Whether the dishes exist is not known yet; CheckLaterTables looks them up.
    for (std::size_t i = 0; i < dishes.size(); ++i)
        level->allChefCookCell.push_back(ChefCookCell{static_cast<int>(i) + 1, dishes[i]});
    level->adornmentType = MyJsonUtils::readInt(record, "adornmentType");
    level->costEnergy = MyJsonUtils::readInt(record, "costEnergy");
    return level;
}

// Counts heads, not distinct customers: waves of 2 and 3 customers give 5, and a wave listed twice
// counts twice. Null entries add nothing.
int EventsLoader::GetTotalCustomerCount(const std::vector<CommonGenerationDataPtr>& waves) {
    int total = 0;
    for (const CommonGenerationDataPtr& wave : waves)
        if (wave) total += static_cast<int>(wave->customerGroup.size());
    return total;
}

// More lenient than the table readers: a text that is no number list gives an empty result, and
// numbers without a type are left out, so the result can be shorter than the list.
std::vector<CustomerTypeDataPtr> EventsLoader::LoadNewCustomerType(const CustomerLoader& customerLoader,
                                                                   const std::string& text) {
    std::vector<CustomerTypeDataPtr> types;
    std::vector<int> numbers;
    try {
        numbers = MyStringUtils::SplitString(text, ',');
    } catch (const std::invalid_argument&) {
        engine::Log::Debug("\"{}\" is no list of customer type numbers", text);
        return types;
    }
    for (int n : numbers)
        if (CustomerTypeDataPtr type = customerLoader.GetCustomerTypeDataDict(n)) types.push_back(std::move(type));
    return types;
}

}  // namespace bistro
