// The thief of our levels: the chef's opening holds the level 7.4 s of real time through a counted
// pause; on a listed wave the thief steps in through the door to his place and drains the seated
// guests' patience every 2 s; the rope dragged onto him ties him (let go elsewhere it goes back and
// the drain starts over), the tied thief dragged into the drop zone is fetched by the police car
// (let go elsewhere he goes back); one thief at a time; an appearance without a table row is
// skipped.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "big_event_fixture.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/patient_manager.h"
#include "level/floor/seat_manager.h"
#include "engine/core/log.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "engine/time/time.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/event_thief_open.h"
#include "levelplay/events/thief/rope_drag_and_drop.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_constant.h"
#include "levelplay/events/thief/thief_drag_and_drop.h"

namespace {

using bistro::EventThiefManager;
using bistro::Thief;
using bistro::ThiefConstant;

class ThiefTest : public event_test::BigEventFixture {
protected:
    EventThiefManager* Manager() { return Big<EventThiefManager>(); }
    Thief* TheThief() { return Manager()->thiefObj->GetComponent<Thief>(); }
    engine::SceneObject* Rope() { return Manager()->ropeObj.get(); }
    bool Yelling() { return TheThief()->GetMyState() == ThiefConstant::State_Yell && Rope()->activeSelf(); }

