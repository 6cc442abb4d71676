// The end of a level that was not lost: its results are saved before the player sees them (the
// success report, the fixed unlocks of particular levels, the finished aims, one use of the patience
// item, the level's gold, the play count, the next level or month, a full save), then the results
// window opens. Also the way back to the hub without saving (the pause window's back button) and
// the challenge pictures of the results and pause windows.
//
// Set-up: a component in the level scene, reached through EventCenter::gameOverManager.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class EventCenter;
class GameOverWindow;
struct PassLevelData;

class GameOverManager : public engine::Component {
public:
    static constexpr const char* Game_Over_Window_Path = "prefabs/OperationPrefab/GameOver/GameOverWindow";
    static constexpr const char* Gold_Reason = "经营结束_顾客金币";
    static constexpr const char* First_Activity_Level = "activity_1_1";
    static constexpr const char* Activity_Gate_Level = "pass_1_15";

    engine::Ref<EventCenter> eventCenter;
    // This level's save opened a new level.
    bool isOpenNextLevel = false;
    // The results window was opened: the level counts as over (late stars add nothing).
    bool gameOverFlag = false;
    engine::Ref<GameOverWindow> gameOverWindow;

    // Saves the results of a won level (once per level; a second call only logs).
    void SaveEndPassData();
    // Opens the results: the level counts as over, the level music turns down, a selected chef is
    // deselected, the results window is made and the month's last-day achievement is reached.
    void ShowGameOver();
    // Leaves for the hub: without a newly opened level the hub reopens this level's month; the time
    // scale returns to 1; nothing of the level is saved here.
    void EndPass();
    // The challenge's scene and event pictures on the icon's children "EventBG" and "EventPic".
    void SceneAndEvent(engine::SceneObject* challengeIcon, int aimType);

    bool IsGameOver() const { return gameOverFlag; }
    GameOverWindow* GetGameOverWindow() const;
    // The save of this level has run.
    bool IsSaved() const { return saved_; }

    // The fixed unlocks of a level code (chefs, dishes and devices given at particular levels),
    // each skipped when already owned.
    static void UnlockByLevelCode(int levelCode);
    // The achievement reached by finishing the last day of a month; empty for other levels.
    static std::string LastDayAchievement(int levelCode);

protected:
    void Awake() override;

private:
    // The level being played (the wave generator's), or null.
    const PassLevelData* CurrentLevel() const;
    void ShowGameOverWindow();

    bool saved_ = false;
    bool soundsRegistered_ = false;
    // Keeps the level-progress selection alive while CurrentLevel's answer is used.
    mutable std::shared_ptr<const PassLevelData> selectedLevel_;
};

}  // namespace bistro
