// General text operations: splitting by pattern (the file name of a resource path, the number
// part of an id), joining, width-limited clipping, full- and half-width forms and HTML clean-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bistro {

class StringUtils {
public:
    // The last part of SplitMulti: "json/chef/chef" with "/" gives "chef"; "" for an empty text
    // and for a text ending in the separator.
    // The text with ASCII letters in lower case (ids and product names compare this way).
    static std::string ToLowerAscii(std::string_view text);
    static std::string GetLastStringBySplit(std::string_view text, const std::string& pattern);
    // The parts of the text wherever the regular expression matches (empty parts kept); nothing
    // for an empty text. Throws std::regex_error for an invalid pattern.
    static std::optional<std::vector<std::string>> SplitMulti(std::string_view text, const std::string& pattern);

    // The non-empty parts, lower-cased (ASCII letters) when asked.
    static std::vector<std::string> GetStrArray(std::string_view text, char separator, bool toLower);
    // The parts at ",", empty ones kept.
    static std::vector<std::string> GetStrArray(std::string_view text);
    static std::vector<std::string> GetSubStringList(std::string_view text, char separator);
    static std::string GetArrayStr(const std::vector<std::string>& list, std::string_view separator);
    static std::string GetArrayStr(const std::vector<int>& list);
    // Every what in the text replaced by with, left to right (a with holding what is not
    // replaced again); the text as it is for an empty what. Texts fill their place holder "{0}"
    // this way.
    static std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
    // The values in the map's order joined with ",".
    template <class Map>
    static std::string GetArrayValueStr(const Map& dictionary) {
        std::string out;
        for (const auto& [key, value] : dictionary) {
            if (!out.empty()) out += ',';
            out += fmt::format("{}", value);
        }
        return out;
    }
    // The text before its last "," (or separator); throws std::invalid_argument when it has none.
    static std::string DelLastComma(std::string_view text);
    static std::string DelLastChar(std::string_view text, std::string_view separator);

    // Full-width form: a space becomes U+3000, other characters up to 126 move up by 65248.
    static std::string ToSBC(std::string_view text);
    // Half-width form: the reverse of ToSBC.
    static std::string ToDBC(std::string_view text);

    // The text with every separator removed.
    static std::string GetCleanStyle(std::string_view text, std::string_view separator);
    // Lays the text out like the pattern: "12345678" with "####-####" and "-" gives "1234-5678".
    // On a length mismatch the result is "" and error says why.
    static std::string GetNewStyle(std::string_view text, std::string_view pattern, std::string_view separator,
                                   std::string& error);
    // Quotes escaped as "&#39;" and "&#34;", or removed when del is set.
    static std::string SqlSafeString(std::string_view text, bool del);
    // Whether the expression matches somewhere in the text; false for an empty text. Throws
    // std::regex_error for an invalid expression.
    static bool QuickValidate(const std::string& expression, std::string_view text);
    // A non-empty text of decimal digits only.
    static bool IsNumberId(std::string_view text);
    // The number of an IsNumberId text, else 0; throws std::invalid_argument past 32 bits.
    static int StrToId(std::string_view text);
    // Display width: 1 per ASCII character other than "?", 2 for anything else.
    static int StrLength(std::string_view text);
    // The start of the text that fits the width (the character crossing it included); with an
    // odd limit "…" is added when the text is longer.
    static std::string ClipString(std::string_view text, int limit);
    // Tags, scripts, comments and character references removed.
    static std::string HtmlToTxt(std::string_view html);

    // Empty or only white space.
    static bool IsNullOrEmpty(std::string_view text);
    static bool IsNullOrEmpty(const char* text) { return !text || IsNullOrEmpty(std::string_view(text)); }
};

}  // namespace bistro
