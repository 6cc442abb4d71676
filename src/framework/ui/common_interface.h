// Device queries read at start-up: notch layout, tablet, low-end device.
#pragma once

#include <string>

namespace bistro {

class CommonInterface {
public:
    // The one instance, made on first use.
    static CommonInterface& GetInstance();

    // The screen is at least twice as tall as it is wide (whole-number division); false for a width of 0.
    bool isIphoneX() const;
    // 95 while the application core's notch flag is on, else 0.
    float getNotchSizeY() const;
    // The device model, lower-cased and trimmed, starts with "ipad".
    bool isIPad() const;
    bool isLowEndDevice() const { return true; }
    // Copying to the clipboard is not offered on this path.
    void CopyTextToClipboard(const std::string& text) const;

    // The rules on given values, for any screen and model.
    static bool IsTallScreen(int width, int height);
    static bool IsIPadModel(const std::string& model);

private:
    CommonInterface() = default;
};

}  // namespace bistro
