// The sprite cache: the sprite packs the current scene needs plus a common set (the font pack of the
// current language, pictures of words), found by pack name and sprite name. Made on first use and
// kept across scene changes; refilled for each scene as it loads, before its objects are built.
#pragma once

#include <map>
#include <string>

#include "engine/core/sprite.h"
#include "framework/cache/scene_cache.h"

namespace bistro {

class SubSpriteManager : public SceneCache<SubSpriteManager> {
public:
    using SpriteTable = std::map<std::string, engine::SpritePtr>;

    // Sprite key (pack name, "_", sprite name) to sprite: the scene's packs plus the common set.
    SpriteTable spirteDict;
    // The common set, copied into every scene's set.
    SpriteTable commonSpriteDict;

    // Empties the scene set, lets the engine drop what nothing holds, loads the packs of that scene
    // (hub 1 and level 3; others have none) and adds the common set.
    void LoadResourcesByScene(int enterScene) override;
    // Loads the common set again, for the language now in force.
    void ResetLoadCommonResources();
    // Loads the font pack of the current language into the common set as pack "Font", unless the
    // common set holds something already.
    void LoadCommonResources();
    // The sprite of key packName + "_" + name in the scene set, or null.
    engine::SpritePtr GetSubSprite(const std::string& packName, const std::string& name) const;
    // Every sprite under the folder, by its own name, in a table the caller owns; the cache is not
    // touched.
    SpriteTable LoadSprite(const std::string& path) const;
    // Every sprite under the folder into the scene set (or the common set), keyed with packName.
    void Load(const std::string& packName, const std::string& path);
    void LoadCommon(const std::string& packName, const std::string& path);
    void AddCommonResouces();

private:
    static void Fill(SpriteTable& table, const std::string& keyPrefix, const std::string& path);
};

}  // namespace bistro
