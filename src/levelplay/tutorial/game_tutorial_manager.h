// The tutorial engine of a scene. Gameplay and menus poke it at fixed trigger points with a type
// and a step id; it runs the step only when tutorials are on, the type is the running one and the
// step has not run in this scene, by calling the step's condition method by name
// ("TutorialCondition" + (type + 1) + "_" + id) on its own object, which then shows the step
// ("Tutorial" + (type + 1) + "_" + id). It also answers gameplay's questions while a tutorial runs
// (may a chef cook now) and lends the overlay's finger and progress panel to other level features.
//
// The step scripts are components on the engine's object that publish those methods. A tutorial is
// started with StartTutorial, which refuses a tutorial whose first step has no script: without its
// scripts a tutorial could never move on, and the gates keyed to its steps would hold the level for
// ever (the first level's customers wait for the welcome step to end).
//
// Set-up: a component in the level scene (EventCenter::gameTutorialManager) and in the hub.
#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "levelplay/tutorial/tutorial_constant.h"

namespace bistro {

class TutorialWindow;

class GameTutorialManager : public engine::Component {
public:
    static constexpr const char* Tutorial_Window_Path = "prefabs/OperationPrefab/Tutorbial/TutorialWindow";
    // The setting that switches every tutorial off ("false"); on when absent.
    static constexpr const char* Tutorials_Setting = "game.tutorials";
    // The level canvas window the overlay is placed right after.
    static constexpr const char* Dishes_Unlock_Window_Name = "DishesUnlockWindow";

    // The overlay; in a level made on first use, in the hub given by the scene.
    engine::Ref<TutorialWindow> tutorialWindow;
    int tutorialType = TutorialType::Invalid;
    // The current step: set when a step shows, and by some conditions when their wait starts.
    int tutorialID = 0;
    // Per type, the steps of that type shown in this scene. Kept by step id, not folded into the
    // bits of a 32-bit mask, so that steps whose ids differ by 32 (3 and 99) never answer for each
    // other.
    std::array<std::set<int>, TutorialType::Max> tutorialStateFlag{};
    // Master switch: when off no step runs.
    bool tutorialSwitch = true;

    // ---- Starting and running steps ----
    // Makes type the running tutorial at step id when the step's condition method exists; answers
    // whether it started. Without the script the running tutorial stays as it was.
    bool StartTutorial(int type, int id);
    // The trigger (see the header comment). Nothing for another type, a shown step or no script.
    void RunTutorial(int type, int id);
    // Marks the step shown under the running type, makes it current and runs its display method.
    void ShowTutorial(int id);
    // Non-zero once the step has shown under the running type in this scene.
    int GetTutorialState(int id) const;
    void SetTutorialType(int type) { tutorialType = type; }
    int GetTutorialType() const { return tutorialType; }
    int GetTutorialID() const { return tutorialID; }
    bool IsTutorialType(int type) const { return tutorialType == type; }
    // A condition method for that step exists on the engine's object.
    bool HasTutorialScript(int type, int id) const;
    // Tutorials are on and that step has its script: a trigger for it would run.
    bool CanRunTutorial(int type, int id) const { return tutorialSwitch && HasTutorialScript(type, id); }
    // The master switch as the scenes set it: the setting above.
    static bool SwitchFromSettings();
    // The method names of a step: "TutorialCondition2_5", "Tutorial2_5".
    static std::string ConditionMethodName(int type, int id);
    static std::string ShowMethodName(int type, int id);

    // Asked by a chef before it reacts to a tap: always outside the first level's tutorial; there
    // only at the steps where the player is told to cook. A first-level tutorial none of whose
    // steps has shown (its scripts are not installed) holds nothing: the level stays playable.
    bool IsCookEnabledInTutorial() const;

    // Waits of the step conditions, on game time: then ShowTutorial (and, for the second, the
    // overlay's spotlight button enabled first).
    void delay(int id, float time);
    void delayButtonEnable(int id, float time);

    // ---- The overlay ----
    // Loads the overlay when needed (level only), then resets and shows it.
    void ShowTutorialWindow();
    // Level only: makes the overlay from its template on the level canvas, right after the
    // "DishesUnlockWindow" window. Nothing when it exists or cannot be made (logged).
    void LoadWindow();
    // Forwarded to the overlay when it exists; nothing otherwise.
    void HideTutorialWindow();
    void HideFinger();
    void HideProcessPanel();
    // Loads the overlay when needed and shows the finger hitting at a world position.
    void ShowHitFinger(engine::Vec3 pos);
    TutorialWindow* GetTutorialWindow() const;

private:
    int TypeIndex() const;
    bool CallStepMethod(const std::string& method, int id);
};

}  // namespace bistro