    // The level entered with its opening played out.
    void EnterPlaying() {
        EnterEventLevel(1, 13, false, OnlyByHand());
        ASSERT_NE(Manager(), nullptr);
        ASSERT_TRUE(StepUntil([this] { return !Manager()->GetEventThiefOpen()->IsPlaying(); }, 9));
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
    // A listed wave, then the walk in until he yells with the rope out.
    void ThiefYells() {
        ListedWave();
        StepSeconds(3);  // the announcement holds the level meanwhile
        ASSERT_TRUE(StepUntil([this] { return Yelling(); }, 40)) << "state " << TheThief()->GetMyState();
        StepSeconds(1.1f);  // the rope slides in
    }
    engine::Vec3 ThiefMiddle() {
        engine::Vec3 at = TheThief()->transform().position();
        at.y += 2;
        return at;
    }
};

TEST_F(ThiefTest, TheOpeningHoldsTheLevelForItsRealTimeThenPlayBegins) {
    EnterEventLevel(1, 13, false, OnlyByHand());
    ASSERT_NE(Manager(), nullptr);
    bistro::EventThiefOpen* open = Manager()->GetEventThiefOpen();
    EXPECT_TRUE(open->IsPlaying());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the level stands paused";
    EXPECT_FALSE(TheThief()->sceneObject()->activeSelf()) << "the opening is not one of his appearances";
    StepSeconds(2.1f);
    EXPECT_NEAR(open->chefObj->transform().localPosition().x, open->positionArray[1]->transform().localPosition().x, 1e-3f);
    StepSeconds(0.2f);
    EXPECT_NEAR(open->openingTipObj->transform().localScale().x, 1, 1e-3f) << "the bubble is up";
    StepSeconds(4.9f);
    EXPECT_TRUE(open->IsPlaying());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(open->IsPlaying()) << "7.4 s in all";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(open->sceneObject()->activeSelf());
}

TEST_F(ThiefTest, TheOpeningReleasesOnlyItsOwnPause) {
    EnterEventLevel(1, 13, false, OnlyByHand());
    Hub()->PauseGame();  // a window that holds the level too
    StepSeconds(7.6f);
    EXPECT_FALSE(Manager()->GetEventThiefOpen()->IsPlaying());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the other hold still holds the level";
    Hub()->ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ThiefTest, HeWalksInToHisPlaceAndDrainsEveryTwoSecondsUntilTied) {
    EnterPlaying();
    ThiefYells();
    EXPECT_EQ(Manager()->crtTimes, 1);
    EXPECT_TRUE(Manager()->eventArea->activeSelf());
    EXPECT_TRUE(TheThief()->IsDraining());
    const int before = TheThief()->drainCount;
    StepSeconds(4.1f);
    EXPECT_EQ(TheThief()->drainCount, before + 2);

    DragTo(Rope(), ThiefMiddle());
    // The rope lies over him for a moment before it goes: a press on it then changes nothing.
    DragTo(Rope(), {30, 25, 0});
    EXPECT_EQ(TheThief()->GetMyState(), ThiefConstant::State_Yell);
    StepSeconds(0.3f);
    EXPECT_FALSE(TheThief()->IsDraining()) << "tied";
    EXPECT_TRUE(TheThief()->GetComponent<bistro::ThiefDragAndDrop>()->IsCanDrag);
    EXPECT_FALSE(Rope()->activeSelf()) << "the rope is put away";
    const int tied = TheThief()->drainCount;
    StepSeconds(4.1f);
    EXPECT_EQ(TheThief()->drainCount, tied);
}

TEST_F(ThiefTest, TheRopeSlidesInFromOffTheLeftEdgeToTheFloor) {
    EnterPlaying();
    auto* rope = Rope()->GetComponent<bistro::RopeDragAndDrop>();
    // Where it was made: left of the screen, half way up the room.
    EXPECT_LT(rope->Init_Position.x, 0);
    EXPECT_GT(rope->Init_Position.y, 5);
    ThiefYells();
    const engine::Vec3 at = Rope()->transform().position();
    EXPECT_NEAR(at.x, rope->Init_Position.x + 10, 1e-3f);
    EXPECT_NEAR(at.y, rope->Init_Position.y, 1e-3f);
    // On the floor, where a drag can start (the rope is held within x 1.5..30 and y 1..30).
    EXPECT_GE(at.x, 1.5f);
    EXPECT_GE(at.y, 1.0f);
}

TEST_F(ThiefTest, TheLevelHearsTheDoorAsHeStepsThroughIt) {
    EnterPlaying();
    bistro::GameAudioManager* audio = bistro::GameAudioManager::instance.get();
    ASSERT_NE(audio, nullptr) << "the level places its sound manager";
    ASSERT_NE(audio->spawnPool, nullptr);
    ListedWave();
    ASSERT_TRUE(StepUntil([this] { return TheThief()->GetMyState() == ThiefConstant::State_Door; }, 20));
    const int before = audio->spawnPool->SpawnedCount(bistro::AudioConstant::Door);
    ASSERT_TRUE(StepUntil([this] { return TheThief()->GetMyState() == ThiefConstant::State_In_Door; }, 10));
    EXPECT_GT(audio->spawnPool->SpawnedCount(bistro::AudioConstant::Door), before);
}

TEST_F(ThiefTest, TheRopeLetGoAwayFromHimGoesBackAndTheDrainStartsOver) {
    EnterPlaying();
    ThiefYells();
    StepSeconds(1.5f);
    auto* rope = Rope()->GetComponent<bistro::RopeDragAndDrop>();
    const int before = TheThief()->drainCount;
    // Let go over the drop zone (an object of the thief's event, too): it is not him.
    DragTo(Rope(), Manager()->eventArea->transform().position());
    EXPECT_FALSE(TheThief()->GetComponent<bistro::ThiefDragAndDrop>()->IsCanDrag);
    EXPECT_EQ(TheThief()->GetMyState(), ThiefConstant::State_Yell) << "he stops running";
    EXPECT_NEAR(Rope()->transform().position().x, rope->Aim_Position.x, 1e-3f);
    StepSeconds(1.8f);
    EXPECT_EQ(TheThief()->drainCount, before) << "the drain started over from 0";
    StepSeconds(0.4f);
    EXPECT_EQ(TheThief()->drainCount, before + 1);
}

TEST_F(ThiefTest, TheTiedThiefGoesBackWhenLetGoOutsideAndIsFetchedFromTheDropZone) {
    EnterPlaying();
    ThiefYells();
    DragTo(Rope(), ThiefMiddle());
    StepSeconds(0.3f);
    auto* drag = TheThief()->GetComponent<bistro::ThiefDragAndDrop>();
    const engine::Vec2 tiedAt = drag->Init_Position;
    DragTo(TheThief()->sceneObject()->Find("DragArea"), {6, 20, 0});
    EXPECT_NEAR(TheThief()->transform().position().x, tiedAt.x, 1e-3f);
    EXPECT_NEAR(TheThief()->transform().position().y, tiedAt.y, 1e-3f);
    EXPECT_TRUE(drag->IsCanDrag);

    // Held, he follows the finger.
    const engine::Vec3 zone = Manager()->eventArea->transform().position();
    app().InjectInput(engine::InputEvent::Down(ScreenOfObj(TheThief()->sceneObject()->Find("DragArea"))));
    Step();
    for (int i = 1; i <= 10; ++i) {
        const float k = static_cast<float>(i) / 10;
        app().InjectInput(engine::InputEvent::Move(ScreenOfWorld({tiedAt.x + (zone.x - tiedAt.x) * k, tiedAt.y + (zone.y - tiedAt.y) * k, 0})));
        Step();
    }
    EXPECT_NEAR(TheThief()->transform().position().x, zone.x, 0.5f);
    EXPECT_NEAR(TheThief()->transform().position().y, zone.y, 0.5f);
    app().InjectInput(engine::InputEvent::Up(ScreenOfWorld(zone)));
    Step();
    EXPECT_FALSE(drag->IsCanDrag);
    StepSeconds(2.1f);
    EXPECT_NEAR(TheThief()->transform().position().y, Manager()->GetReleasePositionY(), 1e-3f) << "fallen to the street";
    EXPECT_TRUE(Manager()->isShowing);
    StepSeconds(3.1f);
    EXPECT_FALSE(TheThief()->sceneObject()->activeSelf()) << "taken into the car";
    StepSeconds(3.1f);
    EXPECT_FALSE(Manager()->isShowing) << "the car has driven off";
    EXPECT_FALSE(Manager()->eventCarObj->activeSelf());
}

TEST_F(ThiefTest, EachDrainTakesASecondFromEverySeatedGuestWhosePatienceRunsAndFromNoOneElse) {
    EnterPlaying();
    bistro::SeatManager* seats = Hub()->seatManager.get();
    auto* flow = Hub()->gameDiningFlowManager.get();
    auto waiting = [&] {
        for (const std::string& id : seats->GetAllSeatCustomer())
            if (bistro::CustomerID* c = flow->GetCustomerInScene(id))
                if (c->GetPatientManager()->isEntryWaitProcess) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(waiting, 60));
    auto impatience = [](bistro::CustomerID* c) {
        return c->GetPatientManager()->timerManager.GetTimer(bistro::PatientManager::All_Impatient_Time_Timer_Type)->GetCurTime();
    };
    std::map<bistro::CustomerID*, float> before;
    for (const engine::Ref<bistro::CustomerID>& c : flow->GetCustomerInSceneList())
        if (c) before[c.get()] = impatience(c.get());
    TheThief()->ReduceCustomerPatientOnSeat();
    const std::vector<std::string> seated = seats->GetAllSeatCustomer();
    int drained = 0;
    for (const auto& [c, was] : before) {
        const bool isSeated = std::find(seated.begin(), seated.end(), c->id) != seated.end();
        const bool counts = isSeated && c->GetPatientManager()->isEntryWaitProcess;
        EXPECT_FLOAT_EQ(impatience(c), was + (counts ? 1.0f : 0.0f)) << c->id;
        drained += counts ? 1 : 0;
    }
    EXPECT_GE(drained, 1);
}

TEST_F(ThiefTest, OneThiefAtATimeAndAnAppearanceWithoutItsRowIsSkipped) {
    EnterPlaying();
    ListedWave();
    ListedWave();
    EXPECT_EQ(Manager()->crtTimes, 1) << "no second thief while the first is out";
    Manager()->isShowing = false;
    Manager()->crtTimes = 3;  // our table has rows for three appearances
    engine::Log::Clear();
    ListedWave();
    EXPECT_FALSE(Manager()->isShowing);
    EXPECT_EQ(Manager()->crtTimes, 3);
    EXPECT_TRUE(engine::Log::Contains("no thief row for appearance 4"));
}

}  // namespace
