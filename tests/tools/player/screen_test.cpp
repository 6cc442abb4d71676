// What the scripted player sees of a screen: where objects show, whether a tap there reaches them
// (not when something lies over them, not off the screen, not when they are hidden), and that the
// objects kept across scenes are seen as well as the running scene's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/ui_test_util.h"
#include "player/screen.h"
#include "support/headless_fixture.h"

namespace {

using bistro_player::CanTap;
using bistro_player::Look;
using bistro_player::Reachable;
using bistro_player::ScreenOf;
using bistro_player::Seen;

// Checks the player's view of a screen against one small canvas whose images each stand for one
// case: in plain reach, tapped through a child, covered, off the screen, or inactive. SetUp builds
// the canvas and runs a frame, and the tests then put the same objects to ScreenOf, CanTap,
// Reachable, FindTappable and Look, whose answers have to agree. The last test changes the scene
// under the canvas and looks again.
class ScreenTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ui_test::MakeCamera();
        canvas = ui_test::MakeCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay)->sceneObject();
        play = ui_test::MakeImage("Play", canvas, {200, 100}, {0, 300})->sceneObject();
        // A button with a label on it: the label takes the tap, which counts for the button.
        labelled = ui_test::MakeImage("Labelled", canvas, {200, 100}, {0, -300})->sceneObject();
        ui_test::MakeImage("Label", labelled, {150, 60});
        covered = ui_test::MakeImage("Covered", canvas, {200, 100}, {-300, 0})->sceneObject();
        // At 400 by 300 about the same point it overlaps all 200 by 100 of Covered, yet reaches
        // only 150 up and down, short of Play and Labelled, whose near edges lie at 250.
        ui_test::MakeImage("Cover", canvas, {400, 300}, {-300, 0});  // later sibling: drawn over it
        far = ui_test::MakeImage("Far", canvas, {200, 100}, {5000, 0})->sceneObject();
        hidden = ui_test::MakeImage("Hidden", canvas, {200, 100}, {300, 0})->sceneObject();
        hidden->SetActive(false);
        Step();
    }

    // Gives the first entry of that name, or nullptr when there is none. The pointer leads into
    // the vector passed in, so the caller has to keep that vector in a variable for as long as it
    // uses the result.
    static const Seen* Find(const std::vector<Seen>& seen, const std::string& name) {
        auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.name == name; });
        return it == seen.end() ? nullptr : &*it;
    }

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* play = nullptr;
    engine::SceneObject* labelled = nullptr;
    engine::SceneObject* covered = nullptr;
    engine::SceneObject* far = nullptr;
    engine::SceneObject* hidden = nullptr;
};

TEST_F(ScreenTest, OnlyWhatATapWhereItShowsWouldHitCanBeTapped) {
    struct Case {
        engine::SceneObject* obj;
        bool shows;
        bool tappable;
    };
    // Far and Hidden differ in the first flag: an active object has a place even beyond the
    // screen's edge, an inactive one has none.
    for (const Case& c : {Case{play, true, true}, Case{labelled, true, true}, Case{covered, true, false},
                          Case{far, true, false}, Case{hidden, false, false}}) {
        SCOPED_TRACE(c.obj->name());
        EXPECT_EQ(ScreenOf(c.obj).has_value(), c.shows);
        EXPECT_EQ(CanTap(app(), c.obj), c.tappable);
        // For an object out of reach this asks only that the result is not that object, so nullptr
        // passes.
        EXPECT_EQ(Reachable(app(), canvas, c.obj->name()) == c.obj, c.tappable);
    }
    EXPECT_FALSE(CanTap(app(), nullptr));
    EXPECT_FALSE(bistro_player::OnScreen(app(), *ScreenOf(far)));
    EXPECT_EQ(bistro_player::FindTappable(app(), "Play"), play);
    EXPECT_EQ(bistro_player::FindTappable(app(), "Covered"), nullptr);
}

TEST_F(ScreenTest, TheLookListsWhatShowsOnTheScreenWithItsPathPlaceAndReach) {
    const std::vector<Seen> seen = Look(app());
    const Seen* p = Find(seen, "Play");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->object, play);
    EXPECT_EQ(p->path, "Canvas/Play");
    EXPECT_TRUE(p->tappable);
    // Look must report the same point as ScreenOf, within a small tolerance for floating point.
    EXPECT_NEAR(p->at.x, ScreenOf(play)->x, 0.01f);
    EXPECT_NEAR(p->at.y, ScreenOf(play)->y, 0.01f);
    const Seen* label = Find(seen, "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->path, "Canvas/Labelled/Label");
    ASSERT_NE(Find(seen, "Covered"), nullptr) << "a covered object still shows";
    EXPECT_FALSE(Find(seen, "Covered")->tappable);
    // Look is narrower than ScreenOf, which does give Far a place.
    EXPECT_EQ(Find(seen, "Far"), nullptr) << "off the screen";
    EXPECT_EQ(Find(seen, "Hidden"), nullptr) << "inactive";
}

TEST_F(ScreenTest, ObjectsKeptAcrossScenesAreSeenAfterTheSceneChanges) {
    // The next scene builds nothing of its own, so a Play found after the change can only come
    // from the kept canvas.
    app().scenes().RegisterScene(1, "Next", [] {});
    // Marked before the load, as the canvas would otherwise go with the scene it was made in.
    engine::DontDestroyOnLoad(canvas);
    app().scenes().LoadScene(1);
    Step();
    const std::vector<Seen> seen = Look(app());
    ASSERT_NE(Find(seen, "Play"), nullptr);
    EXPECT_TRUE(Find(seen, "Play")->tappable);
    // Compared with the pointer from SetUp, which shows that the very same object came across.
    EXPECT_EQ(Reachable(app(), canvas, "Play"), play);
}

}  // namespace
