// The hub's collection book, furniture editor and gift window, end to end by taps: three days
// played for gold, the book read and found to hold the days' customers and items, the room
// decorated with the gold earned and shown so on a second launch; a gift code redeemed and an
// invitation tier claimed against a stand-in game server through the real client.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "e2e/hub/hub_player.h"
#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_view.h"
#include "platform/web/web_manager.h"
#include "player/collection_menus.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_user_data.h"
#include "support/game_web_server.h"

namespace {

using bistro::SceneConstant;

class Collection : public hub_e2e::HubPlayer {
protected:
    void SetUp() override {
        HubPlayer::SetUp();
        server = std::make_unique<bistro_test::GameWebServer>();
        UseServer();
    }
    void TearDown() override {
        HubPlayer::TearDown();
        server.reset();
    }
    // The game's server setting names the stand-in (kept for the run; set again after a launch).
    void UseServer() {
        app().settings().Set(bistro::WebManager::Outer_IP_Setting, server->address());
        bistro::WebManager::GetInstance()->outerIP = server->address();
    }
    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }
    bistro::FurnitureView* Room() {
        bistro::PassCenter* hub = bistro::PassCenter::Live();
        return hub && hub->furnitureController ? hub->furnitureController->GetView() : nullptr;
    }
    std::string SlotSprite(int subType) {
        auto* image = Room()->SlotObject(subType)->GetComponent<engine::Image>();
        return image && image->enabled() && image->sprite ? image->sprite->name : "";
    }

    std::unique_ptr<bistro_test::GameWebServer> server;
};

TEST_F(Collection, DaysOfGoldFillTheBookAndDecorateTheRoomThatTheNextLaunchShows) {
    Core().LoadScene(SceneConstant::Scene_Pass);
    WaitForHub();
    for (int day = 1; day <= 3; ++day) ASSERT_TRUE(player().PlayDay(day)) << "day " << day << ": " << Describe();
    ASSERT_TRUE(player().WaitForHub());
    ASSERT_TRUE(player().ConfirmNotices());

    // The book shows the days' customers and the items found, as the player data has them.
    bistro_player::BookSeen seen;
    ASSERT_TRUE(bistro_player::OpenBook(player()));
    ASSERT_TRUE(bistro_player::ReadBook(player(), seen));
    ASSERT_TRUE(bistro_player::CloseBook(player()));
    bistro::PlayerCollectItemData& collection = *Core().GetPlayerCollectItemData();
    std::vector<std::string> met;
    for (int type = 1; type <= bistro::PlayerCollectItemData::GetCustomerTypeCount(); ++type)
        if (collection.GetSatisfaction("customerType_" + std::to_string(type)) > 0) met.push_back("customerType_" + std::to_string(type));
    ASSERT_FALSE(met.empty()) << "three days served some customers to satisfaction";
    EXPECT_EQ(seen.metCustomers, met);
    std::vector<std::string> found;
    for (const std::string& item : collection.GetAllItemList())
        if (std::stoi(item.substr(item.rfind('_') + 1)) < bistro::PlayerCollectItemData::Secret_Item_Number_Limit) found.push_back(item);
    std::vector<std::string> shown = seen.ownedItems;
    std::sort(found.begin(), found.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, found);

    // The gold earned buys furniture; it is worn and drawn in the room.
    const int gold = Gold();
    ASSERT_GT(gold, 300) << "three days earn more than the cheapest piece";
    std::vector<std::string> bought;
    ASSERT_TRUE(bistro_player::OpenEditor(player()));
    ASSERT_TRUE(bistro_player::DecorateWithGold(player(), &bought));
    ASSERT_TRUE(bistro_player::CloseEditor(player()));
    ASSERT_FALSE(bought.empty());
    auto table = bistro::GameDataManager::GetInstance().GetLoader<bistro::FurnitureLoader>("furniture");
    int spent = 0;
    for (const std::string& id : bought) {
        spent += table->GetFurnitureData(id)->price;
        EXPECT_TRUE(Core().GetPlayerFurnitureData()->IsEquipFurniture(id)) << id;
        EXPECT_EQ(SlotSprite(table->GetFurnitureData(id)->subType), table->GetFurnitureData(id)->subSpriteName) << id;
    }
    EXPECT_EQ(Gold(), gold - spent) << "charged once";
    EXPECT_GT(gold, spent) << "the editor's rule: the gold exceeded the total";

    // A second launch: the room shows the same pieces, and the gold paid stays paid.
    Relaunch();
    RegisterContent();
    app().scenes().LoadScene(SceneConstant::Scene_Main);
    UseServer();
    ASSERT_TRUE(player().StartFromTitle());
    EXPECT_EQ(Gold(), gold - spent);
    for (const std::string& id : bought) {
        const bistro::FurnitureDataPtr row = table->GetFurnitureData(id);
        EXPECT_TRUE(Core().GetPlayerFurnitureData()->IsEquipFurniture(id)) << id;
        EXPECT_EQ(SlotSprite(row->subType), row->subSpriteName) << id << " in the room after the launch";
    }
}

TEST_F(Collection, AGiftCodeIsRedeemedOnceAndAnInvitationTierClaimedAgainstTheServer) {
    const std::string code = "SPRING2024GIFTCODE0123456789ABCD";
    server->AddCode(code, "3");
    Core().LoadScene(SceneConstant::Scene_Pass);
    WaitForHub();
    const int gold = Gold();

    ASSERT_TRUE(bistro_player::OpenGiftWindow(player()));
    ASSERT_NE(Core().GetPlayerUserData()->GetUserID(), bistro::PlayerUserData::No_User_Id) << "the window registered";
    ASSERT_TRUE(bistro_player::RedeemCode(player(), code));
    EXPECT_EQ(Gold(), gold + 500);
    ASSERT_FALSE(player().announcedIds.empty());
    EXPECT_EQ(player().announcedIds.back(), "reward_1_500");
    std::string box;
    ASSERT_TRUE(bistro_player::RedeemCode(player(), code, &box));
    EXPECT_FALSE(box.empty()) << "a used code is refused";
    EXPECT_EQ(Gold(), gold + 500);
    ASSERT_TRUE(bistro_player::CloseGiftWindow(player()));

    // A friend enters the player's code; the first tier is claimed once.
    server->SetInviteProgress(Core().GetPlayerUserData()->GetUserID(), 1);
    ASSERT_TRUE(bistro_player::OpenGiftWindow(player()));
    ASSERT_TRUE(bistro_player::ClaimInvitation(player()));
    EXPECT_EQ(Gold(), gold + 500 + 2000);
    EXPECT_EQ(player().announcedIds.back(), "reward_1_2000");
    EXPECT_TRUE(Core().GetPlayerUserData()->HasGotReward1());
    ASSERT_TRUE(bistro_player::CloseGiftWindow(player()));
    EXPECT_EQ(server->requests("/friend/getReward/").size(), 1u);
}

}  // namespace
