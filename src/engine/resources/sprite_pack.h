// A sprite pack: the sprites one JSON file describes, in the file's order, found by name.
// The file format is described in resources/sprites/README.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"

namespace engine {

class SpritePack {
public:
    SpritePack(std::string path, std::vector<SpritePtr> sprites);

    // Resource path of the pack ("UI/FontPack/1").
    const std::string& path() const { return path_; }
    // In the order the file lists them.
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    // The sprite of that name (case-sensitive), or null.
    SpritePtr Find(std::string_view name) const;
    // True while something besides this pack holds one of its sprites.
    bool SpritesInUse() const;

private:
    std::string path_;
    std::vector<SpritePtr> sprites_;
};

using SpritePackPtr = std::shared_ptr<const SpritePack>;

struct SpritePackParse {
    std::shared_ptr<SpritePack> pack;  // null only when the text is no JSON object at all
    std::vector<std::string> errors;   // "file: field: message", one per bad field
};

// Reads a pack's JSON text. file names the file in messages; packPath is stored in every sprite.
// A bad field gets a message and its default; a sprite without a usable name, or with the name of
// an earlier one, is left out with a message.
SpritePackParse ParseSpritePack(std::string_view text, const std::string& file, const std::string& packPath);

}  // namespace engine
