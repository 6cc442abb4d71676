// Resource paths of the object templates that code makes.
#pragma once

namespace bistro {

// Each value is a plain C string, so comparing two of them with == compares addresses, not text;
// wrap one in std::string or std::string_view to compare the characters. Most entries are whole
// paths, but those ending in "/" or "_" are only beginnings, to which the caller must append the
// rest. No entry carries a file extension.
struct TemplatePathConstant {
    static constexpr const char* GameManager = "prefabs/GameManager";
    static constexpr const char* SubSpriteManager = "prefabs/SubSpriteManager";
    static constexpr const char* SkeletonDataAssetManager = "prefabs/SkeletonDataAssetManager";
    static constexpr const char* Ads = "prefabs/Ads";
    static constexpr const char* SDKManager = "prefabs/SDKManager";
    static constexpr const char* ConsoleWindow = "prefabs/ConsoleWindow";
    static constexpr const char* ReadyScene = "prefabs/Pass/ReadyMenu/ReadyScene";
    static constexpr const char* Aim = "prefabs/Pass/ReadyMenu/Aim";
    static constexpr const char* ChallengeAim = "prefabs/Pass/ReadyMenu/ChallengeAim";
    // The one path here that does not begin with "prefabs/", so code must not add or strip that
    // root for all entries alike.
    static constexpr const char* FurnitureCell = "UI/Pass/Furniture/FurnitureCell";
    // A beginning, not a template: the trailing slash is part of it, so a name is appended without
    // another slash. Many entries below repeat this text in full instead of being built from it,
    // so changing it here does not move them.
    static constexpr const char* OperationPath = "prefabs/OperationPrefab/";
    static constexpr const char* ChefRoleButton = "prefabs/OperationPrefab/Chef/ChefRoleButton";
    static constexpr const char* FoodMenuButton = "prefabs/OperationPrefab/Chef/FoodMenuButton";
    static constexpr const char* Angel = "prefabs/OperationPrefab/Fever/Angel";
    static constexpr const char* FeverHeaven = "prefabs/OperationPrefab/Fever/FeverHeaven";
    static constexpr const char* GameOverWindow = "prefabs/OperationPrefab/GameOver/GameOverWindow";
    static constexpr const char* PauseWindow = "prefabs/OperationPrefab/Pause/PauseWindow";
    // The folder's spelling is part of the path and differs from the constant's name; the text has
    // to match the resource, not the name.
    static constexpr const char* TutorialWindow = "prefabs/OperationPrefab/Tutorbial/TutorialWindow";
    static constexpr const char* ChallengeWindow = "prefabs/OperationPrefab/GameAim/ChallengeWindow";
    static constexpr const char* ItemSelect = "prefabs/OperationPrefab/Item/ItemSelect";
    static constexpr const char* GetItemWindow = "prefabs/OperationPrefab/Item/GetItemWindow";
    static constexpr const char* SceneEffect = "prefabs/OperationPrefab/Scene/SceneEffect";
    static constexpr const char* EventPath = "prefabs/OperationPrefab/Event/";
    // Also a beginning, ending in an underscore: appending "X" gives
    // "prefabs/OperationPrefab/Event/EventAnimation_X".
    static constexpr const char* EventAnimation = "prefabs/OperationPrefab/Event/EventAnimation_";
    static constexpr const char* Event_Thief_Manager = "prefabs/OperationPrefab/Event/EventThief/EventThiefManager";
    static constexpr const char* Event_Cola_Manager = "prefabs/OperationPrefab/Event/EventCola/EventColaManager";
    static constexpr const char* Event_Cola_Window = "prefabs/OperationPrefab/Event/EventCola/EventColaWindow";
    // Folder names follow no single pattern: thief and cola sit in "EventThief" and "EventCola",
    // while this one sits in "TakeOut" without the prefix. A path therefore can't be derived from
    // an event's name and needs its own entry.
    static constexpr const char* Event_TakeOut_Manager = "prefabs/OperationPrefab/Event/TakeOut/EventTakeOutManager";
    static constexpr const char* Event_Parade_Manager = "prefabs/OperationPrefab/Event/Parade/EventParadeManager";
    static constexpr const char* Event_Sleep_Manager = "prefabs/OperationPrefab/Event/Sleep/EventSleepManager";
    // The constant and the last part of its path are spelled differently, so a text search for one
    // does not find the other.
    static constexpr const char* Event_Sleep_HitLoding = "prefabs/OperationPrefab/Event/Sleep/HitLoading";
    static constexpr const char* Event_Mouse_Manager = "prefabs/OperationPrefab/Event/Mouse/EventMouseManager";
    static constexpr const char* Event_FixDesk_Manager = "prefabs/OperationPrefab/Event/FixDesk/EventFixDeskManager";
    static constexpr const char* Event_Rabbit_Manager = "prefabs/OperationPrefab/Event/Rabbit/EventRabbitManager";
    // Here the file name begins with "PowerEvent", where the other event managers begin with
    // "Event".
    static constexpr const char* Event_PowerCut_Manager = "prefabs/OperationPrefab/Event/EventPower/PowerEventManager";
    static constexpr const char* Event_Power_Window = "prefabs/OperationPrefab/Event/EventPower/PowerEventWindow";
    static constexpr const char* Event_Tip_Window = "prefabs/OperationPrefab/Event/EventTip/EventTipWindow";
    static constexpr const char* Event_Double_Mouse_Manager =
        "prefabs/OperationPrefab/Event/DoubleMouse/EventDoubleMouseManager";
    // The constant's name does not appear in its path; look for the resource by the string.
    static constexpr const char* Didovaz = "prefabs/ModelPrefab/PuddingPrefab";
    static constexpr const char* GlutinousRice = "prefabs/ModelPrefab/GlutinousRicePrefab";
};

}  // namespace bistro
