/*
 * Splits, joins, clips, converts and checks UTF-8 text without keeping any state between calls.
 * The splitting helpers rest on SplitMulti, which takes a regular expression, or on
 * MyStringUtils::Split, which takes a single character. Removal and escaping go through
 * ReplaceAll, and the id checks go through QuickValidate. Functions that count or convert
 * characters decode the text to code points first, since a byte is not a character here.
 */
#include "framework/utils/string_utils.h"

#include <cctype>
#include <regex>
#include <stdexcept>

#include "engine/text/regex_replace.h"
#include "engine/text/utf8.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/number_text.h"

namespace bistro {

namespace {

// Distance from an ASCII character to its full-width form: "A" is 65, and 65 + 65248 = 65313 is
// U+FF21.
constexpr char32_t kFullWidthOffset = 65248;

int CharWidth(char32_t c) { return (c < 128 && c != U'?') ? 1 : 2; }

}  // namespace

// An empty text returns before the pattern is compiled, so an invalid pattern goes unnoticed
// there. Otherwise the result holds at least one part: "a/b/" split at "/" gives "a", "b" and "".
std::optional<std::vector<std::string>> StringUtils::SplitMulti(std::string_view text, const std::string& pattern) {
    if (text.empty()) return std::nullopt;
    std::regex re(pattern, std::regex::ECMAScript);
    std::vector<std::string> parts;
    std::string s(text);
    auto partStart = s.cbegin();
    auto searchFrom = s.cbegin();
    std::smatch m;
    // Later searches start inside the text, and match_prev_avail lets "^" and "\b" look at the
    // character before, instead of taking each resume point for the start of the text.
    while (std::regex_search(searchFrom, s.cend(), m, re,
                             searchFrom == s.cbegin() ? std::regex_constants::match_default
                                                      : std::regex_constants::match_prev_avail)) {
        if (m.length(0) == 0) {
            // An empty match splits nothing.
            if (m[0].first == s.cend()) break;
            // Only the search position moves on; partStart stays, so the character passed over
            // remains in the current part. Without the step the same empty match would be found
            // forever.
            searchFrom = m[0].first + 1;
            continue;
        }
        parts.emplace_back(partStart, m[0].first);
        partStart = searchFrom = m[0].second;
    }
    parts.emplace_back(partStart, s.cend());
    return parts;
}

std::string StringUtils::ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    // An empty what is found at every position and would never move start forward, so the loop
    // below would not end.
    if (what.empty()) return std::string(text);
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(what, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(with);
        start = at + what.size();
    }
    out.append(text.substr(start));
    return out;
}

// Bytes of multi-byte UTF-8 characters lie outside "A" to "Z", so they pass through unchanged.
std::string StringUtils::ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The pattern is a regular expression, so a literal "." has to be passed escaped.
std::string StringUtils::GetLastStringBySplit(std::string_view text, const std::string& pattern) {
    auto parts = SplitMulti(text, pattern);
    if (!parts || parts->empty()) return "";
    return parts->back();
}

std::vector<std::string> StringUtils::GetStrArray(std::string_view text, char separator, bool toLower) {
    std::vector<std::string> out;
    for (std::string_view part : MyStringUtils::Split(text, separator)) {
        if (part.empty()) continue;
        std::string p(part);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes of non-ASCII text can be.
        if (toLower)
            for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<std::string> StringUtils::GetStrArray(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view part : MyStringUtils::Split(text, ',')) out.emplace_back(part);
    return out;
}

std::vector<std::string> StringUtils::GetSubStringList(std::string_view text, char separator) {
    return GetStrArray(text, separator, false);
}

std::string StringUtils::GetArrayStr(const std::vector<std::string>& list, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out.append(separator);
        out += list[i];
    }
    return out;
}

std::string StringUtils::GetArrayStr(const std::vector<int>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += fmt::format("{}", list[i]);
    }
    return out;
}

std::string StringUtils::DelLastComma(std::string_view text) { return DelLastChar(text, ","); }

// Whatever follows the last separator goes with it: "1,2,3," gives "1,2,3", but "1,2,3" gives
// "1,2".
std::string StringUtils::DelLastChar(std::string_view text, std::string_view separator) {
    std::size_t at = text.rfind(separator);
    // An empty separator needs its own test, since rfind reports it as found at the end of the
    // text.
    if (at == std::string_view::npos || separator.empty())
        throw std::invalid_argument(fmt::format("\"{}\" holds no \"{}\"", text, separator));
    return std::string(text.substr(0, at));
}

std::string StringUtils::ToSBC(std::string_view text) {
    std::string out;
    for (char32_t c : engine::CodePoints(text)) {
        // The space is handled apart because the offset would take it to U+FF00, which is not the
        // full-width space.
        if (c == U' ') c = 0x3000;
        else if (c < 127) c += kFullWidthOffset;
        engine::Utf8Append(out, c);
    }
    return out;
}

