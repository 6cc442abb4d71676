/*
 * Pins down how the JSON readers of MyJsonUtils and CommonUtils treat good, missing, null and
 * badly typed fields, and how DictionaryHelper handles keys that are already there. The bulk is
 * table driven: a row of kCases names a reader, Readers() turns that name into a call on field
 * "f", and the test takes the result as text or sorts the exception into an Outcome. An expected
 * value must therefore have exactly the text form that Readers() and its helpers produce. The
 * tests after the table cover what a row cannot express: log output, message texts, key order and
 * the process locale.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/dictionary_helper.h"
#include "framework/utils/my_json_utils.h"

namespace bistro {
namespace {

// What a reader did: gave a value (written as text), or failed in one of the four ways.
enum class Outcome { Value, MissingKey, Named, Null, Parse };

// One row of the table: which reader runs, on what object, and how it has to end. The reader must
// be a key of Readers(). A row that expects a failure leaves the value out, as it is compared only
// for the Value outcome.
struct ReaderCase {
    std::string reader;
    std::string object;  // the JSON object read, field "f"
    Outcome outcome;
    std::string value = "";  // the result as text when outcome is Value
};

// GoogleTest finds this function by argument-dependent lookup and prints the parameter with it, so
// a failing row shows its reader and JSON instead of the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.reader << " of " << c.object; }

std::string Text(const std::vector<int>& v) { return fmt::format("[{}]", fmt::join(v, ",")); }
// A bar instead of the comma used for numbers keeps the borders visible when a string has a comma
// in it: ["a", 2, true] gives [a|2|True].
std::string Text(const std::vector<std::string>& v) { return fmt::format("[{}]", fmt::join(v, "|")); }
// The object and array readers answer with a pointer that is null when the field has another type.
// That becomes the word nothing, the same word that the optional results below use.
std::string Text(const Json* v) { return v ? v->dump() : "nothing"; }

template <class T>
std::string Opt(const std::optional<T>& v) {
    return v ? fmt::format("{}", *v) : "nothing";
}
template <class K, class V>
std::string Dict(const std::optional<std::map<K, V>>& d) {
    // No dictionary and an empty one stay apart: the first gives nothing, the second would give
    // {}.
    if (!d) return "nothing";
    std::vector<std::string> pairs;
    // std::map walks its keys in sorted order, so a row that lists b before a still expects
    // {a=1,b=2}. Int keys sort by number, which puts 3 before 12.
    for (const auto& [k, v] : *d) pairs.push_back(fmt::format("{}={}", k, v));
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

using Reader = std::function<std::string(const Json&)>;

// Finds a reader by the name used in the rows. The two classes follow different rules for equal
// method names, so the prefix matters: MyJsonUtils::readInt throws on "abc", on null and on a
// missing field, where CommonUtils::readInt gives 0 for all three. The bool readers are near
// opposites: MyJsonUtils takes 1 and 0 and refuses true, while CommonUtils takes true and refuses
// 1 and 0.
const std::map<std::string, Reader>& Readers() {
    // Built on the first call and then kept, so the two iterators compared in the test belong to
    // the same map.
    static const std::map<std::string, Reader> readers = {
        {"MyJsonUtils::isContainsKey", [](const Json& o) { return fmt::format("{}", MyJsonUtils::isContainsKey(o, "f")); }},
        {"MyJsonUtils::readByte", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readByte(o, "f")); }},
        {"MyJsonUtils::readInt", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readInt(o, "f")); }},
        {"MyJsonUtils::readFloat", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readFloat(o, "f")); }},
        {"MyJsonUtils::readBool", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readBool(o, "f")); }},
        {"MyJsonUtils::readString", [](const Json& o) { return MyJsonUtils::readString(o, "f"); }},
        {"MyJsonUtils::readJsonObject", [](const Json& o) { return Text(MyJsonUtils::readJsonObject(o, "f")); }},
        {"MyJsonUtils::readJsonArray", [](const Json& o) { return Text(MyJsonUtils::readJsonArray(o, "f")); }},
        {"MyJsonUtils::readNumberList", [](const Json& o) { return Text(MyJsonUtils::readNumberList(o, "f")); }},
        {"MyJsonUtils::readData<int>", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readData<int>(o, "f")); }},
        {"MyJsonUtils::readData<float>", [](const Json& o) { return fmt::format("{}", MyJsonUtils::readData<float>(o, "f")); }},
        {"MyJsonUtils::readData<string>", [](const Json& o) { return MyJsonUtils::readData<std::string>(o, "f"); }},
        {"CommonUtils::readInt", [](const Json& o) { return fmt::format("{}", CommonUtils::readInt(o, "f")); }},
        {"CommonUtils::readLong", [](const Json& o) { return fmt::format("{}", CommonUtils::readLong(o, "f")); }},
        {"CommonUtils::readFloat", [](const Json& o) { return fmt::format("{}", CommonUtils::readFloat(o, "f")); }},
        {"CommonUtils::readBool", [](const Json& o) { return fmt::format("{}", CommonUtils::readBool(o, "f")); }},
        {"CommonUtils::readString", [](const Json& o) { return CommonUtils::readString(o, "f"); }},
        {"CommonUtils::tryReadStringOrEmpty", [](const Json& o) { return CommonUtils::tryReadStringOrEmpty(o, "f"); }},
        {"CommonUtils::readJson", [](const Json& o) { return Text(CommonUtils::readJson(o, "f")); }},
        {"CommonUtils::readJsonArray", [](const Json& o) { return Text(CommonUtils::readJsonArray(o, "f")); }},
        {"CommonUtils::readIntList", [](const Json& o) { return Text(CommonUtils::readIntList(o, "f")); }},
        {"CommonUtils::readStringArray", [](const Json& o) { return Text(CommonUtils::readStringArray(o, "f")); }},
        {"CommonUtils::readObjectList", [](const Json& o) { return fmt::format("{}", CommonUtils::readObjectList(o, "f").size()); }},
        {"CommonUtils::readObject<int>", [](const Json& o) { return Opt(CommonUtils::readObject<int>(o, "f")); }},
        {"CommonUtils::readObject<float>", [](const Json& o) { return Opt(CommonUtils::readObject<float>(o, "f")); }},
        {"CommonUtils::readObject<string>", [](const Json& o) { return Opt(CommonUtils::readObject<std::string>(o, "f")); }},
        {"CommonUtils::readObject<bool>", [](const Json& o) { return Opt(CommonUtils::readObject<bool>(o, "f")); }},
        {"CommonUtils::readDictionary<string,int>",
         [](const Json& o) { return Dict(CommonUtils::readDictionary<std::string, int>(o, "f")); }},
        {"CommonUtils::readDictionary<int,string>",
         [](const Json& o) { return Dict(CommonUtils::readDictionary<int, std::string>(o, "f")); }},
        {"CommonUtils::ToInt", [](const Json& o) { return fmt::format("{}", CommonUtils::ToInt(o.at("f"))); }},
        {"CommonUtils::ToFloat", [](const Json& o) { return fmt::format("{}", CommonUtils::ToFloat(o.at("f"))); }},
    };
    return readers;
}

class JsonReaderTable : public ::testing::TestWithParam<ReaderCase> {};

// Runs one row from lookup to comparison. An exception of a type other than the three caught here
// gets no Outcome and makes GoogleTest fail the test.
TEST_P(JsonReaderTable, ReadsOrFailsAsItsRulesSay) {
    const ReaderCase& c = GetParam();
    auto it = Readers().find(c.reader);
    // Stops at a name that is not in the map, because the iterator is dereferenced further down.
    ASSERT_NE(it, Readers().end()) << c.reader;
    // Parsed outside the try block, so broken JSON in a row is not taken for a parse failure of
    // the reader.
    Json obj = Json::parse(c.object);
    // ToInt and ToFloat are handed a value, not a field, and name it "value".
    const std::string field = c.reader.starts_with("CommonUtils::To") ? "value" : "f";
    // Stays at Value unless one of the catch blocks changes it.
    Outcome got = Outcome::Value;
    std::string value, message;
    try {
        value = it->second(obj);
    } catch (const JsonKeyNotFoundError& e) {
        message = e.what();
        // MissingKey and Named arrive as the same exception type and differ only in the message.
        // CommonUtils::readString uses the fixed text both for an absent field and for null, so
        // its null row expects Named and not Null.
        got = message == "f not found in dataJsonObject" ? Outcome::Named : Outcome::MissingKey;
        EXPECT_EQ(e.field(), field);
    } catch (const JsonNullValueError& e) {
        got = Outcome::Null;
        EXPECT_EQ(e.field(), field);
    } catch (const JsonParseError& e) {
        got = Outcome::Parse;
        EXPECT_EQ(e.field(), field);
    }
    EXPECT_EQ(got, c.outcome) << c.reader << " of " << c.object << " gave " << value << message;
    // When the reader throws, the assignment does not happen and value is still empty, so there is
    // nothing to compare in rows that expect a failure.
    if (c.outcome == Outcome::Value) {
        EXPECT_EQ(value, c.value) << c.reader << " of " << c.object;
    }
}

using O = Outcome;
// The rows sit at the edges of the rules. For MyJsonUtils::readInt, "12" and 6.0 pass as whole
// numbers, 1.5 does not, and 2147483648 is one past the largest int; readByte ends at 255.
// readNumberList skips empty pieces, so "1,,2," gives two numbers. readData has a default for a
// missing field but still throws on null. In a dictionary read from a list, a repeated Key or a
// pair without Value makes the whole result nothing, while a Value of the wrong type, "x" for an
// int, becomes 0.
const ReaderCase kCases[] = {
    // The strict readers: missing key, null value, parse failure.
    {"MyJsonUtils::isContainsKey", R"({"f": null})", O::Value, "true"},
    {"MyJsonUtils::isContainsKey", R"({"g": 1})", O::Value, "false"},
    {"MyJsonUtils::readInt", R"({"f": "12"})", O::Value, "12"},
    {"MyJsonUtils::readInt", R"({"f": 12})", O::Value, "12"},
    {"MyJsonUtils::readInt", R"({"f": -7})", O::Value, "-7"},
    {"MyJsonUtils::readInt", R"({"f": ""})", O::Parse},
    {"MyJsonUtils::readInt", R"({"f": " "})", O::Parse},
    {"MyJsonUtils::readInt", R"({"f": 6.0})", O::Value, "6"},
    {"MyJsonUtils::readInt", R"({"f": 1.5})", O::Parse},
    {"MyJsonUtils::readInt", R"({"f": true})", O::Parse},
    {"MyJsonUtils::readInt", R"({"f": "abc"})", O::Parse},
    {"MyJsonUtils::readInt", R"({"f": 2147483648})", O::Parse},
    {"MyJsonUtils::readInt", R"({"g": 1})", O::MissingKey},
    {"MyJsonUtils::readInt", R"({"f": null})", O::Null},
    {"MyJsonUtils::readByte", R"({"f": 255})", O::Value, "255"},
    {"MyJsonUtils::readByte", R"({"f": 256})", O::Parse},
    {"MyJsonUtils::readByte", R"({"f": -1})", O::Parse},
    {"MyJsonUtils::readByte", R"({"f": ""})", O::Parse},
    {"MyJsonUtils::readByte", R"({"g": 1})", O::MissingKey},
    {"MyJsonUtils::readFloat", R"({"f": "2.5"})", O::Value, "2.5"},
    {"MyJsonUtils::readFloat", R"({"f": 0.1})", O::Value, "0.1"},
    {"MyJsonUtils::readFloat", R"({"f": 3})", O::Value, "3"},
    {"MyJsonUtils::readFloat", R"({"f": ""})", O::Parse},
    {"MyJsonUtils::readFloat", R"({"f": "x"})", O::Parse},
    {"MyJsonUtils::readFloat", R"({"f": null})", O::Null},
    {"MyJsonUtils::readBool", R"({"f": 1})", O::Value, "true"},
    {"MyJsonUtils::readBool", R"({"f": "1"})", O::Value, "true"},
    {"MyJsonUtils::readBool", R"({"f": 0})", O::Value, "false"},
    {"MyJsonUtils::readBool", R"({"f": 2})", O::Value, "false"},
    {"MyJsonUtils::readBool", R"({"f": true})", O::Parse},
    {"MyJsonUtils::readBool", R"({"g": 1})", O::MissingKey},
    {"MyJsonUtils::readString", R"({"f": "chef_3"})", O::Value, "chef_3"},
    {"MyJsonUtils::readString", R"({"f": 42})", O::Value, "42"},
    {"MyJsonUtils::readString", R"({"f": 1.25})", O::Value, "1.25"},
    {"MyJsonUtils::readString", R"({"f": false})", O::Value, "False"},
    {"MyJsonUtils::readString", R"({"f": null})", O::Null},
    {"MyJsonUtils::readString", R"({"g": ""})", O::MissingKey},
    {"MyJsonUtils::readJsonObject", R"({"f": {"a": 1}})", O::Value, R"({"a":1})"},
    {"MyJsonUtils::readJsonObject", R"({"f": [1]})", O::Value, "nothing"},
    {"MyJsonUtils::readJsonObject", R"({"f": null})", O::Value, "nothing"},
    {"MyJsonUtils::readJsonObject", R"({"g": {}})", O::MissingKey},
    {"MyJsonUtils::readJsonArray", R"({"f": [1, 2]})", O::Value, "[1,2]"},
    {"MyJsonUtils::readJsonArray", R"({"f": {"a": 1}})", O::Value, "nothing"},
    {"MyJsonUtils::readJsonArray", R"({"g": []})", O::MissingKey},
    {"MyJsonUtils::readNumberList", R"({"f": "1,,2,"})", O::Value, "[1,2]"},
    {"MyJsonUtils::readNumberList", R"({"f": ""})", O::Value, "[]"},
    {"MyJsonUtils::readNumberList", R"({"f": 7})", O::Value, "[7]"},
    {"MyJsonUtils::readNumberList", R"({"f": "1,x"})", O::Parse},
    {"MyJsonUtils::readNumberList", R"({"f": null})", O::Null},
    // Fields that later save versions added: missing gives the default, present reads strictly.
    {"MyJsonUtils::readData<int>", R"({"g": 1})", O::Value, "0"},
    {"MyJsonUtils::readData<int>", R"({"f": "9"})", O::Value, "9"},
    {"MyJsonUtils::readData<int>", R"({"f": "9.5"})", O::Parse},
    {"MyJsonUtils::readData<int>", R"({"f": null})", O::Null},
    {"MyJsonUtils::readData<float>", R"({"g": 1})", O::Value, "0"},
    {"MyJsonUtils::readData<string>", R"({"g": 1})", O::Value, ""},
    {"MyJsonUtils::readData<string>", R"({"f": "5"})", O::Value, "5"},
    // The lenient readers of CommonUtils and their own failures.
    {"CommonUtils::readInt", R"({"f": "abc"})", O::Value, "0"},
    {"CommonUtils::readInt", R"({"f": 3.7})", O::Value, "0"},
    {"CommonUtils::readInt", R"({"f": null})", O::Value, "0"},
    {"CommonUtils::readInt", R"({"g": 1})", O::Value, "0"},
    {"CommonUtils::readInt", R"({"f": "41"})", O::Value, "41"},
    {"CommonUtils::readLong", R"({"f": 5000000000})", O::Value, "5000000000"},
    {"CommonUtils::readLong", R"({"f": "x"})", O::Value, "0"},
    {"CommonUtils::readLong", R"({"g": 1})", O::Value, "0"},
    // Generic readers: the value when it is of the wanted type, else nothing.
    {"CommonUtils::readObject<int>", R"({"f": 7})", O::Value, "7"},
    {"CommonUtils::readObject<int>", R"({"f": "7"})", O::Value, "nothing"},
    {"CommonUtils::readObject<int>", R"({"f": 7.5})", O::Value, "nothing"},
    {"CommonUtils::readObject<int>", R"({"f": null})", O::Value, "nothing"},
    {"CommonUtils::readObject<int>", R"({"g": 7})", O::MissingKey},
    {"CommonUtils::readObject<float>", R"({"f": 2})", O::Value, "2"},
    {"CommonUtils::readObject<string>", R"({"f": "x"})", O::Value, "x"},
    {"CommonUtils::readObject<string>", R"({"f": 1})", O::Value, "nothing"},
    {"CommonUtils::readObject<bool>", R"({"f": true})", O::Value, "true"},
    {"CommonUtils::readObject<bool>", R"({"f": 1})", O::Value, "nothing"},
    // Dictionaries: a list of Key/Value pairs, else an object keyed by member names.
    {"CommonUtils::readDictionary<string,int>", R"({"f": [{"Key": "b", "Value": 2}, {"Key": "a", "Value": 1}]})",
     O::Value, "{a=1,b=2}"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": [{"Key": "a", "Value": "x"}]})", O::Value, "{a=0}"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": [{"Key": "a", "Value": 1}, {"Key": "a", "Value": 2}]})",
     O::Value, "nothing"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": [{"Key": "a"}]})", O::Value, "nothing"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": {"a": 1, "b": 2}})", O::Value, "{a=1,b=2}"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": 3})", O::Value, "nothing"},
    {"CommonUtils::readDictionary<string,int>", R"({"f": null})", O::Value, "nothing"},
    {"CommonUtils::readDictionary<string,int>", R"({"g": {}})", O::MissingKey},
    {"CommonUtils::readDictionary<int,string>", R"({"f": [{"Key": 3, "Value": "c"}]})", O::Value, "{3=c}"},
    {"CommonUtils::readDictionary<int,string>", R"({"f": [{"Key": "3", "Value": "c"}]})", O::Value, "nothing"},
    {"CommonUtils::readDictionary<int,string>", R"({"f": {"3": "c", "12": "l"}})", O::Value, "{3=c,12=l}"},
    {"CommonUtils::readDictionary<int,string>", R"({"f": {"3": "c", "x": "l"}})", O::Value, "nothing"},
    {"CommonUtils::readFloat", R"({"f": "1.5"})", O::Value, "1.5"},
    {"CommonUtils::readFloat", R"({"f": null})", O::Value, "0"},
    {"CommonUtils::readFloat", R"({"f": ""})", O::Parse},
    {"CommonUtils::readInt", R"({"f": ""})", O::Value, "0"},
    {"CommonUtils::readFloat", R"({"f": "y"})", O::Parse},
    {"CommonUtils::readFloat", R"({"g": 1})", O::MissingKey},
    {"CommonUtils::readBool", R"({"f": true})", O::Value, "true"},
    {"CommonUtils::readBool", R"({"f": "FALSE"})", O::Value, "false"},
    {"CommonUtils::readBool", R"({"f": "True"})", O::Value, "true"},
    {"CommonUtils::readBool", R"({"f": null})", O::Value, "false"},
    {"CommonUtils::readBool", R"({"f": 1})", O::Parse},
    {"CommonUtils::readBool", R"({"f": 0})", O::Parse},
    {"CommonUtils::readBool", R"({"g": true})", O::MissingKey},
    {"CommonUtils::readString", R"({"f": "x"})", O::Value, "x"},
    {"CommonUtils::readString", R"({"f": 10})", O::Value, "10"},
    {"CommonUtils::readString", R"({"g": "x"})", O::Named},
    {"CommonUtils::readString", R"({"f": null})", O::Named},
    {"CommonUtils::tryReadStringOrEmpty", R"({"f": null})", O::Value, ""},
    {"CommonUtils::tryReadStringOrEmpty", R"({"g": "x"})", O::Value, ""},
    {"CommonUtils::tryReadStringOrEmpty", R"({"f": "x"})", O::Value, "x"},
    {"CommonUtils::readJson", R"({"f": {"k": "v"}})", O::Value, R"({"k":"v"})"},
    {"CommonUtils::readJson", R"({"f": null})", O::Value, "nothing"},
    {"CommonUtils::readJson", R"({"f": 3})", O::Value, "nothing"},
    {"CommonUtils::readJson", R"({"g": {}})", O::MissingKey},
    {"CommonUtils::readJsonArray", R"({"f": []})", O::Value, "[]"},
    {"CommonUtils::readJsonArray", R"({"f": "x"})", O::Value, "nothing"},
    {"CommonUtils::readJsonArray", R"({"f": null})", O::Named},
    {"CommonUtils::readJsonArray", R"({"g": []})", O::Named},
    {"CommonUtils::readIntList", R"({"f": [1, "2", 3]})", O::Value, "[1,2,3]"},
    {"CommonUtils::readIntList", R"({"f": {"a": 1}})", O::Value, "[]"},
    {"CommonUtils::readIntList", R"({"f": [1, "b"]})", O::Parse},
    {"CommonUtils::readIntList", R"({"g": []})", O::Named},
    {"CommonUtils::readStringArray", R"({"f": ["a", 2, true]})", O::Value, "[a|2|True]"},
    {"CommonUtils::readStringArray", R"({"f": 5})", O::Value, "[]"},
    {"CommonUtils::readStringArray", R"({"f": null})", O::Named},
    {"CommonUtils::readObjectList", R"({"f": [{"a": 1}, 2]})", O::Value, "2"},
    {"CommonUtils::readObjectList", R"({"f": {"a": 1}})", O::Parse},
    {"CommonUtils::readObjectList", R"({"g": []})", O::Named},
    {"CommonUtils::ToInt", R"({"f": "8"})", O::Value, "8"},
    {"CommonUtils::ToInt", R"({"f": null})", O::Null},
    {"CommonUtils::ToInt", R"({"f": "8.5"})", O::Parse},
    {"CommonUtils::ToFloat", R"({"f": "8.5"})", O::Value, "8.5"},
};

// GoogleTest wants the names of parameterised tests to be unique and made of letters, digits and
// underscores. The index in front keeps the many rows of one reader apart, so row 2 becomes
// 2_MyJsonUtils__readInt.
std::string CaseName(const ::testing::TestParamInfo<ReaderCase>& info) {
    std::string name = fmt::format("{}_{}", info.index, info.param.reader);
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold. Colons, angle brackets and commas from the reader names become underscores.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Each test name holds the position of its row, so a row added in the middle renames the tests
// after it.
INSTANTIATE_TEST_SUITE_P(Readers, JsonReaderTable, ::testing::ValuesIn(kCases), CaseName);

TEST(JsonReaders, BoolOutsideZeroAndOneIsLoggedAsAnError) {
    // A row of the table also reads 2 as a bool through this reader. Old entries are dropped
    // first, or the check could pass on the message that row left behind.
    engine::Log::Clear();
    // A number other than 0 and 1 gives false without an exception, so the log entry is the only
    // sign of bad data.
    EXPECT_FALSE(MyJsonUtils::readBool(Json::parse(R"({"flag": 2})"), "flag"));
    EXPECT_TRUE(engine::Log::Contains("bool型数值错误，错误的 值 = 2"));
}

TEST(JsonReaders, FailuresNameTheFieldInTheirMessage) {
    Json obj = Json::parse(R"({"refId": null, "price": "six"})");
    try {
        // The object has no such field, so this has to throw. ADD_FAILURE is reached only if it
        // returns after all; it records a failure and is not an exception that the catch could
        // swallow.
        MyJsonUtils::readInt(obj, "level");
        ADD_FAILURE();
    } catch (const JsonFieldError& e) {
        EXPECT_NE(std::string(e.what()).find("level"), std::string::npos);
    }
    try {
        MyJsonUtils::readFloat(obj, "price");
        ADD_FAILURE();
    } catch (const JsonFieldError& e) {
        EXPECT_NE(std::string(e.what()).find("price"), std::string::npos);
        // For a value that cannot be parsed, the message also quotes the text that was found.
        EXPECT_NE(std::string(e.what()).find("six"), std::string::npos);
    }
}

TEST(JsonReaders, ObjectsKeepTheOrderOfTheirText) {
    // The ids are not in alphabetical order, so a Json type that sorted its keys would give chef_1
    // first and fail here.
    Json data = Json::parse(R"({"configData": {"chef_3": 1, "chef_1": 2, "chef_2": 3}})");
    std::vector<std::string> ids;
    // configData is an object, so the reader's pointer is not null and can be followed directly.
    for (auto& [id, record] : MyJsonUtils::readJsonObject(data, "configData")->items()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"chef_3", "chef_1", "chef_2"}));
}

TEST(JsonReaders, NumberTextsReadTheSameWhateverTheLocale) {
    // A null argument only asks for the current setting. The name is copied into a string, because
    // a later setlocale call may overwrite the text behind the pointer.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // A comma-decimal locale, when the system has one; the readers must not care either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Under a comma-decimal locale strtof would stop at the dot and give 2, and printf would write
    // 0,75. If the locale is not installed, setlocale changes nothing and the checks run under the
    // current one.
    EXPECT_FLOAT_EQ(MyJsonUtils::readFloat(Json::parse(R"({"f": "2.5"})"), "f"), 2.5f);
    EXPECT_EQ(MyJsonUtils::readString(Json::parse(R"({"f": 0.75})"), "f"), "0.75");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECT and not ASSERT, so a failed one still gets here.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DictionaryHelper, LooksUpWithADefaultAndAddsByItsRules) {
    std::map<std::string, int> d{{"a", 1}};
    EXPECT_EQ(DictionaryHelper::GetValue(d, "a", 0), 1);
    EXPECT_EQ(DictionaryHelper::GetValue(d, "z", -1), -1);
    // A lookup with a default leaves the map as it is, whereas operator[] would have added the
    // key.
    EXPECT_EQ(d.count("z"), 0u);
    // The key is taken, so the stored 1 stays and the 5 is dropped; AddOrReplace then overwrites
    // it.
    DictionaryHelper::TryAdd(d, "a", 5);
    EXPECT_EQ(d["a"], 1);
    DictionaryHelper::AddOrReplace(d, "a", 5);
    EXPECT_EQ(d["a"], 5);

    // Holds one key that the maps below already have and another key twice, so one call meets both
    // kinds of clash.
    std::vector<std::pair<std::string, int>> pairs{{"a", 7}, {"b", 2}, {"b", 3}};
    std::map<std::string, int> kept{{"a", 1}};
    // Without replacing, the first value wins: a stays 1, b takes 2 and the later 3 is dropped.
    DictionaryHelper::AddRange(kept, pairs, false);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    std::map<std::string, int> replaced{{"a", 1}};
    // With replacing, the last value wins: a becomes 7, and b is first 2 and then 3.
    DictionaryHelper::AddRange(replaced, pairs, true);
    EXPECT_EQ(replaced, (std::map<std::string, int>{{"a", 7}, {"b", 3}}));
}

}  // namespace
}  // namespace bistro
