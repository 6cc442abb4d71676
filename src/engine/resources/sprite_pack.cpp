/*
 * Turns a pack's JSON text into shared Sprite objects and looks them up by name. ParseSpritePack
 * walks the "sprites" array once, filling each sprite from its fields while the JsonFields reader
 * gathers messages. A bad optional field leaves the sprite in place, and a bad name drops that
 * sprite alone. The finished list moves into a SpritePack, whose methods here only read it.
 */
#include "engine/resources/sprite_pack.h"

#include <fmt/format.h>

#include "engine/resources/json_fields.h"

namespace engine {

using nlohmann::json;

SpritePack::SpritePack(std::string path, std::vector<SpritePtr> sprites)
    : path_(std::move(path)), sprites_(std::move(sprites)) {}

SpritePtr SpritePack::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name == name) return s;
    return nullptr;
}

// Each sprite has one reference from sprites_ itself, so a count of 2 or more means a holder
// elsewhere. A copied SpritePtr kept in a local counts as such a holder too.
bool SpritePack::SpritesInUse() const {
    for (const auto& s : sprites_)
        if (s.use_count() > 1) return true;
    return false;
}

SpritePackParse ParseSpritePack(std::string_view text, const std::string& file, const std::string& packPath) {
    SpritePackParse result;
    JsonFields f(file);
    json root;
    if (!f.ParseObject(text, root, "an object with a \"sprites\" array")) {
        result.errors = f.TakeErrors();
        return result;
    }
    // The pack's value becomes the default of its sprites. A value of -5 gets a message and goes
    // back to 100, so no sprite inherits a scale of 0 or less.
    float packPpu = 100;
    if (f.Float(root, "pixelsPerUnit", "", packPpu) && packPpu <= 0) {
        f.Error("pixelsPerUnit", "must be above 0");
        packPpu = 100;
    }
    std::vector<SpritePtr> sprites;
    auto list = root.find("sprites");
    if (list == root.end()) {
        f.Error("sprites", "missing (a pack lists its sprites in an array \"sprites\")");
    } else if (!list->is_array()) {
        f.Error("sprites", "expected an array of sprite objects");
    } else {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string at = fmt::format("sprites[{}]", i);
            if (!e.is_object()) {
                f.Error(at, "expected a sprite object");
                continue;
            }
            auto s = std::make_shared<Sprite>();
            s->pack = packPath;
            s->pixelsPerUnit = packPpu;
            // A name that is present but unreadable is skipped here, so that it gets one message
            // and not two. An absent one goes on to the empty check.
            if (!f.String(e, "name", at, s->name) && e.contains("name")) continue;  // reported
            if (s->name.empty()) {
                f.Error(JsonFields::Join(at, "name"), "missing or empty; the sprite is left out");
                continue;
            }
            bool duplicate = false;
            // Compares only with the sprites kept so far; an entry that was left out does not
            // reserve its name.
            for (const auto& earlier : sprites)
                if (earlier->name == s->name) duplicate = true;
            if (duplicate) {
                f.Error(JsonFields::Join(at, "name"), fmt::format("\"{}\" is already in this pack; the second is left out", s->name));
                continue;
            }
            // Read into a copy, so that a pair such as [64, 0] leaves the sprite's default size
            // whole.
            Vec2 size = s->size;
            if (f.Vector2(e, "size", at, size)) {
                if (size.x > 0 && size.y > 0) s->size = size;
                else f.Error(JsonFields::Join(at, "size"), "both sides must be above 0");
            }
            f.Vector2(e, "pivot", at, s->pivot);
            float ppu = s->pixelsPerUnit;
            if (f.Float(e, "pixelsPerUnit", at, ppu)) {
                if (ppu > 0) s->pixelsPerUnit = ppu;
                else f.Error(JsonFields::Join(at, "pixelsPerUnit"), "must be above 0");
            }
            if (auto b = e.find("border"); b != e.end()) {
                // The length is tested before any element is indexed. The border is taken whole or
                // not at all: [2, 3, 4, 5] gives left 2, bottom 3, right 4, top 5, while [2, 3, 4]
                // sets nothing.
                bool ok = b->is_array() && b->size() == 4;
                for (std::size_t k = 0; ok && k < 4; ++k) ok = (*b)[k].is_number() && (*b)[k].get<float>() >= 0;
                if (ok) {
                    s->borderLeft = (*b)[0].get<float>();
                    s->borderBottom = (*b)[1].get<float>();
                    s->borderRight = (*b)[2].get<float>();
                    s->borderTop = (*b)[3].get<float>();
                } else {
                    f.Error(JsonFields::Join(at, "border"), "expected [left, bottom, right, top] of four numbers of 0 or more");
                }
            }
            f.Shape(e, "shape", at, s->shape);
            f.Colour(e, "color", at, s->color);
            f.Colour(e, "outline", at, s->outline);
            f.String(e, "label", at, s->label);
            f.Colour(e, "labelColor", at, s->labelColor);
            sprites.push_back(std::move(s));
        }
    }
    // The pack is made even when the array is missing or entries were bad, so a non-null pack may
    // be empty and errors must be looked at separately.
    result.pack = std::make_shared<SpritePack>(packPath, std::move(sprites));
    result.errors = f.TakeErrors();
    return result;
}

}  // namespace engine
