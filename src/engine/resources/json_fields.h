// Reads fields of a resource JSON file and collects a clear message for every bad one, naming the
// file and the field ("sprites/UI/Pack.json: sprites[2].color: ..."), so one broken field never
// costs the rest of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace engine {

class JsonFields {
public:
    explicit JsonFields(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    const std::vector<std::string>& errors() const { return errors_; }
    std::vector<std::string> TakeErrors() { return std::move(errors_); }
    void Error(const std::string& field, const std::string& message);

    // Parses the whole text; on a syntax error records it (with line and column) and answers false.
    bool Parse(std::string_view text, nlohmann::json& out);
    // Parse, and the top must be an object; otherwise an error naming what was expected.
    bool ParseObject(std::string_view text, nlohmann::json& out, const char* expected = "an object");

    // Optional fields: a missing key keeps out unchanged and is no error; a present key of the wrong
    // kind is an error and also keeps out. Each answers whether it stored a value.
    bool Float(const nlohmann::json& obj, const char* key, const std::string& at, float& out);
    bool Int(const nlohmann::json& obj, const char* key, const std::string& at, int& out);
    bool Bool(const nlohmann::json& obj, const char* key, const std::string& at, bool& out);
    bool String(const nlohmann::json& obj, const char* key, const std::string& at, std::string& out);
    // [x, y] of two numbers.
    bool Vector2(const nlohmann::json& obj, const char* key, const std::string& at, Vec2& out);
    // "#rrggbb" or "#rrggbbaa".
    bool Colour(const nlohmann::json& obj, const char* key, const std::string& at, Color& out);
    // One of the placeholder shapes by its lower-case name.
    bool Shape(const nlohmann::json& obj, const char* key, const std::string& at, SpriteShape& out);

    // "at.key", or "key" at the top level.
    static std::string Join(const std::string& at, const char* key);

private:
    std::string file_;
    std::vector<std::string> errors_;
};

// "#rrggbb" or "#rrggbbaa" (hex digits of either case); false and out untouched otherwise.
bool ColorFromHex(std::string_view text, Color& out);
// The shape of a lower-case name ("roundrect"); false for an unknown name.
bool ShapeFromName(std::string_view name, SpriteShape& out);

}  // namespace engine
