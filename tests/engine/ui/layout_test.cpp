/*
 * Checks where layout groups put their children and how fitters size a rectangle to its content. A
 * table covers the vertical, horizontal and grid groups: a case builds a group and its children,
 * steps a frame and compares the children's places, measured from the group's upper-left corner.
 * The tests after it deal with when a layout runs: it is done in a frame's pass when something it
 * depends on has changed, or at once when forced. Expected places are in canvas units and count
 * downwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

// A child's rectangle measured from its group's upper-left corner: left, top (downwards), width, height.
Rect FromTopLeft(const RectTransform& group, const RectTransform& child) {
    // The corners are used as 0 lower left, 1 upper left and 2 upper right. World y grows upwards,
    // so the top distance is group minus child. Widths and heights are right for unrotated
    // rectangles.
    Vec3 g[4], c[4];
    group.GetWorldCorners(g);
    child.GetWorldCorners(c);
    return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

// A negative preferred height means that the child gets no LayoutElement, so 0 can still be asked
// for.
struct ChildSpec {
    Vec2 size;
    bool active = true;
    float preferredHeight = -1;  // a LayoutElement when set
};

struct LayoutCase {
    const char* name;
    Vec2 groupSize;
    // Called with the group's object to add and set up the layout component under test.
    std::function<void(SceneObject*)> makeGroup;
    std::vector<ChildSpec> children;
    std::vector<Rect> expected;  // for the active children, in order
};

// Takes its cases through WithParamInterface, since the headless fixture supplies the test base
// class and TestWithParam would bring in a second one.
class LayoutTableTest : public bistro_test::HeadlessFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Children start at an offset of (500, 500) with an off-centre pivot, so one that the layout
// skipped, or placed by its pivot instead of its edges, would miss its expected rectangle.
// Inactive children have no expected entry.
TEST_P(LayoutTableTest, ChildPlaces) {
    const LayoutCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    RectTransform* group = MakeRect("Group", canvas->sceneObject(), c.groupSize, {37, -12});
    group->pivot = {0.3f, 0.8f};  // layout does not depend on where the pivot is
    c.makeGroup(group->sceneObject());
    std::vector<RectTransform*> active;
    int i = 0;
    for (const auto& spec : c.children) {
        RectTransform* ch = MakeRect("Child" + std::to_string(i++), group->sceneObject(), spec.size, {500, 500});
        ch->pivot = {0.25f, 0.75f};
        if (spec.preferredHeight >= 0) ch->sceneObject()->AddComponent<LayoutElement>()->preferredHeight = spec.preferredHeight;
        if (!spec.active) ch->sceneObject()->SetActive(false);
        else active.push_back(ch);
    }
    Step();
    ASSERT_EQ(active.size(), c.expected.size());
    for (std::size_t k = 0; k < active.size(); ++k)
        EXPECT_TRUE(RectNear(FromTopLeft(*group, *active[k]), c.expected[k], 0.01f)) << "child " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutTableTest,
    ::testing::Values(
        LayoutCase{"VerticalOwnSizesSkipsInactive", {300, 400},
                   [](SceneObject* o) {
                       // Padding is left, right, top, bottom. The second child starts at 20 + 50 +
                       // 5 = 75: the inactive one takes neither room nor spacing.
                       auto* g = o->AddComponent<VerticalLayoutGroup>();
                       g->padding = {10, 10, 20, 20};
                       g->spacing = 5;
                       g->childForceExpandWidth = g->childForceExpandHeight = false;
                   },
                   {{{100, 50}}, {{70, 70}, false}, {{80, 30}}},
                   {{10, 20, 100, 50}, {10, 75, 80, 30}}},
        LayoutCase{"VerticalForceExpandSpreadsOwnSizes", {300, 400},
                   [](SceneObject* o) {
                       // The children keep their sizes but share the surplus equally. Of 400,
                       // padding takes 40, spacing 5 and the children 80, which leaves 275, or
                       // 137.5 for each. The second one starts at 20 + 50 + 137.5 + 5 = 212.5.
                       auto* g = o->AddComponent<VerticalLayoutGroup>();
                       g->padding = {10, 10, 20, 20};
                       g->spacing = 5;
                   },
                   {{{100, 50}}, {{80, 30}}},
                   {{10, 20, 100, 50}, {10, 212.5f, 80, 30}}},
        LayoutCase{"VerticalControlsSizes", {300, 400},
                   [](SceneObject* o) {
                       // The group sets the sizes, so the children's own 1 x 1 does not count: the
                       // width is 300 - 20 = 280 and the heights come from the LayoutElements.
                       auto* g = o->AddComponent<VerticalLayoutGroup>();
                       g->padding = {10, 10, 20, 20};
                       g->spacing = 5;
                       g->childControlWidth = g->childControlHeight = true;
                       g->childForceExpandHeight = false;
                   },
                   {{{1, 1}, true, 50}, {{1, 1}, true, 30}},
                   {{10, 20, 280, 50}, {10, 75, 280, 30}}},
        LayoutCase{"HorizontalMiddleCenter", {300, 100},
                   [](SceneObject* o) {
                       // The row is 50 + 10 + 60 = 120 wide, so it starts at (300 - 120) / 2 = 90.
                       // Vertically the children are centred one by one, at 30 and 40.
                       auto* g = o->AddComponent<HorizontalLayoutGroup>();
                       g->spacing = 10;
                       g->childAlignment = TextAlign::MiddleCenter;
                       g->childForceExpandWidth = g->childForceExpandHeight = false;
                   },
                   {{{50, 40}}, {{60, 20}}},
                   {{90, 30, 50, 40}, {150, 40, 60, 20}}},
        LayoutCase{"GridFixedColumns", {300, 400},
                   [](SceneObject* o) {
                       // The second column starts at 5 + 100 + 10 = 115 and the second row at 5 +
                       // 50 + 5 = 60. The inactive third child leaves no gap: the fourth takes its
                       // cell.
                       auto* g = o->AddComponent<GridLayoutGroup>();
                       g->cellSize = {100, 50};
                       g->spacing = {10, 5};
                       g->constraint = GridConstraint::FixedColumnCount;
                       g->constraintCount = 2;
                       g->padding = {5, 0, 5, 0};
                   },
                   {{{1, 1}}, {{1, 1}}, {{1, 1}, false}, {{1, 1}}, {{1, 1}}, {{1, 1}}},
                   {{5, 5, 100, 50}, {115, 5, 100, 50}, {5, 60, 100, 50}, {115, 60, 100, 50}, {5, 115, 100, 50}}},
        LayoutCase{"GridFromUpperRightByColumns", {300, 400},
                   [](SceneObject* o) {
                       // Two rows and three children make two columns, 200 wide, placed at the
                       // left of the 300. The upper-right start fills the column at 100 first,
                       // downwards, and then the one at 0.
                       auto* g = o->AddComponent<GridLayoutGroup>();
                       g->cellSize = {100, 50};
                       g->startCorner = GridCorner::UpperRight;
                       g->startAxis = GridAxis::Vertical;
                       g->constraint = GridConstraint::FixedRowCount;
                       g->constraintCount = 2;
                   },
                   {{{1, 1}}, {{1, 1}}, {{1, 1}}},
                   {{100, 0, 100, 50}, {100, 50, 100, 50}, {0, 0, 100, 50}}},
        LayoutCase{"GridFlexibleFillsRows", {250, 400},
                   [](SceneObject* o) {
                       // Two cells of 100 fit into 250, and the block is centred at (250 - 200) /
                       // 2 = 25. The third cell lines up with the block's left edge; its row is
                       // not centred separately.
                       auto* g = o->AddComponent<GridLayoutGroup>();
                       g->cellSize = {100, 100};
                       g->childAlignment = TextAlign::UpperCenter;
                   },
                   {{{1, 1}}, {{1, 1}}, {{1, 1}}},
                   {{25, 0, 100, 100}, {125, 0, 100, 100}, {25, 100, 100, 100}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

class LayoutTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    }
    Canvas* canvas = nullptr;
};

// The group offers its padding, active rows and gaps as its preferred height, and the fitter takes
// it over: 440 with four rows, 330 with three. The last active row then starts at 5 + 2 * 110 =
// 225.
TEST_F(LayoutTest, ContentSizeFitterFollowsTheGroupAndItsActiveChildren) {
    RectTransform* content = MakeRect("Content", canvas->sceneObject(), {400, 10});
    content->pivot = {0.5f, 1};
    auto* g = content->sceneObject()->AddComponent<VerticalLayoutGroup>();
    g->spacing = 10;
    g->padding = {0, 0, 5, 5};
    g->childForceExpandHeight = false;
    content->sceneObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(MakeRect("Row_" + std::to_string(i), content->sceneObject(), {400, 100}));
    Vec3 topBefore[4];
    content->GetWorldCorners(topBefore);
    Step();
    EXPECT_FLOAT_EQ(content->size().y, 5 + 4 * 100 + 3 * 10 + 5);
    Vec3 c[4];
    content->GetWorldCorners(c);
    EXPECT_FLOAT_EQ(c[1].y, topBefore[1].y);  // grows downwards from its top pivot
    rows[3]->sceneObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(content->size().y, 5 + 3 * 100 + 2 * 10 + 5);
    EXPECT_TRUE(RectNear(FromTopLeft(*content, *rows[2]), {0, 225, 400, 100}));
}

// A child's own position is not something the group reacts to, so a nudge survives several frames.
// A forced rebuild or a change of sibling order puts the child back, even if it is not the one
// that was reordered.
TEST_F(LayoutTest, MovedChildKeepsItsPlaceUntilTheLayoutHasAReasonOrIsForced) {
    RectTransform* group = MakeRect("Group", canvas->sceneObject(), {300, 300});
    auto* g = group->sceneObject()->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    RectTransform* a = MakeRect("A", group->sceneObject(), {100, 100});
    RectTransform* b = MakeRect("B", group->sceneObject(), {100, 100});
    Step();
    Vec3 home = a->transform().localPosition();
    a->transform().SetLocalPosition(home + Vec3{30, 0, 0});  // a tween nudging it
    Step(3);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, home.x + 30);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, home.x);
    // A change the group reads (sibling order) lays it out again on the next pass.
    a->transform().SetLocalPosition(home + Vec3{30, 0, 0});
    b->sceneObject()->SetAsFirstSibling();
    Step();
    EXPECT_TRUE(RectNear(FromTopLeft(*group, *b), {0, 0, 100, 100}));
    EXPECT_TRUE(RectNear(FromTopLeft(*group, *a), {0, 100, 100, 100}));
}

// Eight letters must come out four times as wide as two, so the check relies on the test font
// giving these letters equal widths. The width has to grow from 10 to show that the fitter ran.
TEST_F(LayoutTest, FitterSizesATextToItsContent) {
    RectTransform* rt = MakeRect("Label", canvas->sceneObject(), {10, 10});
    auto* t = rt->sceneObject()->AddComponent<Text>();
    t->fontSize = 20;
    // Without this the text could wrap at the narrow starting width instead of asking for one long
    // line.
    t->horizontalOverflow = HorizontalWrap::Overflow;
    auto* fit = rt->sceneObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = FitMode::PreferredSize;
    fit->verticalFit = FitMode::PreferredSize;
    t->text = "ab";
    Step();
    float shortWidth = rt->size().x;
    EXPECT_GT(shortWidth, 10);
    t->text = "abcdefgh";
    Step();
    EXPECT_NEAR(rt->size().x, shortWidth * 4, 0.01f);
    EXPECT_GT(rt->size().y, 20);
}

// The inner row has to be measured before the outer group can place anything. Its preferred height
// is 10 + 80 + 10 = 100, which replaces its own 1 and puts Second at 100.
TEST_F(LayoutTest, NestedGroupsOfferTheirPreferredSizes) {
    RectTransform* outer = MakeRect("Outer", canvas->sceneObject(), {500, 500});
    auto* og = outer->sceneObject()->AddComponent<VerticalLayoutGroup>();
    og->childControlHeight = true;
    og->childForceExpandHeight = false;
    og->spacing = 0;
    RectTransform* row = MakeRect("Row", outer->sceneObject(), {500, 1});
    auto* hg = row->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    hg->padding = {0, 0, 10, 10};
    hg->childForceExpandHeight = false;  // else the row is flexible and takes the outer group's surplus
    MakeRect("Cell", row->sceneObject(), {50, 80});
    RectTransform* second = MakeRect("Second", outer->sceneObject(), {500, 1});
    second->sceneObject()->AddComponent<LayoutElement>()->preferredHeight = 40;
    Step();
    EXPECT_FLOAT_EQ(row->size().y, 100);
    EXPECT_TRUE(RectNear(FromTopLeft(*outer, *second), {0, 100, 500, 40}));
}

// The canvas's pass finds its controllers once and keeps them while no tree changes: a group added
// after it, one moved in from outside the canvas and one switched on later are all laid out.
TEST_F(LayoutTest, GroupsAddedMovedInOrSwitchedOnAfterAPassAreLaidOut) {
    // Runs a first pass while the canvas has no groups, so the ones added below are new to it.
    Step();
    auto makeGroup = [](const std::string& name, SceneObject* parent) {
        RectTransform* group = MakeRect(name, parent, {300, 300});
        group->sceneObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
        // The offset of 77 is wrong on purpose: child B reaches (0, 100) only if the group was
        // laid out.
        MakeRect(name + "A", group->sceneObject(), {100, 100}, {77, 77});
        RectTransform* b = MakeRect(name + "B", group->sceneObject(), {100, 100}, {77, 77});
        return std::pair{group, b};
    };
    auto [added, addedB] = makeGroup("Added", canvas->sceneObject());
    Step();
    EXPECT_TRUE(RectNear(FromTopLeft(*added, *addedB), {0, 100, 100, 100}));

    SceneObject* outside = Make("Outside");
    auto [moved, movedB] = makeGroup("Moved", outside);
    Step();
    // The group was created and stepped outside the canvas, so this checks that moving a finished
    // tree in is noticed.
    moved->sceneObject()->SetParent(canvas->sceneObject(), false);
    Step();
    EXPECT_TRUE(RectNear(FromTopLeft(*moved, *movedB), {0, 100, 100, 100}));

    auto [later, laterB] = makeGroup("Later", canvas->sceneObject());
    later->sceneObject()->SetActive(false);
    Step();
    // Displaced while the group is off, so the right place afterwards must come from a pass made
    // once it is on again.
    laterB->transform().SetLocalPosition({77, 77, 0});
    later->sceneObject()->SetActive(true);
    Step();
    EXPECT_TRUE(RectNear(FromTopLeft(*later, *laterB), {0, 100, 100, 100}));
}

}  // namespace
