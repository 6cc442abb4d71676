/*
 * Checks how LayOutText breaks runs of text into lines and places them in a box, without loading a
 * font. A fake measurer gives round character widths, so each expected position can be worked out
 * by hand. Tests build runs with MakeRun and pass them through Lay, which supplies the measurer.
 * They then read the fragments, baselines and height of the result, or compare whole lines joined
 * by LineTexts. Tables of cases cover wrapping and alignment, and single tests cover mixed runs,
 * line spacing and the detection of CJK text.
 */
#include "engine/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextAlign;
using engine::TextRun;

// A monospaced stand-in for a font: every character is half the font size wide, CJK ones a full
// size; ascent 0.8 and descent 0.2 of the size, lines one size apart.
class FakeMeasurer : public engine::TextMeasurer {
public:
    // Keeps a reference to the runs and no copy, so they have to outlive the measurer. In Lay both
    // last for the whole layout call.
    explicit FakeMeasurer(const std::vector<TextRun>& runs) : runs_(runs) {}
    float Width(int run, std::string_view text) override {
        const float size = static_cast<float>(runs_[static_cast<std::size_t>(run)].fontSize);
        float w = 0;
        for (std::size_t i = 0; i < text.size();) {
            auto b = static_cast<unsigned char>(text[i]);
            // The lead byte of a UTF-8 character gives its length. Characters of three bytes or
            // more count as full width, which takes in CJK marks and the ellipsis too: at size 20,
            // "ab" and one CJK character measure 10 + 10 + 20 = 40.
            std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            w += len >= 3 ? size : size / 2;
            i += len;
        }
        return w;
    }
    // Size 20 gives ascent 16, descent 4 and line height 20, the numbers behind the expected
    // baselines.
    engine::FontMetrics Metrics(int run) override {
        const float size = static_cast<float>(runs_[static_cast<std::size_t>(run)].fontSize);
        return {size * 0.8f, size * 0.2f, size};
    }

private:
    const std::vector<TextRun>& runs_;
};

TextRun MakeRun(std::string text, int size = 20, bool bold = false) {
    TextRun r;
    r.text = std::move(text);
    r.fontSize = size;
    r.bold = bold;
    return r;
}

// The order of arguments differs from LayOutText: wrap and align come before height here, so that
// most tests can leave the rest at their defaults.
engine::TextLayout Lay(const std::vector<TextRun>& runs, float width, bool wrap = true,
                       TextAlign align = TextAlign::UpperLeft, float height = 100, float spacing = 1) {
    FakeMeasurer m(runs);
    return engine::LayOutText(runs, width, height, align, wrap, spacing, m);
}

// Joins the fragments of a line, so a split between runs does not show in the result. A line
// without fragments gives an empty string.
std::vector<std::string> LineTexts(const engine::TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string s;
        for (const auto& f : line.fragments) s += f.text;
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLinesWhereExpected) {
    const WrapCase& c = GetParam();
    // In several_words the limit is 90: "one two" is 70 wide, adding " three" would make 130, and
    // "three four" would be 100, so both last words stand alone. exactly_fits shows that a line as
    // wide as the box still fits. In cjk_comma two characters fill the 40, but the comma may not
    // start a line, so the second character moves down with it.
    EXPECT_EQ(LineTexts(Lay({MakeRun(c.text)}, c.width, c.wrap)), c.lines);
}

