// The game's static utilities: lenient JSON readers, wall-clock and countdown operations, ids,
// and the localised text and interface helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "framework/utils/date_time.h"
#include "framework/ui/local_string.h"
#include "framework/utils/json.h"
#include "framework/utils/number_text.h"

namespace engine {
class Canvas;
class Component;
class SceneObject;
}  // namespace engine

namespace bistro {

class CommonUtils {
public:
    // ---- JSON readers ----
    // Number readers read the value's text form; an empty number text is no number. Text and
    // array readers fail with JsonKeyNotFoundError "<field> not found in dataJsonObject".

    // 0 for a missing or null member and for anything that is not a 32-bit whole number (3.7, "abc").
    static int readInt(const Json& obj, std::string_view key);
    static int64_t readLong(const Json& obj, std::string_view key);
    // Missing: JsonKeyNotFoundError; null: 0; not a number: JsonParseError.
    static float readFloat(const Json& obj, std::string_view key);
    // "true" or "false" in any letter case (a JSON boolean too); missing: JsonKeyNotFoundError;
    // null: false; anything else, 0 and 1 included: JsonParseError.
    static bool readBool(const Json& obj, std::string_view key);
    // The text form; missing or null: the named failure.
    static std::string readString(const Json& obj, std::string_view key);
    // The text form, or "" for a missing or null member.
    static std::string tryReadStringOrEmpty(const Json& obj, std::string_view key);
    // The member when it is an object; missing: JsonKeyNotFoundError; otherwise null.
    static const Json* readJson(const Json& obj, std::string_view key);
    // The member when it is an array; missing or null: the named failure; otherwise null.
    static const Json* readJsonArray(const Json& obj, std::string_view key);
    // The array's elements as whole numbers; missing or null: the named failure; not an array:
    // empty; an element that is no whole number: JsonParseError.
    static std::vector<int> readIntList(const Json& obj, std::string_view key);
    // The text forms of the array's elements (null elements give ""); as readIntList otherwise.
    static std::vector<std::string> readStringArray(const Json& obj, std::string_view key);
    // The array's elements as they are; missing or null: the named failure; not an array:
    // JsonParseError.
    static std::vector<Json> readObjectList(const Json& obj, std::string_view key);
    // A value's text form as a number; null: JsonNullValueError; otherwise JsonParseError.
    static int ToInt(const Json& value);
    static float ToFloat(const Json& value);
    // The member when its value is of type T (a whole number, a number, a boolean, a text or a JSON
    // object or array); missing: JsonKeyNotFoundError; null or of another type: nothing.
    template <class T>
    static std::optional<T> readObject(const Json& obj, std::string_view key);
    // A dictionary stored in one of two shapes, tried in this order: a list of {"Key", "Value"}
    // objects (in list order; an element without either member, a key of another type than K and
    // a key given twice all fail this shape), else a JSON object whose member names are the keys.
    // A value of another type than V is kept as V's default. Missing: JsonKeyNotFoundError;
    // neither shape: nothing.
    template <class K, class V>
    static std::optional<std::map<K, V>> readDictionary(const Json& obj, std::string_view key);

    // ---- Wall clock and countdowns ----
    // Clock values are whole seconds since 1970-01-01 00:00 UTC on the device clock; a calendar
    // day is local and ends at local midnight.

    static int64_t GetCurSecondTime();
    // The local date-time of a clock value.
    static DateTime GetDateTime(int64_t clockValue);
    // Same year, month and day, whatever the kinds.
    static bool isSameDay(const DateTime& a, const DateTime& b);
    // Whole seconds from now to the next local midnight: 1 a second before it.
    static int GetTodayLeftSecond();
    // "HH:mm:ss" of a second count, hours not wrapped: 3725 gives "01:02:05", 360000 "100:00:00".
    static std::string FormatTime(int seconds);
    // "mm:ss", minutes not wrapped: 3700 gives "61:40".
    static std::string FormatTimeByMin(int seconds);
    // The date at 00:00, kind unspecified.
    static DateTime GetDateByDay(const DateTime& dateTime);
    static DateTime GetDateByDay(int64_t clockValue);
    // The clock value of a local wall-clock reading, to the nearest second (halves to even).
    static int64_t GetTimeStamp(const DateTime& localReading);
    // Whole seconds from now to end, counted from the same time tomorrow when end is not today.
    static int64_t GetLeftDayTime(const DateTime& end);

