/*
 * Answers layout questions from the current device's screen size and model, with the rules
 * themselves in static functions that take plain values.
 */
#include "framework/ui/common_interface.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/text/utf8.h"
#include "shell/game_manager.h"
#include "framework/utils/string_utils.h"

namespace bistro {

CommonInterface& CommonInterface::GetInstance() {
    static CommonInterface instance;
    return instance;
}

bool CommonInterface::IsTallScreen(int width, int height) {
    if (width == 0) return false;
    // Whole-number division drops the fraction: 1920 / 1080 gives 1 and is not tall, 2436 / 1125
    // gives 2 and is.
    return height / width > 1;
}

bool CommonInterface::IsIPadModel(const std::string& model) {
    std::string m = StringUtils::ToLowerAscii(engine::TrimUnicodeSpace(model));
    // Searching back from position 0 tests the start only: " iPad8,1" matches, "my ipad" does not.
    return m.rfind("ipad", 0) == 0;
}

bool CommonInterface::isIphoneX() const {
    const engine::Vec2 size = engine::Application::Current().device().ScreenSize();
    return IsTallScreen(static_cast<int>(size.x), static_cast<int>(size.y));
}

float CommonInterface::getNotchSizeY() const {
    // Reads the stored flag, not isIphoneX() above; without a GameManager the result is 0.
    GameManager* core = GameManager::instance.get();
    return core && core->isIphoneX ? 95.0f : 0.0f;
}

bool CommonInterface::isIPad() const { return IsIPadModel(engine::Application::Current().device().Model()); }

void CommonInterface::CopyTextToClipboard(const std::string&) const {}

}  // namespace bistro
