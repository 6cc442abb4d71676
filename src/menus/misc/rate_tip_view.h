// The rate prompt: a character greets the player; "No" closes the prompt, "Yes" asks the platform
// for the store's review dialog and puts "Get" in place of both buttons, and "Get" pays the
// reward of 1000 gold with a gold notice. The reward is paid once for the player and recorded
// (the user data's hasShowRateTip); a later "Get" only closes the prompt.
// Registered children: "Content", "Skeleton", "NoButton", "YesButton", "GetButton", "Text".
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "shell/config/language_type.h"

namespace bistro {

class RateTipView : public MVCView {
public:
    static constexpr int Reward_Gold = 1000;
    static constexpr const char* Reward_Reason = "评论奖励";
    static constexpr const char* Reward_Notice = "reward_1_1000";
    static constexpr float No_X = -260.0f;
    static constexpr float Yes_X = 240.0f;
    // Where the two buttons wait before they fly in.
    static constexpr float No_Start_X = -900.0f;
    static constexpr float Yes_Start_X = 900.0f;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& /*message*/, const std::string& /*parameter*/, MVCOutputData* /*record*/) override {}
    void DestroyOther() override;

    void OnNoButtonClicked();
    void OnYesButtonClicked();
    void OnGetButtonClicked();

    // The character's skin: the language number up to 6, else "1".
    static std::string SkinOf(LanguageType language);
    bool IsShown() const { return shown_; }

private:
    void Restart(const std::string& animation, bool thenIdle);
    void SetShown(const char* name, bool on);
    void StopTimers();

    engine::Tween pulse_;
    engine::RoutineHandle flyIn_;
    engine::RoutineHandle startPulse_;
    engine::RoutineHandle close_;
    bool shown_ = false;
};

}  // namespace bistro
