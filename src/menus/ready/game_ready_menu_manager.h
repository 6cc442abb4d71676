// The ready menu, the last screen before a level: slides the level card window in and out, starts
// the level with a flight of hearts, shows the patience item's button and takes its purchase
// results, and keeps the (hidden) double-coin toggle in line with the stored switch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "platform/bus/game_event_bus.h"
#include "shell/config/pass_level_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class PlayerMoneyData;
class ReadyMenuWindow;
struct PayProductyMessage;

class GameReadyMenuManager : public engine::Component {
public:
    static constexpr const char* ReadyMenu_Path = "prefabs/Pass/ReadyMenu/ReadyMenu";
    // The heart that flies at the start.
    static constexpr const char* Energy_Fly_Path = "prefabs/Pass/ReadyMenu/EnergyFlyObj";
    static constexpr float Window_Move_Time = 0.2f;
    static constexpr const char* Consume_Item_Paitent_Buff = "consumeItem_31";
    // Local positions of the parts while the menu is closed, and of the open patience button.
    static constexpr float AllView_Hidden_Y = 1400.0f;
    static constexpr float ConsumeItem_Hidden_X = 750.0f;
    static constexpr float ConsumeItem_Shown_X = 360.0f;
    static constexpr float AdButton_Hidden_Y = -500.0f;

    // ---- Set in the hub scene ----
    engine::Ref<ReadyMenuWindow> readyMenuWindow;

    // The level shown and entered; browsing replaces it.
    PassLevelDataPtr passLevelData;
    engine::Ref<engine::SceneObject> allViewObj;
    engine::Ref<engine::SceneObject> startButtonObj;
    engine::Ref<engine::SceneObject> adButtonObj;
    engine::Ref<engine::SceneObject> consumeItemObj;
    // True while the window slides in or out.
    bool isWindowMoveIng = false;
    // Whether ShowStartAndFoodSelectButton last popped the start button in.
    bool IsShowBtn = false;
    engine::Sequence itemIconShakeSequnce;
    // True while the start's hearts fly.
    bool energyAning = false;

    // Opens the window for the level; ignored while a slide runs or the start's hearts fly. While
    // open only the level to be entered changes.
    void ShowWindow(PassLevelDataPtr level);
    // Closes; with true the upgrade window opens on its chef tab once the window has gone.
    void OnClickCancel(bool needJumpToChefPanel);
    // Starts the level: needs a working chef, ignored while sliding or already flying.
    void OnClickEnter();
    void OnConsumeItemClicked();
    void OnAdBtnClicked();
    void CheckAutoGold();
    void CheckShowItemTick();
    void CheckInitIphoneX();
    // A purchase result; only the patience item's is taken. One purchase grants one item, however
    // many answer paths report it.
    void OnBuyItemBuffSuccessed(const PayProductyMessage& message);
    void ShowStartAndFoodSelectButton(bool show);
    void OnAdSucceed();
    void OnAdFailed();

    PassLevelDataPtr GetPassLevelData() const { return passLevelData; }
    void SetPassLevelData(PassLevelDataPtr level) { passLevelData = std::move(level); }
    bool IsWindowMoveIng() const { return isWindowMoveIng; }
    float GetInitPositionX() const { return ConsumeItem_Hidden_X; }
    float GetADPosY() const;

    // The money data of the running game (null without one).
    PlayerMoneyData* GetPlayerMoneyData() const;

    // Pays for one patience item through the SDK facade; the window's buy button lands here once
    // its checks pass.
    void PayForPatienceItem();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One purchase of the patience item that this menu asked the facade for. It may be answered
    // through the facade's callback, through the bus, or both; it grants at most one item.
    struct Purchase {
        int token = 0;
        bool answered = false;      // an answer of either path has been handled
        bool granted = false;       // its item has been added
        bool callbackSeen = false;  // the facade's callback has answered
        bool busSeen = false;       // a bus answer has been matched to it
    };

    void ReceveMsg(int key, const engine::BusMessage& message);
    // An answer of the facade's callback for the purchase of that token.
    void OnPayAnswer(int token, bool success, int code);
    // Handles one answer: grants on a first success, refreshes on a first answer.
    void TakeAnswer(Purchase* purchase, bool success);
    void GrantItem();
    void PopStartButton(bool in, std::function<void()> done = {});
    Purchase* FindPurchase(int token);
    void DropFinishedPurchases();

    GameEventBus::Subscription payListener_;
    engine::Tween startButtonTween_;
    int nextPurchaseToken_ = 0;
    std::vector<Purchase> purchases_;
};

}  // namespace bistro
