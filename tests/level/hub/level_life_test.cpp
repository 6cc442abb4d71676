// The running level scene as a player meets it: guests and waiters drawn by their height as they
// cross, the door opened through the scene picture with its sound, the sound switches obeyed, the
// opening jingle giving way to the level music, and the decorations that move until night.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/time/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_query.h"
#include "level/floor/area_manager.h"
#include "level/floor/seat_area.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/announce/animation_broad.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/layer_utils.h"
#include "level/hub/scene_object_show.h"
#include "level/night/night_effect.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_pass_data.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::AudioConstant;
using bistro::CustomerConstant;
using bistro::EventCenter;
using bistro::GameAudioManager;
using bistro::SceneConstant;
using engine::SceneObject;

class LevelLifeTest : public shell_test::StartupFixture {
protected:
    // Starts the game and enters the level; settings runs once the player's data is read.
    void Enter(int month, int day, const std::function<void()>& settings = {}) {
        StartGame();
        for (int i = 0; i < 600 && !Core().GetPlayerPassData(); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
        if (settings) settings();
        Core().GetPlayerPassData()->SetSelectPassData(bistro::LevelType::Basic, month, day);
        app().scenes().LoadScene(SceneConstant::Scene_Operation);
        Step(2);
        ASSERT_NE(Hub(), nullptr);
    }

    EventCenter* Hub() { return EventCenter::instance.get(); }
    GameAudioManager* Audio() { return GameAudioManager::instance.get(); }

    // The first guest let in, once it stands in the given state (at most 30 s of play).
    bistro::CustomerID* GuestIn(int state) {
        for (int i = 0; i < 1800; ++i) {
            for (const auto& ref : Hub()->gameDiningFlowManager->GetCustomerInSceneList())
                if (bistro::CustomerID* c = ref.get(); c && c->GetMyState() == state) return c;
            Step();
        }
        return nullptr;
    }

    // Where the object's renderer stands in the frame's drawing order (later is drawn over).
    int DrawIndex(const SceneObject* obj) {
        const std::vector<engine::RenderItem*> items = app().renderer().SortedItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->renderSourceId() == obj->GetInstanceID()) return static_cast<int>(i);
        ADD_FAILURE() << obj->name() << " draws nothing";
        return -1;
    }

    static std::string Playing(const SceneObject* obj) {
        auto* skeleton = obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
        return skeleton ? skeleton->CurrentAnimationName() : "<no skeleton>";
    }
};

// A waiter walking down past a seated guest is drawn behind it while it stands higher on the
// screen and in front of it once it stands lower; the guest's shadow follows the guest.
TEST_F(LevelLifeTest, AWaiterAndAGuestCrossingSwapWhichIsDrawnInFront) {
    Enter(1, 3);
    bistro::CustomerID* guest = GuestIn(CustomerConstant::State_Make_Order);
    ASSERT_NE(guest, nullptr) << "no guest sat down";
    ASSERT_FALSE(Hub()->gameWaiterManager->allWaiterList.empty());
    bistro::WaiterID* waiter = Hub()->gameWaiterManager->allWaiterList.front().get();
    ASSERT_NE(waiter, nullptr);
    // Held still: nobody walks while the game stands.
    engine::Time::SetTimeScale(0);
    SceneObject* guestPicture = guest->GetAnimatorObj();
    SceneObject* waiterPicture = waiter->GetAnimatorObj();
    ASSERT_NE(guestPicture, nullptr);
    ASSERT_NE(waiterPicture, nullptr);

    const float guestY = guest->transform().position().y;
    const float x = guest->transform().position().x;
    const struct {
        float waiterY;
        bool waiterInFront;
    } steps[] = {{guestY + 1.5f, false}, {guestY - 1.5f, true}, {guestY + 0.5f, false}};
    for (const auto& s : steps) {
        waiter->transform().SetPosition({x + 0.3f, s.waiterY, 0});
        Step(5);
        EXPECT_EQ(bistro::LayerUtils::GetObjectOrder(waiterPicture), bistro::LayerUtils::CalOrderInLayer(s.waiterY));
        EXPECT_EQ(DrawIndex(waiterPicture) > DrawIndex(guestPicture), s.waiterInFront) << "waiter at y " << s.waiterY;
        EXPECT_EQ(DrawIndex(waiterPicture) > DrawIndex(guest->shadow.get()), s.waiterInFront)
            << "the guest's shadow stays with the guest";
    }
    engine::Time::SetTimeScale(1);
}

