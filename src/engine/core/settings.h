// Settings the original built in (server address, ad unit, mail settings): read from
// resources/config/settings.json and overridable by the environment. A key "web.host" is
// overridden by BISTRO_WEB_HOST. Secrets never live in the file: they come from the environment only.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    explicit Settings(std::string path);

    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    // Only from the environment variable of the key; never logged.
    std::string GetSecret(const std::string& key) const;
    // Overrides a key for this run (tests, command-line flags).
    void Set(const std::string& key, const std::string& value);

    static std::string EnvName(const std::string& key);
    const std::string& path() const { return path_; }

private:
    const nlohmann::json* Lookup(const std::string& key) const;
    std::string path_;
    nlohmann::json data_ = nlohmann::json::object();
    nlohmann::json overrides_ = nlohmann::json::object();
};

}  // namespace engine
