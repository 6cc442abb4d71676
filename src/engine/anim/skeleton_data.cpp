/*
 * Turns skeleton JSON text into a shared SkeletonData and supplies the lookups and motion maths
 * used on it later. ParseSkeletonData reads in a fixed order: size, pivot and pixels per unit come
 * first because the skins copy them, the default skin is checked once the skins are known, and
 * animations come last. A bad field adds a message to one collector and reading goes on, so a
 * caller can get usable data and errors together. EvaluateMotion keeps no state: the same motion,
 * time and duration give the same pose.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/resources/json_fields.h"

namespace engine {

using nlohmann::json;

// Offsets and rotations sum while scale and alpha multiply, so a default pose changes nothing.
// Scales of 1.5 and 0.5 combine to 0.75.
void SkeletonPose::Add(const SkeletonPose& o) {
    offset += o.offset;
    rotation += o.rotation;
    scale *= o.scale;
    alpha *= o.alpha;
}

SkeletonPose EvaluateMotion(const SkeletonMotion& motion, float time, float duration) {
    SkeletonPose pose;
    // A period of 0 or less falls back to the animation's duration, giving one cycle per play.
    float period = motion.period > 0 ? motion.period : duration;
    // With neither a period nor a duration there is no cycle to divide by, so the setup pose comes
    // back.
    if (motion.kind == MotionKind::None || period <= 0) return pose;
    // Phase in cycles; double keeps long loops exact enough.
    double cycles = static_cast<double>(time) / period;
    // Floor rather than truncation keeps the phase from going negative: time -0.5 with period 2 is
    // -0.25 cycles, which gives phase 0.75.
    float phase = static_cast<float>(cycles - std::floor(cycles));
    float wave = std::sin(2 * Mathf::PI * phase);
    switch (motion.kind) {
        case MotionKind::None: break;
        // With amplitude 10 and period 2, time 0.5 is phase 0.25, where the wave is 1 and the
        // offset 10; at time 1.5 it is -10.
        case MotionKind::Bob: pose.offset.y = motion.amplitude * wave; break;
        case MotionKind::Sway: pose.rotation = motion.amplitude * wave; break;
        case MotionKind::Pulse: pose.scale = 1 + motion.amplitude * wave; break;
        // The angle falls through the cycle and starts again at 0, so amplitude 90 gives -45 at
        // half a cycle. Only whole multiples of 360 join up without a jump.
        case MotionKind::Spin: pose.rotation = -(motion.amplitude != 0 ? motion.amplitude : 360.0f) * phase; break;
        case MotionKind::Fade:
            // The cosine term runs from 0 at the cycle's start to 1 at its middle and back.
            // Amplitude 0.6 therefore takes alpha from 1 down to 0.4 and up again; the clamp holds
            // larger amplitudes at 0.
            pose.alpha = Mathf::Clamp01(1 - motion.amplitude * (0.5f - 0.5f * std::cos(2 * Mathf::PI * phase)));
            break;
    }
    return pose;
}

// Names match exactly, case included. An unknown name leaves out untouched, which lets the parser
// pass the motion's own field and keep its default.
bool MotionKindFromName(std::string_view name, MotionKind& out) {
    static const std::pair<const char*, MotionKind> kKinds[] = {
        {"none", MotionKind::None}, {"bob", MotionKind::Bob},   {"sway", MotionKind::Sway},
        {"pulse", MotionKind::Pulse}, {"spin", MotionKind::Spin}, {"fade", MotionKind::Fade},
    };
    for (const auto& [n, k] : kKinds)
        if (name == n) {
            out = k;
            return true;
        }
    return false;
}

// The pointer leads into the skins vector, so it holds only while the data lives and that vector
// is unchanged.
const SkeletonSkin* SkeletonData::FindSkin(std::string_view skin) const {
    for (const auto& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

float SkeletonData::Duration(std::string_view animation) const {
    const SkeletonAnimationData* a = FindAnimation(animation);
    // A result of 0 can mean an unknown name or an animation of zero length; FindAnimation tells
    // them apart.
    return a ? a->duration : 0;
}

namespace {

// Shape, colours and label of a skin or part into a sprite.
void ReadLook(JsonFields& f, const json& e, const std::string& at, Sprite& s) {
    f.Shape(e, "shape", at, s.shape);
    f.Colour(e, "color", at, s.color);
    f.Colour(e, "outline", at, s.outline);
    f.String(e, "label", at, s.label);
    f.Colour(e, "labelColor", at, s.labelColor);
}

// False tells the caller to skip the entry. A name that is present but unreadable already has its
// message, so only a missing or empty one is reported here.
bool ReadName(JsonFields& f, const json& e, const std::string& at, std::string& name) {
    if (!f.String(e, "name", at, name) && e.contains("name")) return false;  // reported
    if (name.empty()) {
        f.Error(JsonFields::Join(at, "name"), "missing or empty; the entry is left out");
        return false;
    }
    return true;
}

void ReadSize(JsonFields& f, const json& e, const std::string& at, Vec2& size) {
    // Reading into a copy keeps the caller's default when the field is rejected: a size of 50 by 0
    // is reported and the old size stays.
    Vec2 v = size;
    if (!f.Vector2(e, "size", at, v)) return;
    if (v.x > 0 && v.y > 0) size = v;
    else f.Error(JsonFields::Join(at, "size"), "both sides must be above 0");
}

// Null covers both an absent key, which is fine, and a wrong type, which is reported. The pointer
// leads into root and must not outlive it.
const json* ArrayField(JsonFields& f, const json& root, const char* key) {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
        f.Error(key, "expected an array");
        return nullptr;
    }
    return &*it;
}

}  // namespace

SkeletonDataParse ParseSkeletonData(std::string_view text, const std::string& file, const std::string& path) {
    SkeletonDataParse result;
    JsonFields f(file);
    json root;
    if (!f.ParseObject(text, root)) {
        result.errors = f.TakeErrors();
        return result;
    }
    auto data = std::make_shared<SkeletonData>();
    data->path = path;
    auto slash = path.rfind('/');
    // A path of "npc/guard" gives the name "guard"; without a slash the whole path is the name.
    data->name = slash == std::string::npos ? path : path.substr(slash + 1);
    ReadSize(f, root, "", data->size);
    f.Vector2(root, "pivot", "", data->pivot);
    float ppu = data->pixelsPerUnit;
    if (f.Float(root, "pixelsPerUnit", "", ppu)) {
        // Drawing divides by this value, so zero and negative numbers never replace the default.
        if (ppu > 0) data->pixelsPerUnit = ppu;
        else f.Error("pixelsPerUnit", "must be above 0");
    }

    if (const json* skins = ArrayField(f, root, "skins")) {
        for (std::size_t i = 0; i < skins->size(); ++i) {
            const json& e = (*skins)[i];
            const std::string at = fmt::format("skins[{}]", i);
            if (!e.is_object()) {
                f.Error(at, "expected a skin object");
                continue;
            }
            SkeletonSkin skin;
            if (!ReadName(f, e, at, skin.name)) continue;
            // Only skins already accepted are in data, so the first usable entry of a name wins.
            if (data->FindSkin(skin.name)) {
                f.Error(JsonFields::Join(at, "name"), fmt::format("\"{}\" is already a skin; the second is left out", skin.name));
                continue;
            }
            auto body = std::make_shared<Sprite>();
            body->name = skin.name;
            body->pack = path;
            // The data's size is set before the skin's own is read, so a skin without a valid size
            // inherits it. The pivot has no such override.
            body->size = data->size;
            ReadSize(f, e, at, body->size);
            body->pivot = data->pivot;
            body->pixelsPerUnit = data->pixelsPerUnit;
            body->shape = SpriteShape::RoundRect;
            ReadLook(f, e, at, *body);
            skin.sprite = body;
            if (auto parts = e.find("parts"); parts != e.end()) {
                if (!parts->is_array()) {
                    f.Error(JsonFields::Join(at, "parts"), "expected an array of part objects");
                } else {
                    for (std::size_t k = 0; k < parts->size(); ++k) {
                        const json& pe = (*parts)[k];
                        const std::string pat = fmt::format("{}.parts[{}]", at, k);
                        if (!pe.is_object()) {
                            f.Error(pat, "expected a part object");
                            continue;
                        }
                        SkeletonPart part;
                        if (!ReadName(f, pe, pat, part.name)) continue;
                        f.Vector2(pe, "offset", pat, part.offset);
                        auto ps = std::make_shared<Sprite>();
                        ps->name = skin.name + "/" + part.name;
                        ps->pack = path;
                        // Parts default to a quarter of the data's size on each side: 100 by 100
                        // gives 25 by 25.
                        ps->size = {data->size.x / 4, data->size.y / 4};
                        ReadSize(f, pe, pat, ps->size);
                        ps->pixelsPerUnit = data->pixelsPerUnit;
                        ReadLook(f, pe, pat, *ps);
                        part.sprite = ps;
                        skin.parts.push_back(std::move(part));
                    }
                }
            }
            data->skins.push_back(std::move(skin));
        }
    }
    // This also catches a list whose entries were all left out, and it guarantees that front()
    // below has a skin to return.
    if (data->skins.empty()) {
        SkeletonSkin skin;
        skin.name = "default";
        auto body = std::make_shared<Sprite>();
        body->name = "default";
        body->pack = path;
        body->size = data->size;
        body->pivot = data->pivot;
        body->pixelsPerUnit = data->pixelsPerUnit;
        body->shape = SpriteShape::RoundRect;
        skin.sprite = body;
        data->skins.push_back(std::move(skin));
    }
    data->defaultSkin = data->skins.front().name;
    std::string def;
    if (f.String(root, "defaultSkin", "", def)) {
        // An unknown name is reported and the first skin remains the default.
        if (data->FindSkin(def)) data->defaultSkin = def;
        else f.Error("defaultSkin", fmt::format("no skin is named \"{}\"", def));
    }

    if (const json* anims = ArrayField(f, root, "animations")) {
        for (std::size_t i = 0; i < anims->size(); ++i) {
            const json& e = (*anims)[i];
            const std::string at = fmt::format("animations[{}]", i);
            if (!e.is_object()) {
                f.Error(at, "expected an animation object");
                continue;
            }
            SkeletonAnimationData anim;
            if (!ReadName(f, e, at, anim.name)) continue;
            if (data->FindAnimation(anim.name)) {
                f.Error(JsonFields::Join(at, "name"), fmt::format("\"{}\" is already an animation; the second is left out", anim.name));
                continue;
            }
            if (!e.contains("duration")) {
                // The animation is kept with its default duration of 0, so any later event time is
                // clamped to 0.
                f.Error(JsonFields::Join(at, "duration"), "missing (seconds, 0 or more)");
            } else if (f.Float(e, "duration", at, anim.duration) && anim.duration < 0) {
                f.Error(JsonFields::Join(at, "duration"), "must be 0 or more");
                anim.duration = 0;
            }
            if (auto evs = e.find("events"); evs != e.end()) {
                if (!evs->is_array()) {
                    f.Error(JsonFields::Join(at, "events"), "expected an array of event objects");
                } else {
                    for (std::size_t k = 0; k < evs->size(); ++k) {
                        const json& ee = (*evs)[k];
                        const std::string eat = fmt::format("{}.events[{}]", at, k);
                        if (!ee.is_object()) {
                            f.Error(eat, "expected an event object");
                            continue;
                        }
                        SkeletonEventData ev;
                        if (!ReadName(f, ee, eat, ev.name)) continue;
                        // Only a message: the event stays, at the default time 0.
                        if (!ee.contains("time")) f.Error(JsonFields::Join(eat, "time"), "missing (seconds into the animation)");
                        f.Float(ee, "time", eat, ev.time);
                        if (ev.time < 0 || ev.time > anim.duration) {
                            f.Error(JsonFields::Join(eat, "time"),
                                    fmt::format("{} lies outside the animation (0 to {})", ev.time, anim.duration));
                            // In an animation of 2 seconds, an event at 2.5 moves to 2 and one at
                            // -1 to 0. The message is built first, so it shows the time as written
                            // in the file.
                            ev.time = Mathf::Clamp(ev.time, 0, anim.duration);
                        }
                        f.Int(ee, "int", eat, ev.intValue);
                        f.Float(ee, "float", eat, ev.floatValue);
                        f.String(ee, "string", eat, ev.stringValue);
                        anim.events.push_back(std::move(ev));
                    }
                    // Equal times keep their file order: a at 1, b at 0.5 and c at 1 become b, a,
                    // c.
                    std::stable_sort(anim.events.begin(), anim.events.end(),
                                     [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
                }
            }
            if (auto mo = e.find("motion"); mo != e.end()) {
                const std::string mat = JsonFields::Join(at, "motion");
                if (!mo->is_object()) {
                    f.Error(mat, "expected a motion object");
                } else {
                    std::string kind;
                    // An unknown kind leaves None in place, so the animation keeps its events and
                    // duration but does not move the shape.
                    if (f.String(*mo, "kind", mat, kind) && !MotionKindFromName(kind, anim.motion.kind))
                        f.Error(JsonFields::Join(mat, "kind"), "expected one of none, bob, sway, pulse, spin, fade; got \"" + kind + "\"");
                    f.Float(*mo, "amplitude", mat, anim.motion.amplitude);
                    if (f.Float(*mo, "period", mat, anim.motion.period) && anim.motion.period < 0) {
                        f.Error(JsonFields::Join(mat, "period"), "must be 0 or more");
                        // Zero makes EvaluateMotion use the animation's duration.
                        anim.motion.period = 0;
                    }
                }
            }
            data->animations.push_back(std::move(anim));
        }
    }
    result.data = std::move(data);
    result.errors = f.TakeErrors();
    return result;
}

}  // namespace engine
