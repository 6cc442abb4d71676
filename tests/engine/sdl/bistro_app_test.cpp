// The bistro program as a player or a script starts it: flags, exit codes and the screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/png.h"
#include "support/headless_fixture.h"
#include "support/run_bistro.h"

namespace {

using bistro_test::BistroPath;
using bistro_test::Outcome;
using bistro_test::Quote;
using bistro_test::RunBistro;

// Each test gets its own temporary folder for screenshots and program data, so runs can't see one
// another's files.
class BistroAppTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so a missing program is reported
    // once with its reason and not as a string of odd exit codes.
    void SetUp() override {
        ASSERT_FALSE(BistroPath().empty()) << "BISTRO_TEST_BINARY_DIR is not set (run through ctest)";
        ASSERT_TRUE(std::filesystem::exists(BistroPath())) << "no bistro program at " << BistroPath();
    }
    bistro_test::TempDir dir_;
};

TEST_F(BistroAppTest, HeadlessRunWritesARealScreenshot) {
    const std::string shot = dir_.File("out.png");
    Outcome o = RunBistro("--headless --frames 120 --screenshot " + Quote(shot) + " --data-dir " + Quote(dir_.File("data")) +
                          " --seed 7");
    // The program's output is attached to the checks, because a failure inside the child process
    // is otherwise invisible here.
    ASSERT_EQ(o.exitCode, 0) << o.output;
    engine::PixelImage img;
    ASSERT_TRUE(engine::ReadPngFile(shot, img)) << o.output;
    EXPECT_EQ(img.width, 1080);
    EXPECT_EQ(img.height, 1920);
    // A drawn scene, not a flat background: count distinct colours on a coarse grid.
    std::vector<uint32_t> seen;
    // Every 16th pixel both ways gives 68 columns by 120 rows, 8160 samples, which keeps the
    // linear search below cheap.
    for (int y = 0; y < img.height; y += 16)
        for (int x = 0; x < img.width; x += 16) {
            const uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4;
            // Packs red, green and blue into one number and leaves alpha out, so two pixels that
            // differ in opacity alone count as one colour.
            uint32_t c = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    EXPECT_GT(seen.size(), 5u) << o.output;
}

// Passes no --headless flag; env -u removes both display variables for the child alone, and the
// program has to choose headless mode itself and still write its picture.
TEST_F(BistroAppTest, NoDisplayMeansHeadlessAndSaysSo) {
    const std::string shot = dir_.File("auto.png");
    Outcome o = RunBistro("--frames 3 --screenshot " + Quote(shot) + " --data-dir " + Quote(dir_.File("data")),
                          "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("no display"), std::string::npos) << o.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(BistroAppTest, HelpExitsCleanly) {
    Outcome o = RunBistro("--help");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.output.find("--screenshot"), std::string::npos);
    EXPECT_NE(o.output.find("--headless"), std::string::npos);
}

// The flags to pass, and a piece of text that must appear in the program's output.
struct BadFlagCase {
    const char* name;
    std::string args;
    std::string says;
};

// GoogleTest finds this by name when it prints a parameter; without it a failing case would be
// shown as raw bytes.
void PrintTo(const BadFlagCase& c, std::ostream* os) { *os << c.name; }

class BistroBadFlagTest : public BistroAppTest, public ::testing::WithParamInterface<BadFlagCase> {};

// The data folder goes after the case's own flags, so a flag lacking its value is followed by
// another option and not by the end of the line. That option must not be swallowed as the missing
// value.
TEST_P(BistroBadFlagTest, FailsWithAClearMessage) {
    Outcome o = RunBistro(GetParam().args + " --data-dir " + Quote(dir_.File("data")));
    EXPECT_NE(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find(GetParam().says), std::string::npos) << o.output;
}

// A frame count has to be a whole number of at least 1: 0, a word and digits with text after them
// get the same answer. A negative seed is refused, and so is a value given to a plain switch.
INSTANTIATE_TEST_SUITE_P(
    Flags, BistroBadFlagTest,
    ::testing::Values(BadFlagCase{"unknown", "--headless --fast", "unknown option \"--fast\""},
                      BadFlagCase{"frames_missing", "--headless --frames", "--frames needs"},
                      BadFlagCase{"frames_not_a_number", "--headless --frames ten", "--frames needs a whole number"},
                      BadFlagCase{"frames_zero", "--headless --frames 0", "--frames needs a whole number"},
                      BadFlagCase{"frames_trailing_text", "--headless --frames 12x", "--frames needs a whole number"},
                      BadFlagCase{"seed_negative", "--headless --seed -3", "--seed needs"},
                      BadFlagCase{"screenshot_missing", "--headless --screenshot", "--screenshot needs"},
                      BadFlagCase{"headless_with_value", "--headless=yes", "takes no value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries two causes: a parent folder that does not exist, and a folder that already has the file's
// name. Both must turn into a failing exit code, so that a script notices that it has no picture.
TEST_F(BistroAppTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    Outcome o = RunBistro("--headless --frames 2 --screenshot " + Quote(dir_.File("no/such/folder/x.png")) +
                          " --data-dir " + Quote(dir_.File("data")));
    EXPECT_NE(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("screenshot"), std::string::npos) << o.output;
    // A folder in the way of the file itself.
    std::filesystem::create_directories(dir_.File("taken.png"));
    o = RunBistro("--headless --frames 2 --screenshot " + Quote(dir_.File("taken.png")) + " --data-dir " +
                  Quote(dir_.File("data")));
    EXPECT_NE(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("cannot write the screenshot"), std::string::npos) << o.output;
}

// Two separate processes with the same seed and frame count must agree. Each has its own data
// folder, so nothing the first run saves can influence the second.
TEST_F(BistroAppTest, SameSeedSameFrames) {
    const std::string a = dir_.File("a.png"), b = dir_.File("b.png");
    ASSERT_EQ(RunBistro("--headless --frames 30 --seed 3 --screenshot " + Quote(a) + " --data-dir " + Quote(dir_.File("d1"))).exitCode, 0);
    ASSERT_EQ(RunBistro("--headless --frames 30 --seed 3 --screenshot " + Quote(b) + " --data-dir " + Quote(dir_.File("d2"))).exitCode, 0);
    engine::PixelImage ia, ib;
    ASSERT_TRUE(engine::ReadPngFile(a, ia));
    ASSERT_TRUE(engine::ReadPngFile(b, ib));
    // Compares each byte without tolerance; one pixel drawn differently fails the test.
    EXPECT_EQ(ia.rgba, ib.rgba);
}

}  // namespace
