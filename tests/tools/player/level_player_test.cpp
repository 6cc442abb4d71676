// The level player's answers to what a level puts in front of a player, each by taps where it
// shows: the item lying on the floor (and the window that presents it), a challenge day's start
// panel, a sleeping waiter (the event forced, as no shipped day brings it yet).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "e2e/level/level_fixture.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "level/chef/chef_role_button.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/takeout/take_out_boy.h"
#include "player/game_player.h"
#include "shell/config/event_data.h"
#include "shell/save/player_collect_item_data.h"
#include "support/take_out_boy.h"

namespace {

// Plays whole level days with a GamePlayer laid over the level fixture's app. Each test enters a
// day, sets up or checks the one situation it is about, lets Kitchen().PlayLevel(400) play the day
// through, and then compares the player's tally with what the level's own managers hold. A problem
// the player reports on the way fails the test through the handler set in SetUp, even when the
// checks at the end would pass.
class LevelPlayerAnswers : public level_e2e::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The player is built over app(), so the base fixture is set up first. TearDown goes the
        // other way round and drops the player before the app it refers to.
        player = std::make_unique<bistro_player::GamePlayer>(app());
        player->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        player.reset();
        LevelFixture::TearDown();
    }
    bistro_player::LevelPlayer& Kitchen() { return player->level; }
    const bistro_player::LevelPlayer::Tally& Tally() { return player->level.tally; }

    std::unique_ptr<bistro_player::GamePlayer> player;
};

TEST_F(LevelPlayerAnswers, TheItemOnTheFloorIsPickedUpAndItsWindowTappedAway) {
    EnterLevel(4);
    // Counted before the day is played, so the check for one item more holds whatever the
    // collection already had in it.
    const std::size_t owned = Core().GetPlayerCollectItemData()->GetAllItemList().size();
    ASSERT_TRUE(Kitchen().PlayLevel(400)) << Describe();
    EXPECT_EQ(Tally().pickedUp, 1) << "the day's item";
    EXPECT_GE(Tally().windowTaps, 1) << "the window that showed it was tapped away";
    EXPECT_EQ(Core().GetPlayerCollectItemData()->GetAllItemList().size(), owned + 1) << "it joined the collection";
    // The aim count has to reach the number of customers the day generates; one customer lost
    // while the item was fetched would leave it short.
    EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), Hub()->generateEventManager->GetTotalCustomerCount())
        << "picking it up cost no customer";
}

TEST_F(LevelPlayerAnswers, AChallengeDayStartsFromItsPanelAndIsWon) {
    EnterLevel(9);
    player->finger.StepSeconds(2);
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr) << "day 9 is a challenge";
    // The hold is checked before PlayLevel, because playing the day is what taps the panel and
    // lets the day start.
    ASSERT_TRUE(challenge->IsHoldingGame()) << "its panel holds the day until start";
    ASSERT_TRUE(Kitchen().PlayLevel(400)) << Describe();
    EXPECT_GE(Tally().windowTaps, 1);
    // No retries together with no failure means the first attempt won, not a later one.
    EXPECT_EQ(Tally().retries, 0);
    EXPECT_FALSE(challenge->IsFailure);
}

TEST_F(LevelPlayerAnswers, ASleepingWaiterIsWokenByTapsOnItAndTheDayGoesOn) {
    EnterLevel(2);
    bistro::GameEventManager* events = Hub()->gameEventManager.get();
    engine::SceneObject* obj = events->CreatSmallEventManagerObj(static_cast<int>(bistro::SmallEventType::Sleep));
    ASSERT_NE(obj, nullptr);
    // The event's object is made by hand, so its manager is also put in place by hand; this comes
    // before GetSmallManager, which is asked for it next.
    events->smallEventManager = obj->GetComponentInChildren<bistro::SmallEventManager>(true);
    bistro::EventSleepManager* sleep = events->GetSmallManager<bistro::EventSleepManager>();
    ASSERT_NE(sleep, nullptr);
    auto row = std::make_shared<bistro::SleepEventData>();
    row->type = bistro::SmallEventType::Sleep;
    // Three taps are needed to wake him, which is the number the tally is checked against at the
    // end.
    row->num = 3;
    row->intervalTime = 1000;  // he drops off when the test says so
    sleep->InitData(row);
    const auto waiters = Hub()->gameWaiterManager->GetWaiterList();
    ASSERT_TRUE(std::any_of(waiters.begin(), waiters.end(), [](bistro::WaiterID* w) {
        return w->IsWaiterType(bistro::EventSleepManager::Sleeping_Waiter_Type);
    })) << "the day has the waiter the event puts to sleep";
    player->finger.StepSeconds(5);
    sleep->Enter();
    // Checked here as well as after the day, so that "woken" cannot pass for an event that never
    // began.
    ASSERT_TRUE(sleep->isEnter);
    ASSERT_TRUE(Kitchen().PlayLevel(400)) << Describe();
    EXPECT_FALSE(sleep->isEnter) << "woken";
    EXPECT_EQ(Tally().eventTaps, 3) << "one tap a time, as many as the event asks";
}

TEST_F(LevelPlayerAnswers, TheTakeOutBoyAtTheCounterIsServedHisOrderAfterTheSeatedCustomers) {
    EnterLevel(3);
    player->finger.StepSeconds(1);
    const std::vector<bistro::ChefRoleButton*> chefs = Kitchen().ChefList();
    ASSERT_FALSE(chefs.empty());
    // No shipped day brings him yet: he is stood at the counter beside the first chef, as the
    // take-out event would.
    const engine::Vec3 chef = chefs.front()->sceneObject()->transform().position();
    // The 2 is the size of his order, matched by takenAway once the day is over.
    bistro::TakeOutBoy* boy = bistro_test::StandTakeOutBoy(app(), {chef.x + 3, chef.y}, 2);
    // He may be destroyed while the day is played, so the later check goes through this reference
    // and not through the raw pointer.
    engine::Ref<bistro::TakeOutBoy> ref(boy);
    ASSERT_EQ(Kitchen().WaitingTakeOutBoy(), boy);
    ASSERT_TRUE(Kitchen().PlayLevel(400)) << Describe();
    EXPECT_EQ(Tally().takenAway, 2) << "his whole order";
    // Gone, leaving or inactive all count as walked off. The test for an empty reference stands
    // first because the other two dereference it.
    EXPECT_TRUE(!ref || ref->IsLeaving() || !ref->sceneObject()->activeInHierarchy()) << "and he walked off content";
    EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), Hub()->generateEventManager->GetTotalCustomerCount())
        << "the seated customers were all served as well";
}

}  // namespace
