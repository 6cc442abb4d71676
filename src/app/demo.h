// The scripted demo: the game runs off screen and the scripted player plays it from the title
// through the first days as a new player meets them; a picture of each screen it passes goes to a
// folder, and a summary (days, stars, gold, pictures) ends the run.
#pragma once

#include <cstdint>
#include <string>

#include "app/flags.h"

namespace bistro_app {

struct DemoOptions {
    std::string pictureDir;  // created when missing
    int days = kDefaultDemoDays;
    std::string dataDir;  // empty: a fresh temporary folder, removed afterwards
    bool seeded = true;
    uint64_t seed = 1;
    bool tutorial = true;
};

DemoOptions DemoOptionsFrom(const Flags& flags);

// Exit codes of a demo run.
constexpr int kDemoPlayed = 0;
constexpr int kDemoCannotStart = 1;  // the picture folder or the data folder cannot be used
constexpr int kDemoStuck = 3;        // the player did not get through (its problems printed)
constexpr int kDemoStopped = 130;    // interrupted (Ctrl-C)

int RunDemo(const DemoOptions& options);

// The file name of the index-th picture: "07-level-1-2-half-way.png" for ("level", "level 1-2 half
// way"); the label is cut to letters, digits and dashes, and the screen's name is not repeated.
std::string PictureName(int index, const std::string& screen, const std::string& label);

}  // namespace bistro_app
