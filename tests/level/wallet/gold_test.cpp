// Flying coins and stars: a coin waits 1 s, flies 1 s to the top bar's gold icon and pays its amount
// into the bar and the wallet; it keeps flying through a pop-up's pause and stands still in the
// player's pause. A star flies 1.3 s to the aims' box and counts one served customer.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_input_data.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"
#include "level/wallet/star.h"
#include "levelplay/aims/game_aim_manager.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameOtherConstant;
using bistro::GameOtherObjectManager;
using bistro::Gold;
using bistro::Star;

// Drives coins and stars through their whole flight in a headless scene and checks when the top
// bar, the wallet and the aims count them. SetUp wires one hub to a bar, a wallet and an aim
// manager, and the flights are checked through those three. Tests take a coin or star from the
// shared pool, start it, step the clock to just before and just after the expected landing, and
// compare totals. A pop-up's pause is a time scale of 0 alone; the player's pause adds the pool's
// own pause call.
class FlyingCoinTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();

        // A hub that is never started: it only names the bar, the wallet and the aims.
        engine::SceneObject* hubObj = Make("EventCenter");
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        bistro::EventCenter::instance = hub;

        engine::SceneObject* canvasObj = Make("Canvas");
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        engine::SceneObject* bar = engine::Resources::Current().Instantiate(bistro::TopbarController::TemplatePath,
                                                                            canvasObj);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown, so no test reaches the null topbar.
        ASSERT_NE(bar, nullptr);
        topbar = bar->GetComponent<bistro::TopbarController>();
        bistro::TopbarInputData input;
        input.totalWaveNumber = 3;
        topbar->ShowView(&input);
        hub->topbarController = topbar;
        goldLabel = bar->Find("GoldBar/Text")->GetComponent<engine::Text>();

        // The icon is a bare object at a known place, so the landing point can be checked without
        // the bar's layout. As the wallet's one scaleObj entry it is what GetScaleTargetObj
        // returns, and so where Pay sends its coins.
        target = Make("GoldIcon");
        target->transform().SetPosition({5, 20, 0});
        wallet = Make("Wallet")->AddComponent<bistro::GameWalletManager>();
        wallet->scaleObj = {target};
        hub->gameWalletManager = wallet;

        engine::SceneObject* aimObj = Make("GameAimManager");
        // Kept inactive like the hub, so the total is set by hand. Ten is more than the three
        // stars that the longest star test lands.
        aimObj->SetActive(false);
        aims = aimObj->AddComponent<bistro::GameAimManager>();
        aims->totalCount = 10;
        aimObj->transform().SetPosition({30, 25, 0});
        hub->gameAimManager = aims;

        pool = Make("GameOtherObjectManager")->AddComponent<GameOtherObjectManager>();
    }

    void TearDown() override {
        // The instance is static and outlives the fixture, so it is cleared before the base class
        // tears the scene down; the next SetUp sets its own hub.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
    }

    // What a paying customer does.
    Gold* Pay(int amount, engine::Vec3 at = {2, 3, 0}) {
        engine::SceneObject* coin = pool->SpawnPrefabObj(GameOtherConstant::Gold);
        EXPECT_NE(coin, nullptr);
        coin->transform().SetPosition(at);
        Gold* gold = coin->GetComponent<Gold>();
        gold->ShowAnimation(wallet->GetScaleTargetObj(), amount);
        return gold;
    }

    void SetTimeScale(float s) { engine::Application::Current().clock().timeScale = s; }

    engine::Ref<bistro::EventCenter> hub;
    bistro::TopbarController* topbar = nullptr;
    engine::Text* goldLabel = nullptr;
    engine::SceneObject* target = nullptr;
    bistro::GameWalletManager* wallet = nullptr;
    bistro::GameAimManager* aims = nullptr;
    GameOtherObjectManager* pool = nullptr;
};

