/*
 * Checks text, number and id helpers, along with shuffling and weighted draws. Id and split rules
 * sit in value tables with one row per input, so covering another input mostly means adding a row.
 * The tests pin down failures as well as results: which inputs throw, and which give an empty or
 * zero value instead. Tests of shuffles and draws seed their generator first, which keeps their
 * orders and counts repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/lucky_draw_utils.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/string_utils.h"

namespace bistro {
namespace {

using Ints = std::vector<int>;

// One id and its expected number; an empty optional selects the branch that expects an exception.
struct LastNumberCase {
    std::string id;
    std::optional<int> number;  // nothing: the read fails
};

class LastNumberTable : public ::testing::TestWithParam<LastNumberCase> {};

TEST_P(LastNumberTable, IsTheWholeNumberAfterTheLastUnderscore) {
    const auto& c = GetParam();
    if (c.number) {
        EXPECT_EQ(MyStringUtils::GetLastNumber(c.id), *c.number) << c.id;
    } else {
        // Numbers too large for int must raise this type too. A bare std::stoi would throw
        // std::out_of_range, which does not derive from invalid_argument, and it would read "3a"
        // as 3.
        EXPECT_THROW(MyStringUtils::GetLastNumber(c.id), std::invalid_argument) << c.id;
    }
}

// Without an underscore the whole text is the part to read, so "12" and "-5" work while "chef"
// fails. Leading zeros stay decimal: "007" is 7. 2147483647 is the largest 32-bit int, and one
// more is refused.
INSTANTIATE_TEST_SUITE_P(Ids, LastNumberTable,
                         ::testing::Values(LastNumberCase{"chef_3", 3}, LastNumberCase{"pass_4_15", 15},
                                           LastNumberCase{"activity_12_1", 1}, LastNumberCase{"skinSuite_6", 6},
                                           LastNumberCase{"device_10", 10}, LastNumberCase{"item_007", 7},
                                           LastNumberCase{"12", 12}, LastNumberCase{"-5", -5},
                                           LastNumberCase{"x_2147483647", 2147483647},
                                           LastNumberCase{"chef_", std::nullopt},
                                           LastNumberCase{"chef", std::nullopt},
                                           LastNumberCase{"chef_3a", std::nullopt},
                                           LastNumberCase{"x_2147483648", std::nullopt},
                                           LastNumberCase{"", std::nullopt}));

TEST(MyStringUtils, LevelIdGivesMonthAndDay) {
    // Parts count from 0: "pass_4_15" splits into "pass", "4" and "15", so index 1 is 4.
    EXPECT_EQ(MyStringUtils::GetNumber("pass_4_15", 1), 4);
    EXPECT_EQ(MyStringUtils::GetLastNumber("pass_4_15"), 15);
    EXPECT_EQ(MyStringUtils::GetLastNumber("a#b#9", '#'), 9);
    // Index 2 lies behind the last part, while index 0 exists but holds "pass". Both cases raise
    // the same exception type.
    EXPECT_THROW(MyStringUtils::GetNumber("pass_4", 2), std::invalid_argument);
    EXPECT_THROW(MyStringUtils::GetNumber("pass_4", 0), std::invalid_argument);
}

// SplitString drops empty parts, so ",3,,4," gives 3 and 4, but it still throws on a part that is
// no number. SplitStringToArrray throws on an empty part as well.
TEST(MyStringUtils, NumberListsSkipOrRefuseEmptyParts) {
    EXPECT_EQ(MyStringUtils::SplitString(",3,,4,", ','), (Ints{3, 4}));
    EXPECT_EQ(MyStringUtils::SplitString("", ','), Ints{});
    EXPECT_THROW(MyStringUtils::SplitString("1,b", ','), std::invalid_argument);
    EXPECT_EQ(MyStringUtils::SplitStringToArrray("1,2", ','), (Ints{1, 2}));
    EXPECT_THROW(MyStringUtils::SplitStringToArrray("1,,2", ','), std::invalid_argument);
}

TEST(MyStringUtils, DigitsAndLengthsOfSpriteNumbers) {
    // Positions count from the right, starting at 1: for 4075, position 2 is 4075 / 10 = 407 and
    // its remainder by 10 is 7. Behind the first digit the answer is 0, the same as for a real
    // zero at position 3, so only GetLength tells the two apart.
    EXPECT_EQ(MyStringUtils::FindNum(4075, 1), 5);
    EXPECT_EQ(MyStringUtils::FindNum(4075, 2), 7);
    EXPECT_EQ(MyStringUtils::FindNum(4075, 3), 0);
    EXPECT_EQ(MyStringUtils::FindNum(4075, 4), 4);
    EXPECT_EQ(MyStringUtils::FindNum(4075, 5), 0);
    // The sign survives because the C++ remainder takes the sign of the dividend: -42 % 10 is -2.
    EXPECT_EQ(MyStringUtils::FindNum(-42, 1), -2);
    // Position 10 needs the divisor 10^9, which still fits in an int; 10^10 would not.
    EXPECT_EQ(MyStringUtils::FindNum(2147483647, 10), 2);
    EXPECT_EQ(MyStringUtils::GetLength(7), 1);
    EXPECT_EQ(MyStringUtils::GetLength(120), 3);
    // The minus sign counts as a character.
    EXPECT_EQ(MyStringUtils::GetLength(-5), 2);
    EXPECT_EQ(MyStringUtils::GetLength(std::string("金币")), 2);
    EXPECT_EQ(MyStringUtils::GetLength(std::string("a\U0001F600")), 3);  // an emoji is two UTF-16 units
}

// Seeds the shared generator before each test, so a result does not depend on which tests ran
// earlier.
class RandomOrderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(7); }
};

TEST_F(RandomOrderTest, RandArrayMovesEveryElement) {
    // No index may stay in its own place. Two elements leave only the order 1, 0, and three leave
    // only 1, 2, 0 and 2, 0, 1. Many rounds are needed because a plain shuffle would meet the rule
    // now and then by chance.
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(MyStringUtils::GetRandArrayByMaxIndex(2), (Ints{1, 0}));
        Ints three = MyStringUtils::GetRandArrayByMaxIndex(3);
        EXPECT_TRUE(three == (Ints{1, 2, 0}) || three == (Ints{2, 0, 1})) << three[0] << three[1] << three[2];
        Ints eight = MyStringUtils::GetRandArrayByMaxIndex(8);
        for (int i = 0; i < 8; ++i) EXPECT_NE(eight[static_cast<std::size_t>(i)], i);
    }
    // A single element has nowhere to go, so it stays; a size of 0 gives an empty list.
    EXPECT_EQ(MyStringUtils::GetRandArrayByMaxIndex(1), (Ints{0}));
    EXPECT_EQ(MyStringUtils::GetRandArrayByMaxIndex(0), Ints{});
}

TEST_F(RandomOrderTest, RandomSortListGivesEveryOrderAndLeavesTheListAlone) {
    const Ints list{1, 2, 3};
    std::set<Ints> seen;
    // With six equally likely orders, the chance that one is missing after 300 rounds is far below
    // one in a billion.
    for (int round = 0; round < 300; ++round) {
        Ints sorted = MyStringUtils::RandomSortList(list);
        // Sorting a copy shows that no element was lost or doubled, while the shuffled order is
        // kept for the set.
        Ints check = sorted;
        std::sort(check.begin(), check.end());
        EXPECT_EQ(check, list);
        seen.insert(sorted);
    }
    EXPECT_EQ(seen.size(), 6u);  // the identity included
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    EXPECT_TRUE(MyStringUtils::RandomSortList(Ints{}).empty());
}

TEST_F(RandomOrderTest, SameSeedSameOrder) {
    engine::Random::Seed(99);
    Ints a = MyStringUtils::GetRandArrayByMaxIndex(10);
    // The first draw advanced the generator, so it has to be seeded again to repeat the order.
    engine::Random::Seed(99);
    EXPECT_EQ(MyStringUtils::GetRandArrayByMaxIndex(10), a);
}

// The pattern is a regular expression, not a plain separator.
struct SplitCase {
    std::string text, pattern, last;
};

class LastStringTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LastStringTable, IsTheLastPartOfTheSplit) {
    const auto& c = GetParam();
    EXPECT_EQ(StringUtils::GetLastStringBySplit(c.text, c.pattern), c.last) << c.text;
}

// A separator at the end leaves an empty last part, so "chef_" gives "". Text without a match
// comes back whole. "[0-9]+" cuts "a1b22c" into "a", "b" and "c", taking 22 as one separator.
INSTANTIATE_TEST_SUITE_P(Texts, LastStringTable,
                         ::testing::Values(SplitCase{"json/common/language", "/", "language"},
                                           SplitCase{"json/chef/chef", "/", "chef"}, SplitCase{"chef_3", "_", "3"},
                                           SplitCase{"Seat_2_1", "_", "1"}, SplitCase{"chef_", "_", ""},
                                           SplitCase{"plain", "_", "plain"}, SplitCase{"", "/", ""},
                                           SplitCase{"a1b22c", "[0-9]+", "c"}));

TEST(StringUtils, SplitKeepsEmptyPartsAndRefusesBadPatterns) {
    EXPECT_EQ(StringUtils::SplitMulti("a//b/", "/"), (std::vector<std::string>{"a", "", "b", ""}));
    // Empty text gives no list at all instead of a list with one empty part, so callers must test
    // the optional before using it.
    EXPECT_FALSE(StringUtils::SplitMulti("", "/").has_value());
    EXPECT_THROW(StringUtils::SplitMulti("a", "("), std::regex_error);
}

TEST(StringUtils, SmallTextTools) {
    // With the flag set, parts are lower-cased and empty ones dropped; the default call below
    // keeps the empty part.
    EXPECT_EQ(StringUtils::GetStrArray("A,,b", ',', true), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StringUtils::GetStrArray("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringUtils::GetArrayStr(std::vector<std::string>{"x", "y"}, "; "), "x; y");
    EXPECT_EQ(StringUtils::GetArrayStr(Ints{1, 2, 3}), "1,2,3");
    // The map iterates by key, so the value of key 1 comes first although it was added second.
    EXPECT_EQ(StringUtils::GetArrayValueStr(std::map<int, int>{{2, 20}, {1, 10}}), "10,20");
    EXPECT_EQ(StringUtils::GetArrayValueStr(std::map<int, int>{}), "");
    // Cuts from the last comma to the end, not just the comma itself; text without a comma throws.
    EXPECT_EQ(StringUtils::DelLastComma("1,2,3"), "1,2");
    EXPECT_THROW(StringUtils::DelLastComma("123"), std::invalid_argument);
    EXPECT_EQ(StringUtils::SqlSafeString("it's \"x\"", false), "it&#39;s &#34;x&#34;");
    EXPECT_EQ(StringUtils::SqlSafeString("it's \"x\"", true), "its x");
    EXPECT_TRUE(StringUtils::IsNumberId("007"));
    EXPECT_FALSE(StringUtils::IsNumberId(""));
    EXPECT_FALSE(StringUtils::IsNumberId("-1"));
    // Text that is not all digits gives 0, but digits too large for an int throw, so callers face
    // two kinds of failure.
    EXPECT_EQ(StringUtils::StrToId("42"), 42);
    EXPECT_EQ(StringUtils::StrToId("4x"), 0);
    EXPECT_THROW(StringUtils::StrToId("99999999999"), std::invalid_argument);
    EXPECT_EQ(StringUtils::StrLength("ab?中"), 6);  // 1 + 1 + 2 + 2
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(" \t\u3000"));
    // The cast gives the null pointer a definite type for the call. The line above also shows that
    // the ideographic space U+3000 counts as blank.
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(" x "));
}

TEST(StringUtils, WidthFormsRoundTrip) {
    const std::string text = "Chef 3 cooks 12 dishes";
    std::string wide = StringUtils::ToSBC(text);
    // A full-width letter takes three bytes in UTF-8, hence the substring of 3.
    EXPECT_EQ(wide.substr(0, 3), "\uFF23");  // full-width C
    EXPECT_NE(wide, text);
    EXPECT_EQ(StringUtils::ToDBC(wide), text);
}

TEST(StringUtils, NewStyleLaysTheTextOutLikeThePattern) {
    // Starts non-empty to prove that a successful call clears it.
    std::string error = "x";
    EXPECT_EQ(StringUtils::GetNewStyle("12345678", "####-####", "-", error), "1234-5678");
    EXPECT_EQ(error, "");
    // The pattern has room for 9 - 1 = 8 characters once the separator is taken off. Three do not
    // fit, so the result is empty and the message is filled in.
    EXPECT_EQ(StringUtils::GetNewStyle("123", "####-####", "-", error), "");
    EXPECT_EQ(error, "样式格式的长度与输入的字符长度不符，请重新输入");
}

TEST(StringUtils, ClipStringTakesTheCharacterThatCrossesTheLimit) {
    // The fifth letter brings the width to 5, past the limit of 4; it is kept and the rest is cut.
    // A limit of 5 keeps the same five letters and adds an ellipsis.
    EXPECT_EQ(StringUtils::ClipString("abcdef", 4), "abcde");
    EXPECT_EQ(StringUtils::ClipString("abcdef", 5), "abcde…");
    EXPECT_EQ(StringUtils::ClipString("ab", 5), "ab");
    // Each of these characters is two wide: the first reaches 2, the second crosses the limit with
    // 4 and is still taken.
    EXPECT_EQ(StringUtils::ClipString("中文字", 2), "中文");
}

TEST(StringUtils, HtmlToTxtLeavesThePlainText) {
    // Entities are removed, not decoded, which leaves the two spaces around "&amp;" side by side.
    // A script element goes together with its content, and tag names match in either case.
    EXPECT_EQ(StringUtils::HtmlToTxt("<p class=\"a\">Tom &amp; Jerry</p><script type='x'>bad()</script><br/>!"),
              "Tom  Jerry!");
    EXPECT_EQ(StringUtils::HtmlToTxt("<B>bold</b> 1 &lt; 2"), "bold 1  2");
}

TEST(CommonUtilsIds, GuidIsThirtySixLowerCaseCharactersAndNew) {
    std::string a = CommonUtils::GetGuid();
    // 8 + 4 + 4 + 4 + 12 = 32 hex digits plus four hyphens make 36 characters.
    EXPECT_TRUE(std::regex_match(a, std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))) << a;
    EXPECT_NE(CommonUtils::GetGuid(), a);
}

// Filling the gap with the last element avoids shifting the rest but gives up the order, so
// indexes held elsewhere may point at another element afterwards. Removing the last element just
// shortens the list.
TEST(CommonUtilsIds, SwapRemoveAtMovesTheLastIntoTheGap) {
    std::vector<std::string> list{"A", "B", "C", "D"};
    CommonUtils::SwapRemoveAt(list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"A", "D", "C"}));
    CommonUtils::SwapRemoveAt(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"A", "D"}));
    CommonUtils::SwapRemoveAt(list, 5);  // outside: nothing
    EXPECT_EQ(list.size(), 2u);
}

TEST(LuckyDraw, DrawsInProportionToTheWeights) {
    LuckyDrawUtils::Seed(3);
    std::vector<float> weights{1.0f, 0.0f, 3.0f};
    int counts[3] = {0, 0, 0};
    // The result indexes counts directly, so it has to stay within 0..2.
    for (int i = 0; i < 4000; ++i) ++counts[LuckyDrawUtils::Get(weights)];
    EXPECT_EQ(counts[1], 0);
    // The weights add up to 4, so index 2 should get 3 / 4 of the draws. The standard deviation
    // over 4000 draws is about 0.007, which makes 0.04 a wide margin.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.04);
    EXPECT_FLOAT_EQ(LuckyDrawUtils::ArraySum(weights), 4.0f);
    EXPECT_FLOAT_EQ(LuckyDrawUtils::TakeSum(1, weights), 1.0f);
    // When the weights add up to 0 there is no proportion to follow, and the first index is
    // returned.
    EXPECT_EQ(LuckyDrawUtils::Get({0.0f, 0.0f}), 0);
}

}  // namespace
}  // namespace bistro
