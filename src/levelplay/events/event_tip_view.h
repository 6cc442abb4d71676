// The news tip's window. Named children (uiList): "Tips" (the news item: "Button", the skeleton
// "News" with "Appear" and "Idle", the badge "NewTips"), "TimeText" (the countdown, on the badge),
// "Content" (the panel, with "ValueText"), "OKBtn" with "OKImage", and "BlackBG" (the dim screen
// behind the panel, a tap on it closes the panel too).
//
// The item appears; once its appearance has played the badge grows and, 0.1 s later, the countdown
// of 10 s starts on game time (a tap before then does nothing). A tap opens the panel and holds the
// game; closing it lets the game run on at once and the item leaves. Unopened, the item leaves when
// the countdown runs out.
#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "framework/base/timer.h"
#include "framework/mvc/mvc_view.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class EventTipView : public MVCView {
public:
    static constexpr int Time_Constant = 10;
    static constexpr float Leave_X = -660;
    static constexpr const char* Known_Word = "CulMenuWord_Known";

    std::unique_ptr<Timer> countDownTimer;
    bool isShow = false;        // the panel was opened
    bool isCanOnclick = false;  // the item may be opened
    int curTimeNumber = Time_Constant;

    void ShowView(MVCOutputData* record) override;
    // Unopened, the item leaves.
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // The panel is open (from its opening until its closing is asked).
    bool IsContentOpen() const { return contentOpen_; }
    // The item is on screen (arriving, counting down or leaving).
    bool IsTipsShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Setup();
    void OnAppeared();
    void Leave();
    void SetTime(int number);
    engine::SceneObject* Child(const char* name) const { return FindChildInDict(name); }

    bool setUp_ = false;
    bool contentOpen_ = false;
    bool holdingGame_ = false;
    float tipsHomeX_ = 0;
    int showing_ = 0;  // bumped by each showing, so a late step of an earlier one does nothing
    engine::Tween badgeTween_, contentTween_, tipsTween_;
};

}  // namespace bistro
