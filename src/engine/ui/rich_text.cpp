/*
 * Turns tagged label text into runs of one style each, and estimates the space such runs take when
 * laid out. ParseRichText scans the text once, keeping open colours and sizes on stacks and
 * counting open bold and italic tags; whenever the resulting style changes, the text gathered so
 * far is closed off as a run. MeasureRuns then walks the runs character by character, wrapping at
 * words. No state is kept between calls.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},     {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},    {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},    {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},     {"yellow", 0xffff00},
};

// Strips one pair of matching quotes, so <color="red"> and <color=red> read alike; a lone or
// mismatched quote stays and makes the value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseSize(std::string_view v, int& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    float f = 0;
    auto res = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be a number, so "20px" fails. Writing the test as !(f > 0) also turns
    // away NaN, and the upper limit keeps the rounding within int.
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !(f > 0) || f > 10000) return false;
    out = static_cast<int>(std::lround(f));
    // A small positive value can still round to zero: 0.4 passes the test above and is refused
    // here.
    return out > 0;
}

// One tag at text[i] == '<': its name, value and whether it closes; false when it is no tag.
struct Tag {
    std::string_view name, value;
    bool closing = false;
    bool hasValue = false;
    std::size_t length = 0;
};

bool ReadTag(std::string_view text, std::size_t i, Tag& tag) {
    std::size_t end = text.find('>', i + 1);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, end - i - 1);
    // A second '<' before the '>' means this one is plain text: in "a < b <i>" the first '<' is
    // refused, and the scan reaches the real tag later.
    if (body.find('<') != std::string_view::npos || body.empty()) return false;
    tag = {};
    tag.length = end - i + 1;
    if (body.front() == '/') {
        tag.closing = true;
        // The rest is taken whole as the name, so "</color=red>" matches no known tag and stays in
        // the text.
        tag.name = body.substr(1);
        return !tag.name.empty();
    }
    std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) {
        tag.name = body;
    } else {
        tag.name = body.substr(0, eq);
        tag.value = body.substr(eq + 1);
        tag.hasValue = true;
    }
    return !tag.name.empty();
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic;
}

// Decodes one UTF-8 code point at s[i]; advances i. Malformed bytes read as themselves.
uint32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow; a stray continuation byte (0x80 to
    // 0xbf) counts as a single character.
    int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
    uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
    ++i;
    // Each continuation byte adds six bits: 0xc3 0xa9 gives (3 << 6) | 0x29 = 0xe9. The size check
    // ends a sequence cut off by the end of the string.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
    return cp;
}

// Estimates a width from the font size: at size 20 a wide character takes 20, a space 6 and
// another character 11, with 5% more for bold.
float Advance(uint32_t cp, float size, bool bold) {
    bool wide = (cp >= 0x1100 && cp <= 0x115f) || (cp >= 0x2e80 && cp <= 0xa4cf) || (cp >= 0xac00 && cp <= 0xd7a3) ||
                (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xff60) ||
                (cp >= 0xffe0 && cp <= 0xffe6) || cp >= 0x1f300;
    float a = wide ? size : cp == ' ' ? size * 0.3f : size * 0.55f;
    return bold ? a * 1.05f : a;
}

}  // namespace

bool ParseColorText(std::string_view text, Color& out) {
    text = Unquote(text);
    if (text.empty()) return false;
    if (text.front() == '#') return Color::FromHex(text, out);
    // Names match exactly, in lower case, and give full opacity.
    for (const auto& n : kNamed)
        if (text == n.name) {
            out = {static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(n.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0, italic = 0;
    TextRun cur = base;
    cur.text.clear();
    // Rebuilds the style from the base and the tags still open, so closing a tag brings back
    // whatever surrounded it. Bold or italic set in the base cannot be switched off by an end tag.
    auto style = [&] {
        TextRun s = base;
        s.text.clear();
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.fontSize = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    auto flush = [&] {
        if (cur.text.empty()) return;
        // Joins text to the previous run when the styles match again: "a<b></b>b" ends as the
        // single run "ab".
        if (!runs.empty() && SameStyle(runs.back(), cur)) runs.back().text += cur.text;
        else runs.push_back(cur);
        cur.text.clear();
    };
    auto restyle = [&] {
        TextRun s = style();
        if (!SameStyle(s, cur)) {
            flush();
            cur = s;
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Tag tag;
            bool handled = false;
            if (ReadTag(text, i, tag)) {
                if (tag.closing) {
                    // Each kind of tag is tracked by itself, so tags may close out of order: after
                    // <b><i></b> the text is still italic.
                    if (tag.name == "b" && bold > 0) { --bold; handled = true; }
                    else if (tag.name == "i" && italic > 0) { --italic; handled = true; }
                    else if (tag.name == "color" && !colors.empty()) { colors.pop_back(); handled = true; }
                    else if (tag.name == "size" && !sizes.empty()) { sizes.pop_back(); handled = true; }
                } else if (!tag.hasValue) {
                    if (tag.name == "b") { ++bold; handled = true; }
                    else if (tag.name == "i") { ++italic; handled = true; }
                } else {
                    Color c;
                    int sz = 0;
                    if (tag.name == "color" && ParseColorText(tag.value, c)) { colors.push_back(c); handled = true; }
                    else if (tag.name == "size" && ParseSize(tag.value, sz)) { sizes.push_back(sz); handled = true; }
                }
            }
            if (handled) {
                restyle();
                i += tag.length;
                continue;
            }
        }
        // An unhandled '<' is copied alone and the scan moves on by one character, so a valid tag
        // after it is still found.
        cur.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& r : ParseRichText(text, TextRun{})) out += r.text;
    return out;
}

// Adds up line heights and keeps the widest line. At size 20 and wrap width 40, "ab cd" reaches 39
// at the "c"; the "d" would make 50, so "c" moves down and the lines measure 28 (with the space)
// and 22, 48 high in all at spacing 1.
Vec2 MeasureRuns(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    float widest = 0, height = 0;
    float lineWidth = 0, lineSize = 0;
    float wordWidth = 0;  // the part of the line since its last space, moved down whole on a wrap
    float lastSize = runs.empty() ? 0 : static_cast<float>(runs.front().fontSize);
    auto endLine = [&] {
        // A line without characters has no size of its own and takes that of the current run, so
        // blank lines still add height.
        float size = lineSize > 0 ? lineSize : lastSize;
        height += size * 1.2f * (lineSpacing > 0 ? lineSpacing : 1);
        widest = std::max(widest, lineWidth);
        lineWidth = 0;
        lineSize = 0;
        wordWidth = 0;
    };
    bool any = false;
    for (const auto& r : runs) {
        float size = static_cast<float>(r.fontSize);
        lastSize = size;
        std::size_t i = 0;
        while (i < r.text.size()) {
            uint32_t cp = NextCodePoint(r.text, i);
            any = true;
            if (cp == '\n') {
                endLine();
                continue;
            }
            float a = Advance(cp, size, r.bold);
            // A space never starts a new line, and the first character of a line stays there even
            // when wider than the wrap width, so no empty line is made for it.
            if (wrapWidth > 0 && lineWidth + a > wrapWidth && lineWidth > 0 && cp != ' ') {
                // Break before the current word when it has a start on this line, else here.
                float carry = wordWidth < lineWidth ? wordWidth : 0;
                lineWidth -= carry;
                float carrySize = lineSize;
                endLine();
                lineWidth = carry;
                // The carried word's own size is not tracked, so it brings along the largest size
                // of the line it left.
                lineSize = carry > 0 ? carrySize : 0;
                wordWidth = carry;
            }
            lineWidth += a;
            lineSize = std::max(lineSize, size);
            bool wideChar = a >= size * 0.99f;
            // A break is allowed after a space or a full-width character, so the word width
            // restarts there and CJK text can wrap between any two characters.
            wordWidth = (cp == ' ' || wideChar) ? 0 : wordWidth + a;
        }
    }
    // Closes the last line. Text ending in a newline thus counts one more blank line, while runs
    // without text measure zero by zero.
    if (any) endLine();
    return {widest, height};
}

}  // namespace engine
