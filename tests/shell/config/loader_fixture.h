// Loads small purpose-written tables through the registry, as the game does, with only the loaders
// a test needs.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "config_fixture.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/table_loader.h"

namespace config_test {

class LoaderFixture : public ConfigFixture {
protected:
    // Registers the loaders in the given order and loads them; the error, if any.
    std::optional<bistro::TableLoadError> Load(std::initializer_list<std::shared_ptr<bistro::CommonLoader>> loaders) {
        bistro::LoaderMap map;
        for (const auto& loader : loaders) bistro::TableLoader::fillLoaderDict(map, loader);
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(map));
        return bistro::GameDataManager::GetInstance().LoaderGameData();
    }

    // A sectioned table's text from "section": {records...} pairs written as JSON members.
    static std::string Sections(const std::string& members) { return "{\"data\": {" + members + "}}"; }
    static std::string Section(const std::string& name, const std::string& records) {
        return "\"" + name + "\": {\"configData\": {" + records + "}}";
    }
};

}  // namespace config_test