TEST_F(FlyingCoinTest, ACoinWaitsFliesAndPaysTheBarAndTheWallet) {
    Gold* gold = Pay(25);
    // The two checks stand either side of the landing at 2.0 s: nothing is paid at 1.9 s,
    // everything at 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(topbar->GetGoldCount(), 0);
    EXPECT_TRUE(gold->IsFlying());
    StepSeconds(0.2f);
    EXPECT_EQ(topbar->GetGoldCount(), 25);
    EXPECT_EQ(goldLabel->text, "25");
    EXPECT_EQ(wallet->GetGlodCount(), 25);
    EXPECT_FALSE(gold->IsFlying());
    EXPECT_FALSE(gold->sceneObject()->activeSelf()) << "back in the pool";
}

TEST_F(FlyingCoinTest, ACoinEndsOnItsTarget) {
    Gold* gold = Pay(5);
    // Stops 0.01 s before landing, while the coin is still out of the pool. At a steady speed it
    // would have 1% of the way left, 0.17 of the 17 units in y, which the tolerance of 0.3 allows.
    StepSeconds(1.99f);
    const engine::Vec3 p = gold->transform().position();
    EXPECT_NEAR(p.x, 5.0f, 0.3f);
    EXPECT_NEAR(p.y, 20.0f, 0.3f);
}

TEST_F(FlyingCoinTest, SeveralCoinsEachPayOnce) {
    Pay(15);
    StepSeconds(0.5f);
    Pay(20);
    // The coins overlap: the first lands at 2.0 s and the second at 0.5 + 2.0 = 2.5 s, so by 3.5 s
    // both have paid, 15 + 20 = 35.
    StepSeconds(3.0f);
    EXPECT_EQ(topbar->GetGoldCount(), 35);
    EXPECT_EQ(wallet->GetGlodCount(), 35);
    // A coin reused from the pool pays its own amount only.
    Pay(7);
    StepSeconds(2.2f);
    EXPECT_EQ(topbar->GetGoldCount(), 42);
}

TEST_F(FlyingCoinTest, AnEmptyTallyStillSendsACoinOfNothing) {
    Gold* gold = Pay(0);
    StepSeconds(2.2f);
    EXPECT_FALSE(gold->IsFlying());
    EXPECT_EQ(topbar->GetGoldCount(), 0);
    EXPECT_EQ(goldLabel->text, "0");
}

TEST_F(FlyingCoinTest, APopUpPauseDoesNotStopACoin) {
    Pay(10);
    SetTimeScale(0);
    // Steps are counted in real seconds here, so the coin gets its full 2 s although scaled time
    // stands still.
    StepSeconds(2.2f);
    EXPECT_EQ(topbar->GetGoldCount(), 10);
}

TEST_F(FlyingCoinTest, ThePlayersPauseHoldsCoinsUntilItEnds) {
    Gold* early = Pay(10);
    StepSeconds(1.5f);
    SetTimeScale(0);
    // The time scale alone would not hold a coin, so the pool has to be paused as well. The hold
    // also covers coins spawned after this call, such as the late one below.
    pool->PauseGlodAndStar();
    // A coin paid during the pause waits too.
    Gold* late = Pay(4);
    StepSeconds(5.0f);
    EXPECT_EQ(topbar->GetGoldCount(), 0);
    EXPECT_TRUE(early->IsFlying());
    EXPECT_TRUE(late->IsFlying());
    pool->OnResumeGlodAndStar();
    SetTimeScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(topbar->GetGoldCount(), 10) << "the first coin had half a second left";
    // The late coin used up none of its time in the pause and needs a full 2 s from the resume;
    // 0.6 + 1.6 = 2.2 s covers it, and 10 + 4 = 14.
    StepSeconds(1.6f);
    EXPECT_EQ(topbar->GetGoldCount(), 14);
}

TEST_F(FlyingCoinTest, ACoinTakenBackMidFlightStillPaysOnce) {
    Gold* gold = Pay(12);
    StepSeconds(0.5f);
    // Returning the coin to the pool early pays its amount at once. The steps that follow run past
    // its normal landing time, to show that it does not pay again.
    pool->DespawnPrefab(gold->sceneObject());
    EXPECT_EQ(topbar->GetGoldCount(), 12);
    StepSeconds(2.5f);
    EXPECT_EQ(topbar->GetGoldCount(), 12);
}

