#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/arabic.h"
#include "engine/text/regex_replace.h"
#include "engine/text/utf8.h"

namespace {
using namespace engine;

// Expected results are worked out by hand from the Arabic Presentation Forms-B table:
// a letter takes its initial, medial, final or isolated form from whether its neighbours join to
// it (alef, dal, reh, waw join only to the letter before), then the line is reversed for display.
struct ShapeCase {
    const char* name;
    std::u32string logical;
    std::u32string visual;
};

class ShapeArabicTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeArabicTest, GivesPresentationFormsInDisplayOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf8Decode(ShapeArabic(Utf8Encode(c.logical))), c.visual);
}

// marhaba: meem reh hah beh alef. Meem initial FEE3; reh final FEAE (and it does not join on to
// hah); hah initial FEA3; beh medial FE92; alef final FE8E.
const std::u32string kMarhaba = U"\u0645\u0631\u062D\u0628\u0627";
const std::u32string kMarhabaVisual = U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";

INSTANTIATE_TEST_SUITE_P(
    Lines, ShapeArabicTest,
    ::testing::Values(ShapeCase{"Word", kMarhaba, kMarhabaVisual},
                      // salam: seen initial FEB3; lam and alef become the final lam-alef ligature FEFC; meem
                      // after alef stands alone, FEE1.
                      ShapeCase{"LamAlefLigature", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
                      // A lone letter keeps its isolated form.
                      ShapeCase{"Isolated", U"\u0628", U"\uFE8F"},
                      // Latin and the number after it read left to right, placed left of the Arabic word.
                      ShapeCase{"ArabicLatinDigits", kMarhaba + U" Bistro 12", U"Bistro 12 " + kMarhabaVisual},
                      // Digits at the start of a right-to-left line end up on its right, still in order.
                      ShapeCase{"DigitsFirst", U"12 " + kMarhaba, kMarhabaVisual + U" 12"},
                      // Brackets are mirrored in a right-to-left run.
                      ShapeCase{"Brackets", U"(" + kMarhaba + U")", U"(" + kMarhabaVisual + U")"},
                      // Each line is laid out on its own.
                      ShapeCase{"TwoLines", kMarhaba + U"\n\u0628", kMarhabaVisual + U"\n\uFE8F"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeArabic, OtherScriptsPassThroughUnchanged) {
    for (std::string text : {std::string(""), std::string("Hello, world!"), std::string("(3) items."),
                             std::string("\xE5\x8E\xA8\xE5\xB8\x88 chef_3"), std::string("bad \xFF bytes")})
        EXPECT_EQ(ShapeArabic(text), text);
}

TEST(ShapeArabic, InvalidBytesBesideArabicDoNotBreakIt) {
    std::string text = Utf8Encode(kMarhaba) + "\xFF";
    std::string out = ShapeArabic(text);
    EXPECT_TRUE(Utf8IsValid(out));
    EXPECT_EQ(Utf8Decode(out), U"\uFFFD" + kMarhabaVisual);
}

struct RegexCase {
    const char* name;
    std::string text, pattern, replacement, expected;
};

class RegexReplaceTest : public ::testing::TestWithParam<RegexCase> {};

TEST_P(RegexReplaceTest, ReplacesIgnoringCase) {
    const auto& c = GetParam();
    auto out = RegexReplaceIgnoreCase(c.text, c.pattern, c.replacement);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, RegexReplaceTest,
                         ::testing::Values(RegexCase{"ScriptElement", "a<SCRIPT type=x>var i;</Script>b",
                                                     "<script[^>]*?>.*?</script>", "", "ab"},
                                           RegexCase{"Tags", "<B>bold</b> <br/>text", "<(.[^>]*)>", "", "bold text"},
                                           RegexCase{"Entity", "x&AMP;y&amp;z", "&(amp|#38);", "&", "x&y&z"},
                                           RegexCase{"GroupReference", "Chef_3 chef_4", "chef_(\\d)", "[$1]",
                                                     "[3] [4]"},
                                           RegexCase{"NoMatch", "plain", "xyz", "q", "plain"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegexReplace, AnInvalidPatternAnswersNothingAndLogs) {
    Log::Clear();
    EXPECT_FALSE(RegexReplaceIgnoreCase("text", "(unclosed", "").has_value());
    EXPECT_TRUE(Log::Contains("(unclosed"));
}

}  // namespace
