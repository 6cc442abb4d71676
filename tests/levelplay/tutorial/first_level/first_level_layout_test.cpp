// How the first level's guide looks while it speaks, measured on every frame the player sees: the
// speech box and its speaker are whole on the screen, its heading lies on the box, and nothing of
// the level (a guest's order bubble, a chef's dish) is drawn over it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "first_level_guide.h"
#include "support/drawn_box.h"

namespace first_level_test {
namespace {

using bistro_test::DrawnBox;

class FirstLevelLayoutTest : public FirstLevelGuide {
protected:
    // Every object of the overlay, by instance id.
    std::set<int> OverlayIds() {
        std::set<int> ids;
        std::function<void(const engine::SceneObject*)> add = [&](const engine::SceneObject* obj) {
            ids.insert(obj->GetInstanceID());
            for (int i = 0; i < obj->childCount(); ++i) add(obj->GetChild(i));
        };
        add(Window()->sceneObject());
        return ids;
    }
    // The level's object of that instance id; null for what lives outside the level's scene (the
    // tester's log console, kept across scenes).
    const engine::SceneObject* LevelObject(int id) {
        std::function<const engine::SceneObject*(const engine::SceneObject*)> find =
            [&](const engine::SceneObject* obj) -> const engine::SceneObject* {
            if (obj->GetInstanceID() == id) return obj;
            for (int i = 0; i < obj->childCount(); ++i)
                if (const engine::SceneObject* hit = find(obj->GetChild(i))) return hit;
            return nullptr;
        };
        for (engine::SceneObject* root : app().scenes().ActiveScene()->GetRootObjects())
            if (const engine::SceneObject* hit = find(root)) return hit;
        return nullptr;
    }
};

TEST_F(FirstLevelLayoutTest, EverySpeechIsWholeOnScreenWithItsHeadingOnItAndNothingOfTheLevelOverIt) {
    EnterFirstLevel();
    int frames = 0;
    std::set<std::string> speakers;
    onFrame = [&] {
        if (!Speaking()) return;
        ++frames;
        bistro::TutorialWindow* w = Window();
        const engine::DrawList& frame = backend().lastFrame();
        engine::SceneObject* panel = w->characterPanel.get();
        const DrawnBox box = DrawnBox::Of(frame, panel);
        const std::string where = "speech " + w->picName;
        if (box.empty()) return;  // shown this frame, drawn from the next
        speakers.insert(w->picName);
        if (!box.Inside(DrawnBox::Screen(frame))) ReportOnce(where + ": the box runs off the screen");
        const DrawnBox speaker = DrawnBox::Of(frame, panel->Find("Character/" + w->picName + "/Body"));
        if (!speaker.Inside(DrawnBox::Screen(frame))) ReportOnce(where + ": the speaker runs off the screen");
        // The heading's word fills the middle band of its picture (the placeholder writes at 28% of
        // its height); the band lies on the box, clear of its rim.
        DrawnBox heading = DrawnBox::Of(frame, panel->Find(bistro::TutorialWindow::Title_Name));
        const float middle = (heading.bottom + heading.top) / 2, band = heading.height() * 0.14f;
        heading.bottom = middle - band;
        heading.top = middle + band;
        if (!heading.Inside(box, box.height() * 0.04f)) ReportOnce(where + ": the heading is not on the box");

        // Drawn after the box: only the overlay itself (and what is not of the level: the debug
        // buttons, drawn by no object, and the tester's log console).
        const std::set<int> overlay = OverlayIds();
        bool past = false;
        for (const engine::DrawCommand& c : frame.commands) {
            past = past || c.sourceId == panel->GetInstanceID();
            if (!past || c.sourceId == 0 || overlay.count(c.sourceId)) continue;
            if (const engine::SceneObject* obj = LevelObject(c.sourceId))
                ReportOnce(where + ": " + obj->name() + " is drawn over it");
        }
    };
    PlayTheGuide();
    EXPECT_GT(frames, 0);
    EXPECT_GE(speakers.size(), 2u) << "both the chef and the manager spoke";
}

}  // namespace
}  // namespace first_level_test
