// tool_soundgen: writes the game's placeholder sounds (16-bit PCM WAV) below a resources root, at
// build time, so that no sound file is kept in the repository.
//
//   tool_soundgen <resources root> [--stamp <file>] [--list]
//
// Each sound goes to <root>/sounds/<path>.wav. The stamp file is written last, only when every
// sound was written. --list prints the paths and writes nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "sounds.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string root;
    std::string stamp;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--stamp" && i + 1 < argc) {
            stamp = argv[++i];
        } else if (a == "--list") {
            list = true;
        } else if (!a.starts_with("--") && root.empty()) {
            root = argv[i];
        } else {
            std::fprintf(stderr, "usage: tool_soundgen <resources root> [--stamp <file>] [--list]\n");
            return 2;
        }
    }
    if (list) {
        for (const auto& s : soundgen::AllSounds()) std::printf("%s\n", s.path.c_str());
        return 0;
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: tool_soundgen <resources root> [--stamp <file>] [--list]\n");
        return 2;
    }
    for (const auto& s : soundgen::AllSounds()) {
        const fs::path file = fs::path(root) / "sounds" / (s.path + ".wav");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            std::fprintf(stderr, "tool_soundgen: cannot make the folder %s: %s\n", file.parent_path().c_str(),
                         ec.message().c_str());
            return 1;
        }
        if (!soundgen::WriteWav(file.string(), s.make())) {
            std::fprintf(stderr, "tool_soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    if (!stamp.empty()) {
        std::ofstream f(stamp, std::ios::trunc);
        f << soundgen::AllSounds().size() << " sounds\n";
        if (!f) {
            std::fprintf(stderr, "tool_soundgen: cannot write the stamp %s\n", stamp.c_str());
            return 1;
        }
    }
    std::printf("tool_soundgen: %zu sounds written below %s/sounds\n", soundgen::AllSounds().size(), root.c_str());
    return 0;
}
