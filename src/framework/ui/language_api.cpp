/*
 * Returns the language reported by SDKUtils, without changing it.
 */
#include "framework/ui/language_api.h"

#include "platform/sdk/sdk_utils.h"

namespace bistro {

LanguageType LanguageAPI::GetSystemLanguageKind() { return SDKUtils::GetSystemLanguageKind(); }

}  // namespace bistro
