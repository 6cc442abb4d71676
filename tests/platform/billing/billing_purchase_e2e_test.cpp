// A purchase through the SDK facade as the started game wires it: the facade's Pay reaches the
// desktop store through the billing bridge and the store's answer comes back once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/phone/desktop_billing.h"
#include "engine/phone/java_bridge.h"
#include "platform/billing/android_sdk_mgr.h"
#include "platform/sdk_manager/product_info.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/energy/energy_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::ZappzSDKManager;
using Texts = std::vector<std::string>;

// These tests start the real title scene, wait until the game's core and its player data exist,
// and then buy through the facade that the start-up created. A request passes from the facade to
// the billing bridge and on to the desktop store; the answer returns some frames later to the
// callbacks given to Pay, which note it in outcomes. Store settings for products and currency must
// be in place before the scene loads, because the start-up itself asks for prices.
class StartedGameTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        bistro::AndroidSDKMgr::ClearPrices();
        // The two prices are written in different forms, 990000 as a number of millionths and
        // "1.99" as a decimal text; they come out as USD0.99 and USD1.99.
        app().settings().Set("billing.products", R"({"consumeitem_11": 990000, "consumeitem_31": "1.99"})");
        app().settings().Set("billing.currency", "USD");
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        // The start-up takes an unknown number of frames, so the loop waits for the pass data but
        // gives up after 600. The instance is tested first because it is null until the core
        // exists.
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && bistro::GameManager::instance->GetPlayerPassData()); ++i)
            Step();
        ASSERT_TRUE(bistro::GameManager::instance) << "the title scene made no core";
        sdk = ZappzSDKManager::instance.get();
        ASSERT_NE(sdk, nullptr);
    }
    void TearDown() override {
        bistro::AndroidSDKMgr::ClearPrices();
        HeadlessFixture::TearDown();
    }
    void Buy(const std::string& id) {
        // The id is captured by value, since the callbacks run frames after Buy has returned. A
        // success is noted under that id, a failure under the one the facade hands back.
        sdk->Pay(bistro::ProductInfo{id, "name", 3, ""}, [this, id](const bistro::Json&) { outcomes.push_back("ok " + id); },
                 [this](int code, const std::string& pid) { outcomes.push_back("fail " + pid + " " + std::to_string(code)); });
    }

    ZappzSDKManager* sdk = nullptr;
    Texts outcomes;
};

TEST_F(StartedGameTest, TheStartUpAsksTheStoreForItsPrices) {
    // The test sends no query of its own: the prices can only come from the start-up.
    Step(3);
    EXPECT_TRUE(sdk->isQuesetCompelete());
    EXPECT_EQ(sdk->GetProductPriceWithSymbol("consumeItem_11"), "USD0.99");
    EXPECT_EQ(sdk->GetProductPriceWithSymbol("consumeItem_31"), "USD1.99");
}

struct E2ECase {
    std::string outcome;
    std::string expected;
};

class FacadePurchase : public StartedGameTest, public ::testing::WithParamInterface<E2ECase> {};

TEST_P(FacadePurchase, ReachesTheDesktopStoreAndIsAnsweredOnce) {
    app().settings().Set("billing.outcome", GetParam().outcome);
    Buy("consumeItem_31");
    EXPECT_TRUE(outcomes.empty());
    // The facade keeps its own pending state, which must clear with the answer or the next
    // purchase could not start.
    EXPECT_TRUE(sdk->isPayPending());
    Step(5);
    EXPECT_EQ(outcomes, Texts{GetParam().expected});
    EXPECT_FALSE(sdk->isPayPending()) << "the next purchase may start";
    // Further frames in which a second answer would show up.
    Step(5);
    EXPECT_EQ(outcomes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FacadePurchase,
                         ::testing::Values(E2ECase{"approve", "ok consumeItem_31"},
                                           E2ECase{"decline", "fail consumeItem_31 " +
                                                                  std::to_string(engine::DesktopBilling::kError)}));

TEST_F(StartedGameTest, AnAnswerArrivingAfterASceneChangeStillReachesItsPurchase) {
    // The delay keeps the purchase waiting while the scene changes; the full second stepped
    // afterwards covers the 0.5 s.
    app().settings().Set("billing.answerSeconds", "0.5");
    Buy("consumeItem_11");
    bistro::GameManager::instance->LoadScene(bistro::SceneConstant::Scene_Pass);
    StepSeconds(1.0f);
    EXPECT_EQ(outcomes, Texts{"ok consumeItem_11"});
    EXPECT_EQ(app().bridge().billing().approvedPurchases(), Texts{"consumeitem_11"});
}

TEST_F(StartedGameTest, AfterOnePurchaseTheNextOneStartsAndIsAnsweredToo) {
    // The outcome is switched only after this purchase has been answered, so each one meets its
    // own setting.
    Buy("consumeItem_31");
    Step(5);
    app().settings().Set("billing.outcome", "cancel");
    Buy("consumeItem_11");
    Step(5);
    EXPECT_EQ(outcomes, (Texts{"ok consumeItem_31",
                               "fail consumeItem_11 " + std::to_string(engine::DesktopBilling::kUserCanceled)}));
}

// A lost order of the hearts pack, delivered by the platform after a login, fills the energy count of
// the started game (with counted energy, as a game with limited energy would run) and its gold stays.
TEST_F(StartedGameTest, ALostHeartsOrderRestoresHeartsNotGold) {
    bistro::EnergyManager* energy = bistro::EnergyManager::Instance();
    energy->infiniteEnergy = false;
    // Starting from zero, the 5 hearts expected below come from the order alone.
    energy->curEnergy = 0;
    const int gold = bistro::GameManager::instance->GetPlayerMoneyData()->GetGoldCount();
    // The message takes the path of the platform's own delivery, by object name and method, and
    // its effect is checked without stepping a frame.
    ASSERT_TRUE(engine::SendMessage(ZappzSDKManager::Tag, "OnSendServer", R"({"type":1,"content":"consumeItem_41"})"));
    EXPECT_EQ(energy->GetEnergyNowNum(), 5);
    EXPECT_EQ(bistro::GameManager::instance->GetPlayerMoneyData()->GetGoldCount(), gold);
    energy->Dispose();
}

}  // namespace
