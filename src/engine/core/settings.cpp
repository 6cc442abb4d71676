/*
 * Resolves a key by asking the environment first, then the overrides made with Set, then the
 * parsed JSON file, and last the caller's fallback. GetString makes that search and turns the
 * result into text, which GetInt and GetBool then parse, so they share its precedence. GetSecret
 * reads the environment and nothing else.
 */
#include "engine/core/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace engine {

Settings::Settings(std::string path) : path_(std::move(path)) {
    std::ifstream f(path_);
    if (!f) return;  // no file: every key falls back to the caller's default
    try {
        data_ = nlohmann::json::parse(f);
        // The throw lands in the catch below, so a valid file whose root is an array also ends as
        // an empty object.
        if (!data_.is_object()) throw std::runtime_error("the root is not an object");
    } catch (const std::exception& e) {
        Log::Error("settings file {} is not valid JSON ({}); using defaults", path_, e.what());
        data_ = nlohmann::json::object();
    }
}

std::string Settings::EnvName(const std::string& key) {
    std::string out = "BISTRO_";
    for (char ch : key) out += (std::isalnum(static_cast<unsigned char>(ch)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : '_');
    return out;
}

// Overrides are stored under the whole dotted key, so they are matched before the key is split. In
// the file, "web.host" steps from the root to "web" and then to "host"; a missing part or a
// non-object on the way gives null.
const nlohmann::json* Settings::Lookup(const std::string& key) const {
    if (overrides_.contains(key)) return &overrides_[key];
    const nlohmann::json* cur = &data_;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur->is_object() || !cur->contains(part)) return nullptr;
        cur = &(*cur)[part];
        if (dot == std::string::npos) return cur;
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    if (const char* env = std::getenv(EnvName(key).c_str())) return env;
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    return v->dump();
}

int Settings::GetInt(const std::string& key, int fallback) const {
    std::string s = GetString(key, "");
    if (s.empty()) return fallback;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The number must reach the end of the text: "80" gives 80, while "80x" stops at the x and
    // gives the fallback.
    return (end && *end == 0) ? static_cast<int>(v) : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    std::string s = GetString(key, "");
    if (s.empty()) return fallback;
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    if (s == "0" || s == "false" || s == "no" || s == "off") return false;
    return fallback;
}

std::string Settings::GetSecret(const std::string& key) const {
    const char* env = std::getenv(EnvName(key).c_str());
    return env ? env : "";
}

void Settings::Set(const std::string& key, const std::string& value) { overrides_[key] = value; }

}  // namespace engine
