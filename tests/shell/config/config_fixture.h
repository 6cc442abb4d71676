// A headless engine whose resources folder is a temporary one, so that a test can write the
// configuration tables it needs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.h"

namespace config_test {

class ConfigFixture : public bistro_test::HeadlessFixture {
protected:
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = resources_.path();
        return cfg;
    }

    // Writes resources/<path>.json.
    void WriteTable(const std::string& path, const std::string& text) {
        std::filesystem::path file = std::filesystem::path(resources_.path()) / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    bistro_test::TempDir resources_;
};

}  // namespace config_test
