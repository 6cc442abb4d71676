// Skeleton data of the skeletal-animation stand-in: a size and pivot, skins (each a placeholder
// shape with optional named parts) and animations (name, duration, timed events and one simple
// motion used for drawing). Shared by every skeleton showing it. The file format is described in
// resources/skeleton/README.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace engine {

enum class MotionKind { None, Bob, Sway, Pulse, Spin, Fade };

// How an animation moves the drawn shape, as a function of the animation's time.
struct SkeletonMotion {
    MotionKind kind = MotionKind::None;
    float amplitude = 0;  // bob: pixels up; sway: degrees; pulse: scale fraction; spin: degrees a period (0: 360); fade: alpha lost at the deepest
    float period = 0;     // seconds of one cycle; 0: the animation's duration
};

// The pose a motion gives at a moment: offset in data pixels, rotation in degrees, scale and alpha.
struct SkeletonPose {
    Vec2 offset{};
    float rotation = 0;
    float scale = 1;
    float alpha = 1;
    void Add(const SkeletonPose& o);
};
SkeletonPose EvaluateMotion(const SkeletonMotion& motion, float time, float duration);

struct SkeletonEventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events;  // sorted by time
    SkeletonMotion motion;
};

struct SkeletonPart {
    std::string name;
    Vec2 offset{};  // pixels from the skeleton's pivot to the part's centre
    SpritePtr sprite;
};

struct SkeletonSkin {
    std::string name;
    SpritePtr sprite;  // the body: the data's size and pivot, the skin's shape, colour and label
    std::vector<SkeletonPart> parts;
};

class SkeletonData {
public:
    std::string path;  // resource path below skeleton/
    std::string name;  // the path's last part
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::string defaultSkin;  // the skin a skeleton shows before any is set
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonSkin* FindSkin(std::string_view skin) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    // Seconds of the named animation; 0 when there is none (the caller logs).
    float Duration(std::string_view animation) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

struct SkeletonDataParse {
    std::shared_ptr<SkeletonData> data;  // null only when the text is no JSON object
    std::vector<std::string> errors;
};

// Reads skeleton data text. A bad field gets a message and its default; a skin or animation without
// a usable name, or repeating an earlier name, is left out with a message. Data without skins gets
// one plain "default" skin.
SkeletonDataParse ParseSkeletonData(std::string_view text, const std::string& file, const std::string& path);

bool MotionKindFromName(std::string_view name, MotionKind& out);

}  // namespace engine
