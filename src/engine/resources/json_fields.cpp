/*
 * Turns single fields of parsed JSON into typed values and gathers a message for each bad one. The
 * readers share one path: look up the key, answer false in silence when it is absent, check the
 * kind, and only then write out, so a caller's default survives a failed read. Messages are built
 * from Join for the place and KindName for what was found, and pile up in errors_ until TakeErrors
 * moves them out. ColorFromHex and ShapeFromName convert texts and leave the reporting to Colour
 * and Shape.
 */
#include "engine/resources/json_fields.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

using nlohmann::json;

namespace {
// Texts and numbers are shown with their value, so 5 where a text belongs reads "got the number
// 5"; arrays, objects and booleans are only named.
std::string KindName(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return fmt::format("the text \"{}\"", v.get<std::string>());
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return fmt::format("the number {}", v.dump());
        default: return "something else";
    }
}
}  // namespace

bool ColorFromHex(std::string_view text, Color& out) {
    // Data files always write the "#".
    return !text.empty() && text[0] == '#' && Color::FromHex(text, out);
}

bool ShapeFromName(std::string_view name, SpriteShape& out) {
    // The match is exact and case-sensitive. "none" is a shape like the others and answers true,
    // so only the return value tells an unknown name.
    static const std::pair<const char*, SpriteShape> kShapes[] = {
        {"rect", SpriteShape::Rect},         {"roundrect", SpriteShape::RoundRect}, {"circle", SpriteShape::Circle},
        {"ellipse", SpriteShape::Ellipse},   {"triangle", SpriteShape::Triangle},   {"diamond", SpriteShape::Diamond},
        {"star", SpriteShape::Star},         {"ring", SpriteShape::Ring},           {"none", SpriteShape::None},
    };
    for (const auto& [n, s] : kShapes)
        if (name == n) {
            out = s;
            return true;
        }
    return false;
}

std::string JsonFields::Join(const std::string& at, const char* key) {
    return at.empty() ? std::string(key) : at + "." + key;
}

void JsonFields::Error(const std::string& field, const std::string& message) {
    errors_.push_back(fmt::format("{}: {}: {}", file_, field, message));
}

bool JsonFields::Parse(std::string_view text, json& out) {
    try {
        out = json::parse(text.begin(), text.end());
        return true;
    } catch (const json::parse_error& e) {
        // The library's message carries the line and column; drop its "[json.exception...]" prefix.
        std::string what = e.what();
        // The prefix ends at the first "] ", two characters to step over:
        // "[json.exception.parse_error.101] parse error at..." becomes "parse error at...".
        auto pos = what.find("] ");
        errors_.push_back(fmt::format("{}: not valid JSON: {}", file_, pos == std::string::npos ? what : what.substr(pos + 2)));
        return false;
    }
}

bool JsonFields::ParseObject(std::string_view text, json& out, const char* expected) {
    if (!Parse(text, out)) return false;
    if (out.is_object()) return true;
    Error("(top)", fmt::format("expected {}", expected));
    return false;
}

bool JsonFields::Float(const json& obj, const char* key, const std::string& at, float& out) {
    // The library's find answers end() for a value that is no object too, so such an obj reads as
    // having no fields.
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_number()) {
        Error(Join(at, key), "expected a number, got " + KindName(*it));
        return false;
    }
    double v = it->get<double>();
    if (!std::isfinite(v)) {
        Error(Join(at, key), "expected a finite number");
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool JsonFields::Int(const json& obj, const char* key, const std::string& at, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    // The test goes by how the number was written: 3 passes, while 3.0 is a floating-point value
    // and is refused.
    if (!it->is_number_integer()) {
        Error(Join(at, key), "expected a whole number, got " + KindName(*it));
        return false;
    }
    out = it->get<int>();
    return true;
}

bool JsonFields::Bool(const json& obj, const char* key, const std::string& at, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) {
        Error(Join(at, key), "expected true or false, got " + KindName(*it));
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool JsonFields::String(const json& obj, const char* key, const std::string& at, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_string()) {
        Error(Join(at, key), "expected a text, got " + KindName(*it));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool JsonFields::Vector2(const json& obj, const char* key, const std::string& at, Vec2& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    // The order matters: the size is checked before the elements are indexed, since indexing a
    // const array past its end is undefined. [1] and [1, "a"] both end up here, reported as "an
    // array".
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Error(Join(at, key), "expected [x, y] of two numbers, got " + KindName(*it));
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool JsonFields::Colour(const json& obj, const char* key, const std::string& at, Color& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    // Converted into a local first, so out keeps its value when the text is no colour.
    Color c;
    // is_string comes first because get_ref throws on a value of another kind.
    if (!it->is_string() || !ColorFromHex(it->get_ref<const std::string&>(), c)) {
        Error(Join(at, key), "expected \"#rrggbb\" or \"#rrggbbaa\", got " + KindName(*it));
        return false;
    }
    out = c;
    return true;
}

bool JsonFields::Shape(const json& obj, const char* key, const std::string& at, SpriteShape& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    SpriteShape s;
    if (!it->is_string() || !ShapeFromName(it->get_ref<const std::string&>(), s)) {
        Error(Join(at, key),
              "expected one of rect, roundrect, circle, ellipse, triangle, diamond, star, ring, none; got " + KindName(*it));
        return false;
    }
    out = s;
    return true;
}

}  // namespace engine
