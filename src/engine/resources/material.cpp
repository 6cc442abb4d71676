/*
 * Applies a material's look to tints and placeholder sprites, and reads materials from JSON.
 * ApplyToTint recolours a single tint, while SpriteWithLook recolours a copy of a whole
 * placeholder. ParseMaterial goes through JsonFields and starts from a default Material, so a bad
 * field still leaves a material to draw with, plus its message.
 */
#include "engine/resources/material.h"

#include "engine/resources/json_fields.h"

namespace engine {

using nlohmann::json;

std::shared_ptr<const Material> Material::Make(std::string name, MaterialLook look, float alpha) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->look = look;
    m->alpha = Mathf::Clamp01(alpha);
    return m;
}

Color Material::ApplyToTint(Color tint) const {
    Color c = ApplyLook(tint, look);
    c.a *= alpha;
    return c;
}

SpritePtr SpriteWithLook(const SpritePtr& sprite, MaterialLook look) {
    if (!sprite || !sprite->imagePath.empty() || look == MaterialLook::Normal) return sprite;
    // Sprites are shared through pointers, so the change goes into a copy.
    auto s = std::make_shared<Sprite>(*sprite);
    if (look == MaterialLook::Silhouette) {
        s->color = {0, 0, 0, s->color.a};
        s->outline = Color::Clear();
        s->label.clear();
        return s;
    }
    auto grey = [](Color c) {
        // The weights add up to 1, so white and greys keep their brightness; pure red becomes a
        // grey of 0.299.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Color(l, l, l, c.a);
    };
    s->color = grey(s->color);
    s->outline = grey(s->outline);
    s->labelColor = grey(s->labelColor);
    return s;
}

MaterialParse ParseMaterial(std::string_view text, const std::string& file, const std::string& name) {
    MaterialParse result;
    JsonFields f(file);
    json root;
    if (!f.ParseObject(text, root)) {
        result.errors = f.TakeErrors();
        return result;
    }
    auto m = std::make_shared<Material>();
    m->name = name;
    std::string look;
    if (f.String(root, "look", "", look)) {
        if (look == "normal") m->look = MaterialLook::Normal;
        else if (look == "grey" || look == "gray") m->look = MaterialLook::Grey;
        else if (look == "silhouette") m->look = MaterialLook::Silhouette;
        else if (look == "fade") m->alpha = 0.5f;
        else f.Error("look", "expected one of normal, grey, silhouette, fade; got \"" + look + "\"");
    }
    // Read after look, so a given alpha replaces the 0.5 of "fade"; without the key that 0.5
    // stays. An alpha of 1.5 is stored first, then reported and clamped to 1.
    if (f.Float(root, "alpha", "", m->alpha) && (m->alpha < 0 || m->alpha > 1)) {
        f.Error("alpha", "must be from 0 to 1");
        m->alpha = Mathf::Clamp01(m->alpha);
    }
    result.material = std::move(m);
    result.errors = f.TakeErrors();
    return result;
}

}  // namespace engine
