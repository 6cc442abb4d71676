// The tutorial's progress card at the screen's right edge: whole on the screen while it is in, and
// nothing of it left at the edge before it first comes in or after it has slid out, when the
// results window and the rest of the level show there.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "level/hub/event_center.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "support/headless_fixture.h"

namespace {

using bistro::TutorialWindow;
using engine::SceneObject;
namespace P = bistro::ui_parts;

class ProcessPanelEdgeTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::Camera* camera = P::MakeMainCamera({0, 0, 0, 1});
        SceneObject* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10)->sceneObject();
        auto* hub = Make("EventCenter")->AddComponent<bistro::EventCenter>();
        hub->canvasTransform = canvas;
        auto* tutorial = Make("GameTutorialManager")->AddComponent<bistro::GameTutorialManager>();
        hub->gameTutorialManager = tutorial;
        SceneObject* obj =
            engine::Resources::Current().Instantiate(bistro::GameTutorialManager::Tutorial_Window_Path, canvas);
        window = obj->GetComponent<TutorialWindow>();
        tutorial->tutorialWindow = window;
        app().EndBuild();
        Step();
        window->Active();
        Step();
        panel = window->sceneObject()->Find(TutorialWindow::Process_Panel_Name);
        ASSERT_NE(panel, nullptr);
    }

    // The card's left and right edges in the overlay's units, and the overlay's half width.
    float CardLeft() { return Edge(0); }
    float CardRight() { return Edge(2); }
    float Edge(int corner) {
        engine::Vec3 corners[4];
        panel->Find("Card")->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vec3 rootCorners[4];
        Root()->GetWorldCorners(rootCorners);
        // Overlay units: the root spans its rect's width between its left and right world edges.
        const float scale = Root()->rect().width / (rootCorners[2].x - rootCorners[0].x);
        const float centre = (rootCorners[0].x + rootCorners[2].x) / 2;
        return (corners[corner].x - centre) * scale;
    }
    engine::RectTransform* Root() { return window->sceneObject()->GetComponent<engine::RectTransform>(); }
    float HalfWidth() { return Root()->rect().width / 2; }
    bool Seen() { return panel->activeInHierarchy() && CardLeft() < HalfWidth(); }

    TutorialWindow* window = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(ProcessPanelEdgeTest, TheCardShowsWholeWhileInAndNotAtAllBeforeOrAfter) {
    EXPECT_FALSE(Seen()) << "nothing shows before the first step";
    window->ShowProcessPanel(1, "TutorialProcessWord_1");
    Step(30);
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_LE(CardRight(), HalfWidth()) << "the card ends inside the screen's right edge";
    EXPECT_GE(CardLeft(), -HalfWidth());
    window->HideProcessPanel();
    Step(30);
    EXPECT_FALSE(Seen()) << "no cut-off card is left at the edge once it has slid out";
    window->ShowProcessPanel(2, "TutorialProcessWord_2");
    Step(30);
    EXPECT_TRUE(panel->activeInHierarchy()) << "it comes back for the next step";
    EXPECT_LE(CardRight(), HalfWidth());
}

}  // namespace
