// The gold shop: a panel of the hub that slides down from above and sells three packs of gold for
// real money through the store. The top bar's gold button opens and closes it under the hub's
// one-menu rule; the hub root reaches it as goldMenuManager.
//
// A purchase is credited by the purchase's own answer, which the billing bridge keeps across scene
// changes: the gold goes to the wallet through the application core and the hub is reached only
// through PassCenter::Live(), so an answer that comes after the hub scene is gone still pays.
// Named children: "Content" (the sliding panel) with "Title/Text", "CloseBtn" and the cells
// "Cell_1".."Cell_3", each with "Left" (the buy button) and "Left/Text" (the price), "Right/Text"
// (the description) and "Right/Gold/Text" (the amount).
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "menus/misc/hub_panel.h"
#include "platform/sdk_manager/product_info.h"

namespace engine {
class SceneObject;
}

namespace bistro {

struct PayProductyMessage;

class GoldMenuManager : public engine::Component {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/GoldMenu/GoldMenu";
    static constexpr const char* Consume_Item_11 = "consumeItem_11";
    static constexpr const char* Consume_Item_12 = "consumeItem_12";
    static constexpr const char* Consume_Item_13 = "consumeItem_13";
    // The patience item is the ready menu's; its answers are not the shop's.
    static constexpr const char* Patience_Item = "consumeItem_31";
    static constexpr int Cell_Count = 3;
    static constexpr float Shown_Y = 0.0f;
    static constexpr float Hidden_Y = 1650.0f;
    static constexpr float Slide_Time = 0.2f;
    // What the player is told when a purchase brings no gold.
    static constexpr const char* Pay_Cancel_Tip = "GoldMenu_Pay_Cancel";
    static constexpr const char* Pay_Fail_Tip = "GoldMenu_Pay_Fail";
    // The store's code of a purchase the player cancelled.
    static constexpr int Store_Code_Cancelled = 1;

    bool isMove = false;
    engine::Ref<engine::SceneObject> content;
    std::map<std::string, ProductInfo> productDict;
    std::map<std::string, int> product2GoldDict;

    // Slide the panel in and out. A request while the panel slides turns it around at once, so
    // that the panel always ends where the navigation believes it is.
    void ShowWindow();
    void HideWindow();
    // Writes the three price labels: the store's currency code and price once the store has
    // answered, the table's list price before.
    void UpdatePrice();
    // Buys a pack (each cell's buy button). Ignored while a purchase of the shop waits for its
    // answer.
    void PayGold(const std::string& refId);
    // The purchase's result: on success the pack's gold, with the product id as the reason, and the
    // hub's gold label; success or not, the busy overlay goes and the pending notices show. Needs no
    // live shop.
    static void OnPayProduct(const PayProductyMessage& message);

    // The gold of a pack by its table row ("param"); 0 for an id without a row.
    static int PackGold(const std::string& productId);
    // The product id of cell 1..3.
    static std::string CellProduct(int cell);

    // Shown: slid in and still. Open: shown or sliding in.
    bool IsShown() const;
    bool IsOpen() const { return shown_; }
    bool isPaying() const { return paying_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Slide(bool in);
    void OnSlideDone(bool in);
    static void OnPayFailed(int code, const std::string& productId);

    PanelSlide slide_;
    bool shown_ = false;
    bool paying_ = false;
};

}  // namespace bistro
