// The storage keys of the player data and the settings, and the kind bytes of the nine player-data
// kinds. The application core takes these as its own constants (GameManager derives from this
// holder, so GameManager::Player_Prefs_Key_Money names the same text).
#pragma once

#include <cstdint>

namespace bistro {

struct PlayerPrefsKeys {
    // ---- Kind bytes, in the order the core creates, saves and loads the kinds ----
    static constexpr uint8_t Player_Money_Data_Kind = 1;
    static constexpr uint8_t Player_Chef_Data_Kind = 2;
    static constexpr uint8_t Player_CollectItem_Data_Kind = 3;
    static constexpr uint8_t Player_Pass_Data_Kind = 4;
    static constexpr uint8_t Player_Tutorial_Data_Kind = 5;
    static constexpr uint8_t Player_Suite_Data_Kind = 6;
    static constexpr uint8_t Player_Red_Point_Kind = 7;
    static constexpr uint8_t Player_User_Data_Kind = 8;
    static constexpr uint8_t Player_Furniture_Data_Kind = 9;
    static constexpr int Player_Data_Kind_Count = 9;

    // ---- Player-data keys (per-account form through CommonUtils' storage functions) ----
    static constexpr const char* Player_Prefs_Key_Money = "Player_Prefs_Key_Money";
    static constexpr const char* Player_Prefs_Key_ChefInfo = "Player_Prefs_Key_ChefInfo";
    static constexpr const char* Player_Prefs_Key_UnlockFoodMenu = "Player_Prefs_Key_UnlockFoodMenu";
    static constexpr const char* Player_Prefs_Key_ChefFlag = "Player_Prefs_Key_ChefFlag";
    static constexpr const char* Player_Prefs_Key_Item = "Player_Prefs_Key_Item";
    // Spelled with "Refs" in the store.
    static constexpr const char* Player_Prefs_Key_Achievement = "Player_Refs_Key_Achievement";
    static constexpr const char* Player_Prefs_Key_Satisfaction = "Player_Prefs_Key_Satisfaction";
    static constexpr const char* Player_Prefs_Key_Pass = "Player_Prefs_Key_Pass";
    static constexpr const char* Player_Prefs_Key_Tutorial = "Player_Prefs_Key_Tutorial";
    static constexpr const char* Player_Prefs_Key_Suite = "Player_Prefs_Key_Suite";
    static constexpr const char* Player_Prefs_Key_User = "Player_Prefs_Key_User";
    static constexpr const char* Player_Prefs_Key_Furniture = "Player_Prefs_Key_Furniture";
    // Badges: this prefix + the badge name, an integer 1 while on.
    static constexpr const char* Red_Point_Key_Prefix = "RedPoint_";

    // ---- Settings keys (per-account form) ----
    static constexpr const char* Player_Prefs_Key_Version = "Player_Prefs_Key_Version";
    static constexpr const char* Player_Prefs_Key_Language = "Player_Prefs_Key_Language";
    static constexpr const char* Player_Prefs_Key_Music = "Player_Prefs_Key_Music";
    static constexpr const char* Player_Prefs_Key_SFX = "Player_Prefs_Key_SFX";
    static constexpr const char* Player_Prefs_Key_Gold_Ads = "Player_Prefs_Key_Gold_Ads";
    static constexpr const char* Player_Prefs_Key_UserPrivacy = "Player_Prefs_Key_UserPrivacy";
    // 1 once the rate prompt's reward was paid: kept on the device whether or not the player has a
    // web account (the account record keeps its own copy only once there is one).
    static constexpr const char* Player_Prefs_Key_RateTip = "Player_Prefs_Key_RateTip";
    // Named by the cloud copy's key list only; nothing reads or writes them.
    static constexpr const char* Player_Prefs_Key_EquipFoodMenu = "Player_Prefs_Key_EquipFoodMenu";
    static constexpr const char* Player_Prefs_Key_HireChef = "Player_Prefs_Key_HireChef";

    // ---- Raw keys: never in the per-account form, shared by every account on the device ----
    static constexpr const char* Player_Is_IphoneX = "Player_Is_IphoneX";
    static constexpr const char* SAVE_KEY_ENERGY_NUM = "SAVE_KEY_ENERGY_NUM";
    static constexpr const char* SAVE_KEY_ENERGY_TIME = "SAVE_KEY_ENERGY_TIME";
    static constexpr const char* Player_Prefs_Key_SDK_User = "Player_Prefs_Key_SDK_User";
    static constexpr const char* Player_Prefs_Key_SDK_User_New = "Player_Prefs_Key_SDK_User_New";
};

}  // namespace bistro