    // ---- Ids and lists ----
    // 36 lower-case characters, 8-4-4-4-12 hexadecimal digits.
    static std::string GetGuid();
    // Removes in constant time: the last element takes the place of the removed one.
    template <class T>
    static void SwapRemoveAt(std::vector<T>& list, int index);

    // Localised text and interface helpers

    // The text of a key in the current language: "[unset]" for an empty key; the English text
    // when the current language has none; the key itself when English has none either. Texts are
    // shaped for right-to-left display while the language is Arabic (32).
    static std::string GetStr(const LocalString& key);
    // Message texts write a line break as the two characters backslash and "n": each becomes one.
    static std::string BreakLines(const std::string& text);

    // World and local positions (x, y) of an object, or of a component's object.
    static engine::Vec2 GetObjctPosion(const engine::SceneObject* obj);
    static engine::Vec2 GetObjctLocalPosion(const engine::SceneObject* obj);
    static engine::Vec2 GetComponentObjLocalPosion(const engine::Component* component);
    // Switches the drawing of the object's skeleton animation on or off.
    static void DisplaySceneObject(engine::SceneObject* obj, bool show);
    // Switches the object's sprite renderer on or off.
    static void DisplaySceneObjectByRenderer(engine::SceneObject* obj, bool show);
    // Every text of small is also in big (an empty small is a subset).
    static bool isSubset(const std::vector<std::string>& big, const std::vector<std::string>& small);
    // x uniform in [x - range, x + range], then y likewise; z is dropped.
    static engine::Vec2 GetRandomPosition(engine::Vec3 point, float range);
    static float GetXDistance(const engine::SceneObject* a, const engine::SceneObject* b);
    // The point clamped into the rectangle; z is dropped.
    static engine::Vec2 GetRulePosition(engine::Vec3 point, float minX, float maxX, float minY, float maxY);
    static float GetTriangleHypotenuse(float a, float b);
    // abs(dx) < x and abs(dy) < y between the two world positions.
    static bool IsInRange(const engine::SceneObject* a, const engine::SceneObject* b, float x, float y);
    // The sorting layer of each object's renderer (sprite or skeleton); objects without one are skipped.
    static void ChangeSpriteLayerName(const std::vector<engine::SceneObject*>& objs, const std::string& layerName);
    static void ChangeCanvasLayerName(engine::SceneObject* obj, const std::string& layerName);
    // Gives the canvas its own sorting, on that layer and order.
    static void SetupSorting(engine::Canvas* canvas, const std::string& layerName, int order);
    // Destroys every child: at once, or at the end of the frame (the children stay until then).
    static void DestoryAllChild(engine::SceneObject* obj, bool immediate);
    // Tints the object and every descendant grey (0.7) or back to white, alpha 1.
    static void GrayButtonOrNot(engine::SceneObject* obj, bool grey);
    // Adds a click handler to the button at path under root; a missing button is a debug line.
    static void AddButtonClick(engine::SceneObject* root, const std::string& path, std::function<void()> fn);
    // Colours the first colourable part: UI image, sprite renderer, UI skeleton, world skeleton.
    static void ChangeSceneObjectColor(engine::SceneObject* obj, engine::Color color);
    // The sprite of the scene's sprite cache (pack name + "_" + sprite name).
    static void ChangeSprite(engine::SceneObject* obj, const std::string& packName, const std::string& spriteName);
    // On the sprite renderer, else on the UI image (resized to the sprite's own size).
    static void ChangeSprite(engine::SceneObject* obj, const engine::SpritePtr& sprite);
    // A word picture from the font pack of the current language.
    static void ChangeSpriteFont(engine::SceneObject* obj, const std::string& spriteName);
    // A copy of the template under parent at local position 0 and scale 1; null (logged) when the
    // path has no template.
    static engine::SceneObject* CreatObjectFromTemplate(engine::SceneObject* parent, const std::string& path);
    // Flags of a 32-bit set; the index counts modulo 32.
    static int GetInBits(int bits, int index);
    static void SetInBits(int& bits, int index);

