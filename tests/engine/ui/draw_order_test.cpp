/*
 * Checks the order and content of the draw commands a frame produces: sorting of sprites and
 * canvases, clipping, group alpha and sprite geometry. A test builds its renderers, runs Step(),
 * then reads app().lastDrawList(), directly or through Drawn(), which turns it into object names.
 * Drawn() knows just the objects handed to Track(), so an object must be tracked before its place
 * can be checked. The camera view maps one world unit to 100 pixels around the centre (540, 960),
 * which is where the expected boxes come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

class DrawOrderTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        MakeCamera();
        // The position in this list is the layer's rank: Default is drawn first and Top last,
        // whatever the sorting orders within them.
        app().renderer().DefineSortingLayers({"Default", "Object", "Menu", "Top"});
    }

    SpriteRenderer* MakeSprite(const std::string& name, const std::string& layer, int order, float z = 0) {
        auto* o = Make(name);
        o->transform().SetLocalPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        // Qualified because this method hides the free function of the same name. 100 x 100 pixels
        // make a sprite one world unit wide and high.
        r->sprite = ui_test::MakeSprite(name, {100, 100});
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    // Names of the objects whose triangles the last frame drew, in drawing order.
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const auto& cmd : app().lastDrawList().commands) {
            if (cmd.kind != DrawCommand::Kind::Triangles) continue;
            // A source that was not tracked adds no name. The ids are read from the objects
            // themselves, so a tracked object must still exist when this runs.
            for (auto* o : objects_)
                if (o->GetInstanceID() == cmd.sourceId) out.push_back(o->name());
        }
        return out;
    }

    // Returns its argument so that creating and tracking fit in one expression. The order of the
    // calls fixes the indices that tests use on objects_.
    SceneObject* Track(SceneObject* o) {
        objects_.push_back(o);
        return o;
    }

    std::vector<SceneObject*> objects_;
};

TEST_F(DrawOrderTest, LayersThenOrdersThenDepthThenCanvasHierarchyThenOverlays) {
    Track(MakeSprite("A", "Object", 5)->sceneObject());
    // Order 100 does not move B behind the others: layers are compared first, and Default comes
    // before Object.
    Track(MakeSprite("B", "Default", 100)->sceneObject());
    Track(MakeSprite("C", "Object", 5, 1)->sceneObject());  // farther away: drawn before A

    Canvas* world = MakeCanvas("Level", RenderMode::ScreenSpaceCamera);
    world->sortingLayerName = "Menu";
    auto* panel = Track(MakeImage("Panel", world->sceneObject(), {200, 200})->sceneObject());
    Track(MakeImage("Child", panel, {50, 50})->sceneObject());
    Track(MakeImage("Sibling", world->sceneObject(), {50, 50})->sceneObject());
    // A nested canvas that overrides sorting draws on its own layer, not in hierarchy order.
    auto* nestedObj = MakeRect("NestedCanvas", panel, {10, 10})->sceneObject();
    auto* nested = nestedObj->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingLayerName = "Top";
    nested->sortingOrder = 1;
    Track(MakeImage("InNested", nestedObj, {10, 10})->sceneObject());

    Canvas* over2 = MakeCanvas("Overlay2", RenderMode::ScreenSpaceOverlay, 3);
    Track(MakeImage("Over2", over2->sceneObject(), {10, 10})->sceneObject());
    // Created after Overlay2 but drawn before it, since -5 sorts ahead of 3.
    Canvas* over1 = MakeCanvas("Overlay1", RenderMode::ScreenSpaceOverlay, -5);
    Track(MakeImage("Over1", over1->sceneObject(), {10, 10})->sceneObject());

    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"B", "C", "A", "Panel", "Child", "Sibling", "InNested", "Over1",
                                                 "Over2"}));

    // Sibling order is drawing order; switched-off things are not drawn.
    objects_[5]->SetAsFirstSibling();  // "Sibling"
    // Indices follow the Track() calls above: 0 is A, 4 is Child, 5 is Sibling.
    objects_[0]->GetComponent<SpriteRenderer>()->SetEnabled(false);
    objects_[4]->GetComponent<Image>()->SetEnabled(false);  // "Child"
    over2->SetEnabled(false);
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"B", "C", "Sibling", "Panel", "InNested", "Over1"}));
}

// The frame's order is kept from one frame to the next and mended where things changed: after
// every kind of change it is the order a fresh sort gives.
TEST_F(DrawOrderTest, OrderFollowsEveryChangeFromFrameToFrame) {
    // A fixed seed keeps a failure repeatable. The 40 sprites share 4 x 5 x 3 = 60 combinations of
    // layer, order and depth, so some are practically certain to tie, and tied sprites must come
    // out in the same order on both sides.
    std::mt19937 random(5);
    const std::vector<std::string> layers{"Default", "Object", "Menu", "Top"};
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 40; ++i) {
        SpriteRenderer* s = MakeSprite("S" + std::to_string(i), layers[random() % 4], static_cast<int>(random() % 5),
                                       static_cast<float>(random() % 3));
        sprites.push_back(s);
        Track(s->sceneObject());
    }
    // Lists the sprites as SortedItems() orders them, the reference that Drawn() is held to. Items
    // are matched by their RenderItem address and then named.
    auto fresh = [&] {
        std::vector<std::string> out;
        for (RenderItem* item : app().renderer().SortedItems())
            for (SpriteRenderer* s : sprites)
                if (item == static_cast<RenderItem*>(s)) out.push_back(s->sceneObject()->name());
        return out;
    };
    for (int frame = 0; frame < 120; ++frame) {
        // One sprite at most changes in a frame, and the kind of change rotates every six frames,
        // so each change meets an order already mended by the earlier ones.
        SpriteRenderer* s = sprites[random() % sprites.size()];
        switch (frame % 6) {
            case 0: s->sortingOrder = static_cast<int>(random() % 5); break;
            case 1: s->transform().SetLocalPosition({0, 0, static_cast<float>(random() % 3)}); break;
            case 2: s->sortingLayerName = layers[random() % 4]; break;
            case 3: s->SetEnabled(!s->enabled()); break;  // leaves or joins the frame
            case 4: break;                                // nothing changed
            case 5:
                // Frames 5, 35, 65 and 95 pass this test; the others that reach the case, such as
                // 11, change nothing.
                if (frame % 30 == 5) {
                    // The layers themselves are redefined: the same names in another order.
                    std::vector<std::string> shuffled = layers;
                    std::shuffle(shuffled.begin(), shuffled.end(), random);
                    app().renderer().DefineSortingLayers(shuffled);
                }
                break;
        }
        Step();
        // A disabled sprite has to be missing from both lists. ASSERT ends the test at the first
        // bad frame, as later ones build on its order.
        ASSERT_EQ(Drawn(), fresh()) << "frame " << frame;
    }
}

// Everything a command says, to compare lists.
std::string Describe(const DrawList& list) {
    // Writes one line per command, so a difference in order or number shows up as well.
    // std::to_string gives floats six decimals, so smaller differences do not show.
    std::string out;
    for (const DrawCommand& c : list.commands) {
        out += std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.sourceId) + " " +
               (c.sprite ? c.sprite->name : "-") + " " + std::to_string(c.color.r) + "," + std::to_string(c.color.a);
        for (const DrawVertex& v : c.vertices) out += " " + std::to_string(v.position.x) + "," + std::to_string(v.position.y);
        for (const TextRun& r : c.runs) out += " '" + r.text + "' " + std::to_string(r.fontSize);
        out += " [" + std::to_string(c.box.x) + "," + std::to_string(c.box.y) + "," + std::to_string(c.box.width) + "]\n";
    }
    return out;
}

// A frame drawn without collecting its list, read afterwards, reads as the list the frame would
// have collected; and from frame to frame the lists follow what changed.
TEST_F(DrawOrderTest, AListCollectedWhenReadIsTheListTheFrameWouldHaveCollected) {
    SpriteRenderer* a = MakeSprite("A", "Object", 5);
    MakeSprite("B", "Default", 100, 1);
    Canvas* world = MakeCanvas("Level", RenderMode::ScreenSpaceCamera);
    Image* panel = MakeImage("Panel", world->sceneObject(), {200, 200});
    MakeRect("Clip", panel->sceneObject(), {50, 50})->sceneObject()->AddComponent<RectMask2D>();
    auto* label = MakeRect("Label", panel->sceneObject(), {180, 40})->sceneObject()->AddComponent<Text>();
    label->text = "<color=#ff0000>hot</color> soup";
    label->richText = true;
    Canvas* over = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, 3);
    MakeImage("Over", over->sceneObject(), {10, 10});
    // The changes pile up: each one runs on the scene left by those before it. The empty first
    // entry covers a scene that nothing has touched.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { a->transform().SetLocalPosition({30, -20, 0}); },
        [&] { label->text = "cold soup"; },
        [&] { panel->color = Color(0.5f, 0.5f, 1, 0.5f); },
        [&] { a->sortingOrder = 200; },
        [&] { over->sceneObject()->SetActive(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        app().CollectDrawListsOnRead(false);
        Step();
        // Turned into text now, because the next Step() draws another frame.
        const std::string every = Describe(app().lastDrawList());
        app().CollectDrawListsOnRead(true);
        // Draws the same unchanged scene again, this time with the list collected on reading.
        Step();
        EXPECT_EQ(Describe(backend().lastFrame()), every) << "change " << i;
        EXPECT_EQ(Describe(app().lastDrawList()), every) << "change " << i << ", read again";
        // Two empty lists would also match, so this keeps the comparison from passing on nothing.
        EXPECT_FALSE(every.empty());
    }
}

TEST_F(DrawOrderTest, DisabledNestedCanvasDrawsWithItsParentAndInactiveSubtreesDrawNothing) {
    Canvas* root = MakeCanvas("Root", RenderMode::ScreenSpaceOverlay);
    auto* a = Track(MakeImage("A", root->sceneObject(), {10, 10})->sceneObject());
    auto* nestedObj = Track(MakeImage("N", root->sceneObject(), {10, 10})->sceneObject());
    auto* nested = nestedObj->AddComponent<Canvas>();
    nested->overrideSorting = true;
    // -100 takes N out of its place between A and B and puts it before the root's images.
    nested->sortingOrder = -100;
    Track(MakeImage("B", root->sceneObject(), {10, 10})->sceneObject());
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"N", "A", "B"}));
    // N's image falls back to the root canvas and its place in the hierarchy. Compare the disabled
    // root overlay in the first test, whose image is not drawn at all.
    nested->SetEnabled(false);
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "N", "B"}));
    a->SetActive(false);
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"N", "B"}));
}

TEST_F(DrawOrderTest, MaskClipsAreNestedAndCutToTheirParents) {
    Canvas* root = MakeCanvas("Root", RenderMode::ScreenSpaceOverlay);
    Image* outer = MakeImage("Outer", root->sceneObject(), {200, 200});
    outer->sceneObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* inner = MakeRect("Inner", outer->sceneObject(), {100, 400}, {100, 0});
    inner->sceneObject()->AddComponent<RectMask2D>();
    // Leaf covers x 635 to 645, across the clip's right edge at 640, so part of it is visible and
    // it is still drawn.
    Track(MakeImage("Leaf", inner->sceneObject(), {10, 10})->sceneObject());
    Track(outer->sceneObject());
    Step();
    const auto& cmds = app().lastDrawList().commands;
    std::vector<DrawCommand::Kind> kinds;
    for (const auto& c : cmds) kinds.push_back(c.kind);
    using K = DrawCommand::Kind;
    // The hidden mask graphic is not drawn; its clip is.
    ASSERT_EQ(kinds, (std::vector<K>{K::ClipPush, K::ClipPush, K::Triangles, K::ClipPop, K::ClipPop}));
    EXPECT_EQ(cmds[0].box, (Rect{440, 860, 200, 200}));
    // Inner spans x 590..690 and y 760..1160; cut to the outer box.
    EXPECT_EQ(cmds[1].box, (Rect{590, 860, 50, 200}));
}

TEST_F(DrawOrderTest, CanvasGroupAlphaMultipliesDownAndCanBeIgnored) {
    Canvas* root = MakeCanvas("Root", RenderMode::ScreenSpaceOverlay);
    auto* group = MakeRect("Group", root->sceneObject(), {100, 100})->sceneObject();
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* a = MakeImage("A", group, {10, 10});
    a->color = {1, 1, 1, 0.5f};
    auto* inner = MakeRect("Inner", group, {10, 10})->sceneObject();
    auto* g2 = inner->AddComponent<CanvasGroup>();
    g2->alpha = 0.8f;
    g2->ignoreParentGroups = true;
    Image* b = MakeImage("B", inner, {10, 10});
    Step();
    const auto& cmds = app().lastDrawList().commands;
    ASSERT_EQ(cmds.size(), 2u);
    // 0.5 from the group times 0.5 from the image's own colour.
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.25f);
    // If the outer group still counted, this would be 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.8f);
    EXPECT_EQ(cmds[0].sourceId, a->sceneObject()->GetInstanceID());
    EXPECT_EQ(cmds[1].sourceId, b->sceneObject()->GetInstanceID());
}

TEST_F(DrawOrderTest, SpriteRendererGeometryFollowsTransformAndFlip) {
    SpriteRenderer* r = MakeSprite("S", "Default", 0);
    r->sprite = ui_test::MakeSprite("S", {200, 100});  // 2 x 1 world units at 100 pixels per unit
    r->sceneObject()->transform().SetLocalPosition({1, 2, 0});
    r->sceneObject()->transform().SetLocalScale({2, 1, 1});
    Step();
    const auto& cmd = app().lastDrawList().commands.at(0);
    // The centre (1, 2) falls on pixel (640, 1160) and the scale makes the sprite 4 units wide, so
    // the box starts at 640 - 200 = 440 and 1160 - 50 = 1110.
    EXPECT_EQ(Box(cmd), (Rect{440, 1110, 400, 100}));
    // Lower-left corner shows the sprite's lower-left texel.
    EXPECT_EQ(cmd.vertices[0].position, (Vec2{440, 1110}));
    EXPECT_EQ(cmd.vertices[0].uv, (Vec2{0, 0}));
    r->flipX = true;
    Step();
    // Fetched again after the Step(), because cmd refers to the earlier frame's list.
    const auto& flipped = app().lastDrawList().commands.at(0);
    EXPECT_EQ(Box(flipped), (Rect{440, 1110, 400, 100}));
    // Flipping mirrors the positions and leaves the texture coordinates alone: vertex 0 keeps uv
    // (0, 0) and moves to the right edge, 440 + 400 = 840.
    EXPECT_EQ(flipped.vertices[0].position, (Vec2{840, 1110}));
    EXPECT_EQ(flipped.vertices[0].uv, (Vec2{0, 0}));
}

TEST_F(DrawOrderTest, SlicedSpriteRendererStretchesToItsSizeKeepingBorders) {
    SpriteRenderer* r = MakeSprite("Frame", "Default", 0);
    r->sprite = ui_test::MakeSprite("Frame", {60, 60}, 20);  // 0.2 world units of border
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {3, 1};
    Step();
    const auto& cmd = app().lastDrawList().commands.at(0);
    // Nine patches, each made of two triangles with three vertices.
    ASSERT_EQ(cmd.vertices.size(), 9u * 6u);
    EXPECT_TRUE(RectNear(Box(cmd), {390, 910, 300, 100}));
    // The first six vertices are the lower-left corner patch. It keeps its 20 x 20 pixels while
    // the middle column stretches to 300 - 40 = 260.
    EXPECT_TRUE(RectNear(Box(cmd, 0, 6), {390, 910, 20, 20}));
}

}  // namespace
