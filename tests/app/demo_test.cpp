// The bistro program's scripted demo as a person or a script runs it: the pictures of the screens
// the player passed, the summary, the data folder it plays in, and its flag and folder errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/png.h"
#include "support/headless_fixture.h"
#include "support/run_bistro.h"

namespace {

namespace fs = std::filesystem;

using bistro_test::BistroPath;
using bistro_test::Outcome;
using bistro_test::Quote;

// Runs bistro without a display (as on a build server), with env's settings in front.
Outcome RunBistro(const std::string& args, const std::string& env = "") {
    return bistro_test::RunBistro(args, env, /*withoutDisplay=*/true);
}

std::vector<std::string> PicturesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& part) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

// Distinct colours on a coarse grid: a drawn screen has many, a blank one one.
std::size_t ColoursOf(const engine::PixelImage& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 16)
        for (int x = 0; x < img.width; x += 16) {
            const uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * img.width + x) * 4;
            seen.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
        }
    return seen.size();
}

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(BistroPath().empty()) << "BISTRO_TEST_BINARY_DIR is not set (run through ctest)";
        ASSERT_TRUE(fs::exists(BistroPath())) << "no bistro program at " << BistroPath();
    }
    bistro_test::TempDir dir_;
};

TEST_F(DemoTest, FirstDayWritesAPictureOfEachScreenPassed) {
    const std::string pictures = dir_.File("pictures/first");  // made by the demo
    const std::string data = dir_.File("data");
    Outcome o = RunBistro("--demo " + Quote(pictures) + " --demo-days 1 --data-dir " + Quote(data) + " --seed 5");
    ASSERT_EQ(o.exitCode, 0) << o.output;

    const std::vector<std::string> names = PicturesIn(pictures);
    ASSERT_GE(names.size(), 6u) << o.output;
    EXPECT_EQ(names.front(), "01-title.png");
    for (const char* part : {"-hub", "-map", "-ready-1-1", "-level-1-1.png", "-level-1-1-half-way", "-results-1-1"})
        EXPECT_TRUE(Has(names, part)) << "no picture of " << part << " among " << ::testing::PrintToString(names);
    // In the order the screens came: the results after the level's start.
    const auto at = [&](const std::string& part) {
        return std::find_if(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
    };
    EXPECT_LT(at("-level-1-1.png"), at("-results-1-1"));

    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // Numbered without gaps, each path printed as it was written.
        EXPECT_EQ(names[i].substr(0, 3), (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "-");
        EXPECT_NE(o.output.find((fs::path(pictures) / names[i]).string()), std::string::npos) << o.output;
        engine::PixelImage img;
        ASSERT_TRUE(engine::ReadPngFile((fs::path(pictures) / names[i]).string(), img));
        EXPECT_EQ(img.width, 1080);
        EXPECT_EQ(img.height, 1920);
#ifdef BISTRO_HAVE_SDL
        EXPECT_GT(ColoursOf(img), 5u) << "the picture is one flat colour";
#endif
    }
    EXPECT_NE(o.output.find("played 1 day"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(std::to_string(names.size()) + " pictures"), std::string::npos) << o.output;
    // Every label on the screens passed shows its text.
    EXPECT_EQ(o.output.find("shows the label"), std::string::npos) << o.output;
    // The day was saved in the data folder given.
    EXPECT_FALSE(fs::is_empty(data)) << o.output;
}

// Without a lesson leading on from the day, the demo goes on to the hub's settings and gold shop.
TEST_F(DemoTest, AfterTheDaysTheSettingsAndTheGoldShopArePictured) {
    const std::string pictures = dir_.File("pictures");
    Outcome o = RunBistro("--demo " + Quote(pictures) + " --demo-days 1 --no-tutorial --seed 5");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const std::vector<std::string> names = PicturesIn(pictures);
    for (const char* part : {"-results-1-1", "-settings.png", "-settings-languages", "-settings-credits", "-gold-shop"})
        EXPECT_TRUE(Has(names, part)) << "no picture of " << part << " among " << ::testing::PrintToString(names);
}

TEST_F(DemoTest, WithoutADataFolderThePlayersOwnSaveIsNeverTouched) {
    // The person's data folder and the temporary folders, both redirected into this test's folder.
    const std::string home = dir_.File("home"), tmp = dir_.File("tmp");
    fs::create_directories(home);
    fs::create_directories(tmp);
    const std::string env = "HOME=" + Quote(home) + " XDG_DATA_HOME=" + Quote(home + "/.local/share") + " TMPDIR=" + Quote(tmp);
    const std::string pictures = dir_.File("pictures");
    Outcome o = RunBistro("--demo " + Quote(pictures) + " --demo-days 1", env);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    EXPECT_TRUE(Has(PicturesIn(pictures), "-results-1-1")) << o.output;
    EXPECT_FALSE(fs::exists(home + "/.local/share/bistro")) << "the demo wrote into the person's data folder";
    EXPECT_TRUE(fs::is_empty(tmp)) << "the demo's temporary data folder was left behind";
}

struct FlagCase {
    const char* name;
    std::string args;
    std::string says;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class DemoFlagTest : public DemoTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(DemoFlagTest, FailsWithAClearMessageBeforePlaying) {
    const std::string data = dir_.File("data");
    Outcome o = RunBistro(GetParam().args + " --data-dir " + Quote(data));
    EXPECT_EQ(o.exitCode, 2) << o.output;
    EXPECT_NE(o.output.find(GetParam().says), std::string::npos) << o.output;
    EXPECT_FALSE(fs::exists(data)) << "the run went ahead";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DemoFlagTest,
    ::testing::Values(FlagCase{"folder_missing", "--demo", "--demo needs a folder"},
                      FlagCase{"folder_missing_before_a_flag", "--demo --demo-days 1", "--demo needs a folder"},
                      FlagCase{"folder_empty", "--demo=", "--demo needs a folder"},
                      FlagCase{"days_without_demo", "--demo-days 2", "--demo-days needs --demo"},
                      FlagCase{"days_missing", "--demo out --demo-days", "--demo-days needs a number"},
                      FlagCase{"days_zero", "--demo out --demo-days 0", "--demo-days needs a whole number from 1 to 15"},
                      FlagCase{"days_past_the_month", "--demo out --demo-days 16", "--demo-days needs a whole number from 1 to 15"},
                      FlagCase{"days_not_a_number", "--demo out --demo-days two", "--demo-days needs a whole number"},
                      FlagCase{"with_frames", "--demo out --frames 10", "cannot be combined with --frames"},
                      FlagCase{"with_screenshot", "--demo out --screenshot a.png", "cannot be combined with --screenshot"},
                      FlagCase{"with_level", "--demo out --level 1-2", "cannot be combined with --level"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture folder that cannot be written is an error before anything is played.
struct FolderCase {
    const char* name;
    // Makes the unusable folder under base and answers its path; empty: the case cannot be made here.
    std::string (*make)(const std::string& base);
    std::string says;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DemoFolderTest : public DemoTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DemoFolderTest, FailsWithAClearMessageBeforePlaying) {
    const std::string folder = GetParam().make(dir_.path());
    if (folder.empty()) GTEST_SKIP() << "this user may write anywhere";
    const std::string data = dir_.File("data");
    Outcome o = RunBistro("--demo " + Quote(folder) + " --data-dir " + Quote(data));
    EXPECT_EQ(o.exitCode, 1) << o.output;
    EXPECT_NE(o.output.find("cannot write the demo's pictures to " + folder + ": " + GetParam().says), std::string::npos)
        << o.output;
    EXPECT_EQ(o.output.find("the scripted player plays"), std::string::npos) << "the demo started: " << o.output;
    EXPECT_FALSE(fs::exists(data)) << "the data folder was made before the pictures' folder was checked";
}

std::string MakeFile(const std::string& base, const std::string& name) {
    const std::string path = base + "/" + name;
    std::ofstream(path) << "not a folder";
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DemoFolderTest,
    ::testing::Values(FolderCase{"a_file", [](const std::string& base) { return MakeFile(base, "pictures"); }, "it is a file"},
                      FolderCase{"under_a_file",
                                 [](const std::string& base) { return MakeFile(base, "file") + "/pictures"; },
                                 "it cannot be created"},
                      // Not even the super user makes files in the kernel's process folder.
                      FolderCase{"a_system_folder", [](const std::string&) { return std::string("/proc"); },
                                 "nothing can be written into it"},
                      FolderCase{"read_only",
                                 [](const std::string& base) -> std::string {
                                     // The super user writes through any folder's permissions.
                                     if (geteuid() == 0) return {};
                                     const std::string path = base + "/locked";
                                     fs::create_directories(path);
                                     fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
                                     return path;
                                 },
                                 "nothing can be written into it"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
