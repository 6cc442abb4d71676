// The game's sound keys and their resource paths: sound-effect templates lie at "Audio/Prefab/"
// followed by the key, music clips at "Audio/Music/" followed by the key.
#pragma once

#include <string>

namespace bistro {

// Holds sound names and the resource paths built from them. The plain names serve as lookup keys
// at run time, and the paths are formed once, at start-up, by joining a folder prefix and a name.
// The members are inline statics, so all files that include them share one copy, and they are
// initialised in the order written here: a path has to stay below both the prefix and the name it
// joins, or it would be built from a string that does not exist yet.
struct AudioConstant {
    // The trailing slash is part of the prefix, because names are appended without a separator.
    // GameAudioManager::AddPrefabs joins this same prefix to its keys.
    static inline const std::string Audio_SFX_Path = "Audio/Prefab/";
    static inline const std::string Audio_Music_Path = "Audio/Music/";

    // Music clips, filed by the sound manager under these names.
    static inline const std::string BG_Open = "Open";
    // Gives "Audio/Music/Open". The sound manager files the source under the loaded clip's own
    // name, so BG_Open finds it as long as the clip is also called "Open".
    static inline const std::string Open_Path = Audio_Music_Path + BG_Open;
    // Together with BG_Open, this name is compared with child object names in StopAllSFX to spare
    // the level's music; changing it without renaming the clip would let that call stop the tune.
    static inline const std::string OperationBGM = "OperationBGM";
    static inline const std::string OperationBGM_Path = Audio_Music_Path + OperationBGM;
    // Not among the tracks that CreatOperationMusic makes, nor among the names StopAllSFX spares.
    static inline const std::string Fever = "Fever";
    static inline const std::string Fever_Path = Audio_Music_Path + Fever;

    // The menu music player's template.
    static inline const std::string MainBGM = "MainBGM";
    // Uses the template prefix although it is music, because this path names an object to be
    // created and not a bare clip: "Audio/Prefab/MainBGM".
    static inline const std::string MainBGM_Path = Audio_SFX_Path + MainBGM;

    // Sound effects.
    static inline const std::string BinClose = "BinClose";
    // Effects follow one pattern from here on: the name is the key given to PlaySFX, and the path
    // is where its template lies, here "Audio/Prefab/BinClose". A new effect also needs an entry
    // in the sound lists of the sound manager for the scenes that register it there.
    static inline const std::string BinClose_Path = Audio_SFX_Path + BinClose;
    static inline const std::string ChefClick = "ChefClick";
    static inline const std::string ChefClick_Path = Audio_SFX_Path + ChefClick;
    static inline const std::string CollectItem = "CollectItem";
    static inline const std::string CollectItem_Path = Audio_SFX_Path + CollectItem;
    static inline const std::string Combo = "Combo";
    static inline const std::string Combo_Path = Audio_SFX_Path + Combo;
    static inline const std::string Customer_1 = "Customer_1";
    // Numbered variants are separate effects with their own templates and pools; nothing here
    // chooses between them.
    static inline const std::string Customer_1_Path = Audio_SFX_Path + Customer_1;
    static inline const std::string Customer_2 = "Customer_2";
    static inline const std::string Customer_2_Path = Audio_SFX_Path + Customer_2;
    static inline const std::string Customer_Leaving = "Customer_Leaving";
    static inline const std::string Customer_Leaving_Path = Audio_SFX_Path + Customer_Leaving;
    static inline const std::string Ding = "Ding";
    static inline const std::string Ding_Path = Audio_SFX_Path + Ding;
    static inline const std::string Door = "Door";
    static inline const std::string Door_Path = Audio_SFX_Path + Door;
    static inline const std::string DrawPoint = "DrawPoint";
    static inline const std::string DrawPoint_Path = Audio_SFX_Path + DrawPoint;
    static inline const std::string GameOverAim = "GameOverAim";
    static inline const std::string GameOverAim_Path = Audio_SFX_Path + GameOverAim;
    static inline const std::string GameOverFrame = "GameOverFrame";
    static inline const std::string GameOverFrame_Path = Audio_SFX_Path + GameOverFrame;
    static inline const std::string GameOverGet = "GameOverGet";
    static inline const std::string GameOverGet_Path = Audio_SFX_Path + GameOverGet;
    static inline const std::string Gold = "Gold";
    static inline const std::string Gold_Path = Audio_SFX_Path + Gold;
    static inline const std::string Grass = "Grass";
    static inline const std::string Grass_Path = Audio_SFX_Path + Grass;
    static inline const std::string Patient = "Patient";
    static inline const std::string Patient_Path = Audio_SFX_Path + Patient;
    static inline const std::string StarEnd = "StarEnd";
    static inline const std::string StarEnd_Path = Audio_SFX_Path + StarEnd;
    static inline const std::string StarStart = "StarStart";
    static inline const std::string StarStart_Path = Audio_SFX_Path + StarStart;
    static inline const std::string Waiter_1 = "Waiter_1";
    static inline const std::string Waiter_1_Path = Audio_SFX_Path + Waiter_1;
    static inline const std::string Waiter_2 = "Waiter_2";
    static inline const std::string Waiter_2_Path = Audio_SFX_Path + Waiter_2;
    static inline const std::string Yeah = "Yeah";
    static inline const std::string Yeah_Path = Audio_SFX_Path + Yeah;
    static inline const std::string Mouse = "Mouse";
    static inline const std::string Mouse_Path = Audio_SFX_Path + Mouse;
    static inline const std::string Tutorial = "Tutorial";
    static inline const std::string Tutorial_Path = Audio_SFX_Path + Tutorial;
    static inline const std::string UIEnter = "UIEnter";
    static inline const std::string UIEnter_Path = Audio_SFX_Path + UIEnter;
    static inline const std::string Button = "Button";
    static inline const std::string Button_Path = Audio_SFX_Path + Button;
    static inline const std::string UnlockLevel = "UnlockLevel";
    static inline const std::string UnlockLevel_Path = Audio_SFX_Path + UnlockLevel;
};

}  // namespace bistro
