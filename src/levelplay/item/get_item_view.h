// The get-item window: presents a collected floor item (its big picture, its secret's text and a
// share button) or a lucky-draw prize (picture and text with the count won), while the restaurant
// is paused. Everything of it runs on real time. Named children (uiList): "Content", "GetEffect",
// "GiftEffect", "Item", "SecretTipsBG" ("Text", "Title"), "TipsBG" ("Text"), "ShareButton"
// ("ImageText"), "ShareLogo" ("Logo").
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "levelplay/item/get_item_data.h"
#include "platform/bus/game_event_bus.h"

namespace bistro {

class GetItemView : public MVCView {
public:
    static constexpr float Prize_Info_Delay = 0.6f;
    static constexpr float Grow_Time = 0.3f;
    static constexpr float Share_Grow_Time = 0.2f;
    static constexpr float Share_Back_Delay = 0.3f;
    static constexpr float Music_Low = 0.3f;
    static constexpr float Secret_Item_Scale = 1.5f;
    static constexpr const char* Level_Music = "OperationBGM";
    // The hint under the panel, a child of "Content".
    static constexpr const char* Close_Hint_Name = "TapToClose";
    static constexpr const char* Close_Hint_Text = "GetItem_TapToClose";

    GetItemOutputData outputData;
    bool isFinished = false;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& /*message*/, const std::string& /*parameter*/, MVCOutputData* /*record*/) override {}
    void DestroyOther() override;

    // The close control: nothing until the presentation has finished.
    void OnClickedButton();
    void OnClickShare();
    bool IsShown() const { return shown_; }
    // The prize text: the description's text with "{0}" replaced by the count.
    static std::string PrizeText(const std::string& text, int num);

protected:
    void Start() override;

private:
    void PrepareShareButton();
    void ShowGetInfo();
    void OnInfoShown();
    void OnShareAnswer(bool success);
    void SetMusicVolume(float volume);
    engine::Tween Run(engine::Tween tween);

    GameEventBus::Subscription shareSubscription_;
    engine::Tween infoTween_;
    bool shown_ = false;
    bool holdingGame_ = false;
    bool collidersClosed_ = false;
    bool shareAllowed_ = false;
    int presentation_ = 0;  // bumped by each showing, so a late step of an earlier one does nothing
};

}  // namespace bistro
