// A headless engine whose resources folder is a private copy of tests/engine/data, so that a test
// can add or break files without touching anyone else's.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.h"

namespace bistro_test {

class ResourceFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        std::filesystem::copy(std::string(BISTRO_SOURCE_DIR) + "/tests/engine/data", res_.path(),
                              std::filesystem::copy_options::recursive);
        HeadlessFixture::SetUp();
    }
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = res_.path();
        return cfg;
    }
    // Writes a file below the resources folder, making its folders.
    void WriteResource(const std::string& relative, const std::string& bytes) {
        std::filesystem::path p = std::filesystem::path(res_.path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    const std::string& resourceDir() const { return res_.path(); }

    TempDir res_;
};

}  // namespace bistro_test
