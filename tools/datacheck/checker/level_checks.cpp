/*
 * Checks the tables that make up a level, from reward boxes, layouts and aim tables to waves,
 * rules, months and the levels that join them. Levels, rules and waves come from the static
 * GenerationDataManager, which must be filled beforehand, and the other tables from the TableSet.
 * Where a rule concerns what was written rather than what was loaded, such as the number of pieces
 * in a list, the raw JSON is read beside the loaded record. CheckLevels comes last in the file and
 * compares each level with its dishes, orders, events, aims and star gate, leaving faults inside a
 * wave or rule to CheckWaves and CheckRules.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "checker/checks.h"
#include "checker/progression.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/number_text.h"
#include "shell/config/generation_data_manager.h"

namespace bistro::datacheck {

namespace {

// The enum values as ints, since the manager's month calls and the fault messages take the level
// type as a number.
constexpr int kBasic = static_cast<int>(LevelType::Basic);
constexpr int kActivity = static_cast<int>(LevelType::Activity);
// Shared by CheckMonths, which demands the days 1 to 15, and by the next-level rule in
// CheckLevels, which moves to a new month after day 15.
constexpr int kDaysPerMonth = 15;
constexpr int kMaxWaveMembers = 4;   // the waiting line has four places
constexpr int kMaxOrderItems = 4;    // the order bubbles hold up to four items
constexpr int kMaxCookCells = 10;    // cook positions 1 to 10 are dishes, 11 and up devices
constexpr int kMaxMachines = 2;      // the kitchen has two machine places
constexpr int kMaxIngredientFields = 2;  // and two field places
// The field that goes with the rabbit event. It takes none of the two field places, so CheckLevels
// leaves it out of that count.
constexpr int kRabbitField = 4;

// The lucky draw's test of a row: floor(weight / sum x 100) >= 1, in single precision.
bool HasShare(int weight, int sum) {
    // With a sum of 200, a weight of 3 gives 1.5, cut to 1, and passes; a weight of 1 gives 0.5,
    // cut to 0, and fails. A sum of 0 makes 0 / 0 a NaN, which isfinite turns into "no share"
    // before the cast to int, where it would be undefined. The arithmetic must stay in float to
    // agree with the draw at the border of 1%.
    const float share = static_cast<float>(weight) / static_cast<float>(sum) * 100.0f;
    return std::isfinite(share) && static_cast<int>(share) >= 1;
}

// Turns a set of rows, held as bits, into text that counts from 1: bits 0, 1 and 3 become "1, 2,
// 4".
std::string Rows(uint64_t mask) {
    std::vector<int> rows;
    for (int i = 0; i < 64; ++i)
        if (mask & (uint64_t{1} << i)) rows.push_back(i + 1);
    return fmt::format("{}", fmt::join(rows, ", "));
}

// These three ranges do not overlap, so a type number belongs to one group at most. Start aims
// come in two blocks, 1 to 7 and 52 to 55, with the end aims and challenges between them.
bool IsChallengeType(int type) { return type >= 42 && type <= 49; }
bool IsStartType(int type) { return (type >= 1 && type <= 7) || (type >= 52 && type <= 55); }
bool IsEndType(int type) { return type == 21 || type == 22; }

// Seats a layout offers: a single seat each for kinds 1 and 2, two for a table of kind 3.
int SeatCount(const LayoutData& layout) {
    // Each position of an entry is one piece of furniture: a kind 3 entry with two positions and a
    // kind 1 entry with three give 2 x 2 + 1 x 3 = 7 seats. Other kinds add nothing.
    int seats = 0;
    for (const SceneObjectData& entry : layout.seatDataList) {
        const int per = entry.objectType == 3 ? 2 : (entry.objectType == 1 || entry.objectType == 2) ? 1 : 0;
        seats += per * static_cast<int>(entry.positionList.size());
    }
    return seats;
}

// Answers the "configData" object inside a named section, or null if either is absent or it is no
// object. Callers take null as nothing to compare, so the raw checks are then left out without a
// fault.
const Json* Section(const Json& data, const char* section) {
    const Json* s = JsonText::Find(data, section);
    const Json* records = s ? JsonText::Find(*s, "configData") : nullptr;
    return records && records->is_object() ? records : nullptr;
}

// The raw level records by level id.
std::map<std::string, const Json*> RawLevels(const Json& data) {
    // The map holds pointers into the given JSON, which must outlive it and stay unchanged. Normal
    // and activity levels share the map; a record without a text "levelRefId" is left out, and for
    // a repeated id the later record wins.
    std::map<std::string, const Json*> out;
    const Json* months = Section(data, "pass");
    if (!months) return out;
    for (const auto& month : months->items()) {
        for (const char* key : {"passLevelData", "activityLevelData"}) {
            const Json* levels = JsonText::Find(month.value(), key);
            if (!levels || !levels->is_object()) continue;
            for (const auto& level : levels->items()) {
                const Json* id = JsonText::Find(level.value(), "levelRefId");
                if (id && id->is_string()) out[id->get<std::string>()] = &level.value();
            }
        }
    }
    return out;
}

}  // namespace

// Searches every state the draw can reach instead of simulating it with random numbers, so an
// unlucky order that gets stuck is found for certain. A state is a 64-bit mask with one bit per
// row, hence the limit of 64 rows. Both vectors must have the same length, and the weights must
// not be negative.
std::string CheckLuckyDraw(const std::vector<int>& selectWeights, const std::vector<int>& drawWeights) {
    const int n = static_cast<int>(selectWeights.size());
    if (n < 4) return fmt::format("the set has {} rows, but the four boxes need four", n);
    if (n > 64) return fmt::format("the set has {} rows; at most 64 can be checked", n);
    int total = 0;
    for (int w : selectWeights) total += w;

    // Filling: every set of chosen rows the passes can reach must leave a row that can be chosen.
    std::unordered_set<uint64_t> seen;
    // Depth-first search from the empty set. Each step adds one row that could be chosen next, and
    // a set of four rows is complete and goes to the drawing stage.
    std::vector<uint64_t> todo = {0};
    std::vector<uint64_t> filled;
    while (!todo.empty()) {
        const uint64_t chosen = todo.back();
        todo.pop_back();
        // The same set is reached in several orders, as rows 1 then 2 or 2 then 1. The sum depends
        // only on the set, so one visit is enough, and this keeps the search from growing with the
        // number of orders.
        if (!seen.insert(chosen).second) continue;
        if (std::popcount(chosen) == 4) {
            filled.push_back(chosen);
            continue;
        }
        // Chosen rows leave the pool, so the shares are taken from the remaining weight. With
        // weights 1000, 1, 1, 1 only row 1 can be chosen first, but afterwards the sum is 3 and
        // each other row has 33%, so the boxes can be filled.
        int sum = total;
        for (int i = 0; i < n; ++i)
            if (chosen & (uint64_t{1} << i)) sum -= selectWeights[static_cast<std::size_t>(i)];
        bool any = false;
        for (int i = 0; i < n; ++i) {
            if (chosen & (uint64_t{1} << i)) continue;
            if (!HasShare(selectWeights[static_cast<std::size_t>(i)], sum)) continue;
            any = true;
            todo.push_back(chosen | (uint64_t{1} << i));
        }
        // One stuck state is enough to reject the set. Weights 100, 100, 100, 0 get stuck once
        // rows 1, 2 and 3 are chosen: the remaining sum is 0, so row 4 has no share and the fourth
        // box stays empty.
        if (!any)
            return chosen == 0 ? "no row has a 1% share of the select weight, so no box can be filled"
                               : fmt::format("once rows {} are in boxes, no other row has a 1% share of the remaining "
                                             "select weight, so the boxes can never be filled",
                                             Rows(chosen));
    }

    // Drawing: up to three prizes (two owed draws and one for an ad) among the closed boxes.
    for (uint64_t boxes : filled) {
        std::unordered_set<uint64_t> drawn;
        // Starts with all four boxes closed and opens one per step, so here the mask holds the
        // closed boxes and shrinks, while the filling mask grew.
        std::vector<uint64_t> closedTodo = {boxes};
        while (!closedTodo.empty()) {
            const uint64_t closed = closedTodo.back();
            closedTodo.pop_back();
            if (!drawn.insert(closed).second) continue;
            // Three boxes are open at this point, which is the most that can be drawn, so the last
            // closed box needs no share.
            if (4 - std::popcount(closed) >= 3) continue;
            // The draw uses its own weights, summed over the closed boxes only. Draw weights 5, 5,
            // 0, 0 allow two prizes, but then the closed rows 3 and 4 sum to 0 and the third draw
            // is stuck.
            int sum = 0;
            for (int i = 0; i < n; ++i)
                if (closed & (uint64_t{1} << i)) sum += drawWeights[static_cast<std::size_t>(i)];
            bool any = false;
            for (int i = 0; i < n; ++i) {
                if (!(closed & (uint64_t{1} << i))) continue;
                if (!HasShare(drawWeights[static_cast<std::size_t>(i)], sum)) continue;
                any = true;
                closedTodo.push_back(closed & ~(uint64_t{1} << i));
            }
            if (!any)
                return fmt::format("with rows {} in the closed boxes no box has a 1% share of their draw weight, so "
                                   "the prize can never be drawn",
                                   Rows(closed));
        }
    }
    return {};
}

// Reports the faults of single rows first, then tests the set as a whole with CheckLuckyDraw,
// whose answer is empty when the draw can finish.
Faults CheckBoxRules(const TableSet& t) {
    Faults faults;
    for (const auto& [id, set] : t.boxReward->GetAllBoxRuleData()) {
        std::vector<int> select, draw;
        for (std::size_t i = 0; i < set->data.size(); ++i) {
            const BoxRuleData& row = *set->data[i];
            const std::string field = fmt::format("[{}]", i);
            if (!row.ItemData)
                faults.push_back({"boxReward", id, field + ".itemRefId",
                                  fmt::format("the item \"{}\" is not in the item table", row.itemRefId)});
            if (row.number < 1) faults.push_back({"boxReward", id, field + ".number", "a prize must give 1 or more"});
            if (row.selectWeight < 0 || row.drawWeight < 0)
                faults.push_back({"boxReward", id, field + ".selectWeight", "weights must not be negative"});
            // A negative weight has been reported above and enters the search as 0, since it would
            // distort the sums. One entry goes into both lists for each row, faulty or not, so the
            // row numbers in the message match the table.
            select.push_back(std::max(row.selectWeight, 0));
            draw.push_back(std::max(row.drawWeight, 0));
        }
        const std::string draws = CheckLuckyDraw(select, draw);
        if (!draws.empty()) faults.push_back({"boxReward", id, {}, "the lucky draw cannot always finish: " + draws});
    }
    return faults;
}

// Checks the layouts first, then the devices, whose price and ability lists are also compared as
// written in the raw JSON.
Faults CheckScene(const TableSet& t) {
    Faults faults;
    for (const auto& [id, layout] : t.scene->GetAllLayoutData()) {
        for (std::size_t i = 0; i < layout->seatDataList.size(); ++i) {
            const SceneObjectData& entry = layout->seatDataList[i];
            const std::string field = fmt::format("seatConfig[{}]", i);
            const int type = entry.objectType;
            // Kinds 1 to 7 exist, but 5 and 7 get their own message because the level places them,
            // not the layout.
            if (type == 5 || type == 7)
                faults.push_back({"scene", id, field + ".objectType",
                                  fmt::format("kind {} (a field or a machine) is placed by the level itself; a layout places seats", type)});
            else if (type < 1 || type > 7)
                faults.push_back({"scene", id, field + ".objectType", fmt::format("there is no object kind {}", type)});
            if (entry.positionList.empty())
                faults.push_back({"scene", id, field + ".position", "an entry without positions places nothing"});
        }
        // Kinds 4 and 6 are accepted above yet add no seat, so a layout made of these alone fails
        // here.
        if (SeatCount(*layout) < 1) faults.push_back({"scene", id, "seatConfig", "the layout has no seat"});
    }

    // The raw device records by id, used below to count the pieces of two comma lists as they were
    // typed.
    std::map<std::string, const Json*> raw;
    if (const Json* devices = Section(t.sceneData, "device"))
        for (const auto& d : devices->items())
            if (const Json* refId = JsonText::Find(d.value(), "refId"); refId && refId->is_string())
                raw[refId->get<std::string>()] = &d.value();
    for (const DeviceDataPtr& device : t.scene->GetDeviceDataList()) {
        const std::string& id = device->refId;
        if (device->devieceId < 1) faults.push_back({"scene", id, "refId", "a device number must be 1 or more"});
        if (device->maxLevel < 2) faults.push_back({"scene", id, "maxLevel", "a device needs a maxLevel of 2 or more"});
        if (device->initCD <= 0) faults.push_back({"scene", id, "initCD", "a device must take some time to make a dish"});
        if (auto it = raw.find(id); it != raw.end()) {
            for (const char* key : {"abilityValue", "upgradePrice"}) {
                const Json* value = JsonText::Find(*it->second, key);
                const std::string text = value && value->is_string() ? value->get<std::string>() : std::string();
                // Level 1 costs nothing and brings no ability, so the lists start at level 2:
                // maxLevel 4 needs three numbers, for levels 2, 3 and 4. Missing or non-text
                // values count as 0 pieces. With a maxLevel below 2, already reported above, the
                // count is not compared.
                const std::size_t pieces = text.empty() ? 0 : MyStringUtils::Split(text, ',').size();
                if (device->maxLevel >= 2 && pieces != static_cast<std::size_t>(device->maxLevel - 1))
                    faults.push_back({"scene", id, key,
                                      fmt::format("{} numbers, but maxLevel {} needs {} (levels 2 to {})", pieces,
                                                  device->maxLevel, device->maxLevel - 1, device->maxLevel)});
            }
        }
        for (std::size_t k = 0; k < device->abilityValue.size(); ++k) {
            if (device->abilityValue[k] < 0 || device->abilityValue[k] >= 100)
                faults.push_back({"scene", id, "abilityValue", fmt::format("{}% off the making time is outside 0 to 99", device->abilityValue[k])});
            if (device->upgradePrice[k] <= 0)
                faults.push_back({"scene", id, "upgradePrice", "an upgrade price must be above 0"});
        }
    }
    return faults;
}

Faults CheckAimTables(const TableSet& t) {
    Faults faults;
    // The kinds and genders that occur in the customer table. An aim asking for one outside these
    // sets could not be met by any customer.
    std::set<int> kinds, genders;
    for (const auto& [k, kind] : t.customer->GetAllCustomerKindDataDict()) kinds.insert(kind->kind);
    for (const auto& [id, type] : t.customer->GetAllCustomerTypeDataDict()) genders.insert(type->gender);

    for (const auto& [id, table] : t.aimTip->GetAllAimTipData()) {
        int challenges = 0;
        for (const auto& [type, aim] : table->allAimDataDict) {
            // The class of the loaded aim tells which part of the table it was read from, and the
            // type number must fit that part. Whatever is neither a start nor an end aim is
            // counted as a challenge, so a new aim class needs its own branch before the last one.
            if (auto start = std::dynamic_pointer_cast<const StartAimData>(aim)) {
                if (!IsStartType(type))
                    faults.push_back({"aimTip", id, "startAimConfig", fmt::format("aim type {} is no start aim (1-7, 52-55)", type)});
                if (start->number < 1)
                    faults.push_back({"aimTip", id, "startAimConfig",
                                      fmt::format("aim type {} asks for {}: it would be finished from the start", type, start->number)});
                // Role and gender aims are kinds of start aim, so they are tested inside this
                // branch in addition to the number. The null test comes first, since the cast
                // gives null for other start aims.
                if (auto role = std::dynamic_pointer_cast<const RoleStartAimData>(aim); role && !kinds.count(role->roleType))
                    faults.push_back({"aimTip", id, "startAimConfig",
                                      fmt::format("roleType {} is no customer kind", static_cast<int>(role->roleType))});
                if (auto gender = std::dynamic_pointer_cast<const GenderStartAimData>(aim); gender && !genders.count(gender->gender))
                    faults.push_back({"aimTip", id, "startAimConfig",
                                      fmt::format("no customer type has the gender {}", static_cast<int>(gender->gender))});
            } else if (std::dynamic_pointer_cast<const EndAimData>(aim)) {
                if (!IsEndType(type))
                    faults.push_back({"aimTip", id, "endAimConfig", fmt::format("aim type {} is no end aim (21, 22)", type)});
            } else {
                ++challenges;
                if (!IsChallengeType(type))
                    faults.push_back({"aimTip", id, "challengeConfig", fmt::format("aim type {} is no challenge (42-49)", type)});
                if (auto counter = std::dynamic_pointer_cast<const CounterChallengeAimData>(aim); counter && counter->number < 1)
                    faults.push_back({"aimTip", id, "challengeConfig.number", "a counted challenge needs a number of 1 or more"});
                if (auto timer = std::dynamic_pointer_cast<const TimerChallengeAimData>(aim); timer && timer->time < 1)
                    faults.push_back({"aimTip", id, "challengeConfig.time", "a timed challenge needs 1 second or more"});
            }
        }
        // Two shapes are allowed: one challenge alone, or two to three aims with no challenge. One
        // challenge beside a start aim gives a count of 2 and fails the first rule; a single start
        // aim gives a count of 1 and fails the second.
        const int count = table->GetTotalAimCount();
        if (challenges > 0 && count != 1)
            faults.push_back({"aimTip", id, "challengeConfig",
                              "a challenge must be the table's only aim (a table of several aims is no challenge level)"});
        if (challenges == 0 && (count < 2 || count > 3))
            faults.push_back({"aimTip", id, {},
                              fmt::format("{} aims: a normal level has two or three (a single aim must be a challenge)", count)});
        // Types 52 to 55 are valid start aims but must not come first, because the level map reads
        // a first type of 42 or more as a challenge.
        if (challenges == 0 && count > 0 && table->GetFirstAimType() >= 42)
            faults.push_back({"aimTip", id, "startAimConfig", "the first aim of a normal level must be below 42 (the level map takes 42 and up for a challenge)"});
    }
    return faults;
}

Faults CheckWaves(const TableSet& t) {
    Faults faults;
    // How many orders each wave lists in the raw text, split at ";". A wave without text in that
    // key gets no entry and is not compared. For example, "1;2;3" counts as three orders and needs
    // three customers.
    std::map<std::string, std::size_t> orderParts;
    for (const char* section : {"commonEvent", "specialEvent"})
        if (const Json* waves = Section(t.eventData, section))
            for (const auto& w : waves->items()) {
                const Json* refId = JsonText::Find(w.value(), "refId");
                const Json* orders = JsonText::Find(w.value(), "orderFoodMuneData");
                if (refId && refId->is_string() && orders && orders->is_string())
                    orderParts[refId->get<std::string>()] = MyStringUtils::Split(orders->get<std::string>(), ';').size();
            }

    // Special waves are joined to the common ones, so both kinds go through the same tests.
    std::vector<CommonGenerationDataPtr> all = GenerationDataManager::GetAllCommonEventDataDict().Values();
    for (const SpecialGenerationDataPtr& special : GenerationDataManager::GetAllSpecialEventDataList()) all.push_back(special);
    for (const CommonGenerationDataPtr& wave : all) {
        const std::string& id = wave->refId;
        const int members = static_cast<int>(wave->customerGroup.size());
        if (members < 1 || members > kMaxWaveMembers)
            faults.push_back({"event", id, "customerGroup",
                              fmt::format("{} customers: a wave holds 1 to {} (the waiting line has four places)", members, kMaxWaveMembers)});
        if (auto it = orderParts.find(id); it != orderParts.end() && it->second != wave->customerGroup.size())
            faults.push_back({"event", id, "orderFoodMuneData",
                              fmt::format("{} orders for {} customers", it->second, members)});
        for (std::size_t i = 0; i < wave->customerGroup.size(); ++i) {
            const CustomerGroupData& member = wave->customerGroup[i];
            if (!t.customer->GetAllCustomerDataDict().Contains(member.customerRefId))
                faults.push_back({"event", id, "customerGroup",
                                  fmt::format("customer {} is not in the customer table", member.customerRefId)});
            // Limits the order of each customer by itself; the number in the message is the
            // customer's place in the wave, counted from 1.
            const int items = static_cast<int>(member.orderFoodPosition.size());
            if (items < 1 || items > kMaxOrderItems)
                faults.push_back({"event", id, "orderFoodMuneData",
                                  fmt::format("customer {} orders {} items; an order holds 1 to {}", i + 1, items, kMaxOrderItems)});
            for (int position : member.orderFoodPosition) {
                // Positions 1 to 10 are accepted here, because whether a cell has a dish depends
                // on the level and is tested in CheckLevels. Position 12 names device 2, as the
                // message shows, though the lookup takes the position itself.
                if (position < 1)
                    faults.push_back({"event", id, "orderFoodMuneData", fmt::format("cook position {} does not exist", position)});
                else if (position > kMaxCookCells && !t.scene->GetDeviceData(position))
                    faults.push_back({"event", id, "orderFoodMuneData",
                                      fmt::format("cook position {} names device {}, which is not in the scene table", position,
                                                  position - kMaxCookCells)});
            }
        }
    }
    return faults;
}

// Compares the loaded rule with its raw wave list and the customer table. These tests need no
// level, so a rule used by several levels is reported once.
Faults CheckRules(const TableSet& t) {
    Faults faults;
    // The comma pieces of each rule's wave list as written; the loader warns at start-up unless
    // they are one more than the intervals, a range a_b counting as one piece.
    std::map<std::string, std::size_t> wavePieces;
    if (const Json* rules = Section(t.eventData, "rule"))
        for (const auto& r : rules->items()) {
            const Json* refId = JsonText::Find(r.value(), "refId");
            const Json* waves = JsonText::Find(r.value(), "commonEvents");
            if (refId && refId->is_string() && waves && waves->is_string())
                wavePieces[refId->get<std::string>()] = MyStringUtils::Split(waves->get<std::string>(), ',').size();
        }
    for (const auto& [id, rule] : GenerationDataManager::GetAllRuleDataDict()) {
        const int waves = rule->GetTotalWaveNumer();
        if (waves < 1) faults.push_back({"event", id, "commonEvents", "the rule names no wave"});
        if (rule->type != GenerationConstant::Range_Type && rule->type != GenerationConstant::Sequence_Type)
            faults.push_back({"event", id, "type",
                              fmt::format("rule type {} is none of 1 and 2: the level would have no waves", static_cast<int>(rule->type))});
        const int intervals = static_cast<int>(rule->intervalTimeArray.size());
        // Intervals lie between waves, so five waves need four. The test is left out for a rule
        // without waves, which has its own fault above.
        if (waves >= 1 && intervals != waves - 1)
            faults.push_back({"event", id, "intervalTime",
                              fmt::format("{} intervals for {} waves; there must be one between each two waves", intervals, waves)});
        // Together with the test before it, this makes pieces, waves and intervals + 1 the same
        // number. A list "1,2_4,5" has three pieces and so needs two intervals and must load as
        // three waves.
        if (auto it = wavePieces.find(id); it != wavePieces.end() && it->second != rule->intervalTimeArray.size() + 1)
            faults.push_back({"event", id, "commonEvents",
                              fmt::format("{} pieces for {} intervals: the loader warns unless each wave is its own piece "
                                          "(a range a_b counts as one)",
                                          it->second, intervals)});
        for (int seconds : rule->intervalTimeArray)
            if (seconds < 0) faults.push_back({"event", id, "intervalTime", "an interval must not be negative"});
        // A position of 0 or less means that no special wave takes a place, as the level checks
        // read it, so only the upper end is tested here.
        if (rule->specialWave > waves)
            faults.push_back({"event", id, "specialWave",
                              fmt::format("position {}, but the rule has {} waves", rule->specialWave, waves)});
        // The rare guest is optional. When given, it must be a known customer whose type is marked
        // rare; an unresolved type is reported in the same way as one that is not rare.
        if (rule->eventRareData) {
            const GenerationRareData& rare = *rule->eventRareData;
            CustomerDataPtr customer = t.customer->GetAllCustomerDataDict().Find(rare.customer);
            if (!customer)
                faults.push_back({"event", id, "rareData.customer", fmt::format("customer {} is not in the customer table", rare.customer)});
            else if (!customer->customerTypeData || !customer->customerTypeData->rare)
                faults.push_back({"event", id, "rareData.customer", fmt::format("customer {} is not of a rare type", rare.customer)});
            if (rare.probability < 1 || rare.probability > 100)
                faults.push_back({"event", id, "rareData.probability", fmt::format("{}% is outside 1 to 100", rare.probability)});
        }
    }
    return faults;
}

// Tests both level types against the same calendar. The table argument has no name because the
// months come from the static GenerationDataManager.
Faults CheckMonths(const TableSet&) {
    Faults faults;
    for (int type : {kBasic, kActivity}) {
        const auto& months = GenerationDataManager::GetAllPassDataDict(type);
        const int max = GenerationDataManager::GetPassMaxMonth(type);
        // The number of loaded months must equal what GetPassMaxMonth answers; if not, the month
        // after that maximum is reported as the missing one.
        if (static_cast<int>(months.size()) != max)
            faults.push_back({"event", fmt::format("{}_{}", GenerationDataManager::GetStartLevelRefId(type), max + 1), "dayth",
                              "missing: the months of a level type must run from 1 without gaps"});
        for (const auto& [number, month] : months) {
            const std::string& id = month->refId;
            if (month->startRefIdStr != GenerationDataManager::GetStartLevelRefId(type))
                faults.push_back({"event", id, "refId",
                                  fmt::format("a month of level type {} must begin with \"{}\"", type, GenerationDataManager::GetStartLevelRefId(type))});
            // Two loops over the days are needed: this one finds days that are absent, the next
            // finds days that should not be there and levels with a wrong id.
            for (int day = 1; day <= kDaysPerMonth; ++day)
                if (!month->allPassLevelDataDict.count(day))
                    faults.push_back({"event", id, "passLevelData",
                                      fmt::format("day {} is missing: a month has days 1 to {}", day, kDaysPerMonth)});
            for (const auto& [day, level] : month->allPassLevelDataDict) {
                if (day < 1 || day > kDaysPerMonth)
                    faults.push_back({"event", level->refId, "levelRefId", fmt::format("day {} is outside 1 to {}", day, kDaysPerMonth)});
                // The id is rebuilt from type, month and day and compared as a whole, since other
                // code finds a level by building its id in this way.
                const std::string expected = GenerationDataManager::GetLevelRefld(type, month->month, day);
                if (level->refId != expected)
                    faults.push_back({"event", level->refId, "levelRefId",
                                      fmt::format("a level of month \"{}\" must be called \"{}\"", id, expected)});
            }
        }
    }
    return faults;
}

namespace {

// What a level's queue can hold: the rule's waves, and every special wave when a position may be replaced.
std::vector<CommonGenerationDataPtr> QueueWaves(const PassLevelData& level) {
    // Adding every special wave makes this a list of what may come, not of what will. Rules on
    // orders need that, because each possible wave must be playable. A level without a rule gives
    // an empty list.
    std::vector<CommonGenerationDataPtr> waves;
    if (!level.ruleData) return waves;
    waves = level.ruleData->commonEventList;
    if (level.ruleData->specialWave > 0)
        for (const SpecialGenerationDataPtr& special : GenerationDataManager::GetAllSpecialEventDataList()) waves.push_back(special);
    return waves;
}

// The customers a level always brings, outside the position a special wave may take.
std::vector<CustomerDataPtr> SureCustomers(const TableSet& t, const RuleData& rule) {
    // Used for aims that need certain guests, so it leaves out anything in doubt. One entry is
    // added per guest, so a customer that comes twice counts twice; a customer missing from the
    // table is skipped, having been reported by CheckWaves.
    std::vector<CustomerDataPtr> out;
    for (std::size_t i = 0; i < rule.commonEventList.size(); ++i) {
        // specialWave counts from 1 and i from 0: a value of 3 leaves out the wave at index 2.
        if (rule.specialWave > 0 && static_cast<int>(i) + 1 == rule.specialWave) continue;
        for (const CustomerGroupData& member : rule.commonEventList[i]->customerGroup)
            if (CustomerDataPtr c = t.customer->GetAllCustomerDataDict().Find(member.customerRefId)) out.push_back(c);
    }
    return out;
}

// The lowest number of guests the rule can bring. SureCustomers drops the replaceable wave because
// its guests are unknown, but their number has a lower bound, so here the wave still counts. Waves
// of 2, 3 and 4 guests, with position 2 replaceable by a special wave of 1, give 2 + 1 + 4 = 7.
int GuestsAlways(const RuleData& rule) {
    int guests = 0;
    std::size_t smallestSpecial = SIZE_MAX;
    for (const SpecialGenerationDataPtr& special : GenerationDataManager::GetAllSpecialEventDataList())
        smallestSpecial = std::min(smallestSpecial, special->customerGroup.size());
    for (std::size_t i = 0; i < rule.commonEventList.size(); ++i) {
        std::size_t size = rule.commonEventList[i]->customerGroup.size();
        // SIZE_MAX still standing means that there are no special waves, so the position keeps its
        // own wave.
        if (rule.specialWave > 0 && static_cast<int>(i) + 1 == rule.specialWave && smallestSpecial != SIZE_MAX)
            size = std::min(size, smallestSpecial);
        guests += static_cast<int>(size);
    }
    return guests;
}

// The most stars a level can give: one for a challenge, otherwise one per aim. Without an aim
// table it counts 0, which keeps the star sums of the other levels usable.
int StarsOf(const PassLevelData& level) {
    if (!level.aimTipData) return 0;
    return level.aimTipData->IsChallengeAim() ? 1 : level.aimTipData->GetTotalAimCount();
}

void CheckLevelEvents(const TableSet& t, const PassLevelData& level, const Json* raw, int waves, int dishes,
                      int machines, Faults& faults) {
    // Takes the level's big event, small event, collectible and scene effect in turn, each of
    // which may be absent. The caller passes the counts of waves, dishes and ordered machines,
    // because they set the limits for wave numbers and order sizes.
    const std::string& id = level.refId;
    // Shared by big events and the collectible. Wave numbers count from 1 to the level's wave
    // count, so with 0 waves every listed number is a fault.
    auto wavesInRange = [&](const std::vector<int>& list, const std::string& field) {
        if (list.empty()) faults.push_back({"event", id, field, "lists no wave, so it never comes"});
        for (int wave : list)
            if (wave < 1 || wave > waves)
                faults.push_back({"event", id, field, fmt::format("wave {}, but the level has {} waves", wave, waves)});
    };

    if (const BigEventData* big = level.passEventData.get()) {
        const int type = big->eventType;
        if (type < 1 || type > 5) faults.push_back({"event", id, "bigEventData.eventId", fmt::format("there is no big event {}", type)});
        wavesInRange(big->boNumberList, "bigEventData.boNumber");
        // The length of boNumber is the number of times the thief may come, and each appearance
        // takes the row of its number: a list of three waves needs rows 1, 2 and 3.
        if (type == static_cast<int>(BigEventType::Chef)) {
            for (int appearance = 1; appearance <= static_cast<int>(big->boNumberList.size()); ++appearance)
                if (!t.eventChef->GetAllEventChefData().Contains(appearance))
                    faults.push_back({"event", id, "bigEventData.boNumber",
                                      fmt::format("the thief may come {} times, but the thief table has no row for appearance {}",
                                                  big->boNumberList.size(), appearance)});
        }
        if (type == static_cast<int>(BigEventType::Cola) && t.eventCola->GetEventColaMaxTimes() < 1)
            faults.push_back({"event", id, "bigEventData.eventId", "the cola table has no rows, so the mini-game has no attempt"});
        if (auto takeOut = dynamic_cast<const TakeOutEventData*>(big)) {
            // The largest take-out order that the level can fill. One dish and one machine allow 2
            // x 1 + 1 = 3 items, while two dishes already reach the limit of four.
            const int most = std::min(kMaxOrderItems, 2 * dishes + machines);
            if (takeOut->foodNum < 1 || takeOut->foodNum > most)
                faults.push_back({"event", id, "bigEventData.maxFoodNum",
                                  fmt::format("{} items; an order of this level can hold 1 to {} (each dish twice, each machine "
                                              "once, four at most)",
                                              takeOut->foodNum, most)});
        }
        if (auto parade = dynamic_cast<const ParadeEventData*>(big); parade && parade->time <= 0)
            faults.push_back({"event", id, "bigEventData.speed", "the parade needs a speed above 0"});
    }

    if (raw) {
        // An event that is present in the raw record but null after loading had an id the loader
        // did not know. The loaded level alone cannot show this, as it looks the same as a level
        // without a small event.
        if (const Json* small = JsonText::Find(*raw, "smallEventData"); small && small->is_object() && !level.smallEventData) {
            const Json* eventId = JsonText::Find(*small, "eventId");
            faults.push_back({"event", id, "smallEventData.eventId",
                              fmt::format("there is no small event {}", eventId ? JsonText::Form(*eventId, "eventId") : "")});
        }
    }
    if (const SmallEventData* small = level.smallEventData.get()) {
        auto positive = [&](float value, const char* field) {
            if (value <= 0) faults.push_back({"event", id, fmt::format("smallEventData.{}", field), "must be above 0"});
        };
        // The concrete class decides which fields exist, so the casts are tried one after another
        // and each branch tests its own fields. A new small event needs a branch here for its
        // values to be checked.
        if (auto sleep = dynamic_cast<const SleepEventData*>(small)) {
            if (sleep->num < 1) faults.push_back({"event", id, "smallEventData.num", "the waiter needs at least one tap to wake"});
            positive(sleep->intervalTime, "intervalTime");
        } else if (auto mouse = dynamic_cast<const MouseEventData*>(small)) {
            positive(mouse->intervalTime, "intervalTime");
            positive(mouse->durationTime, "durationTime");
        } else if (auto rabbit = dynamic_cast<const RabbitEventData*>(small)) {
            positive(rabbit->intervalTime, "intervalTime");
            positive(rabbit->durationTime, "durationTime");
        } else if (auto mice = dynamic_cast<const DoubleMouseEventData*>(small)) {
            positive(mice->intervalTime, "intervalTime");
            positive(mice->durationTime, "durationTime");
        } else if (auto desk = dynamic_cast<const FixDeskEventData*>(small)) {
            if (desk->badProbability < 1 || desk->badProbability > 100)
                faults.push_back({"event", id, "smallEventData.badProbability", fmt::format("{}% is outside 1 to 100", desk->badProbability)});
        } else if (auto power = dynamic_cast<const PowerCutEventData*>(small)) {
            positive(power->totalTime, "time");
        }
    }

    // An unresolved item is reported first, which also protects the type test behind it from a
    // null pointer. The limit of 90 is the same one that CheckItems uses to pick the secret items.
    if (const ItemConfigData* item = level.itemConfigData.get()) {
        if (!item->itemData)
            faults.push_back({"event", id, "itemData.itemRefId", fmt::format("the item \"{}\" is not in the item table", item->itemRefId)});
        else if (item->itemData->itemType >= 90)
            faults.push_back({"event", id, "itemData.itemRefId",
                              fmt::format("\"{}\" is no secret item (below 90), which a level's collectible must be", item->itemRefId)});
        wavesInRange(item->boNumberList, "itemData.boNumber");
        if (item->positionList.empty()) faults.push_back({"event", id, "itemData.position", "the item has no place to lie"});
        if (item->scale <= 0) faults.push_back({"event", id, "itemData.scale", "the item needs a scale above 0"});
    }

    if (const SceneEffectData* effect = level.sceneEffectData.get()) {
        if (effect->season < 1 || effect->season > 4)
            faults.push_back({"event", id, "sceneEffectData.season", fmt::format("there is no season {}", static_cast<int>(effect->season))});
        if (effect->animation.empty()) faults.push_back({"event", id, "sceneEffectData.animation", "the effect has no animation"});
    }
}

// Tests whether each aim can be reached with what the level surely brings. Chance is counted
// against the level: a special wave or a rare guest may take away a guest the aim needs.
void CheckLevelAims(const TableSet& t, const PassLevelData& level, Faults& faults) {
    // Without an aim table or a rule there is nothing to compare. An unresolved aim table is
    // reported by CheckLevels.
    if (!level.aimTipData || !level.ruleData) return;
    const std::string& id = level.refId;
    const RuleData& rule = *level.ruleData;
    const auto* big = level.passEventData.get();
    const auto* small = level.smallEventData.get();
    // Type 0 stands for "no such event", so the comparisons below fail without touching a null
    // pointer.
    const int bigType = big ? big->eventType : 0;
    const int smallType = small ? static_cast<int>(small->type) : 0;
    const std::vector<CustomerDataPtr> sure = SureCustomers(t, rule);
    auto need = [&](int aimType, const std::string& what) {
        faults.push_back({"event", id, "aimTipRefId",
                          fmt::format("aim {} of \"{}\" needs {}", aimType, level.aimTipRefId, what)});
    };

    for (const auto& [type, aim] : level.aimTipData->allAimDataDict) {
        const auto start = std::dynamic_pointer_cast<const StartAimData>(aim);
        // End aims and challenges get 0 here; the cases that read the number are start aims.
        const int number = start ? start->number : 0;
        switch (type) {
            case 2: {
                // A fever takes five letters, Z, A, P, P and Z, each from a guest's clothes, so
                // two Z, one A and two P are needed in any order. Sure guests Z, Z, A, P leave one
                // P short and are reported unless the parade is the level's big event.
                int z = 0, a = 0, p = 0;
                for (const CustomerDataPtr& c : sure) {
                    const std::string clothes = c->GetClothes();
                    z += clothes == "Z";
                    a += clothes == "A";
                    p += clothes == "P";
                }
                if (bigType != static_cast<int>(BigEventType::Parade) && (z < 2 || a < 1 || p < 2))
                    need(type, "a fever: the letters Z, A, P, P, Z from sure guests, or the parade");
                break;
            }
            case 3:
            case 43:
                if (smallType != static_cast<int>(SmallEventType::Mouse)) need(type, "the mouse event");
                break;
            case 7:
            case 49:
                if (smallType != static_cast<int>(SmallEventType::DoubleMouse)) need(type, "the double-mouse event");
                break;
            case 4:
                // The event type is tested first, so the list of visits is read only when the big
                // event exists. An aim for three visits fails when boNumber lists two waves.
                if (bigType != static_cast<int>(BigEventType::TakeOut)) need(type, "the take-out boy");
                else if (number > static_cast<int>(big->boNumberList.size()))
                    need(type, fmt::format("{} take-out visits, but the boy comes {} times", number, big->boNumberList.size()));
                break;
            case 44:
                if (bigType != static_cast<int>(BigEventType::TakeOut)) need(type, "the take-out boy");
                break;
            case 5:
            case 46:
                if (smallType != static_cast<int>(SmallEventType::FixDesk)) need(type, "the broken-table event");
                break;
            case 45:
                if (smallType != static_cast<int>(SmallEventType::Sleep)) need(type, "the sleeping-waiter event");
                break;
            case 47:
                if (smallType != static_cast<int>(SmallEventType::PowerCut)) need(type, "the power-cut event");
                break;
            case 52:
                if (!level.itemConfigData) need(type, "a collectible item");
                break;
            case 53: {
                // Only the number of guests matters for this aim, so the lower bound from
                // GuestsAlways is used rather than the list of sure customers.
                const int guests = GuestsAlways(rule);
                if (number > guests) need(type, fmt::format("{} guests, but the level brings {} for sure", number, guests));
                break;
            }
            case 54: {
                auto role = std::dynamic_pointer_cast<const RoleStartAimData>(aim);
                int count = 0;
                for (const CustomerDataPtr& c : sure) count += role && c->GetCustomerType() == role->roleType;
                // A rare guest may take the place of one guest of kind 1, so with rare data one of
                // them is not certain. Three sure guests of kind 1 then count as two, and an aim
                // for three is reported.
                if (role && role->roleType == 1 && rule.eventRareData) --count;
                if (number > count) need(type, fmt::format("{} guests of kind {}, but the level brings {} for sure", number,
                                                            role ? static_cast<int>(role->roleType) : 0, count));
                break;
            }
            case 55: {
                auto gender = std::dynamic_pointer_cast<const GenderStartAimData>(aim);
                int count = 0;
                // Set when a guest who counts for the aim is of kind 1, the kind a rare guest may
                // replace.
                bool replaceable = false;
                for (const CustomerDataPtr& c : sure) {
                    const bool match = gender && c->customerTypeData && c->customerTypeData->gender == gender->gender;
                    count += match;
                    replaceable = replaceable || (match && c->GetCustomerType() == 1);
                }
                // One guest is taken off only if the swap can lower the count: a matching guest is
                // replaceable and the rare guest has another gender. If the rare guest has the
                // wanted gender, the count stays. A rare guest whose type cannot be resolved is
                // treated as not matching.
                if (rule.eventRareData && replaceable) {
                    CustomerDataPtr rare = t.customer->GetAllCustomerDataDict().Find(rule.eventRareData->customer);
                    if (!rare || !rare->customerTypeData || !gender || rare->customerTypeData->gender != gender->gender) --count;
                }
                if (number > count) need(type, fmt::format("{} guests of gender {}, but the level brings {} for sure", number,
                                                            gender ? static_cast<int>(gender->gender) : 0, count));
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace

// Gathers the raw records and the stars of all levels first, since both are needed while looking
// at any one level. Then each level is checked by itself, and at the end come the demands of the
// tutorials on three named levels.
Faults CheckLevels(const TableSet& t) {
    Faults faults;
    const auto raw = RawLevels(t.eventData);
    const auto& levels = GenerationDataManager::GetAllPassLevelData();

    // Stars of each type up to each level code, for the star gates.
    std::map<int, std::vector<std::pair<int, int>>> starsByType;  // type -> (code, stars)
    // Has to be complete before the main loop, because a star gate is compared with the stars of
    // other levels, which may come in any order.
    for (const auto& [id, level] : levels) starsByType[level->levelType].emplace_back(level->GetPassLevelCode(), StarsOf(*level));
    for (auto& [type, list] : starsByType) std::sort(list.begin(), list.end());

    for (const auto& [id, level] : levels) {
        // Null when the raw data has no record of this id; the comparison with the raw small event
        // is then left out.
        const Json* rawLevel = raw.count(id) ? raw.at(id) : nullptr;
        const int code = level->GetPassLevelCode();

        if (!level->aimTipData)
            faults.push_back({"event", id, "aimTipRefId", fmt::format("the aim table \"{}\" is not in the aim table", level->aimTipRefId)});
        if (!level->layoutData)
            faults.push_back({"event", id, "layoutRefId", fmt::format("the layout \"{}\" is not in the scene table", level->layoutRefId)});
        if (!level->boxRuleData)
            faults.push_back({"event", id, "boxRuleRefId", fmt::format("the box rule \"{}\" is not in the reward-box table", level->boxRuleRefId)});

        // The next level: the following day, or day 1 of the next month; none after the last month.
        {
            // Stays empty for the last day of the last month, where nextLevelRefId must be empty
            // too. Day 14 of month 1 leads to day 15 of month 1, and day 15 leads to day 1 of
            // month 2 if that month exists.
            std::string expected;
            if (level->level < kDaysPerMonth)
                expected = GenerationDataManager::GetLevelRefld(level->levelType, level->month, level->level + 1);
            else if (GenerationDataManager::GetPassData(level->levelType, level->month + 1))
                expected = GenerationDataManager::GetLevelRefld(level->levelType, level->month + 1, 1);
            // A target that does not exist gets its own message; only an existing or empty one is
            // compared with the expected id, so a level gets one fault here at most.
            if (!level->nextLevelRefId.empty() && !levels.Contains(level->nextLevelRefId))
                faults.push_back({"event", id, "nextLevelRefId", fmt::format("the level \"{}\" does not exist", level->nextLevelRefId)});
            else if (level->nextLevelRefId != expected)
                faults.push_back({"event", id, "nextLevelRefId",
                                  expected.empty() ? std::string("the last level of its type opens no next level")
                                                   : fmt::format("must be \"{}\": the level map opens the days in order", expected)});
        }

        {
            const std::size_t at = level->scenePrefabName.rfind('_');
            // The scene number is the text after the last underscore. The npos test must come
            // first, as npos + 1 wraps to 0 and would read the whole name as the number.
            auto scene = at == std::string::npos ? std::nullopt : NumberText::ParseInt32(level->scenePrefabName.substr(at + 1));
            if (!scene || *scene < 1 || *scene > 6)
                faults.push_back({"event", id, "scenePrefabName",
                                  fmt::format("\"{}\" must end in \"_\" and a scene number 1 to 6 (the closing sequence's scenes)",
                                              level->scenePrefabName)});
        }

        // Dishes: enough cells, known dishes, owned when the level can first be played.
        const int dishes = static_cast<int>(level->allChefCookCell.size());
        if (dishes < 3 || dishes > kMaxCookCells)
            faults.push_back({"event", id, "foodMenuData",
                              fmt::format("{} dishes: a level has 3 (the fever's dishes are drawn from cells 1 to 3) to {}", dishes, kMaxCookCells)});
        // The dishes the player has by this level's code. A level that offers any other dish could
        // not be cooked in full when it is first reached.
        const std::set<int> owned = Progression::DishesOwnedAt(code);
        std::set<int> seenDishes;
        std::map<int, int> fields;  // field -> dishes
        for (const ChefCookCell& cell : level->allChefCookCell) {
            // The repeated dish is reported but not skipped, so its other rules are tested again
            // for the second cell.
            if (!seenDishes.insert(cell.foodId).second)
                faults.push_back({"event", id, "foodMenuData", fmt::format("dish {} stands twice", cell.foodId)});
            FoodMenuDataPtr dish = t.foodMenu->GetAllFoodMenuDataDict().Find(fmt::format("foodMenu_{}", cell.foodId));
            if (!dish) {
                faults.push_back({"event", id, "foodMenuData", fmt::format("dish {} is not in the dish table", cell.foodId)});
                // The tests below read the dish record, so an unknown dish ends here; whether it
                // is owned no longer matters.
                continue;
            }
            if (!owned.count(cell.foodId))
                faults.push_back({"event", id, "foodMenuData",
                                  fmt::format("dish {} is not owned yet when the level can first be played", cell.foodId)});
            // Counts the dishes per ingredient field. Dishes with another cook kind, or with a
            // field that was not resolved, take no field place and are left out.
            if (dish->cookWayData && dish->cookWayData->IsCookKind(CookKind::FoodMaterial) && dish->foodFieldData)
                ++fields[dish->foodFieldData->refId];
        }
        const bool rabbit = level->smallEventData && level->smallEventData->type == SmallEventType::Rabbit;
        int placedFields = 0;
        for (const auto& [field, count] : fields) {
            // The rabbit's field needs the rabbit event and takes no kitchen place, so it skips
            // both limits below. Dishes on fields 1, 2 and 4 therefore fit into the two places.
            if (field == kRabbitField) {
                if (!rabbit)
                    faults.push_back({"event", id, "foodMenuData",
                                      "a dish grows on the rabbit's field (4), but the level has no rabbit event"});
                continue;
            }
            placedFields += count;
            if (count > 1)
                faults.push_back({"event", id, "foodMenuData", fmt::format("two dishes grow on field {}, which has one place", field)});
        }
        if (placedFields > kMaxIngredientFields)
            faults.push_back({"event", id, "foodMenuData", fmt::format("{} ingredient fields; the kitchen has places for {}", placedFields, kMaxIngredientFields)});

        // Orders: cook positions the level has, machines the player owns by then, two machines at most.
        const std::set<int> devicesOwned = Progression::DevicesOwnedAt(code);
        std::set<int> machines;
        std::set<std::string> reported;
        // Walks every wave that may enter the queue, special waves included, because a special
        // wave with an order the level cannot serve would spoil the level only now and then.
        for (const CommonGenerationDataPtr& wave : QueueWaves(*level)) {
            for (const CustomerGroupData& member : wave->customerGroup) {
                for (int position : member.orderFoodPosition) {
                    std::string problem;
                    // Which cells exist depends on the level: with four dishes, position 5 is
                    // reported though it is valid in general. Positions below 1 match neither
                    // branch, since CheckWaves has reported them.
                    if (position >= 1 && position <= kMaxCookCells) {
                        if (position > dishes) problem = fmt::format("cook position {}, but the level has {} dishes", position, dishes);
                    } else if (position > kMaxCookCells) {
                        const int device = position - kMaxCookCells;
                        // Known devices are collected in a set, so a machine ordered by many
                        // guests takes one place. One that is not owned yet still counts towards
                        // the two places.
                        if (t.scene->GetDeviceData(position)) machines.insert(device);
                        if (!devicesOwned.count(device))
                            problem = fmt::format("device {} (cook position {}), which the player does not own yet when the level "
                                                  "can first be played",
                                                  device, position);
                    }
                    // Several guests of a wave may order the same wrong thing. The wave id and the
                    // problem text together form the key, so each is reported once per level.
                    if (!problem.empty() && reported.insert(wave->refId + problem).second)
                        faults.push_back({"event", id, "ruleRefId", fmt::format("the wave \"{}\" orders {}", wave->refId, problem)});
                }
            }
        }
        if (static_cast<int>(machines.size()) > kMaxMachines)
            faults.push_back({"event", id, "ruleRefId",
                              fmt::format("its waves order {} machines; the kitchen has places for {}", machines.size(), kMaxMachines)});

        // Without a rule the wave count is 0, which makes each wave number named by an event a
        // fault.
        const int waves = level->ruleData ? level->ruleData->GetTotalWaveNumer() : 0;
        CheckLevelEvents(t, *level, rawLevel, waves, dishes, static_cast<int>(machines.size()), faults);
        CheckLevelAims(t, *level, faults);

        // The star gate must be reachable with the stars of the type's levels up to this one.
        int reachable = 0;
        for (const auto& [c, stars] : starsByType[level->levelType])
            if (c <= code) reachable += stars;
        if (level->unlockStar < 0 || level->unlockStar > reachable)
            faults.push_back({"event", id, "unlockStar",
                              fmt::format("{} stars, but the levels of its type up to this one give {} at most", level->unlockStar, reachable)});
        if (level->costEnergy < 0) faults.push_back({"event", id, "costEnergy", "must not be negative"});

        if (level->layoutData && SeatCount(*level->layoutData) < 1)
            faults.push_back({"event", id, "layoutRefId", "the layout has no seat"});
    }

    // The guided first level seats its guests on seat 3, serves dish 1 then dishes 1 and 2.
    if (PassLevelDataPtr first = levels.Find("pass_1_1")) {
        if (first->layoutData && SeatCount(*first->layoutData) < 3)
            faults.push_back({"event", "pass_1_1", "layoutRefId", "the guided first level seats its guests on seat 3"});
        const auto& cells = first->allChefCookCell;
        // The size is tested first, so the two cells are not read when they are missing. Further
        // cells may hold any dish.
        if (cells.size() < 2 || cells[0].foodId != 1 || cells[1].foodId != 2)
            faults.push_back({"event", "pass_1_1", "foodMenuData", "the guided first level cooks dish 1 in cell 1 and dish 2 in cell 2"});
        if (first->ruleData) {
            const auto& list = first->ruleData->commonEventList;
            // The guide expects fixed guests, so the rule must play its waves in sequence and
            // leave no position to a special wave.
            const bool inOrder = first->ruleData->type == GenerationConstant::Sequence_Type && first->ruleData->specialWave == 0;
            const bool firstOk = list.size() >= 2 && list[0]->customerGroup.size() == 1 &&
                                 list[0]->customerGroup[0].orderFoodPosition == std::vector<int>{1};
            // A wrong number of waves or guests leaves this list empty, which then fails the
            // comparison. Sorting makes the orders 2, 1 and 1, 2 equal, as the guide does not
            // depend on their order.
            std::vector<int> second = list.size() >= 2 && list[1]->customerGroup.size() == 1
                                          ? list[1]->customerGroup[0].orderFoodPosition
                                          : std::vector<int>{};
            std::sort(second.begin(), second.end());
            const bool secondOk = second == std::vector<int>{1, 2};
            if (!inOrder || !firstOk || !secondOk)
                faults.push_back({"event", "pass_1_1", "ruleRefId",
                                  "the guided first level needs waves in order: one guest ordering cell 1, then one ordering cells 1 and 2"});
        }
    }
    // The wheel tutorial of level 1-5 orders the third dish button, a timing-wheel dish; the eggplant
    // tutorial of level 1-15 points at the first field place on the right.
    auto dishOfCell = [&t](const PassLevelData& level, std::size_t cell) -> FoodMenuDataPtr {
        if (cell >= level.allChefCookCell.size()) return nullptr;
        return t.foodMenu->GetAllFoodMenuDataDict().Find(fmt::format("foodMenu_{}", level.allChefCookCell[cell].foodId));
    };
    if (PassLevelDataPtr wheel = levels.Find("pass_1_5")) {
        FoodMenuDataPtr third = dishOfCell(*wheel, 2);
        if (!third || !third->cookWayData || !third->cookWayData->IsCookKind(CookKind::Wheel))
            faults.push_back({"event", "pass_1_5", "foodMenuData", "the wheel tutorial cooks the third dish on the timing wheel"});
    }
    if (PassLevelDataPtr eggplant = levels.Find("pass_1_15")) {
        bool field = false;
        // Looks for the first ingredient dish and stops there, because that dish takes the first
        // field place. Cells with other dishes are passed over.
        for (std::size_t cell = 0; cell < eggplant->allChefCookCell.size() && !field; ++cell) {
            FoodMenuDataPtr dish = dishOfCell(*eggplant, cell);
            if (dish && dish->cookWayData && dish->cookWayData->IsCookKind(CookKind::FoodMaterial) && dish->foodFieldData) {
                // A rabbit dish ahead of the planted ones ends the search with field still false.
                // Cells on fields 4 then 2 are reported, while 2 then 4 pass.
                if (dish->foodFieldData->refId == kRabbitField) break;
                field = true;
            }
        }
        if (!field)
            faults.push_back({"event", "pass_1_15", "foodMenuData",
                              "the eggplant tutorial needs an ingredient dish of a planted field first among its ingredient dishes"});
    }
    return faults;
}

}  // namespace bistro::datacheck
