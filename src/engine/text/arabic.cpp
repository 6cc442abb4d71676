/*
 * Turns logical-order text into the order a left-to-right renderer draws, using FriBidi.
 * ShapeArabic decodes the UTF-8, looks for a right-to-left letter and, when it finds one, passes
 * the text line by line through ShapeLine before encoding it again. The lines share no state, so
 * neither joining nor reordering reaches across a line break.
 */
#include "engine/text/arabic.h"

#include <fribidi.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Digits do not count: Arabic-Indic digits have the bidi type AN, so a text of those alone is not
// treated as right-to-left.
bool IsRtlLetter(char32_t c) {
    FriBidiCharType t = fribidi_get_bidi_type(c);
    return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
}

// One line of a right-to-left paragraph, logical to visual.
std::u32string ShapeLine(const std::u32string& line) {
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    if (n == 0) return line;
    // FriBidi shapes and reorders this copy in place, while line stays intact for the early
    // returns below.
    std::vector<FriBidiChar> str(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiJoiningType> joins(line.size());

    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    // The base direction is fixed rather than detected, so a purely Latin line inside an Arabic
    // text is still laid out as part of a right-to-left paragraph.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) {
        Log::Error("Arabic shaping failed on a line of {} characters; left as it is", line.size());
        return line;
    }
    fribidi_get_joining_types(str.data(), n, joins.data());
    std::vector<FriBidiArabicProp> props(joins.begin(), joins.end());
    fribidi_join_arabic(types.data(), n, levels.data(), props.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    // Shaping has to come before reordering, because joined forms depend on a letter's neighbours
    // in logical order.
    fribidi_shape(flags, levels.data(), n, props.data(), str.data());
    if (!fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), str.data(), nullptr)) {
        Log::Error("Arabic reordering failed on a line of {} characters; left as it is", line.size());
        return line;
    }
    std::u32string out;
    out.reserve(line.size());
    // A ligature leaves a fill character where its second letter was.
    for (FriBidiChar c : str)
        if (c != FRIBIDI_CHAR_FILL) out += static_cast<char32_t>(c);
    return out;
}

}  // namespace

std::string ShapeArabic(std::string_view text) {
    std::u32string all = Utf8Decode(text);
    bool rtl = false;
    for (char32_t c : all)
        if (IsRtlLetter(c)) {
            rtl = true;
            break;
        }
    // Returns the input bytes themselves, so invalid UTF-8 survives here, while the shaped path
    // turns it into U+FFFD.
    if (!rtl) return std::string(text);

    std::u32string out, line;
    out.reserve(all.size());
    for (char32_t c : all) {
        // For "\r\n" the second character closes an empty line, which ShapeLine returns as it is,
        // so both characters are kept in order.
        if (c == U'\n' || c == U'\r') {
            out += ShapeLine(line);
            out += c;
            line.clear();
        } else {
            line += c;
        }
    }
    out += ShapeLine(line);
    return Utf8Encode(out);
}

}  // namespace engine
