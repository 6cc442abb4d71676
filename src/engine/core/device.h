// What the game asks of the machine: language, reachability, model, ids, screen and folders.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Application;

class Device {
public:
    explicit Device(Application& app);

    // The system language as a culture code ("en_US", "zh_CN"), from LC_ALL, LC_MESSAGES or LANG.
    std::string SystemLanguage() const;
    // Internet reachability. A desktop reports what the setting "device.online" says (default on);
    // tests switch it.
    bool IsOnline() const { return online_; }
    void SetOnline(bool on) { online_ = on; }
    std::string Model() const;
    std::string OperatingSystem() const;
    // A random id made once and kept in the data folder.
    std::string UniqueId();
    Vec2 ScreenSize() const;
    Rect SafeArea() const;
    std::string AppVersion() const { return BISTRO_VERSION; }
    const std::string& DataFolder() const;
    std::string GetClipboard() const;
    // False when the desktop's clipboard did not take the text.
    bool SetClipboard(const std::string& text);
    void Quit();

private:
    Application& app_;
    bool online_ = true;
    std::string uniqueId_;
};

}  // namespace engine
