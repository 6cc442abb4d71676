// tool_datacheck [resources folder]: checks the configuration tables of a resources folder (the
// source tree's by default). Prints one line per fault; exits with 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <string>

#include "checker/data_checker.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: %s [resources folder]\n", argv[0]);
        return 2;
    }
    engine::AppConfig config;
    config.resourceDir = argc == 2 ? argv[1] : std::string(BISTRO_SOURCE_DIR) + "/resources";
    // Nothing is saved; a data folder of its own keeps the player's untouched all the same.
    config.dataDir = (std::filesystem::temp_directory_path() / "bistro-datacheck").string();
    // The loaders' own log lines would only repeat the faults.
    engine::Log::SetEcho(engine::LogLevel::Error, false);
    engine::Application app(config);

    const bistro::datacheck::Faults faults = bistro::datacheck::RunChecks();
    for (const auto& fault : faults) std::printf("%s\n", fault.Line().c_str());
    if (!faults.empty()) {
        std::printf("%zu faults in %s\n", faults.size(), config.resourceDir.c_str());
        return 1;
    }
    std::printf("The tables in %s keep every rule.\n", config.resourceDir.c_str());
    return 0;
}
