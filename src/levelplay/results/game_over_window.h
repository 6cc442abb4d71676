// The results window of a won level: the level's gold as a counting number, one line per aim with
// a flourish for each finished one (or the challenge icon), four gift boxes and their lucky draws,
// the double-gold offer for a rewarded ad, the draw-again ad button and the back button to the
// hub. It pays only what it adds itself: the doubled gold and the draw prizes. Made from its
// template by GameOverManager; afterwards only its buttons and the event bus call it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "levelplay/results/lucky_draw.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/sdk_types.h"
#include "shell/config/box_rule_data.h"
#include "shell/config/pass_level_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class AimEffect;
class AimGift;
class DoubleGoldMenu;
class GameOverManager;
struct AdsMessage;

class GameOverWindow : public engine::Component {
public:
    // The digits of the gold display.
    static constexpr const char* Gold_Pack = "UI/Results";
    static constexpr const char* Gold_Item_Id = "item_98";
    static constexpr const char* Double_Gold_Reason = "经营结束_双倍金币";
    static constexpr const char* Draw_Gold_Reason = "经营结束_道具抽奖";
    static constexpr const char* Opening_Animation = "Start";
    static constexpr float Aim_Effect_Step = 0.5f;
    static constexpr float Gift_Step = 0.2f;
    static constexpr float Gift_Reveal_Delay = 0.5f;
    static constexpr float Double_Gold_Check_Delay = 1.0f;
    static constexpr float Ad_Reward_Delay = 1.0f;
    static constexpr float Closed_Ad_Wait = 0.5f;
    // The sorting order of the back and ad buttons over the window.
    static constexpr int Button_Sorting_Order = 21;
    static constexpr float Prize_Delay = 0.5f;
    static constexpr float Next_Draw_Delay = 1.5f;
    static constexpr float Buttons_Delay = 0.52f;
    static constexpr float Slide_Time = 0.2f;
    static constexpr float Ad_Button_Seconds = 20;
    // The gold digits: the height each digit picture is drawn at, and the distance between neighbours
    // as a share of that height. A digit picture is a cell with its numeral painted small in the middle
    // (about a fifth of the cell's height wide), so the cells overlap for the numerals to sit side by
    // side; the row is centred on the "Gold" point and shrinks when a long number would leave the bar.
    static constexpr float Digit_Height = 200;
    static constexpr float Digit_Advance = 0.2f;
    static constexpr float Gold_Row_Max_Width = 300;
    // The words on the back and draw-again buttons are shrunk, keeping their shape, to this box.
    static constexpr float Button_Word_Width = 310, Button_Word_Height = 120;
    // Local x of the buttons: shown and hidden.
    static constexpr float Ok_Shown_X = -315, Ok_Hidden_X = -750;
    static constexpr float Ads_Shown_X = 310, Ads_Hidden_X = 800;
    static constexpr float Carrot_Shown_X = 310, Carrot_Hidden_X = 800;
    // The "Top" group: where it is placed and where it slides, on a notched screen and otherwise.
    static constexpr float Top_X = 0, Top_Y = 880, Top_Slide_Y = 700;
    static constexpr float Top_Notch_X = -40, Top_Notch_Y = 920, Top_Notch_Slide_Y = 740;

    engine::Ref<engine::SceneObject> backGroundObj;
    engine::Ref<engine::SceneObject> adsBtnObj;
    engine::Ref<engine::SceneObject> okBtnObj;
    engine::Ref<engine::SceneObject> carrotButton;
    engine::Ref<engine::SceneObject> challengeIcon;
    engine::Ref<engine::SceneObject> arrowObj;
    engine::Ref<GameOverManager> gameOverManager;
    PassLevelDataPtr passLevelData;
    engine::Ref<DoubleGoldMenu> doubleGoldMenu;
    std::map<uint8_t, engine::Ref<AimEffect>> allAimEffectDict;
    uint8_t aimEffectId = 1;
    std::map<uint8_t, engine::Ref<AimGift>> allAimGiftDict;
    std::map<std::string, engine::SpritePtr> goldSprite;
    int targetGold = 0;
    int curGold = 0;
    float goldCounter = 0;
    float Gold_Interval_Time = 0.05f;
    bool hasSeenAd = false;
    float adButtonTimer = -1;
    bool isPauseAdCountdown = false;

