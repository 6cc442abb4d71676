// With the tutorials switched off a new player's hub shows no tutorial, and Play, the map, the
// ready menu and its start work as they do without one; the second day has no tutorial either.
#include <gtest/gtest.h>

#include "hub_tutorial_fixture.h"
#include "shell/energy/common_energy_fly_obj.h"

namespace hub_tutorial_test {
namespace {

class TutorialsOffTest : public HubTutorialFixture {
protected:
    TutorialsOffTest() { tutorialsOn = false; }
};

TEST_F(TutorialsOffTest, ANewPlayersHubShowsNothingAndStartsTheDayAsUsual) {
    EnterHub();
    ASSERT_NE(Overlay(), nullptr) << "the hub carries its overlay all the same";
    EXPECT_FALSE(Tutorial()->tutorialSwitch);
    StepSeconds(1.0f);
    EXPECT_FALSE(OverlayShown());

    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "Play opened the map";
    StepSeconds(0.3f);
    EXPECT_FALSE(OverlayShown());
    TapObject(MapCell(1));
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5)) << "the cell opened the ready menu";
    StepSeconds(0.3f);
    EXPECT_FALSE(OverlayShown());
    engine::Ref<bistro::GameReadyMenuManager> ready(Ready());
    TapObject(ReadyStart());
    EXPECT_TRUE(ready && ready->energyAning) << "the ready menu's own start runs, hearts and all";
    ASSERT_TRUE(StepUntil([&] { return InLevel(); }, 20)) << "the day's scene opened";
    EXPECT_EQ(Pass().passLevel, 1);
    for (int type = 0; type < TutorialType::Max; ++type) EXPECT_TRUE(Tutorial()->tutorialStateFlag[type].empty());
}

TEST_F(TutorialsOffTest, TheSecondDayHasNoTutorial) {
    FinishFirstDay();
    EnterLevel(2);
    StepSeconds(3.0f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(TutorialData().tutorialProgress, TutorialConstant::PROGRESS_FIRST_LEVEL_END);
}

}  // namespace
}  // namespace hub_tutorial_test
