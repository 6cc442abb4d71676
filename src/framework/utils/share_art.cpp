/*
 * Picks the pictures by the number of the current language, so language 2 looks for "ShareLogo_2"
 * and "ShareEevntWord_2", and puts them on children of the given objects.
 */
#include "framework/utils/share_art.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/utils/common_utils.h"
#include "shell/game_manager.h"

namespace bistro {

void ShareArt::Apply(engine::SceneObject* logo, engine::SceneObject* button) {
    const int language = static_cast<int>(GameManager::CurrentLanguage());
    SubSpriteManager::SpriteTable sprites;
    // Without a cache the table stays empty, so the lookups below miss and the images keep what
    // they show. The lambda holds the table by reference.
    if (SubSpriteManager* cache = SubSpriteManager::GetInstance()) sprites = cache->LoadSprite(Share_Pack_Path);
    auto put = [&](engine::SceneObject* image, const std::string& name) {
        if (!image) return;
        auto it = sprites.find(name);
        if (it == sprites.end()) {
            engine::Log::Debug("ShareArt: no sprite {} in {}", name, Share_Pack_Path);
            return;
        }
        CommonUtils::ChangeSprite(image, it->second);
    };
    if (logo) put(logo->Find("Logo"), "ShareLogo_" + std::to_string(language));
    if (button) put(button->Find("ImageText"), "ShareEevntWord_" + std::to_string(language));
}

}  // namespace bistro