struct EffectsCase {
    const char* name;
    bool effectsOn;
};

class LevelSoundTest : public LevelLifeTest, public ::testing::WithParamInterface<EffectsCase> {};

// The first guest through the door opens the scene picture's door and, with sound effects on,
// rings the door's sound; with them off the level plays none.
TEST_P(LevelSoundTest, TheFirstGuestOpensTheDoorWithItsSoundAsTheSwitchSays) {
    Enter(1, 3, [this] {
        if (!GetParam().effectsOn) Core().SetupSFX();
    });
    ASSERT_EQ(Core().IsOpenSFX, GetParam().effectsOn);
    ASSERT_NE(Audio(), nullptr) << "the level holds a sound manager";
    bistro::SceneObjectShowManager* show = Hub()->gameSceneManager->sceneObjectShowManager.get();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->doorObj);
    EXPECT_EQ(Playing(show->doorObj.get()), "");
    int doorSounds = 0;
    bool opened = false;
    for (int i = 0; i < 1800 && !opened; ++i) {
        Step();
        opened = Playing(show->doorObj.get()) == bistro::SceneObjectShowManager::Door_Animation;
        doorSounds = std::max(doorSounds, Audio()->spawnPool->SpawnedCount(AudioConstant::Door));
    }
    EXPECT_TRUE(opened) << "no guest opened the door";
    EXPECT_EQ(doorSounds > 0, GetParam().effectsOn);
}

INSTANTIATE_TEST_SUITE_P(Switch, LevelSoundTest,
                         ::testing::Values(EffectsCase{"EffectsOn", true}, EffectsCase{"EffectsOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opening jingle plays first; the level music starts once it has ended, and only then.
TEST_F(LevelLifeTest, TheOpeningJingleGivesWayToTheLevelMusic) {
    Enter(1, 3);
    ASSERT_NE(Audio(), nullptr);
    EXPECT_TRUE(Audio()->IsMusicPlaying(AudioConstant::BG_Open));
    EXPECT_FALSE(Audio()->IsMusicPlaying(AudioConstant::OperationBGM));
    EXPECT_FALSE(Hub()->musicFlag);
    int frames = 0;
    while (Audio()->IsMusicPlaying(AudioConstant::BG_Open) && frames++ < 60 * 30) Step();
    ASSERT_FALSE(Audio()->IsMusicPlaying(AudioConstant::BG_Open)) << "the jingle never ended";
    Step(5);  // the next fifth frame switches
    EXPECT_TRUE(Hub()->musicFlag);
    EXPECT_TRUE(Audio()->IsMusicPlaying(AudioConstant::OperationBGM));
    EXPECT_EQ(Audio()->GetMusic(AudioConstant::BG_Open), nullptr) << "the jingle's source is removed";
    EXPECT_FALSE(Audio()->GetMusic(AudioConstant::OperationBGM)->mute);
}

TEST_F(LevelLifeTest, WithTheMusicOffTheLevelMusicRunsMuted) {
    Enter(1, 3, [this] { Core().SetupMusic(); });
    ASSERT_FALSE(Core().IsOpenMusic);
    ASSERT_NE(Audio(), nullptr);
    EXPECT_TRUE(Audio()->GetMusic(AudioConstant::BG_Open)->mute);
    int frames = 0;
    while (!Hub()->musicFlag && frames++ < 60 * 30) Step();
    ASSERT_TRUE(Hub()->musicFlag);
    EXPECT_TRUE(Audio()->GetMusic(AudioConstant::OperationBGM)->mute);
}

// The kitchen clock swings every 12 s of play and the stoves puff steam; the bell by the door of a
// level of decoration grade 1 rings only when tapped, with the button sound.
TEST_F(LevelLifeTest, TheDecorationsMoveOnTheirIntervalsAndTheBellWhenTapped) {
    Enter(1, 6);
    SceneObject* picture = Find("SceneObjectView/Scene");
    ASSERT_NE(picture, nullptr);
    SceneObject* clock = picture->Find("Above/WallClock");
    SceneObject* bell = picture->Find("Above/DoorBell");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(bell, nullptr) << "decoration grade 1 shows the bell";
    std::vector<SceneObject*> steam;
    for (int i = 0; i < picture->Find("Above")->childCount(); ++i)
        if (SceneObject* child = picture->Find("Above")->GetChild(i); child->name() == "Steam") steam.push_back(child);
    ASSERT_EQ(steam.size(), 2u);

    StepSeconds(9.5f);
    for (SceneObject* puff : steam) EXPECT_EQ(Playing(puff), "Work");
    EXPECT_EQ(Playing(clock), "");
    StepSeconds(3.0f);
    EXPECT_EQ(Playing(clock), "Play");
    EXPECT_EQ(Playing(bell->Find("Animator")), "") << "the bell only rings when tapped";
    EXPECT_EQ(clock->Find("Button"), nullptr) << "the chefs' dishes are dragged from under the clock";

    const int buttonSounds = Audio()->spawnPool->SpawnedCount(AudioConstant::Button);
    TapObject(bell->Find("Button"));
    EXPECT_EQ(Playing(bell->Find("Animator")), "Play");
    EXPECT_EQ(Audio()->spawnPool->SpawnedCount(AudioConstant::Button), buttonSounds + 1);
}

// A level picture of grade 0 keeps its clock and steam but has no bell.
TEST_F(LevelLifeTest, TheFirstDaysPictureHasNoBell) {
    Enter(1, 1);
    SceneObject* picture = Find("SceneObjectView/Scene");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->Find("Above/WallClock"), nullptr);
    EXPECT_EQ(picture->Find("Above/DoorBell"), nullptr);
    EXPECT_EQ(picture->GetComponentsInChildren<bistro::AnimationBroad>(true).size(), 3u);
}

// The colour a picture is drawn in: a sprite's, or a skeleton's.
engine::Color TintOf(const SceneObject* obj) {
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) return sprite->color;
    if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) return skeleton->skeletonColor;
    ADD_FAILURE() << obj->name() << " draws nothing";
    return {};
}