TEST_F(FlyingCoinTest, AStarCountsOneServedCustomerWhenItLands) {
    engine::SceneObject* obj = pool->SpawnPrefabObj(GameOtherConstant::Star);
    ASSERT_NE(obj, nullptr);
    obj->transform().SetPosition({12, 8, 0});
    Star* star = obj->GetComponent<Star>();
    star->ShowAnimation();
    star->MoveToAim();
    // Checks at 1.2 s and 1.4 s bracket the landing at 1.3 s.
    StepSeconds(1.2f);
    EXPECT_EQ(aims->GetCurrentCount(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(aims->GetCurrentCount(), 1);
    EXPECT_FALSE(obj->activeSelf());
    // Served twice with one star each: two counts.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* next = pool->SpawnPrefabObj(GameOtherConstant::Star);
        // MoveToAim is enough for a star to count; ShowAnimation is not needed first.
        next->GetComponent<Star>()->MoveToAim();
    }
    StepSeconds(1.4f);
    EXPECT_EQ(aims->GetCurrentCount(), 3);
}

TEST_F(FlyingCoinTest, ThePlayersPauseHoldsStarsAndAPopUpPauseDoesNot) {
    auto send = [&] {
        engine::SceneObject* obj = pool->SpawnPrefabObj(GameOtherConstant::Star);
        obj->GetComponent<Star>()->MoveToAim();
    };
    send();
    SetTimeScale(0);
    StepSeconds(1.4f);
    EXPECT_EQ(aims->GetCurrentCount(), 1) << "a pop-up's pause lets it land";
    send();
    // The star was sent with no step in between, so its whole 1.3 s is still to come after the
    // resume, and 1.4 s is enough for it to land.
    pool->PauseGlodAndStar();
    StepSeconds(3.0f);
    EXPECT_EQ(aims->GetCurrentCount(), 1);
    pool->OnResumeGlodAndStar();
    SetTimeScale(1);
    StepSeconds(1.4f);
    EXPECT_EQ(aims->GetCurrentCount(), 2);
}

TEST_F(FlyingCoinTest, TheWalletNamesTheCoinsTargetAndKeepsItsFlags) {
    EXPECT_EQ(wallet->GetScaleTargetObj(), target);
    EXPECT_FALSE(wallet->IsScaleIng(0));
    wallet->SetScaleState(0, true);
    EXPECT_TRUE(wallet->IsScaleIng(0));
    EXPECT_FALSE(wallet->IsScaleIng(3));
    // Index 3 has no flag in this wallet: the write is dropped and the read gives false, without
    // an error.
    wallet->SetScaleState(3, true);
    EXPECT_FALSE(wallet->IsScaleIng(3));
    // A scene that set no target sends coins to the top bar's gold icon; without a bar, nowhere.
    bistro::GameWalletManager* empty = Make("EmptyWallet")->AddComponent<bistro::GameWalletManager>();
    EXPECT_EQ(empty->GetScaleTargetObj(), topbar->sceneObject()->Find("GoldBar/Coin"));
    hub->topbarController = nullptr;
    EXPECT_EQ(empty->GetScaleTargetObj(), nullptr);
}

TEST_F(FlyingCoinTest, OnANotchLayoutThePoolSitsTwoUnitsHigherAndOnlyTheFirstManagerCounts) {
    EXPECT_EQ(GameOtherObjectManager::instance.get(), pool);
    // Gives the first pool its first frame before a GameManager exists. The offset is taken on a
    // manager's first frame, so without this step the first pool would be raised as well.
    Step();
    Make("GameManager")->AddComponent<bistro::GameManager>()->isIphoneX = true;
    auto* second = Make("SecondPool")->AddComponent<GameOtherObjectManager>();
    EXPECT_EQ(GameOtherObjectManager::instance.get(), pool);
    Step();
    EXPECT_FLOAT_EQ(second->transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(pool->transform().localPosition().y, 0.0f) << "its first frame was before the notch was known";
}

}  // namespace
