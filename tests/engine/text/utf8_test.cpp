/*
 * Checks how UTF-8 strings are measured, cut, decoded, converted to UTF-16 and trimmed. Two tables
 * of named cases pin exact results for lengths and for truncation, and single tests cover
 * decoding, surrogates and white space. The last test feeds seeded random bytes through the same
 * functions and compares their answers with one another, so the rule for malformed input has to be
 * the same in the counting, decoding and converting functions.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/text/utf8.h"

namespace {
using namespace engine;

// The expected numbers hold for malformed text too: a broken sequence still counts, and only valid
// turns false.
struct LengthCase {
    const char* name;
    std::string text;
    std::size_t utf16;
    std::size_t codePoints;
    bool valid;
};

class Utf8LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Utf8LengthTest, CountsUnitsCodePointsAndValidity) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf16Length(c.text), c.utf16);
    EXPECT_EQ(CodePointCount(c.text), c.codePoints);
    EXPECT_EQ(Utf8IsValid(c.text), c.valid);
    // The counted length must equal the length of the converted string, so a caller may size a
    // buffer from Utf16Length.
    EXPECT_EQ(ToUtf16(c.text).size(), c.utf16);
}

// A sequence cut short counts as one character (E5 8E gives 1), while bytes that can't begin or
// continue a legal sequence count one each: the overlong C0 AF gives 2, the encoded surrogate ED
// A0 80 gives 3. The real U+FFFD is valid, so validity can't be judged by looking for that
// character in decoded output.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8LengthTest,
                         ::testing::Values(LengthCase{"Empty", "", 0, 0, true},
                                           LengthCase{"Ascii", "chef_3", 6, 6, true},
                                           LengthCase{"Latin1", "caf\xC3\xA9", 4, 4, true},
                                           LengthCase{"Chinese", "\xE5\x8E\xA8\xE5\xB8\x88", 2, 2, true},
                                           LengthCase{"Emoji", "a\xF0\x9F\x98\x80z", 4, 3, true},
                                           LengthCase{"RealReplacementChar", "\xEF\xBF\xBD", 1, 1, true},
                                           LengthCase{"StrayContinuation", "a\x80z", 3, 3, false},
                                           LengthCase{"CutOffSequenceIsOneChar", "\xE5\x8E", 1, 1, false},
                                           LengthCase{"CutOffAtTheEndAfterText", "ab\xF0\x9F\x98", 3, 3, false},
                                           LengthCase{"Overlong", "\xC0\xAF", 2, 2, false},
                                           LengthCase{"EncodedSurrogate", "\xED\xA0\x80", 3, 3, false},
                                           LengthCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", 4, 4, false},
                                           LengthCase{"InvalidByte", "\xFF", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TruncateCase {
    const char* name;
    std::string text;
    // The limit is in UTF-16 units, but the result is cut from the UTF-8 bytes.
    std::size_t units;
    std::string expected;
};

class Utf16TruncateTest : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Utf16TruncateTest, NeverCutsACharacter) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf16Truncate(c.text, c.units), c.expected);
}

// The literal is split before b because a hex escape takes in as many hex digits as follow, and b
// is one.
const std::string kEmojiText =
    "a\xF0\x9F\x98\x80"
    "b";  // a, U+1F600 (two units), b

// The emoji needs two units after the one for a: a limit of 2 gives back just "a", one unit short,
// and a limit of 3 takes it whole.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16TruncateTest,
                         ::testing::Values(TruncateCase{"Zero", "abc", 0, ""}, TruncateCase{"Longer", "abc", 10, "abc"},
                                           TruncateCase{"Exact", "abc", 3, "abc"},
                                           TruncateCase{"BeforeEmoji", kEmojiText, 1, "a"},
                                           TruncateCase{"EmojiDoesNotFitInOneUnit", kEmojiText, 2, "a"},
                                           TruncateCase{"EmojiFits", kEmojiText, 3, "a\xF0\x9F\x98\x80"},
                                           TruncateCase{"Chinese", "\xE5\x8E\xA8\xE5\xB8\x88", 1, "\xE5\x8E\xA8"},
                                           TruncateCase{"InvalidBytesCountOne", "\xFF\xFEz", 2, "\xFF\xFE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, IteratesCodePointsWithTheirOffsets) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a é 中 😀
    std::vector<char32_t> cps;
    std::vector<std::size_t> offsets;
    CodePoints range(text);
    // offset() is the byte position where the current character begins; lengths of 1, 2, 3 and 4
    // bytes give 0, 1, 3 and 6.
    for (auto it = range.begin(); it != range.end(); ++it) {
        cps.push_back(*it);
        offsets.push_back(it.offset());
    }
    EXPECT_EQ(cps, (std::vector<char32_t>{0x61, 0xE9, 0x4E2D, 0x1F600}));
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 6}));
    EXPECT_EQ(Utf8Decode(text), std::u32string(U"a\u00E9\u4E2D\U0001F600"));
    EXPECT_EQ(Utf8Encode(Utf8Decode(text)), text);
}

TEST(Utf8, Utf16RoundTripAndLoneSurrogates) {
    const std::string text = "x\xE4\xB8\xAD\xF0\x9F\x98\x80";
    std::u16string u16 = ToUtf16(text);
    EXPECT_EQ(u16, std::u16string(u"x\u4E2D\U0001F600"));
    EXPECT_EQ(FromUtf16(u16), text);
    // A surrogate without its partner becomes U+FFFD and the units around it survive. The expected
    // literal is split so that b isn't read as part of the hex escape.
    EXPECT_EQ(FromUtf16(std::u16string{u'a', char16_t(0xD800), u'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(FromUtf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    std::string out;
    // Neither a surrogate nor a value above 0x10FFFF can be encoded, so each appends one U+FFFD
    // instead.
    Utf8Append(out, 0xD800);
    Utf8Append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, FindsCharactersBeyondTheBasicPlane) {
    EXPECT_TRUE(HasNonBmp("ok \xF0\x9F\x91\x8D"));
    EXPECT_FALSE(HasNonBmp("\xE5\x8E\xA8\xE5\xB8\x88 plain"));
    EXPECT_FALSE(HasNonBmp("\xF0\x9F"));  // cut off: not a character
}

TEST(Utf8, TrimsUnicodeWhiteSpace) {
    // The ends hold U+3000, a space, a tab, U+00A0, a line break and U+2003; the space between the
    // words must stay.
    EXPECT_EQ(TrimUnicodeSpace("\xE3\x80\x80 \t\xC2\xA0hello world\r\n\xE2\x80\x83"), "hello world");
    EXPECT_EQ(TrimUnicodeSpace(" \n "), "");
    EXPECT_EQ(TrimUnicodeSpace("\xE5\x8E\xA8"), "\xE5\x8E\xA8");
    EXPECT_EQ(TrimUnicodeSpace(""), "");
}

// Random bytes: nothing crashes and the helpers agree with each other.
TEST(Utf8, RandomBytesAreHandledConsistently) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(99);
    for (int round = 0; round < 2000; ++round) {
        std::string s(rng() % 40, '\0');
        // About three bytes in four have the high bit set, which makes broken and cut-off
        // sequences common.
        for (auto& c : s) c = static_cast<char>(rng() % 4 == 0 ? rng() % 128 : 0x80 + rng() % 128);
        std::size_t units = Utf16Length(s);
        std::string repaired = Utf8Encode(Utf8Decode(s));
        ASSERT_TRUE(Utf8IsValid(repaired));
        // Each malformed piece becomes one U+FFFD, itself one unit long, so repairing the text
        // keeps its UTF-16 length.
        ASSERT_EQ(Utf16Length(repaired), units);
        std::size_t n = rng() % 10;
        std::string cut = Utf16Truncate(s, n);
        // The cut must be an unchanged prefix of the input: malformed bytes are kept, not
        // repaired.
        ASSERT_EQ(s.compare(0, cut.size(), cut), 0);
        // Less than n is allowed, since a surrogate pair that doesn't fit is left out.
        ASSERT_LE(Utf16Length(cut), n);
        ASSERT_EQ(FromUtf16(ToUtf16(s)), repaired);
    }
}

}  // namespace