std::string StringUtils::ToDBC(std::string_view text) {
    std::string out;
    for (char32_t c : engine::CodePoints(text)) {
        if (c == 0x3000) c = U' ';
        else if (c >= 0xFF01 && c <= 0xFF5E) c -= kFullWidthOffset;
        engine::Utf8Append(out, c);
    }
    return out;
}

std::string StringUtils::GetCleanStyle(std::string_view text, std::string_view separator) {
    return ReplaceAll(text, separator, "");
}

// The pattern without its separators must be as long as the text; its other characters serve only
// as place holders and are not compared.
std::string StringUtils::GetNewStyle(std::string_view text, std::string_view pattern, std::string_view separator,
                                     std::string& error) {
    // Lengths and positions count characters, as the layout is read by eye.
    std::u32string t = engine::Utf8Decode(text);
    std::u32string p = engine::Utf8Decode(pattern);
    std::u32string sep = engine::Utf8Decode(separator);
    std::u32string clean = engine::Utf8Decode(GetCleanStyle(pattern, separator));
    if (t.size() != clean.size()) {
        error = "样式格式的长度与输入的字符长度不符，请重新输入";
        return "";
    }
    if (sep.size() == 1) {
        // Going left to right keeps the positions valid, as earlier insertions have already
        // shifted the text. With "##-##-##", "123456" becomes "12-3456" at 2 and "12-34-56" at 5.
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i] == sep[0]) t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), sep[0]);
    }
    error = "";
    return engine::Utf8Encode(t);
}

std::string StringUtils::SqlSafeString(std::string_view text, bool del) {
    std::string out = ReplaceAll(text, "'", del ? "" : "&#39;");
    return ReplaceAll(out, "\"", del ? "" : "&#34;");
}

// This searches rather than matches the whole text, so an expression meant for all of it needs "^"
// and "$", as in IsNumberId.
bool StringUtils::QuickValidate(const std::string& expression, std::string_view text) {
    if (text.empty()) return false;
    std::regex re(expression, std::regex::ECMAScript);
    std::string s(text);
    return std::regex_search(s, re);
}

bool StringUtils::IsNumberId(std::string_view text) { return QuickValidate("^[1-9]*[0-9]*$", text); }

// An empty or non-numeric text gives 0, the same result as "0", so a caller cannot tell them
// apart; only a number too large throws.
int StringUtils::StrToId(std::string_view text) {
    if (!IsNumberId(text)) return 0;
    auto v = NumberText::ParseInt32(text);
    if (!v) throw std::invalid_argument(fmt::format("\"{}\" is beyond a 32-bit whole number", text));
    return *v;
}

// "ab?" counts 1 + 1 + 2 = 4.
int StringUtils::StrLength(std::string_view text) {
    int n = 0;
    for (char32_t c : engine::CodePoints(text)) n += CharWidth(c);
    return n;
}

std::string StringUtils::ClipString(std::string_view text, int limit) {
    bool odd = limit % 2 != 0;
    if (odd) --limit;
    std::string out;
    int width = 0;
    for (auto it = engine::CodePoints(text).begin(), end = engine::CodePoints(text).end(); it != end; ++it) {
        width += CharWidth(*it);
        engine::Utf8Append(out, *it);
        if (width > limit) break;
    }
    if (odd && static_cast<int>(text.size()) > limit) out += "…";
    return out;
}

std::string StringUtils::HtmlToTxt(std::string_view html) {
    static const char* const kPatterns[] = {
        R"(<script[^>]*?>.*?</script>)",
        // A start, end or self-closing tag with its attributes, quoted or bare; "<!" too.
        R"(<(\/\s*)?!?((\w+:)?\w+)(\s+[\w:.-]+(\s*=\s*("[^"]*"|'[^']*'|[^\s>"']+))?)*\s*(\/\s*)?>)",
        R"(([\r\n])[\s]+)",
        R"(&(quot|#34);)",
        R"(&(amp|#38);)",
        R"(&(lt|#60);)",
        R"(&(gt|#62);)",
        R"(&(nbsp|#160);)",
        R"(&(iexcl|#161);)",
        R"(&(cent|#162);)",
        R"(&(pound|#163);)",
        R"(&(copy|#169);)",
        R"(&#(\d+);)",
        R"(-->)",
        R"(<!--.*\n)",
    };
    std::string text(html);
    // Each pattern works on the result of the one before. The script pattern comes first because
    // it needs the script tags, which the tag pattern would strip and leave the code behind as
    // text.
    for (const char* pattern : kPatterns)
        if (auto replaced = engine::RegexReplaceIgnoreCase(text, pattern, "")) text = std::move(*replaced);
    text = ReplaceAll(text, "<", "");
    text = ReplaceAll(text, ">", "");
    return ReplaceAll(text, "\r\n", "");
}

bool StringUtils::IsNullOrEmpty(std::string_view text) {
    for (char32_t c : engine::CodePoints(text))
        if (!engine::IsUnicodeSpace(c)) return false;
    return true;
}

}  // namespace bistro
