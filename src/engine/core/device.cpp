#include "engine/core/device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/guid.h"
#include "engine/core/settings.h"

namespace engine {

Device::Device(Application& app) : app_(app) { online_ = app.settings().GetBool("device.online", true); }

std::string Device::SystemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s == "C" || s == "POSIX") return "en_US";
        std::size_t cut = s.find_first_of(".@");
        if (cut != std::string::npos) s.resize(cut);
        return s;
    }
    return "en_US";
}

std::string Device::Model() const {
    struct utsname u {};
    if (uname(&u) == 0) return std::string(u.machine) + " desktop";
    return "desktop";
}

std::string Device::OperatingSystem() const {
    struct utsname u {};
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
    return "Linux";
}

std::string Device::UniqueId() {
    if (!uniqueId_.empty()) return uniqueId_;
    std::filesystem::path p = std::filesystem::path(app_.dataDir()) / "device_id";
    std::ifstream in(p);
    std::string id;
    if (in && std::getline(in, id) && id.size() == 36) return uniqueId_ = id;
    id = NewGuid();
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::trunc);
    out << id << "\n";
    return uniqueId_ = id;
}

Vec2 Device::ScreenSize() const { return app_.backend().ScreenSize(); }

Rect Device::SafeArea() const {
    Vec2 s = ScreenSize();
    return {0, 0, s.x, s.y};
}

const std::string& Device::DataFolder() const { return app_.dataDir(); }
std::string Device::GetClipboard() const { return app_.backend().GetClipboard(); }
bool Device::SetClipboard(const std::string& text) { return app_.backend().SetClipboard(text); }
void Device::Quit() { app_.Quit(); }

}  // namespace engine