// Characters are 10 px wide, CJK characters 20 px.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"fits", "hello world", 200, true, {"hello world"}},
        WrapCase{"exactly_fits", "hello world", 110, true, {"hello world"}},
        WrapCase{"wraps_at_space_dropping_it", "hello world", 80, true, {"hello", "world"}},
        WrapCase{"several_words", "one two three four", 90, true, {"one two", "three", "four"}},
        WrapCase{"no_wrap_keeps_one_line", "hello world", 30, false, {"hello world"}},
        WrapCase{"newline_breaks", "a\nb", 200, true, {"a", "b"}},
        WrapCase{"newline_without_wrap", "ab\ncd", 5, false, {"ab", "cd"}},
        WrapCase{"trailing_newline_adds_empty_line", "a\n", 200, true, {"a", ""}},
        WrapCase{"blank_line_kept", "a\n\nb", 200, true, {"a", "", "b"}},
        WrapCase{"indent_after_newline_kept", "a\n  b", 200, true, {"a", "  b"}},
        WrapCase{"overlong_word_split_by_characters", "abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
        WrapCase{"cjk_breaks_between_characters", "\u4f60\u597d\u4e16\u754c", 50, true, {"\u4f60\u597d", "\u4e16\u754c"}},
        WrapCase{"latin_then_cjk", "ab\u4f60\u597d", 50, true, {"ab\u4f60", "\u597d"}},
        // A closing mark never starts a line: it goes down with the character before it.
        WrapCase{"cjk_full_stop_keeps_to_its_character", "\u4f60\u597d\u5427\u3002", 60, true,
                 {"\u4f60\u597d", "\u5427\u3002"}},
        WrapCase{"cjk_comma", "\u4f60\u597d\uff0c\u4e16\u754c", 40, true,
                 {"\u4f60", "\u597d\uff0c", "\u4e16\u754c"}},
        WrapCase{"ellipsis_after_cjk", "\u4f60\u597d\u2026\u2026", 60, true, {"\u4f60", "\u597d\u2026\u2026"}},
        WrapCase{"cjk_mark_after_latin_word", "ab\u3002cd", 40, true, {"ab\u3002", "cd"}},
        WrapCase{"zero_width_box_does_not_wrap", "hello world", 0, true, {"hello world"}},
        WrapCase{"empty_text_has_no_lines", "", 100, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, WordSpanningTwoRunsStaysTogether) {
    // "Hel" bold + "lo world": the run boundary inside "Hello" is no place to break.
    std::vector<TextRun> runs{MakeRun("Hel", 20, true), MakeRun("lo world")};
    // "Hello" takes 50 of the 60 and " world" would bring it to 110, so the line breaks at the
    // space inside the second run.
    engine::TextLayout l = Lay(runs, 60);
    ASSERT_EQ(LineTexts(l), (std::vector<std::string>{"Hello", "world"}));
    ASSERT_EQ(l.lines[0].fragments.size(), 2u);
    EXPECT_EQ(l.lines[0].fragments[0].run, 0);
    EXPECT_EQ(l.lines[0].fragments[1].run, 1);
    // Three characters of 10 come before it; the measurer takes no account of bold.
    EXPECT_FLOAT_EQ(l.lines[0].fragments[1].x, 30);
}

TEST(TextLayout, RunsOfDifferentSizesShareABaseline) {
    std::vector<TextRun> runs{MakeRun("ab", 20), MakeRun("CD", 40)};
    engine::TextLayout l = Lay(runs, 500);
    ASSERT_EQ(l.lines.size(), 1u);
    // The taller run sets the line: ascent 32 of the 40 px font.
    EXPECT_FLOAT_EQ(l.lines[0].baseline, 32);
    // Two characters of 10 and two of 20. The height is the line height of the larger run, not the
    // sum of both.
    EXPECT_FLOAT_EQ(l.lines[0].width, 20 + 40);
    EXPECT_FLOAT_EQ(l.height, 40);
}

struct AlignCase {
    TextAlign align;
    float x;         // of the line in a 100 x 100 box
    float baseline;  // from the box top
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "align " << static_cast<int>(c.align); }

class AlignTest : public ::testing::TestWithParam<AlignCase> {};

// The line leaves 100 - 40 = 60 free across and 100 - 20 = 80 down. Centring takes half of each,
// right and lower take all: x is 0, 30 or 60, and the baseline is 16 below a line top of 0, 40 or
// 80.
TEST_P(AlignTest, PlacesTheLineInTheBox) {
    // "abcd": 40 px wide, one 20 px line with its baseline 16 px below its top.
    engine::TextLayout l = Lay({MakeRun("abcd")}, 100, true, GetParam().align, 100);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.lines[0].fragments[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(l.lines[0].baseline, GetParam().baseline);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignTest,
                         ::testing::Values(AlignCase{TextAlign::UpperLeft, 0, 16},
                                           AlignCase{TextAlign::UpperCenter, 30, 16},
                                           AlignCase{TextAlign::UpperRight, 60, 16},
                                           AlignCase{TextAlign::MiddleLeft, 0, 56},
                                           AlignCase{TextAlign::MiddleCenter, 30, 56},
                                           AlignCase{TextAlign::MiddleRight, 60, 56},
                                           AlignCase{TextAlign::LowerLeft, 0, 96},
                                           AlignCase{TextAlign::LowerCenter, 30, 96},
                                           AlignCase{TextAlign::LowerRight, 60, 96}));

TEST(TextLayout, EachLineIsAlignedOnItsOwn) {
    engine::TextLayout l = Lay({MakeRun("ab\nabcd")}, 100, true, TextAlign::UpperRight);
    ASSERT_EQ(l.lines.size(), 2u);
    // Each line is set against the box's right edge, not against the widest line: 100 - 20 = 80,
    // then 100 - 40 = 60.
    EXPECT_FLOAT_EQ(l.lines[0].fragments[0].x, 80);
    EXPECT_FLOAT_EQ(l.lines[1].fragments[0].x, 60);
}

TEST(TextLayout, LineSpacingSpreadsBaselines) {
    engine::TextLayout single = Lay({MakeRun("a\nb")}, 100, true, TextAlign::UpperLeft, 100, 1.0f);
    engine::TextLayout wide = Lay({MakeRun("a\nb")}, 100, true, TextAlign::UpperLeft, 100, 1.5f);
    ASSERT_EQ(single.lines.size(), 2u);
    ASSERT_EQ(wide.lines.size(), 2u);
    EXPECT_FLOAT_EQ(single.lines[1].baseline - single.lines[0].baseline, 20);
    // The spacing multiplies the line height: 20 x 1.5 = 30. The total height of 60 is two such
    // steps, so the last line is counted with its spacing too.
    EXPECT_FLOAT_EQ(wide.lines[1].baseline - wide.lines[0].baseline, 30);
    EXPECT_FLOAT_EQ(wide.height, 60);
}

TEST(TextLayout, FindsCjkText) {
    // Accented Latin letters take several bytes in UTF-8 but are not CJK, so being outside ASCII
    // is not enough.
    EXPECT_FALSE(engine::HasCjk("Bistro 123 \u00e9\u00e8"));
    EXPECT_TRUE(engine::HasCjk("Gold \u91d1\u5e01"));
    EXPECT_TRUE(engine::HasCjk("\u3042"));          // hiragana
    EXPECT_TRUE(engine::HasCjk("\ud55c"));          // Hangul
    EXPECT_TRUE(engine::HasCjk("\uff01"));          // full-width exclamation mark
    // Two bytes of a three-byte character: the lead byte alone must not count.
    EXPECT_FALSE(engine::HasCjk("\xe4\xbd"));       // a cut-off character is not CJK
}

}  // namespace
