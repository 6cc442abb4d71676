// The bistro program's command line: what a person or a script asks for, read strictly (a missing
// value, a bad number or a flag that makes no sense with another is an error, never a guess).
#pragma once

#include <cstdint>
#include <string>

#include "shell/config/generation_data.h"

namespace bistro_app {

std::string Usage();

// The days the demo plays unless told otherwise: the first days with their guided lessons.
constexpr int kDefaultDemoDays = 5;

struct Flags {
    bool help = false;
    bool headless = false;
    int frames = 0;  // 0: until the window is closed (or the headless default)
    std::string screenshot;
    std::string dataDir;
    bool seeded = false;
    uint64_t seed = 0;
    // The level to start in; month 0: the title as usual.
    bistro::LevelType levelType = bistro::LevelType::Basic;
    int levelMonth = 0;
    int levelDay = 0;
    bool noTutorial = false;
    // The scripted demo: the folder its pictures go to (empty: no demo) and the days it plays.
    std::string demoDir;
    int demoDays = kDefaultDemoDays;
    bool demoDaysGiven = false;
};

// Answers an empty text on success, else what is wrong.
std::string ParseFlags(int argc, char** argv, Flags& f);

}  // namespace bistro_app
