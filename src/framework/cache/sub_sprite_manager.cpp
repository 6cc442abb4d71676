/*
 * Keeps the sprites of all loaded packs in one flat map and refills it on each scene change. Each
 * key joins the pack name, an underscore and the sprite name, so Load and GetSubSprite have to be
 * given the same pack name. The font sprites live in a second map that outlasts scene changes and
 * is copied over the scene map at the end of each refill.
 */
#include "framework/cache/sub_sprite_manager.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "shell/game_manager.h"

namespace bistro {

void SubSpriteManager::LoadResourcesByScene(int enterScene) {
    using C = SubSpriteManagerConstant;
    // Cleared before UnloadUnused, so that the former scene's packs are no longer held when the
    // engine looks for unused resources.
    spirteDict.clear();
    engine::Resources::Current().UnloadUnused();
    if (enterScene == 1) {
        Load(C::PACK_ACHIEVEMENT, C::PACK_ACHIEVEMENT_PATH);
        Load(C::PACK_ITEM, C::PACK_ITEM_PATH);
        Load(C::PACK_MATERIAL_ICON, C::PACK_MATERIAL_ICON_PATH);
        Load(C::PACK_DEVICE_ICON, C::PACK_DEVICE_ICON_PATH);
        Load(C::SIGN_PACK, C::SIGN_PACK_PATH);
        Load(C::FOOD_MATERIAL_PACK, C::FOOD_MATERIAL_PACK_PATH);
        Load(C::SUITE_PACK, C::SUITE_PACK_PATH);
    } else if (enterScene == 3) {
        Load(C::PACK_ITEM, C::PACK_ITEM_PATH);
        Load(C::FOOD_MATERIAL_PACK, C::FOOD_MATERIAL_PACK_PATH);
        Load(C::EmoLoading_PACK, C::EmoLoading_PACK_PATH);
    }
    // The start-up normally loads the common set; a run that skipped it still gets its words.
    LoadCommonResources();
    AddCommonResouces();
}

// The clear is needed because LoadCommonResources returns early on a filled table. Only the common
// table changes here; the scene table takes the new sprites when AddCommonResouces next runs.
void SubSpriteManager::ResetLoadCommonResources() {
    commonSpriteDict.clear();
    LoadCommonResources();
}

void SubSpriteManager::LoadCommonResources() {
    // A load that found no sprites leaves the table empty, so the next call tries again.
    if (!commonSpriteDict.empty()) return;
    // The language's number completes the folder name: a value of 2 loads UI/FontPack/2.
    const int language = static_cast<int>(GameManager::CurrentLanguage());
    LoadCommon(SubSpriteManagerConstant::PACK_FONT, SubSpriteManagerConstant::PACK_FONT_PATH + std::to_string(language));
}

engine::SpritePtr SubSpriteManager::GetSubSprite(const std::string& packName, const std::string& name) const {
    auto it = spirteDict.find(packName + "_" + name);
    if (it == spirteDict.end()) {
        engine::Log::Debug("sprite cache: no sprite {} in pack {} for this scene", name, packName);
        return nullptr;
    }
    return it->second;
}

SubSpriteManager::SpriteTable SubSpriteManager::LoadSprite(const std::string& path) const {
    SpriteTable table;
    // With an empty prefix the keys are the bare sprite names, without an underscore.
    Fill(table, "", path);
    return table;
}

void SubSpriteManager::Load(const std::string& packName, const std::string& path) { Fill(spirteDict, packName + "_", path); }

void SubSpriteManager::LoadCommon(const std::string& packName, const std::string& path) {
    Fill(commonSpriteDict, packName + "_", path);
}

void SubSpriteManager::AddCommonResouces() {
    for (const auto& [key, sprite] : commonSpriteDict) spirteDict.insert_or_assign(key, sprite);
}

void SubSpriteManager::Fill(SpriteTable& table, const std::string& keyPrefix, const std::string& path) {
    for (const engine::SpritePtr& sprite : engine::Resources::Current().LoadAllSprites(path)) {
        if (!sprite) continue;
        // A second sprite of one name in a folder is a content fault: the first one stays.
        if (!table.emplace(keyPrefix + sprite->name, sprite).second)
            engine::Log::Error("sprite folder {}: a second sprite named {} is left out", path, sprite->name);
    }
}

}  // namespace bistro
