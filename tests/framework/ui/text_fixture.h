// A headless engine with an application core and a language table read from a text given by the test.
#pragma once

#include <memory>
#include <string>

#include "framework/utils/json.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/config/table_loader.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace text_test {

class TextFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        core = Make("GameManager")->AddComponent<bistro::GameManager>();
    }
    void TearDown() override {
        bistro::GameDataManager::GetInstance().RegisterLoader(bistro::LoaderMap{});
        HeadlessFixture::TearDown();
    }

    // Registers a language table holding data (the table's "data" object).
    std::shared_ptr<bistro::LanguageLoader> UseLanguageTable(const char* data) {
        auto loader = std::make_shared<bistro::LanguageLoader>();
        loader->ChangeGameRecordData(bistro::Json::parse(data));
        bistro::LoaderMap map;
        bistro::TableLoader::fillLoaderDict(map, loader);
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(map));
        return loader;
    }

    bistro::GameManager* core = nullptr;
};

}  // namespace text_test
