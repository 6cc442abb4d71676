// Regular-expression replacement with ECMAScript syntax, matching without regard to letter case
// (ASCII letters), for clean-ups such as turning HTML into plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces every match of pattern in text; the replacement may use $&, $1... An invalid pattern
// answers nothing and writes an error log line naming it.
std::optional<std::string> RegexReplaceIgnoreCase(std::string_view text, std::string_view pattern,
                                                  std::string_view replacement);

}  // namespace engine
