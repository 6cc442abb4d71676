/*
 * Sends injected pointer events through the engine in a headless app and checks which objects hear
 * of them and in what order. Small handler components append "name:event" to one global log, and
 * tests compare it with the expected sequence; the fixture clears it around a test. An injected
 * event takes effect when a frame is stepped, so the helpers do both. The numbers rest on a 1080 x
 * 1920 screen whose centre (540, 960) is world (0, 0), at 100 pixels per world unit and one per
 * overlay canvas unit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_query.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

// Entries stay in call order, so comparing the whole vector checks the order, the count and the
// absence of extra events at once.
std::vector<std::string> g_log;

// Takes presses and clicks.
class Clicker : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_log.push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { g_log.push_back(name() + ":click"); }
};

// Takes presses and drags (no click handler).
class Dragger : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_log.push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(name() + ":up"); }
    void OnBeginDrag(PointerEventData&) override { g_log.push_back(name() + ":begin"); }
    void OnDrag(PointerEventData& e) override {
        g_log.push_back(name() + ":drag");
        lastWorld = e.worldPosition();
    }
    void OnEndDrag(PointerEventData& e) override {
        // The end call also comes after a press that stayed below the drag threshold; the suffix
        // lets a test tell the two apart.
        g_log.push_back(name() + (e.dragging ? ":end" : ":end-undragged"));
    }
    Vec3 lastWorld;
};

class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { g_log.push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { g_log.push_back(name() + ":exit"); }
};

// Logs the receiver together with the dragged object, so one entry proves both ends of a drop.
class Dropper : public Component, public IDropHandler {
public:
    void OnDrop(PointerEventData& e) override {
        g_log.push_back(name() + ":drop from " + (e.pointerDrag ? e.pointerDrag->name() : std::string("?")));
    }
};

using Log = std::vector<std::string>;

// Gives a test a camera, three sorting layers and an overlay canvas, plus helpers for world
// objects and single pointer events.
class EventSystemTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_log.clear();
        MakeCamera();
        // Later names rank in front: a hit on Object beats one on Default whatever their orders,
        // and Top beats both.
        app().renderer().DefineSortingLayers({"Default", "Object", "Top"});
        overlay = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay);
    }
    void TearDown() override {
        // Clearing after the base tear-down also drops entries logged while the scene goes away.
        HeadlessFixture::TearDown();
        g_log.clear();
    }
    // A world object with a 1 x 1 box collider and a sprite renderer, at world (x, y).
    SceneObject* WorldThing(const std::string& name, float x, float y, const std::string& layer, int order) {
        auto* o = Make(name);
        o->transform().SetLocalPosition({x, y, 0});
        o->AddComponent<BoxCollider2D>();
        // The collider has no order of its own; hits on it are ranked by this renderer's layer and
        // order.
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = MakeSprite(name, {100, 100});
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return o;
    }
    // Queues the event and runs one frame, so a press, a move and a release sent through these
    // helpers land in separate frames.
    void Press(Vec2 p) {
        app().InjectInput(InputEvent::Down(p));
        Step();
    }
    void MoveTo(Vec2 p) {
        app().InjectInput(InputEvent::Move(p));
        Step();
    }
    void Release(Vec2 p) {
        app().InjectInput(InputEvent::Up(p));
        Step();
    }
    static constexpr Vec2 kCentre{540, 960};
    Canvas* overlay = nullptr;
};

// Over is the later sibling and so lies in front. Under hears nothing of the first tap: a hit is
// not passed on to what is behind.
TEST_F(EventSystemTest, TapReachesTheTopMostGraphicOnly) {
    MakeImage("Under", overlay->sceneObject(), {200, 200})->sceneObject()->AddComponent<Clicker>();
    MakeImage("Over", overlay->sceneObject(), {100, 100})->sceneObject()->AddComponent<Clicker>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Over:down", "Over:up", "Over:click"}));
    g_log.clear();
    // x = 620 is past Over's right edge at 590 and inside Under's at 640.
    Tap({540 + 80, 960});  // only the larger one reaches here
    EXPECT_EQ(g_log, (Log{"Under:down", "Under:up", "Under:click"}));
    g_log.clear();
    // A canvas sorted above takes it, whatever the hierarchy says.
    Canvas* top = MakeCanvas("TopCanvas", RenderMode::ScreenSpaceOverlay, 5);
    MakeImage("Popup", top->sceneObject(), {50, 50})->sceneObject()->AddComponent<Clicker>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Popup:down", "Popup:up", "Popup:click"}));
}

// Group comes after Button, so its full-screen image covers the button. Neither the image nor its
// parents have a handler, which is why a blocked tap leaves the log empty.
TEST_F(EventSystemTest, InvisibleImageBlocksUnlessTurnedOffOrLetThroughByAGroup) {
    MakeImage("Button", overlay->sceneObject(), {200, 200})->sceneObject()->AddComponent<Clicker>();
    auto* groupObj = MakeRect("Group", overlay->sceneObject(), {1080, 1920})->sceneObject();
    Image* mask = MakeImage("Mask", groupObj, {1080, 1920});
    // Zero alpha hides the image but does not take it out of hit testing.
    mask->color = {0, 0, 0, 0};
    Tap(kCentre);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(app().events().objectUnderPointer(), mask->sceneObject());
    EXPECT_TRUE(app().events().IsPointerOverUI());

    auto* group = groupObj->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Button:down", "Button:up", "Button:click"}));
    g_log.clear();

    // The group blocks again, so now the image's own flag is what lets the tap through.
    group->blocksRaycasts = true;
    mask->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Button:down", "Button:up", "Button:click"}));
}

// Three rules in turn: sorting layer counts before sorting order, UI before colliders, and a child
// collider without a renderer borrows its parent's.
TEST_F(EventSystemTest, UiIsHitBeforeCollidersAndCollidersBySortingOrder) {
    WorldThing("Low", 0, 0, "Object", 1)->AddComponent<Clicker>();
    WorldThing("High", 0.3f, 0, "Object", 7)->AddComponent<Clicker>();
    // Order 99 loses to 7 because Default ranks below Object.
    WorldThing("DefaultLayer", -0.3f, 0, "Default", 99)->AddComponent<Clicker>();
    // World (0, 0) is the screen centre; all three colliders hold it.
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"High:down", "High:up", "High:click"}));
    g_log.clear();

    // Even a world-space canvas behind everything wins over colliders.
    Canvas* level = MakeCanvas("Level", RenderMode::ScreenSpaceCamera);
    level->sortingLayerName = "Default";
    level->sortingOrder = -50;
    MakeImage("UiButton", level->sceneObject(), {100, 100})->sceneObject()->AddComponent<Clicker>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"UiButton:down", "UiButton:up", "UiButton:click"}));
    g_log.clear();
    // Left on, the canvas would go on taking the taps meant for the colliders.
    level->SetEnabled(false);

    // Changing the order changes who is on top; a collider on a child uses its parent's renderer.
    SceneObject* low = app().scenes().FindActive("Low");
    low->GetComponent<SpriteRenderer>()->sortingOrder = 10;
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Low:down", "Low:up", "Low:click"}));
    g_log.clear();
    auto* holder = Make("Holder");
    auto* hr = holder->AddComponent<SpriteRenderer>();
    hr->sprite = MakeSprite("h", {10, 10});
    // The button has no renderer of its own; Holder's Top layer lifts it over Low, which has order
    // 10 on Object.
    hr->sortingLayerName = "Top";
    auto* button = Make("Button", holder);
    button->AddComponent<CircleCollider2D>()->radius = 0.2f;
    button->AddComponent<Clicker>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Button:down", "Button:up", "Button:click"}));
}

// The handler is looked for from the hit object upwards. Child's own Clicker wins while enabled;
// once disabled it is passed over and Parent's takes the press.
TEST_F(EventSystemTest, HandlerIsFoundOnTheNearestEnabledParent) {
    auto* parent = MakeImage("Parent", overlay->sceneObject(), {300, 300})->sceneObject();
    parent->AddComponent<Clicker>();
    auto* child = MakeImage("Child", parent, {100, 100})->sceneObject();
    auto* own = child->AddComponent<Clicker>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Child:down", "Child:up", "Child:click"}));
    g_log.clear();
    own->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Parent:down", "Parent:up", "Parent:click"}));
}

// A is centred on x = 340 and B on 740. The press binds the pointer to A, so A gets the up
// although the release is over B, and B logs nothing.
TEST_F(EventSystemTest, ReleaseElsewhereSendsUpToThePressedObjectAndNoClick) {
    auto* a = MakeImage("A", overlay->sceneObject(), {100, 100}, {-200, 0})->sceneObject();
    a->AddComponent<Clicker>();
    a->AddComponent<Hover>();
    MakeImage("B", overlay->sceneObject(), {100, 100}, {200, 0})->sceneObject()->AddComponent<Clicker>();
    Press({340, 960});
    MoveTo({740, 960});
    Release({740, 960});
    EXPECT_EQ(g_log, (Log{"A:enter", "A:down", "A:exit", "A:up"}));
}

// Until the pointer has gone far enough no drag is reported; then begin and the first drag come in
// the same frame. On release, up is sent before end.
TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    auto* thing = WorldThing("Item", 0, 0, "Object", 0);
    auto* d = thing->AddComponent<Dragger>();
    Press(kCentre);
    MoveTo({545, 960});  // 5 pixels: still a press
    EXPECT_EQ(g_log, (Log{"Item:down"}));
    MoveTo({600, 960});
    // 160 pixels right of the centre and 100 above it is world (1.6, 1.0), outside the 1 x 1
    // collider.
    MoveTo({700, 1060});
    EXPECT_EQ(g_log, (Log{"Item:down", "Item:begin", "Item:drag", "Item:drag"}));
    // The drag reports the pointer's world point (1, 1) even off the collider.
    EXPECT_NEAR(d->lastWorld.x, 1.6f, 1e-4f);
    EXPECT_NEAR(d->lastWorld.y, 1.0f, 1e-4f);
    Release({700, 1060});
    EXPECT_EQ(g_log, (Log{"Item:down", "Item:begin", "Item:drag", "Item:drag", "Item:up", "Item:end"}));
}

// Finger 1 goes down on Other, centred on x = 840, while the first finger holds Item. Other logs
// nothing, and Item's press lasts until its own release.
TEST_F(EventSystemTest, ASecondFingerDoesNotDisturbAPress) {
    WorldThing("Item", 0, 0, "Object", 0)->AddComponent<Dragger>();
    MakeImage("Other", overlay->sceneObject(), {100, 100}, {300, 0})->sceneObject()->AddComponent<Clicker>();
    Press(kCentre);
    app().InjectInput(InputEvent::Down({840, 960}, 1));
    app().InjectInput(InputEvent::Move({900, 960}, 1));
    app().InjectInput(InputEvent::Up({840, 960}, 1));
    Step();
    Release(kCentre);
    EXPECT_EQ(g_log, (Log{"Item:down", "Item:up", "Item:end-undragged"}));
}

// No begin or drag is logged, yet the end call still arrives, flagged as undragged.
TEST_F(EventSystemTest, ReleaseWithoutMovementStillEndsTheDrag) {
    WorldThing("Rope", 0, 0, "Object", 0)->AddComponent<Dragger>();
    Tap(kCentre);
    EXPECT_EQ(g_log, (Log{"Rope:down", "Rope:up", "Rope:end-undragged"}));
}

// Slot at world x = 3 is at pixel 840. Dish took the press and so gets the up, the object under
// the release gets the drop, and Dish's end comes last, after the drop has been handled.
TEST_F(EventSystemTest, DropGoesToTheObjectUnderTheReleaseAndUpToThePressedOne) {
    WorldThing("Dish", 0, 0, "Object", 0)->AddComponent<Dragger>();
    WorldThing("Slot", 3, 0, "Object", 0)->AddComponent<Dropper>();
    Press(kCentre);
    MoveTo({700, 960});
    MoveTo({840, 960});
    Release({840, 960});
    EXPECT_EQ(g_log, (Log{"Dish:down", "Dish:begin", "Dish:drag", "Dish:drag", "Dish:up", "Slot:drop from Dish",
                          "Dish:end"}));
}

// Panel spans x from 240 to 840, with Left around 340 and Right around 740. Entering a child also
// enters its parent, child first. Going from Left to Right logs nothing for Panel, as the pointer
// stays within its subtree.
TEST_F(EventSystemTest, EnterAndExitFollowThePointer) {
    auto* panel = MakeImage("Panel", overlay->sceneObject(), {600, 200})->sceneObject();
    panel->AddComponent<Hover>();
    MakeImage("Left", panel, {100, 100}, {-200, 0})->sceneObject()->AddComponent<Hover>();
    MakeImage("Right", panel, {100, 100}, {200, 0})->sceneObject()->AddComponent<Hover>();
    MoveTo({340, 960});
    MoveTo({740, 960});
    MoveTo({540, 960});
    MoveTo({540, 100});
    EXPECT_EQ(g_log, (Log{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit", "Panel:exit"}));
    g_log.clear();
    // Something appearing under a still pointer is entered on the next frame.
    MakeImage("Popup", overlay->sceneObject(), {300, 300}, {0, -860})->sceneObject()->AddComponent<Hover>();
    // No event is injected: the frame itself looks again at what lies under the last pointer
    // position, (540, 100), where Popup is centred.
    Step();
    EXPECT_EQ(g_log, (Log{"Popup:enter"}));
}

// The viewport spans x from 440 to 640 and the item from 340 to 740. The tap at 690 is on the item
// but cut off by the mask; the one at 590 is inside both.
TEST_F(EventSystemTest, MasksClipHits) {
    auto* view = MakeRect("Viewport", overlay->sceneObject(), {200, 200})->sceneObject();
    view->AddComponent<RectMask2D>();
    MakeImage("Item", view, {400, 100})->sceneObject()->AddComponent<Clicker>();
    Tap({540 + 150, 960});  // on the item, outside the viewport
    EXPECT_TRUE(g_log.empty());
    Tap({540 + 50, 960});
    EXPECT_EQ(g_log, (Log{"Item:down", "Item:up", "Item:click"}));
}

// Raycast answers the front of RaycastAll without collecting every hit: over a tree with a mask
// (shown and hidden), a rect mask inside it, groups letting hits through and one that blocks again,
// a nested canvas drawn on its own, a switched-off and an inactive graphic, and world colliders.
TEST_F(EventSystemTest, TheTopmostHitIsTheFrontOfEveryHit) {
    // World (4, -7) is pixel (940, 260), a spot the UI below leaves free, so the collider can be
    // on top there.
    WorldThing("Thing", 4, -7, "Object", 1);
    Canvas* camera = MakeCanvas("CameraCanvas", RenderMode::ScreenSpaceCamera);
    MakeImage("Back", camera->sceneObject(), {600, 600}, {-200, 200});
    Image* framed = MakeImage("Frame", overlay->sceneObject(), {500, 500}, {100, 0});
    framed->sceneObject()->AddComponent<Mask>();
    MakeImage("Wide", framed->sceneObject(), {900, 120}, {0, 100});
    auto* view = MakeRect("View", framed->sceneObject(), {300, 300}, {-100, -100})->sceneObject();
    view->AddComponent<RectMask2D>();
    MakeImage("Clipped", view, {400, 400}, {100, 100});
    Image* hidden = MakeImage("HiddenMask", overlay->sceneObject(), {200, 700}, {-350, -300});
    hidden->sceneObject()->AddComponent<Mask>()->showMaskGraphic = false;
    MakeImage("UnderHidden", hidden->sceneObject(), {300, 300}, {0, -300});
    auto* through = MakeRect("Through", overlay->sceneObject(), {1080, 1920})->sceneObject();
    through->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("LetThrough", through, {400, 400}, {200, 400});
    auto* again = MakeImage("BlocksAgain", through, {200, 200}, {200, 500})->sceneObject();
    auto* againGroup = again->AddComponent<CanvasGroup>();
    // Cuts the object off from Through's setting, so BlocksAgain and Inner take hits while
    // LetThrough does not.
    againGroup->ignoreParentGroups = true;
    MakeImage("Inner", again, {100, 100}, {50, 0});
    Canvas* nested = MakeCanvas("Nested", RenderMode::ScreenSpaceOverlay, -3, framed->sceneObject());
    nested->overrideSorting = true;
    MakeImage("InNested", nested->sceneObject(), {250, 250}, {-400, 150});
    MakeImage("Off", overlay->sceneObject(), {150, 150}, {300, -500})->SetEnabled(false);
    MakeImage("Inactive", overlay->sceneObject(), {150, 150}, {-300, 500})->sceneObject()->SetActive(false);
    Step();

    std::set<std::string> seen;
    int points = 0;
    // 27 columns by 48 rows, 40 pixels apart: close enough to land on shapes 100 pixels across.
    for (float x = 20; x < 1080; x += 40) {
        for (float y = 20; y < 1920; y += 40) {
            const Vec2 p{x, y};
            const std::vector<RaycastResult> all = app().events().RaycastAll(p);
            const RaycastResult top = app().events().Raycast(p);
            // An empty list must go with a null object, so misses are compared too. A mismatch
            // stops the test before top's object is used below.
            ASSERT_EQ(top.gameObject(), all.empty() ? nullptr : all.front().gameObject()) << x << ", " << y;
            if (all.empty()) continue;
            ++points;
            EXPECT_EQ(top.isUI, all.front().isUI);
            EXPECT_EQ(top.worldPosition, all.front().worldPosition);
            EXPECT_EQ(top.sortingOrder, all.front().sortingOrder);
            seen.insert(top.gameObject()->name());
        }
    }
    EXPECT_GT(points, 0);
    // Every part of the tree is on top somewhere (the switched-off, inactive and let-through ones never).
    EXPECT_EQ(seen, (std::set<std::string>{"Back", "Frame", "Wide", "Clipped", "HiddenMask", "UnderHidden", "BlocksAgain", "Inner",
                                           "InNested", "Thing"}));
}

// Covers a tap made while input is blocked and a block that falls in the middle of a press. In the
// second case the button still gets one up, but no click.
TEST_F(EventSystemTest, BlockedInputReachesNothingAndEndsAPressInProgress) {
    MakeImage("Button", overlay->sceneObject(), {200, 200})->sceneObject()->AddComponent<Clicker>();
    app().events().SetInputBlocked(true);
    Tap(kCentre);
    EXPECT_TRUE(g_log.empty());
    app().events().SetInputBlocked(false);
    Press(kCentre);
    EXPECT_TRUE(app().events().pointerHeld());
    app().events().SetInputBlocked(true);
    Step();
    Release(kCentre);
    EXPECT_EQ(g_log, (Log{"Button:down", "Button:up"}));
    EXPECT_FALSE(app().events().pointerHeld());
}

// Polls the raw pointer the way drop targets do.
class Poller : public Component {
public:
    // Reads the event system's state straight from Update, with nothing to hit, so the press must
    // already be visible to components in that frame.
    void Update() override {
        if (Application::Current().events().pointerWentDown()) {
            ++downs;
            where = Application::Current().events().pointerWorldPosition();
        }
    }
    int downs = 0;
    Vec3 where;
};

// (640, 1160) is 100 pixels right of the centre and 200 above it, so world (1, 2).
TEST_F(EventSystemTest, RawPointerIsSeenInTheFrameOfThePress) {
    auto* p = Make("Poller")->AddComponent<Poller>();
    Step();
    Tap({640, 1160});
    EXPECT_EQ(p->downs, 1);
    EXPECT_NEAR(p->where.x, 1, 1e-4f);
    EXPECT_NEAR(p->where.y, 2, 1e-4f);
}

// Calls the button anew on each Update; the one call both puts it on screen and returns whether it
// was tapped.
class DebugButtons : public Component {
public:
    void Update() override {
        if (DebugGui::Button(Rect(0, 70, 100, 60), "open")) ++taps;
    }
    int taps = 0;
};

// The button's rectangle is measured from the top, while pointer and draw positions run up from
// the bottom. Its lower edge is therefore 1920 - 70 - 60 = 1790, and the tap at 1820 is inside it.
TEST_F(EventSystemTest, DebugButtonIsTappedInScreenCoordinatesFromTheTop) {
    auto* d = Make("Gui")->AddComponent<DebugButtons>();
    Step();
    bool drawn = false;
    for (const auto& cmd : app().lastDrawList().commands)
        if (cmd.kind == DrawCommand::Kind::Text && !cmd.runs.empty() && cmd.runs[0].text == "open") {
            drawn = true;
            EXPECT_EQ(cmd.box, (Rect{0, 1920 - 130, 100, 60}));
        }
    EXPECT_TRUE(drawn);
    Tap({50, 1920 - 100});
    EXPECT_EQ(d->taps, 1);
    // This point would be inside if the rectangle's 70 to 130 were read from the bottom, so the
    // count must stay at 1.
    Tap({50, 100});
    EXPECT_EQ(d->taps, 1);
}

// A round trip: the position the engine reports for an object is where a tap must find that same
// object.
TEST_F(EventSystemTest, ScreenPositionsOfUiAndWorldObjectsCanBeTapped) {
    Canvas* level = MakeCanvas("Level", RenderMode::ScreenSpaceCamera);
    auto* b = MakeImage("Far", level->sceneObject(), {80, 80}, {-300, 500})->sceneObject();
    b->AddComponent<Clicker>();
    auto* w = WorldThing("Thing", -2, -3, "Object", 0);
    w->AddComponent<Clicker>();
    auto pb = ui::ScreenPositionOf(b);
    auto pw = ui::ScreenPositionOf(w);
    // Either result can be empty, so the test stops here rather than dereference it.
    ASSERT_TRUE(pb && pw);
    EXPECT_TRUE(VecNear(*pb, {240, 1460}));
    EXPECT_TRUE(VecNear(*pw, {340, 660}));
    EXPECT_EQ(ui::ObjectAt(*pb), b);
    Tap(*pb);
    Tap(*pw);
    EXPECT_EQ(g_log, (Log{"Far:down", "Far:up", "Far:click", "Thing:down", "Thing:up", "Thing:click"}));
}

}  // namespace
