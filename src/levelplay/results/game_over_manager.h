// The end of a level that was not lost: its results are saved before the player sees them (the
// success report, the fixed unlocks of particular levels, the finished aims, one use of the patience
// item, the level's gold, the play count, the next level or month, a full save), then the results
// window opens. Also the way back to the hub without saving (the pause window's back button) and
// the challenge pictures of the results and pause windows.
//
// Set-up: a component in the level scene, reached through EventCenter::gameOverManager.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class EventCenter;
class GameManager;
class GameOverWindow;
class PlayerPassData;
struct PassLevelData;

// What finishing a particular level gives, whenever it is finished (skipped when already owned).
enum class FixedUnlockKind { FirstChef, Chef, Dish, Device };

struct FixedUnlock {
    int levelCode;  // level type + month x 100 + day
    FixedUnlockKind kind;
    const char* refId;
    int slot;  // the first-chef slot of a FirstChef, else 0
};

// The fixed unlocks by level code, in level order. The data checker reads this table too.
inline constexpr std::array<FixedUnlock, 15> Fixed_Unlocks = {{
    {10101, FixedUnlockKind::FirstChef, "chef_2", 1},
    {10102, FixedUnlockKind::FirstChef, "chef_3", 2},
    {10104, FixedUnlockKind::Dish, "foodMenu_4", 0},
    {10107, FixedUnlockKind::Device, "device_1", 0},
    {10111, FixedUnlockKind::Dish, "foodMenu_5", 0},
    {10113, FixedUnlockKind::Chef, "chef_4", 0},
    {10114, FixedUnlockKind::Dish, "foodMenu_7", 0},
    {10201, FixedUnlockKind::Dish, "foodMenu_6", 0},
    {10206, FixedUnlockKind::Device, "device_2", 0},
    {10212, FixedUnlockKind::Device, "device_3", 0},
    {10301, FixedUnlockKind::Dish, "foodMenu_8", 0},
    {10306, FixedUnlockKind::Device, "device_4", 0},
    {10309, FixedUnlockKind::Dish, "foodMenu_9", 0},
    {10401, FixedUnlockKind::Device, "device_5", 0},
    {20115, FixedUnlockKind::Chef, "chef_9", 0},
}};

class GameOverManager : public engine::Component {
public:
    static constexpr const char* Game_Over_Window_Path = "prefabs/OperationPrefab/GameOver/GameOverWindow";
    // The results window is made at this local scale under the level's window parent (canvas
    // pixels to world units); the level scene's parent undoes it on its screen canvas.
    static constexpr float Window_Scale = 0.032f;
    static constexpr const char* Gold_Reason = "经营结束_顾客金币";
    static constexpr const char* First_Activity_Level = "activity_1_1";
    static constexpr const char* Activity_Gate_Level = "pass_1_15";

    engine::Ref<EventCenter> eventCenter;
    // This level's save opened a new level.
    bool isOpenNextLevel = false;
    // The results window was opened: the level counts as over (late stars add nothing).
    bool gameOverFlag = false;
    engine::Ref<GameOverWindow> gameOverWindow;

    // Saves the results of a won level (once per level; a second call only logs). The kinds' own
    // full saves are put off until the last step, which commits the whole result at once: a save
    // cut short leaves the stored data as it was before the level. After EndPass it saves nothing.
    void SaveEndPassData();
    // Opens the results: the level counts as over, the level music turns down, a selected chef is
    // deselected, the results window is made and the month's last-day achievement is reached.
    // Once per level; a later call (a replayed opening) and a call after EndPass do nothing.
    void ShowGameOver();
    // Leaves for the hub: without a newly opened level the hub reopens this level's month; the time
    // scale returns to 1; nothing of the level is saved here, nor by a closing still under way.
    void EndPass();
    // The challenge's scene and event pictures on the icon's children "EventBG" and "EventPic".
    void SceneAndEvent(engine::SceneObject* challengeIcon, int aimType);

    bool IsGameOver() const { return gameOverFlag; }
    GameOverWindow* GetGameOverWindow() const;
    // The save of this level has run.
    bool IsSaved() const { return saved_; }
    // The player has left the level (EndPass).
    bool IsLeaving() const { return leaving_; }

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
    // Steps 1 to 8 of the save, with the kinds' full saves held back.
    void SaveSteps(const PassLevelData& level, GameManager* core, PlayerPassData* pass);
    void ShowGameOverWindow();

    bool saved_ = false;
    bool leaving_ = false;
    bool resultsShown_ = false;
    bool soundsRegistered_ = false;
    // Keeps the level-progress selection alive while CurrentLevel's answer is used.
    mutable std::shared_ptr<const PassLevelData> selectedLevel_;
};

}  // namespace bistro
