// Platform texts as they may be written to the debug log: the values of secret fields (session
// and payment tokens, passwords, signatures) masked, so that no secret reaches the log.
#pragma once

#include <string>
#include <string_view>

namespace bistro {

// Whether a field of that name carries a secret ("token", "purchaseToken", "password", "sign"...).
bool IsSecretField(std::string_view field);

// A JSON text with every secret field's value (at any depth) replaced by "***"; any other text
// as it stands.
std::string MaskSecrets(std::string_view text);

}  // namespace bistro
