/*
 * Checks how the table registry finds, orders and loads its loaders, and what it reports when a
 * table is bad. A typical test writes JSON text through the fixture, fills a LoaderMap with
 * DishLoaders, moves that map into the GameDataManager singleton and then calls LoaderGameData.
 * The loaders stay shared with the test, so it can see afterwards which of them were called and
 * how many records they took. An empty optional from LoaderGameData means success; otherwise it
 * holds a TableLoadError with table, file, section, record, field and reason. The last test runs
 * on the shipped tables instead of written ones.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_fixture.h"
#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/common_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/config/table_loader.h"

namespace {

using bistro::CommonLoader;
using bistro::GameDataManager;
using bistro::Json;
using bistro::LoaderMap;
using bistro::MyJsonUtils;
using bistro::TableLoader;
using bistro::TableLoadError;

struct Dish {
    std::string id, name;
    int price = 0;
};

// A small table of dishes: flat, or in a "dish" section when sectioned.
class DishLoader : public CommonLoader {
public:
    DishLoader(std::string path, bool sectioned) : CommonLoader(std::move(path)), sectioned_(sectioned) {}

    // The flag is set before the first record is read, so read == false proves the loader was
    // never handed data, while a failure inside a record still leaves it true.
    void ChangeGameRecordData(const Json& data) override {
        read = true;
        auto reader = [this](const std::string& id, const Json& record) {
            // Both fields are read before push_back runs. If either read throws, no half-filled
            // dish is stored, and the size of dishes is the number of good records before the bad
            // one.
            dishes.push_back({id, MyJsonUtils::readString(record, "name"), MyJsonUtils::readInt(record, "price")});
        };
        // Sectioned data nests its records as data, then "dish", then "configData"; flat data has
        // the records directly under "data".
        if (sectioned_)
            ForEachSectionRecord(data, "dish", reader);
        else
            ForEachRecord(data, {}, reader);
    }

    bool read = false;
    std::vector<Dish> dishes;

private:
    bool sectioned_;
};

class GameDataManagerTest : public config_test::ConfigFixture {
protected:
    // Hands back the same object the map holds, so a test can inspect it after the map has been
    // moved into the registry. When the map refuses the loader as a duplicate, the returned one is
    // in no map.
    std::shared_ptr<DishLoader> Add(LoaderMap& map, const std::string& path, bool sectioned = false) {
        auto loader = std::make_shared<DishLoader>(path, sectioned);
        TableLoader::fillLoaderDict(map, loader);
        return loader;
    }

    GameDataManager& registry() { return GameDataManager::GetInstance(); }
};

// The second price is a text on purpose: it must read as the number 3.
const char* const kGoodFlat = R"({"data": {"dish_1": {"name": "Soup", "price": 5}, "dish_2": {"name": "Tea", "price": "3"}}})";

TEST_F(GameDataManagerTest, LoadersAreFoundByTheLastPartOfTheirPathInRegistrationOrder) {
    LoaderMap map;
    auto event = Add(map, "json/event/event");
    auto chef = Add(map, "json/chef/chef");
    registry().RegisterLoader(std::move(map));

    EXPECT_EQ(registry().GetLoader("event"), event);
    // The typed lookup casts to the requested class. Asking for "chef" as a LanguageLoader,
    // further down, gives null and not a wrongly typed pointer.
    EXPECT_EQ(registry().GetLoader<DishLoader>("chef"), chef);
    // Only the last part of the path is a key, so the full path finds nothing.
    EXPECT_EQ(registry().GetLoader("json/event/event"), nullptr);
    EXPECT_EQ(registry().GetLoader("nothing"), nullptr);
    EXPECT_EQ(registry().GetLoader<bistro::LanguageLoader>("chef"), nullptr);
    std::vector<std::string> names;
    for (const auto& [name, loader] : registry().GetAllTableLoaders()) names.push_back(name);
    // "event" before "chef" is not alphabetical, so a map that sorted its keys would fail here.
    // The loading order rests on this.
    EXPECT_EQ(names, (std::vector<std::string>{"event", "chef"}));
}

TEST_F(GameDataManagerTest, ASecondLoaderOfTheSameTableIsRefused) {
    LoaderMap map;
    auto first = Add(map, "json/chef/chef");
    // Both paths end in "chef" and so share one key. The first loader keeps its place, and the
    // second neither replaces it nor adds an entry.
    Add(map, "json/other/chef");
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("chef"), first);
}

TEST_F(GameDataManagerTest, RecordsAreReadInTableOrderAndNumbersMayBeTexts) {
    WriteTable("json/item/item", kGoodFlat);
    LoaderMap map;
    auto item = Add(map, "json/item/item");
    registry().RegisterLoader(std::move(map));
    EXPECT_FALSE(registry().LoaderGameData().has_value());
    ASSERT_EQ(item->dishes.size(), 2u);
    EXPECT_EQ(item->dishes[0].id, "dish_1");
    EXPECT_EQ(item->dishes[1].name, "Tea");
    EXPECT_EQ(item->dishes[1].price, 3);
}

TEST_F(GameDataManagerTest, ATableThatCannotBeReadStopsTheLoadingAndNamesTableRecordAndField) {
    WriteTable("json/item/item", kGoodFlat);
    // The bad record sits between two good ones: dish_1 shows that reading began, and dish_8 that
    // it did not go on after dish_7, which has no name.
    WriteTable("json/chef/foodMenu",
               R"({"data": {"dish": {"configData": {"dish_1": {"name": "Soup", "price": 5},
                   "dish_7": {"price": 9}, "dish_8": {"name": "Pie", "price": 2}}}}})");
    WriteTable("json/chef/chef", kGoodFlat);
    LoaderMap map;
    auto before = Add(map, "json/item/item");
    auto broken = Add(map, "json/chef/foodMenu", true);
    auto after = Add(map, "json/chef/chef");
    registry().RegisterLoader(std::move(map));

    std::optional<TableLoadError> error = registry().LoaderGameData();

    // This has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "foodMenu");
    EXPECT_EQ(error->filePath(), "json/chef/foodMenu");
    EXPECT_EQ(error->section(), "dish");
    EXPECT_EQ(error->record(), "dish_7");
    EXPECT_EQ(error->field(), "name");
    const std::string message = error->Message();
    for (const char* part : {"\"foodMenu\"", "json/chef/foodMenu", "\"dish_7\"", "\"name\""})
        EXPECT_NE(message.find(part), std::string::npos) << part << " missing from: " << message;
    EXPECT_TRUE(engine::Log::Contains(message));
    // The tables before it loaded; the reading stopped at the bad record; the ones after never ran.
    EXPECT_EQ(before->dishes.size(), 2u);
    // Only dish_1 was stored: dish_7 threw on its missing name and dish_8 was not reached.
    EXPECT_EQ(broken->dishes.size(), 1u);
    EXPECT_FALSE(after->read);
    EXPECT_TRUE(after->dishes.empty());

    // What the player is shown carries the same details.
    const std::string shown = GameDataManager::LoadErrorText(*error);
    EXPECT_NE(shown.find(message), std::string::npos) << shown;
    // A leftover "{0}" would mean the message was not put into the place the text keeps for it.
    EXPECT_EQ(shown.find("{0}"), std::string::npos) << shown;
}

TEST_F(GameDataManagerTest, EachKindOfBadFieldIsNamed) {
    struct Case {
        const char* table;
        const char* record;
        const char* field;
        const char* reasonPart;
    };
    // Four different failures: a key that is absent, a key that is there but null, a text that is
    // no number, and a fraction where a whole number is needed. The last two must quote the
    // offending value in the reason.
    const std::vector<Case> cases = {
        {R"({"data": {"dish_1": {"price": 5}}})", "dish_1", "name", "not found"},
        {R"({"data": {"dish_1": {"name": null, "price": 5}}})", "dish_1", "name", "null"},
        {R"({"data": {"dish_2": {"name": "Tea", "price": "cheap"}}})", "dish_2", "price", "cheap"},
        {R"({"data": {"dish_3": {"name": "Tea", "price": 1.5}}})", "dish_3", "price", "1.5"},
    };
    // Each pass writes the same table again and registers a new map with a new loader, so no
    // dishes carry over from the case before.
    for (const Case& c : cases) {
        WriteTable("json/item/item", c.table);
        LoaderMap map;
        Add(map, "json/item/item");
        registry().RegisterLoader(std::move(map));
        auto error = registry().LoaderGameData();
        ASSERT_TRUE(error.has_value()) << c.table;
        EXPECT_EQ(error->table(), "item");
        EXPECT_EQ(error->record(), c.record) << c.table;
        EXPECT_EQ(error->field(), c.field) << c.table;
        EXPECT_NE(error->reason().find(c.reasonPart), std::string::npos) << error->Message();
    }
}

TEST_F(GameDataManagerTest, AMissingSectionIsNamed) {
    // The table has a section, but under another key than the "dish" the loader asks for. The
    // missing key is itself the section, so the error gives "dish" as both section and field.
    WriteTable("json/chef/chef", R"({"data": {"chief": {"configData": {}}}})");
    LoaderMap map;
    Add(map, "json/chef/chef", true);
    registry().RegisterLoader(std::move(map));
    auto error = registry().LoaderGameData();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "chef");
    EXPECT_EQ(error->section(), "dish");
    EXPECT_EQ(error->field(), "dish");
}

TEST_F(GameDataManagerTest, ATableThatIsNotJsonIsNamedWithItsFile) {
    // The doubled comma makes the text fail as JSON, before there are any records to name. The
    // error can therefore point only to the table and its file.
    WriteTable("json/item/item", R"({"data": {"dish_1": {"name": "Soup",, }})");
    WriteTable("json/chef/chef", kGoodFlat);
    LoaderMap map;
    Add(map, "json/item/item");
    auto after = Add(map, "json/chef/chef");
    registry().RegisterLoader(std::move(map));
    auto error = registry().LoaderGameData();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "item");
    EXPECT_NE(error->Message().find("json/item/item"), std::string::npos) << error->Message();
    EXPECT_FALSE(after->read);
}

TEST_F(GameDataManagerTest, TheFirstBrokenTableInOrderIsTheOneReported) {
    // The texts are parsed side by side: the later table's bad text fails long before the earlier
    // table's large text has been read to its bad record, and must still not be the one named.
    std::string large = R"({"data": {)";
    // Doubled braces are fmt's way to write a single one, so i = 0 gives "dish_0": {"name":
    // "Soup", "price": 5}. Each entry ends in a comma, which is valid only because dish_last is
    // appended after the loop.
    for (int i = 0; i < 2000; ++i) large += fmt::format(R"("dish_{}": {{"name": "Soup", "price": 5}}, )", i);
    large += R"("dish_last": {"price": 5}}})";
    WriteTable("json/item/item", large);
    WriteTable("json/chef/chef", "not json");
    LoaderMap map;
    auto item = Add(map, "json/item/item");
    auto chef = Add(map, "json/chef/chef");
    registry().RegisterLoader(std::move(map));
    auto error = registry().LoaderGameData();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "item");
    EXPECT_EQ(error->filePath(), "json/item/item");
    EXPECT_EQ(error->record(), "dish_last");
    // All 2000 good records were stored before dish_last failed for want of a name, so errors are
    // raised in table order and not in the order the parsing finishes.
    EXPECT_EQ(item->dishes.size(), 2000u);
    EXPECT_FALSE(chef->read);
}

// A table that is not there, or has nothing in it, stops the loading like a broken one: the game
// cannot run on without it.
struct AbsentTableCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores as GoogleTest requires.
    const char* name;
    const char* text;  // null: no file at all
    // Empty when there was no content to look into, "data" when the text parsed but held no usable
    // "data" object.
    const char* field;
    const char* reasonPart;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AbsentTableTest : public GameDataManagerTest, public ::testing::WithParamInterface<AbsentTableCase> {};

TEST_P(AbsentTableTest, StopsTheLoadingAndNamesTheTableAndItsFile) {
    const AbsentTableCase& c = GetParam();
    WriteTable("json/chef/chef", kGoodFlat);
    // Null skips the write and leaves no file, while "" writes an empty one. Both must end in the
    // same "missing or empty" reason.
    if (c.text) WriteTable("json/event/scene", c.text);
    LoaderMap map;
    auto chef = Add(map, "json/chef/chef");
    auto scene = Add(map, "json/event/scene");
    auto after = Add(map, "json/item/item");
    // The table after the absent one is valid and present, so its unread loader can only be due to
    // the loading having stopped.
    WriteTable("json/item/item", kGoodFlat);
    registry().RegisterLoader(std::move(map));

    auto error = registry().LoaderGameData();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "scene");
    EXPECT_EQ(error->field(), c.field);
    EXPECT_NE(error->Message().find("json/event/scene"), std::string::npos) << error->Message();
    EXPECT_NE(error->reason().find(c.reasonPart), std::string::npos) << error->Message();
    EXPECT_EQ(chef->dishes.size(), 2u);
    // The check of the "data" object comes before the loader is called, so the loader never sees a
    // table without one.
    EXPECT_FALSE(scene->read);
    EXPECT_FALSE(after->read) << "the tables after it are not loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AbsentTableTest,
    ::testing::Values(AbsentTableCase{"Missing", nullptr, "", "missing or empty"},
                      AbsentTableCase{"Empty", "", "", "missing or empty"},
                      AbsentTableCase{"WithoutData", R"({"rows": []})", "data", "no \"data\""},
                      AbsentTableCase{"DataNotAnObject", R"({"data": [1, 2]})", "data", "not an object"},
                      AbsentTableCase{"NotAnObject", R"([{"data": {}}])", "data", "no \"data\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataManagerTest, NumberTextsReadEmptyAsZero) {
    Json record = Json::parse(R"({"empty": "", "twelve": "12", "number": 12, "half": "0.5", "word": "abc"})");
    // An empty text counts as 0, but that leniency goes no further: a word throws a parse error
    // and an absent key throws a key error, as the last two checks show.
    EXPECT_EQ(CommonLoader::readStringFormatInt(record, "empty"), 0);
    EXPECT_EQ(CommonLoader::readStringFormatInt(record, "twelve"), 12);
    EXPECT_EQ(CommonLoader::readStringFormatInt(record, "number"), 12);
    EXPECT_FLOAT_EQ(CommonLoader::readStringFormatFloat(record, "empty"), 0.0f);
    EXPECT_FLOAT_EQ(CommonLoader::readStringFormatFloat(record, "half"), 0.5f);
    EXPECT_THROW(CommonLoader::readStringFormatInt(record, "word"), bistro::JsonParseError);
    EXPECT_THROW(CommonLoader::readStringFormatInt(record, "absent"), bistro::JsonKeyNotFoundError);
}

// The shipped tables, from the real resources folder.
using ShippedTablesTest = bistro_test::HeadlessFixture;

TEST_F(ShippedTablesTest, TheTableListRegistersAndLoadsTheLanguageTableFirst) {
    GameDataManager& registry = GameDataManager::GetInstance();
    // Init both registers the table list and loads it, so no separate RegisterLoader call is
    // needed before the lookups.
    EXPECT_FALSE(registry.Init().has_value());
    ASSERT_FALSE(registry.GetAllTableLoaders().empty());
    EXPECT_EQ(registry.GetAllTableLoaders().begin()->first, "language");
    auto language = registry.GetLoader<bistro::LanguageLoader>("language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->GetFilePath(), "json/common/language");
    EXPECT_EQ(language->GetContentText("Attention_Word_Yes", bistro::LanguageType::en_US), "OK");
    EXPECT_EQ(language->GetContentText("Attention_Word_Yes", bistro::LanguageType::zh_CN), "确定");
}

}  // namespace
