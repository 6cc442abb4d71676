// The unlock and reward notice: announces, one after another, what the player has just got (a chef,
// a dish, a device, an achievement whose gold it pays, an outfit, a reward), each with an animated
// gift that pops the icon and the text panel in. Confirmation is ignored until the pop-in has ended;
// each confirmation drops the first id and shows the next, the last one closes the notice. An empty
// list shows nothing (it could never be confirmed).
// Named children (uiList): "Content", "GiftEffect", "Item", "TipsBG" ("Title"), "Text",
// "ShareButton" ("ImageText"), "ShareLogo" ("Logo"); the confirm control calls OnButtonClicked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "menus/hub/new_function_data.h"
#include "platform/bus/game_event_bus.h"

namespace bistro {

class AchievementLoader;

class NewFunctionView : public MVCView {
public:
    static constexpr float Pop_Time = 0.3f;
    static constexpr float Item_Scale = 2.0f;
    static constexpr float Share_Grow_Time = 0.2f;
    static constexpr float Share_Back_Delay = 0.3f;

    // What the notice of one id shows: text ids (empty: the label is left as it is) and the icon.
    struct Notice {
        std::string titleId;     // "" = unchanged
        bool bodySet = false;    // false = the body is left as it is
        std::string body;        // the localised body text
        std::string iconPack;    // "Item" or "Achievement"
        std::string iconName;
        std::string achievementId;  // set for an achievement: its gold is paid when shown
        int achievementGold = 0;
        bool checkShow = false;  // an outfit: pending notices are looked up again on close
    };
    // The notice of one id, by the kinds the notice knows (pure look-up, pays nothing).
    static Notice Describe(const std::string& id, const AchievementLoader* achievements);
    // The localised text of textId with "{0}" replaced by the number.
    static std::string FormatWithNumber(const std::string& textId, int number);

    NewFunctionOutputData outputData;  // the list being shown, consumed from the front
    bool isAnimationEnd = false;
    std::shared_ptr<AchievementLoader> achievementLoader;  // fetched when the view starts
    bool isCheckShow = false;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& /*message*/, const std::string& /*parameter*/, MVCOutputData* /*record*/) override {}
    void DestroyOther() override;

    // The confirm control.
    void OnButtonClicked();
    // Wires the share button's tap; with sharing not allowed the button is switched off.
    void InitShareBtn();
    void OnClickShare();

    bool IsShown() const { return shown_; }
    // The id on screen, "" when none.
    std::string CurrentId() const;

protected:
    void Start() override;

private:
    void ShowCurrent();
    // The achievement's gold, its reward taken and the hub's gold label, when its reward is due.
    void PayAchievement(const Notice& notice);
    void OnShareAnswer(bool success);
    engine::Tween Run(engine::Tween tween);
    void EnsureStarted();

    GameEventBus::Subscription shareSubscription_;
    bool started_ = false;
    int shareToken_ = -1;
    bool shown_ = false;
    int presentation_ = 0;
};

}  // namespace bistro
