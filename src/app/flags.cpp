/*
 * Turns the command line into a filled Flags record, or into one sentence saying what is wrong
 * with it. ParseFlags walks the arguments once, hands numbers and levels to the strict helpers,
 * and ends with a check of how the demo flags combine. The first error ends the walk, and Flags
 * then keeps what earlier arguments set, so a caller must look at the returned text before using
 * it. When a flag is repeated, the later value wins.
 */
#include "app/flags.h"

#include <charconv>
#include <fmt/format.h>
#include <string_view>

namespace bistro_app {

// The text passes through fmt, which fills the default day count into the one {} placeholder; a
// literal brace added here must be doubled.
std::string Usage() {
    return fmt::format(
        "Usage: bistro [options]\n"
        "  --headless         run without a window; without a display this is the default\n"
        "  --frames N         stop after N frames (headless runs default to 600)\n"
        "  --screenshot FILE  write the last frame to FILE as a PNG picture\n"
        "  --data-dir DIR     the player's data folder (default: $XDG_DATA_HOME/bistro)\n"
        "  --seed N           seed the random generator, so runs repeat exactly\n"
        "  --level L          start straight into a level once the player's data is read: M-D for day D\n"
        "                     of month M (1-3), aM-D for an activity level, or the level code (10101)\n"
        "  --no-tutorial      play without the guided tutorial (the \"game.tutorials\" setting)\n"
        "  --demo DIR         play the scripted demo off screen: a scripted player starts at the title and\n"
        "                     plays the first days as a new player meets them (with the tutorial), and a\n"
        "                     picture of each screen it passes is written to DIR (created if missing) as\n"
        "                     NN-<screen>-<moment>.png. Without --data-dir it plays in a fresh temporary\n"
        "                     data folder, so your own save is never touched. Exit code 0 when every day\n"
        "                     was played, 3 when the player got stuck (its problems are printed)\n"
        "  --demo-days N      the days of month 1 the demo plays, from day 1 (default {})\n"
        "  --help             show this help\n"
        "A window runs at 60 frames a second; headless runs go as fast as they can in steps of 1/60 s.\n",
        kDefaultDemoDays);
}

namespace {

// Succeeds only when the number uses up the whole text, so "12x", "+5" and " 5" fail, as does a
// value too large for T. A minus sign is accepted for int but not for the unsigned seed, so
// callers with an int check the range themselves.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "3-12", "a1-5" or "10312"; false for anything else.
bool ParseLevel(std::string_view text, Flags& f) {
    bistro::LevelType type = bistro::LevelType::Basic;
    int month = 0;
    int day = 0;
    // A dash selects the month-day form, so a code with a minus sign never reaches the arithmetic
    // below: "-10101" comes here with an empty month and fails.
    if (auto dash = text.find('-'); dash != std::string_view::npos) {
        std::string_view m = text.substr(0, dash);
        if (m.starts_with('a')) {
            type = bistro::LevelType::Activity;
            m.remove_prefix(1);
        }
        if (!ParseNumber(m, month) || !ParseNumber(text.substr(dash + 1), day)) return false;
    } else {
        int code = 0;
        if (!ParseNumber(text, code)) return false;
        // Integer division keeps the ten-thousands as the level's kind: 10312 gives kind 10000,
        // then month 312 / 100 = 3 and day 12.
        const int kind = code / 10000 * 10000;
        if (kind != static_cast<int>(bistro::LevelType::Basic) && kind != static_cast<int>(bistro::LevelType::Activity))
            return false;
        type = static_cast<bistro::LevelType>(kind);
        month = code % 10000 / 100;
        day = code % 100;
    }
    // The month has no upper limit here; whether the level exists is found out later from the
    // level catalogue. Flags is written only after this check, so a refused level leaves it
    // unchanged.
    if (month < 1 || day < 1 || day > 15) return false;
    f.levelType = type;
    f.levelMonth = month;
    f.levelDay = day;
    return true;
}

// The demo plays by itself from the title; flags that steer a normal run would be silently ignored.
std::string CheckDemoFlags(const Flags& f) {
    if (f.demoDir.empty()) {
        // demoDays holds a default even when the flag is absent, so only this separate mark shows
        // that it was given.
        if (f.demoDaysGiven) return "--demo-days needs --demo DIR";
        return {};
    }
    if (f.frames > 0) return "--demo plays until its days are done; it cannot be combined with --frames";
    if (!f.screenshot.empty()) return "--demo writes its own pictures; it cannot be combined with --screenshot";
    if (f.levelMonth > 0) return "--demo starts at the title; it cannot be combined with --level";
    return {};
}

}  // namespace

// Errors win over --help: parsing goes on after it, so a bad flag later on the line is still
// reported.
std::string ParseFlags(int argc, char** argv, Flags& f) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool hasValue = false;
        // Cuts at the first '=' only, so "--data-dir=/a=b" yields the folder "/a=b". The short
        // "-h" is not split.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        auto take = [&](std::string_view& v) -> bool {
            // An attached value is taken as it stands, even when empty or starting with "--";
            // callers that need text test for empty themselves.
            if (hasValue) {
                v = value;
                return true;
            }
            // "--screenshot --frames 3" is a missing value, not a file called "--frames".
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return false;
            // Moves the loop's own index, so the value is not read again as an option.
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            f.help = true;
        } else if (arg == "--headless") {
            f.headless = true;
        } else if (arg == "--no-tutorial") {
            f.noTutorial = true;
        } else if (arg == "--frames") {
            if (!take(v)) return "--frames needs a number of frames";
            if (!ParseNumber(v, f.frames) || f.frames < 1)
                return "--frames needs a whole number of at least 1, not \"" + std::string(v) + "\"";
        } else if (arg == "--screenshot") {
            if (!take(v) || v.empty()) return "--screenshot needs a file name";
            f.screenshot = v;
        } else if (arg == "--data-dir") {
            if (!take(v) || v.empty()) return "--data-dir needs a folder";
            f.dataDir = v;
        } else if (arg == "--seed") {
            if (!take(v)) return "--seed needs a number";
            if (!ParseNumber(v, f.seed)) return "--seed needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
            f.seeded = true;
        } else if (arg == "--level") {
            if (!take(v)) return "--level needs a level";
            if (!ParseLevel(v, f))
                return "--level needs M-D, aM-D or a level code such as 10101, not \"" + std::string(v) + "\"";
        } else if (arg == "--demo") {
            if (!take(v) || v.empty()) return "--demo needs a folder for its pictures";
            f.demoDir = v;
        } else if (arg == "--demo-days") {
            if (!take(v)) return "--demo-days needs a number of days";
            if (!ParseNumber(v, f.demoDays) || f.demoDays < 1 || f.demoDays > 15)
                return "--demo-days needs a whole number from 1 to 15, not \"" + std::string(v) + "\"";
            f.demoDaysGiven = true;
        } else {
            return "unknown option \"" + std::string(argv[i]) + "\"";
        }
        // These flags never call take, so an attached value such as "--headless=no" would
        // otherwise be dropped and the flag still set.
        if (hasValue && (arg == "--help" || arg == "-h" || arg == "--headless" || arg == "--no-tutorial"))
            return std::string(arg) + " takes no value";
    }
    // Runs after the loop because the flags may come in any order: "--frames 3 --demo out" is
    // refused just like the reverse.
    return CheckDemoFlags(f);
}

}  // namespace bistro_app
