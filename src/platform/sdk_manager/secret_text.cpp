/*
 * Masks secret values in JSON texts before they are logged. MaskSecrets parses the text, MaskIn
 * walks the tree and asks IsSecretField about each key, and the result is printed again.
 */
#include "platform/sdk_manager/secret_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/utils/json.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

std::string Lower(std::string_view s) { return StringUtils::ToLowerAscii(s); }

void MaskIn(Json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The whole value goes, even an object or array, so nothing below a secret key is
            // visited.
            if (IsSecretField(it.key())) it.value() = "***";
            else MaskIn(it.value());
        }
    } else if (value.is_array()) {
        for (auto& v : value) MaskIn(v);
    }
}

}  // namespace

// Matches a word anywhere in the name, ignoring ASCII case: "purchaseToken" is secret through
// "token", and "design" through "sign".
bool IsSecretField(std::string_view field) {
    // A login session and an identity card number are as secret as a token.
    static constexpr std::array<std::string_view, 8> kWords = {"token",   "password", "secret", "sign",
                                                               "receipt", "passwd",   "session", "idnum"};
    const std::string lower = Lower(field);
    return std::any_of(kWords.begin(), kWords.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

std::string MaskSecrets(std::string_view text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) return std::string(text);
    MaskIn(parsed);
    // Invalid UTF-8 is replaced, because the default handler would throw in the middle of logging.
    return parsed.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace bistro
