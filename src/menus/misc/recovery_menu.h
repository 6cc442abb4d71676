// The energy refill window: five hearts for the store product "consumeItem_41", or one heart for a
// rewarded video ad; while no ad can be shown it tells how long the cool-down still runs, or, with
// the day's ads used up, how long until local midnight. It opens from the energy bar's add button
// only while energy is counted (never in this game, whose energy is unlimited).
//
// Hearts are credited to the energy the moment the store or the ad grants them, by the answer
// itself (the energy model outlives the window), and then fly one by one into the window's own bar
// as a show of it: leaving the window, or the hub, loses none. While it is open the window hides
// the hub's other energy bars, so that only its own shows.
// Children: "BlackImg", "Content" with "Title", "Btn_0" ("Num": the price), "Heart_Five" ("Tip"),
// "Heart", "TimeTip_0".."TimeTip_2", "ADBtn" ("Tip"), "Tip/Word", "CloseBtn" and "EnergyBar".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class CommonEnergyFlyObj;

class RecoveryMenu : public engine::Component {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/RecoveryMenu/RecoveryMenu";
    static constexpr const char* Heart_Template_Path = "prefabs/Pass/RecoveryMenu/EnergyFlyObj";
    static constexpr const char* Five_Hearts_Product = "consumeItem_41";
    static constexpr int Five_Hearts = 5;
    static constexpr int Ad_Hearts = 1;
    static constexpr float Heart_Gap = 0.1f;
    static constexpr float Backdrop_Alpha = 0.5f;
    static constexpr float Backdrop_Fade = 0.4f;

    // The window of the live hub scene; set up once per hub scene by Instance().
    static engine::Ref<RecoveryMenu> _instance;
    // The stored window, or the one on the hub root's RecoveryMenuObj (set up now); null (with a
    // warning) when the hub has none.
    static RecoveryMenu* Instance();

    engine::Ref<engine::Image> blackImg;
    engine::Ref<engine::SceneObject> contentNode;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::SceneObject> heartFiveBtn;
    engine::Ref<engine::Text> heartFiveTip;
    engine::Ref<engine::Text> heartFivePriceTip;
    engine::Ref<engine::Text> timeTip_0;
    engine::Ref<engine::Text> timeTip_1;
    engine::Ref<engine::Text> timeTip_2;
    engine::Ref<engine::SceneObject> ADBtn;
    engine::Ref<engine::Text> ADBtnTip;
    engine::Ref<engine::Text> Tip;
    engine::Ref<engine::SceneObject> closeBtn;
    // Busy: the window pops open, or a purchase or an ad waits for its answer.
    bool aning = false;
    std::string commonEnergyFlyObj = Heart_Template_Path;

    // Once per window: finds the parts, binds the buttons, closes the window.
    void InitData();
    // Opens the window; while energy is unlimited only a debug line.
    void DoShow();
    // Closes it (and shows the hub's other bars again); ignored while busy.
    void DoHide();
    void OnClickFiveBtn();
    void OnClickADBtn();
    void OnClickCloseBtn();
    // Flies num hearts Heart_Gap apart from startPos (world) to the window's bar; call runs when the
    // last one lands (at once for 0). Hearts are children of the window: they wait while it is
    // closed.
    void DoFlyEnergyAni(engine::Vec2 startPos, int num, std::function<void()> call);

    bool IsOpen() const;
    // Open and done popping, no purchase or ad pending.
    bool IsSettled() const { return IsOpen() && !aning; }
    int HeartsInFlight() const { return flying_; }

    // What the ad part of the window shows for an answer of AdMgr::CheckCanPlayADS.
    struct AdLook {
        bool adButton = false;
        bool coolDownTip = false;  // "TimeTip_0": the cool-down's time left
        bool dayCapTips = false;   // "TimeTip_1" and "TimeTip_2": the time to midnight
        std::string coolDownText;
        std::string midnightText;
    };
    static AdLook LookFor(int code, float coolDownLeft, int secondsToMidnight);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowAdState();
    void ShowOtherBars(bool show);
    engine::SceneObject* Part(const char* path) const;
    engine::Text* Label(const char* path) const;

    struct PendingHeart {
        engine::Ref<CommonEnergyFlyObj> heart;
        float wait = 0;
        engine::Vec2 from;
        engine::Vec2 to;
    };
    std::vector<PendingHeart> pending_;
    std::vector<engine::Ref<engine::SceneObject>> hiddenBars_;
    engine::Tween pop_;
    engine::Tween fade_;
    bool inited_ = false;
    int flying_ = 0;
};

}  // namespace bistro
