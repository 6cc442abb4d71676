/*
 * Checks how a tagged string becomes styled runs, how runs are measured, and how a label in a
 * canvas turns into a draw command. A table of cases drives ParseRichText with a fixed base style,
 * so a run that differs from the base got that from a tag. The last test steps a headless engine
 * and reads the draw list of the frame just made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

namespace {
using namespace engine;

struct WantRun {
    std::string text;
    Color color;
    int size;
    bool bold;
    bool italic;
};

struct RichCase {
    const char* name;
    std::string input;
    std::vector<WantRun> runs;
};

const Color kBase{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

// A size mismatch ends the test at once, because the loop indexes the wanted runs by the parsed
// ones. Colours are compared exactly, so an alpha of hex 80 has to come out as 128 / 255 in float.
TEST_P(RichTextTest, Runs) {
    TextRun base;
    base.color = kBase;
    base.fontSize = 30;
    auto runs = ParseRichText(GetParam().input, base);
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const WantRun& want = GetParam().runs[i];
        EXPECT_EQ(runs[i].text, want.text) << i;
        EXPECT_EQ(runs[i].color, want.color) << i;
        EXPECT_EQ(runs[i].fontSize, want.size) << i;
        EXPECT_EQ(runs[i].bold, want.bold) << i;
        EXPECT_EQ(runs[i].italic, want.italic) << i;
    }
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Text, RichTextTest,
    ::testing::Values(
        RichCase{"Plain", "Hello", {{"Hello", kBase, 30, false, false}}},
        RichCase{"Empty", "", {}},
        RichCase{"ColourHex", "Gold <color=#ff0000>x3</color>!",
                 {{"Gold ", kBase, 30, false, false}, {"x3", kRed, 30, false, false}, {"!", kBase, 30, false, false}}},
        RichCase{"ColourWithAlphaAndName", "<color=#00ff0080>a</color><color=red>b</color>",
                 {{"a", Color{0, 1, 0, 128.0f / 255}, 30, false, false}, {"b", kRed, 30, false, false}}},
        RichCase{"NestedStyles", "<b>B<i>BI<size=50>big</size></i></b>",
                 {{"B", kBase, 30, true, false}, {"BI", kBase, 30, true, true}, {"big", kBase, 50, true, true}}},
        RichCase{"UnknownAndBrokenTagsStay", "a<u>b</u> <color=#zz>c</color> 1<2",
                 {{"a<u>b</u> <color=#zz>c</color> 1<2", kBase, 30, false, false}}},
        RichCase{"UnmatchedCloseStays", "x</b>y", {{"x</b>y", kBase, 30, false, false}}},
        RichCase{"UnclosedRunsToTheEnd", "<color=red>red\nstill", {{"red\nstill", kRed, 30, false, false}}},
        RichCase{"SameStyleMerges", "<b></b>ab<b></b>cd", {{"abcd", kBase, 30, false, false}}},
        RichCase{"Utf8Passes", "<size=40>金币</size>∞", {{"金币", kBase, 40, false, false}, {"∞", kBase, 30, false, false}}}),
    [](const ::testing::TestParamInfo<RichCase>& info) { return std::string(info.param.name); });

TEST(RichText, StripShowsTheVisibleText) {
    EXPECT_EQ(StripRichText("<b>Lv.</b><color=#ffffff>10</color>"), "Lv.10");
}

// A width of 0 sets no limit, which gives the one-line size that the wrapped text is compared
// with.
TEST(RichText, MeasureWrapsLongLinesAndCountsCjkWide) {
    TextRun r;
    r.fontSize = 20;
    r.text = "ab";
    Vec2 narrow = MeasureRuns({r}, 0, 1);
    r.text = "金币";
    Vec2 wide = MeasureRuns({r}, 0, 1);
    EXPECT_GT(wide.x, narrow.x * 1.5f);
    r.text = "aaaa bbbb cccc";
    Vec2 one = MeasureRuns({r}, 0, 1);
    // Half the line has room for one four-letter word but not for two and their space, so the
    // three words take three lines.
    Vec2 wrapped = MeasureRuns({r}, one.x / 2, 1);
    EXPECT_LE(wrapped.x, one.x / 2);
    EXPECT_NEAR(wrapped.y, one.y * 3, 1e-3f);
}

using TextDrawTest = bistro_test::HeadlessFixture;

TEST_F(TextDrawTest, LabelEmitsScaledRunsInItsBoxWithFadesApplied) {
    ui_test::MakeCamera();
    Canvas* c = ui_test::MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    auto* rt = ui_test::MakeRect("Label", c->sceneObject(), {300, 60}, {0, 100});
    rt->sceneObject()->transform().SetLocalScale({2, 2, 1});
    auto* t = rt->sceneObject()->AddComponent<Text>();
    t->text = "Hi <color=#ff0000>you</color>";
    t->fontSize = 20;
    t->color = {1, 1, 1, 0.5f};
    t->alignment = TextAlign::MiddleCenter;
    t->outlineColor = {0, 0, 0, 1};
    Step();
    const auto& cmds = app().lastDrawList().commands;
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& cmd = cmds[0];
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::Text);
    // The label's centre is 100 above the screen centre (540, 960), so at (540, 1060). Scale 2
    // makes 300 x 60 into 600 x 120, which puts the lower corner at 540 - 300 = 240 and 1060 - 60
    // = 1000.
    EXPECT_TRUE(ui_test::RectNear(cmd.box, {240, 1000, 600, 120}));
    EXPECT_EQ(cmd.align, TextAlign::MiddleCenter);
    ASSERT_EQ(cmd.runs.size(), 2u);
    EXPECT_EQ(cmd.runs[0].fontSize, 40);
    EXPECT_EQ(cmd.runs[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces the colour but not the fade: its full alpha is multiplied by the label's
    // 0.5, and so is the outline's.
    EXPECT_EQ(cmd.runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(cmd.outlineColor, (Color{0, 0, 0, 0.5f}));
    // An empty label adds no command at all, not one without runs.
    t->text.clear();
    Step();
    EXPECT_TRUE(app().lastDrawList().commands.empty());
}

}  // namespace
