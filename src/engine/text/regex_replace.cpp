/*
 * Compiles the pattern for each call and builds the replaced text in a new string; a pattern that
 * does not compile is logged and answered with nullopt.
 */
#include "engine/text/regex_replace.h"

#include <regex>

#include "engine/core/log.h"

namespace engine {

std::optional<std::string> RegexReplaceIgnoreCase(std::string_view text, std::string_view pattern,
                                                  std::string_view replacement) {
    std::regex re;
    try {
        re.assign(pattern.begin(), pattern.end(), std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& e) {
        Log::Error("regular expression \"{}\" is invalid: {}", pattern, e.what());
        return std::nullopt;
    }
    std::string out;
    // Stretches between matches are copied too, so a text without a match comes back whole.
    std::regex_replace(std::back_inserter(out), text.begin(), text.end(), re, std::string(replacement));
    return out;
}

}  // namespace engine