    // End of localised text and interface helpers

    // Player-data storage

    // Every player-data, settings and badge key passes through these. While the platform requires
    // a login (the SDK facade's isNeedLogin) and isReadUnLoginData is off, a key takes its
    // per-account form: key + "_" + the facade's user id. Before the platform has named a user
    // (no login yet, or no facade) the form is key + "_". An id is put into a key only when
    // ZappzSDKManager::IsPlainUserId accepts it; any other id is treated as no id (logged).
    static std::string CheckNewKey(const std::string& key);
    static void SavePlayerData(const std::string& key, const std::string& value);
    // "" when absent.
    static std::string GetPlayerData(const std::string& key);
    static void SavePlayerDataInt(const std::string& key, int value);
    // 0 when absent.
    static int GetPlayerDataInt(const std::string& key);
    static bool HasPlayerDataKey(const std::string& key);
    static void DeletePlayerDataKey(const std::string& key);
    // Both answer their argument unchanged.
    static std::string Encrypt(const std::string& text) { return text; }
    static std::string Decrypt(const std::string& text) { return text; }
    // The application core's isReadUnLoginData: while true, keys keep their plain form (the
    // hand-over of data saved before logins existed reads the plain keys with it).
    static inline bool isReadUnLoginData = false;

    // End of player-data storage
};

template <class T>
void CommonUtils::SwapRemoveAt(std::vector<T>& list, int index) {
    auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= list.size()) {
        engine::Log::Debug("SwapRemoveAt: index {} outside a list of {}", index, list.size());
        return;
    }
    if (i + 1 != list.size()) list[i] = std::move(list.back());
    list.pop_back();
}

// ---- Templates of the JSON readers ----

namespace common_utils_detail {

// The value as a T when it is one; a whole number is also a floating-point number, and a key's
// text converts to a whole number only when it is one entirely.
template <class T>
std::optional<T> As(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_integer()) {
            const auto n = value.get<int64_t>();
            if (n >= std::numeric_limits<T>::min() && n <= static_cast<int64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(n);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!value.is_null()) return value;
    } else {
        static_assert(sizeof(T) == 0, "readObject reads numbers, booleans, texts and JSON values");
    }
    return std::nullopt;
}

// A member name as a key of type K.
template <class K>
std::optional<K> KeyOf(const std::string& name) {
    if constexpr (std::is_same_v<K, std::string>) {
        return name;
    } else {
        static_assert(std::is_integral_v<K> && !std::is_same_v<K, bool>, "dictionary keys are texts or whole numbers");
        const std::optional<int64_t> n = NumberText::ParseInt64(name);
        if (!n || *n < std::numeric_limits<K>::min() || *n > static_cast<int64_t>(std::numeric_limits<K>::max()))
            return std::nullopt;
        return static_cast<K>(*n);
    }
}

}  // namespace common_utils_detail

template <class T>
std::optional<T> CommonUtils::readObject(const Json& obj, std::string_view key) {
    return common_utils_detail::As<T>(JsonText::At(obj, key));
}

template <class K, class V>
std::optional<std::map<K, V>> CommonUtils::readDictionary(const Json& obj, std::string_view key) {
    using common_utils_detail::As;
    const Json& value = JsonText::At(obj, key);
    // A list of key-value pairs.
    if (value.is_array()) {
        std::map<K, V> out;
        bool whole = true;
        for (const Json& pair : value) {
            const Json* k = JsonText::Find(pair, "Key");
            const Json* v = JsonText::Find(pair, "Value");
            std::optional<K> typed = k ? As<K>(*k) : std::nullopt;
            if (!typed || !v || out.count(*typed)) {
                whole = false;
                break;
            }
            out.emplace(std::move(*typed), As<V>(*v).value_or(V{}));
        }
        if (whole) return out;
    }
    // A JSON object keyed by its member names.
    if (value.is_object()) {
        std::map<K, V> out;
        for (const auto& member : value.items()) {
            std::optional<K> typed = common_utils_detail::KeyOf<K>(member.key());
            if (!typed) return std::nullopt;
            out.emplace(std::move(*typed), As<V>(member.value()).value_or(V{}));
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace bistro
