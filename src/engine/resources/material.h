// A material: a named look that drawing code applies on top of a sprite's or a skeleton's colours.
// The look is the UI's MaterialLook (grey for locked things, a flat silhouette); alpha below 1
// makes a fade material. Loaded from resources/materials/<path>.json or made in code.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Material {
    std::string name;
    MaterialLook look = MaterialLook::Normal;
    float alpha = 1;  // multiplies the drawn alpha

    static std::shared_ptr<const Material> Make(std::string name, MaterialLook look, float alpha = 1);

    // The tint to draw with: the look applied as graphics apply it (ApplyLook), alpha multiplied.
    Color ApplyToTint(Color tint) const;
};

using MaterialPtr = std::shared_ptr<const Material>;

// A placeholder sprite recoloured to the look, so that grey reads grey and a silhouette is one flat
// colour however colourful the placeholder is. A sprite painted from a real image file comes back
// unchanged: its tint carries the look.
SpritePtr SpriteWithLook(const SpritePtr& sprite, MaterialLook look);

struct MaterialParse {
    MaterialPtr material;  // null only when the text is no JSON object
    std::vector<std::string> errors;
};

// {"look": "normal" | "grey" | "silhouette" | "fade", "alpha": 0..1}; "fade" is the normal look
// with alpha 0.5 unless alpha says otherwise.
MaterialParse ParseMaterial(std::string_view text, const std::string& file, const std::string& name);

}  // namespace engine
