// Levels of our data played headless from their first frame to the night closing, the kitchen's
// part done by the test driver: every planned customer comes, is served, pays and leaves; the
// restaurant closes on the end chain and the results are saved.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace {

using level_e2e::LevelFixture;

class LevelPlayE2E : public LevelFixture {};

TEST_F(LevelPlayE2E, APlainDayIsServedToTheLastCustomerAndClosesWithTheResultsSaved) {
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    EnterLevel(3);
    bistro::EventCenter* hub = Hub();
    ASSERT_NE(hub->gameAimManager, nullptr);
    const int planned = hub->generateEventManager->GetTotalCustomerCount();
    ASSERT_GT(planned, 0);

    ASSERT_TRUE(PlayUntilSaved(400)) << "entered " << hub->gameAimManager->GetEntrySceneCount() << " of " << planned
                                     << ", served " << served.size() << "; " << Describe();

    bistro::GameAimManager& aims = *Hub()->gameAimManager;
    EXPECT_EQ(aims.GetTotalCount(), planned);
    EXPECT_EQ(aims.GetEntrySceneCount(), planned);
    EXPECT_EQ(static_cast<int>(served.size()), planned);
    EXPECT_EQ(aims.GetCurrentCount(), planned) << "every served customer's star reaches the box";
    // The end chain: ready at the last departure, closing 3.5 s (and up to a fifth frame) later.
    ASSERT_GE(readyFrame, 0);
    ASSERT_GE(closingFrame, 0);
    EXPECT_GE(closingFrame - readyFrame, 3.5f * 60 - 1);
    EXPECT_LE(closingFrame - readyFrame, 3.5f * 60 + 7);
    // The wallet: what the customers paid reached the top bar and then the player's gold.
    const int levelGold = Hub()->topbarController->GetGoldCount();
    EXPECT_EQ(levelGold, goldServed);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_3")->times, 1);
}

}  // namespace

namespace {

TEST_F(LevelPlayE2E, ADayWhoseGuestsSpellTheFeverWordPlaysTheFeverAtClosingAndStillEnds) {
    EnterLevel(2);
    ASSERT_TRUE(PlayUntilSaved(500)) << Describe();
    bistro::EventCenter* hub = Hub();
    EXPECT_EQ(hub->gameAimManager->GetCurrentCount(), hub->gameAimManager->GetTotalCount());
    EXPECT_FALSE(hub->isFerverOnGameEnd) << "the owed fever was played before the end";
    ASSERT_GE(closingFrame, 0);
    // Five letters were handed over, so the closing waited for the 15-s stage.
    EXPECT_TRUE(feverOwed) << "this day's guests spell the fever word";
    if (feverOwed) {
        EXPECT_GE(savedFrame - closingFrame, 15 * 60);
    }
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_2")->times, 1);
}

}  // namespace
