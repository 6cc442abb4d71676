// Runs the built bistro program as a person or a script would, for the tests of its flags, exit
// codes, screenshots and demo. The program sits next to the test programs' folder (ctest sets
// BISTRO_TEST_BINARY_DIR).
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bistro_test {

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline std::string BistroPath() {
    const char* dir = std::getenv("BISTRO_TEST_BINARY_DIR");
    if (!dir) return {};
    return (std::filesystem::path(dir) / ".." / "src" / "bistro").lexically_normal().string();
}

// A shell word that stands for s exactly.
inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Runs bistro with args, env's settings ("NAME=value ...") in front; without a display when asked
// (as on a build server), whatever the test's own environment has.
inline Outcome RunBistro(const std::string& args, const std::string& env = "", bool withoutDisplay = false) {
    Outcome o;
    const std::string unset = withoutDisplay ? "env -u DISPLAY -u WAYLAND_DISPLAY " : "";
    const std::string cmd = unset + env + " " + Quote(BistroPath()) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) o.output.append(buf.data(), n);
    const int status = pclose(p);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

}  // namespace bistro_test
