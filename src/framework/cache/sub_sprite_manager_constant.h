// The sprite packs the sprite cache loads, by pack name and folder, and the folders that screens
// load into tables of their own.
#pragma once

#include <string>

namespace bistro {

// Pairs the key prefix of each cached pack with the folder its sprites come from, so that loading
// and lookup share one spelling. SubSpriteManager passes a pair to Load or LoadCommon, and
// GetSubSprite finds a sprite only under the same pack name. The later entries are folders without
// a pack name, because LoadSprite keys its table by sprite name alone.
struct SubSpriteManagerConstant {
    // The current language's words; the folder is followed by the language number.
    static inline const std::string PACK_FONT = "Font";
    // The closing slash is part of the path, since the language number is appended directly.
    static inline const std::string PACK_FONT_PATH = "UI/FontPack/";
    // The achievement, material, device, sign and suite packs are loaded for scene 1 only, so a
    // lookup in them during scene 3 gives null.
    static inline const std::string PACK_ACHIEVEMENT = "Achievement";
    static inline const std::string PACK_ACHIEVEMENT_PATH = "UI/Pass/CollectMenu/AchievementIcon";
    static inline const std::string PACK_ITEM = "Item";
    static inline const std::string PACK_ITEM_PATH = "UI/Operation/ItemMenu/ItemPack";
    static inline const std::string PACK_MATERIAL_ICON = "MaterialIcon";
    // This folder lies inside the item pack's folder, but its own prefix keeps the keys apart: a
    // sprite named 5 is MaterialIcon_5 here and Item_5 there.
    static inline const std::string PACK_MATERIAL_ICON_PATH = "UI/Operation/ItemMenu/ItemPack/MaterialIcon";
    static inline const std::string PACK_DEVICE_ICON = "DeviceIcon";
    static inline const std::string PACK_DEVICE_ICON_PATH = "UI/Pass/UpgradeMenu/DeviceIcon";
    static inline const std::string SIGN_PACK = "SignPack";
    static inline const std::string SIGN_PACK_PATH = "UI/Common/SignPack";
    static inline const std::string FOOD_MATERIAL_PACK = "FoodMaterial";
    static inline const std::string FOOD_MATERIAL_PACK_PATH = "UI/FoodMaterial/FoodMaterialPack";
    static inline const std::string SUITE_PACK = "Suite";
    static inline const std::string SUITE_PACK_PATH = "UI/Pass/SuiteMenu/SuiteIcon";
    // Loaded for scene 3 only.
    static inline const std::string EmoLoading_PACK = "EmoLoading";
    static inline const std::string EmoLoading_PACK_PATH = "UI/Role/EmoLoadingBar/EmoLoadingBar";

    // Loaded by screens into their own tables (SubSpriteManager::LoadSprite).
    static inline const std::string PauseWindow_PAth_PATH = "UI/Operation/PauseMenu/PauseMenuPack";
    static inline const std::string GameOverWindow_Pack_PATH = "UI/Operation/GameOverMenu/GameOverMenuPack";
    static inline const std::string Bili_Logo_Path = "UI/Logo/BiliLogo";
    static inline const std::string Share_Event_Path = "UI/Common/ShareEvent";
    // The icon and floor folders below lie under this one. LoadSprite makes a new table for each
    // call, so equal sprite names in separately loaded folders do not collide.
    static inline const std::string Furniture_Path = "UI/Pass/Furniture";
    static inline const std::string Furniture_Icon_Path = "UI/Pass/Furniture/Icon";
    static inline const std::string Furniture_Floor_Path = "UI/Pass/Furniture/Floor/FurnitureFloorPack";
    static inline const std::string Furniture_Floor_2_Path = "UI/Pass/Furniture/Floor/FurnitureFloorPack_2";
    static inline const std::string Challenge_Scene_Path = "UI/Common/ChallengeScenePack";
    static inline const std::string WelcomeMenu_Pack_Path = "UI/WelcomeMenu";
    static inline const std::string Code_Pack_Path = "UI/Pass/CDK/Code";
};

}  // namespace bistro
