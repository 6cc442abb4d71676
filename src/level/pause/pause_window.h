// The window of the player's pause: its three parts slide in over the level on real time, it shows
// the level's month and day and its aims with their stars, switches music and sound effects, and
// offers continue (its Continue button, or a tap on the dark background), back to the hub and play
// again. It sorts above everything of the level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "shell/config/aim_data.h"

namespace bistro {

class GameTimeManager;

class PauseWindow : public engine::Component {
public:
    static constexpr float Move_Time = 0.2f;
    static constexpr const char* PauseMenu_Pack = "UI/Operation/PauseMenu/PauseMenuPack";

    // A slide is running; taps are ignored.
    bool isMoving = false;
    // The window is shown (slid in, or sliding in).
    bool isShown = false;
    engine::Ref<engine::SceneObject> continueObj;
    engine::Ref<engine::SceneObject> backObj;
    engine::Ref<engine::SceneObject> againObj;
    // Hidden and shown local positions of Continue, Back and Again.
    std::vector<engine::Vec3> initPos{{0, 1500, 0}, {-780, -650, 0}, {780, -650, 0}};
    std::vector<engine::Vec3> destPos{{0, -50, 0}, {-345, -650, 0}, {345, -650, 0}};
    std::vector<CommonAimDataPtr> allAimDataList;
    engine::Ref<engine::SceneObject> aimContentObj;
    engine::Ref<GameTimeManager> gameTimeManager;

    // Once: wires the buttons, the word pictures, the switches, the title and the aims.
    void InitData(GameTimeManager* manager);
    // Slides in and pauses the game; nothing while a slide runs or the window is already shown.
    void OnClickPause();
    // Resumes the game and slides out; nothing while a slide runs or the window is hidden.
    void OnClickResume();

    void InitAimTip();
    void InitTitle();
    void InitMusicAndSFX();
    void RefreshMusic();
    void RefreshSFX();
    void OnMusicClicked();
    void OnSFXClicked();

    // The texts an aim row shows, as the ready menu words them.
    static std::string AimText(const CommonAimData& aim);
    static std::string ChallengeAimText(const CommonAimData& aim);

private:
    void SlideTo(const std::vector<engine::Vec3>& positions, bool hideAtEnd);
    void SetDigit(engine::SceneObject* target, int digit);
    bool initialized_ = false;
};

}  // namespace bistro