    // The draws.
    BoxRuleSetDataPtr boxRuleSetData;
    int luckDrawCount = 0;
    LuckDrawState luckDrawState = LuckDrawState::NotCan;
    LuckyDraw draw;

    // ---- Buttons and answers ----
    // Only while no arrow runs and no double-gold offer is up: back to the hub through the
    // end-of-level manager.
    void BackButtonClicked();
    void AdsButtonClicked();
    void ReceveMsg(int key, const engine::BusMessage& message);
    void OnAds(const AdsMessage& message);
    void RewardByAds(AdsType type);
    void FaileByAds(AdsType type);
    void PlayAds(AdsType type);

    // ---- The sequence ----
    void OnOpeningComplete();
    int GetFinishCount();
    void SetLuckDrawCount(int finished);
    void PlayAimEffect();
    void ShowGiftAnimation();
    void CheckDoubleGoldWhenLuckDraw();
    void StartFirstLuckDraw();
    void SetupLuckDrawState(LuckDrawState state);
    void RewardGift(int box);
    void DoubleGold();
    void ChangeChallengeIcon();

    // ---- Gold display ----
    void InitTop();
    void CreateGoldNumer();
    // Puts a word of the font pack on a button, shrunk to fit the button's word box.
    static void SetButtonWord(engine::SceneObject* picture, const std::string& word);
    void PlayGoldAnimation(float dt);
    void AddGoldAnimation(int n);
    // The digit objects' names under "Top/Gold", left to right ("+", "1", "2", ...).
    std::string GoldDigits() const;

    // ---- Buttons' slides ----
    void ShowAdButton();
    void HideAdButton();
    void ShowBackButton();
    void HideBackButton();
    void ShowCarrotButton();
    void HideCarrotButton();
    void ShowArrowObj(bool show);
    void ButtonDown(engine::SceneObject* button);
    void ButtonUp(engine::SceneObject* button);
    void Chaa() { ShowAdButton(); }
    bool IsHasSeenAd() const { return hasSeenAd; }
    int GetPreSelectedReward() const { return draw.preSelectedReward; }
    void ShowAllAimObject() { SetLuckDrawCount(GetFinishCount()); }

    // What the window has paid as doubled gold (0 before; once at most).
    int DoubleGoldPaid() const { return doubleGoldPaid_; }
    bool IsDoubleGoldOffered() const { return doubleGoldOffered_; }
    bool IsFirstDrawStarted() const { return firstDrawStarted_; }
    bool IsOpeningDone() const { return openingDone_; }
    bool IsChallengeLevel() const;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // A wait on game time, dropped with the window.
    void After(float seconds, std::function<void()> fn);
    void AnswerAd(AdsType type, bool earned);
    void PayPrize(const BoxRuleDataPtr& row);
    void SaveGrant();
    void AfterLastDraw();
    void SlideX(engine::SceneObject* obj, float x);
    void TakeBoxRules();

    GameEventBus::Subscription adsListener_;
    bool openingDone_ = false;
    bool doubleGoldOffered_ = false;
    bool doubleGoldAnswered_ = false;
    int doubleGoldPaid_ = 0;
    bool firstDrawStarted_ = false;
    bool leaving_ = false;
    // The level's gold as the window opened with it.
    int levelGold_ = 0;
    int giftsRevealed_ = 0;
    // The kind of the ad this window has asked for and not yet heard back about; 0: none.
    int pendingAd_ = 0;
    std::vector<BoxRuleDataPtr> rows_;
};

}  // namespace bistro