// The bell by the door, a table's repair sign and an ingredient bed grey while the finger holds
// them and come back white when it lifts.
TEST_F(LevelLifeTest, PressedSceneryGreysUntilTheFingerLifts) {
    Enter(1, 6);
    SceneObject* bell = Find("SceneObjectView/Scene/Above/DoorBell");
    ASSERT_NE(bell, nullptr);
    SceneObject* table = nullptr;
    for (const auto& [id, area] : bistro::AreaManager::instance->GetAllSeatAreaDict())
        if (area && area->deskTransform) table = area->deskTransform.get();
    ASSERT_NE(table, nullptr);
    SceneObject* sign = table->Find("Button");
    sign->SetActive(true);
    SceneObject* field = engine::Resources::Current().Instantiate("prefabs/OperationPrefab/FoodFieldPrefab",
                                                                  engine::Vec3{16, 14, 0});
    ASSERT_NE(field, nullptr);
    Step(1);
    const struct {
        SceneObject* pressed;
        std::vector<SceneObject*> greyed;
    } cases[] = {{bell->Find("Button"), {bell->Find("Animator")}},
                 {sign, {sign, sign->Find("Mark")}},
                 {field->Find("Button"), {field->Find("Animation"), field->Find("ClockAnimation")}}};
    const engine::Color grey{0.7f, 0.7f, 0.7f, 1};
    for (const auto& c : cases) {
        ASSERT_NE(c.pressed, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(c.pressed);
        ASSERT_TRUE(at.has_value()) << c.pressed->name();
        app().InjectInput(engine::InputEvent::Down(*at));
        Step(1);
        for (SceneObject* part : c.greyed) EXPECT_EQ(TintOf(part), grey) << part->name() << " while pressed";
        app().InjectInput(engine::InputEvent::Up(*at));
        Step(1);
        for (SceneObject* part : c.greyed) EXPECT_EQ(TintOf(part), engine::Color::White()) << part->name() << " after";
    }
}

}  // namespace
