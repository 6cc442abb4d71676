/*
 * Owns the loaders by table name and takes them through start-up: register, read and parse, build
 * records, then check. Files are read and records built on the calling thread, while parsing runs
 * on worker threads. The first failure in either pass ends the loading and comes back as an error
 * naming the table, which LoadErrorText turns into the player's message.
 */
#include "shell/config/game_data_manager.h"

#include <fmt/format.h>

#include <future>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

const char* const kLoadFailedKey = "GameData_Load_Failed";
const char* const kLoadFailedEnglish =
    "The game data is damaged, so the game cannot start. Please reinstall the game.\n{0}";

}  // namespace

GameDataManager& GameDataManager::GetInstance() {
    static GameDataManager instance;
    return instance;
}

void GameDataManager::RegisterLoader() { RegisterLoader(TableLoader::GetAllTableLoader()); }

void GameDataManager::RegisterLoader(LoaderMap loaders) {
    engine::Log::Debug("【注册Loader】---开始");
    allTableLoaders = std::move(loaders);
    // A holder that remembers the count can compare it later: the first Init makes it 1 and a
    // second makes it 2, so a loader fetched at 1 is known to be out of date.
    ++registrationCount;
    engine::Log::Debug("【注册Loader】---结束,数据文件数量 = {}", allTableLoaders.size());
}

std::optional<TableLoadError> GameDataManager::LoaderGameData() {
    engine::Log::Debug("加载 Loader 策划数据 --- 开始");
    // A table that is not there is as broken as one that cannot be read: the game cannot do
    // without any of them.
    auto failed = [](const std::string& name, const CommonLoader& loader, const std::exception& e) {
        TableLoadError error = TableLoadError::From(e);
        // The name and path are added here, to an error that may already name the record and
        // field.
        error.SetTable(name, loader.GetFilePath());
        engine::Log::Error("Configuration tables not loaded: {}", error.Message());
        return error;
    };
    // The files are read here and parsed side by side on worker threads (parsing is a good part
    // of the game's start); the records are still made here, table after table.
    std::vector<std::future<std::optional<Json>>> parsed;
    for (const auto& [name, loader] : allTableLoaders) {
        // An absent file still gets a future, for an empty text. That keeps one future per loader
        // in map order, which the index in the next loop depends on.
        const bool there = engine::Resources::Current().TextExists(loader->GetFilePath());
        // The arguments are evaluated before the thread starts, so LoaderFile runs on this thread
        // and the worker gets its own copy of the text.
        parsed.push_back(std::async(std::launch::async, &CommonLoader::ParseTable,
                                    there ? loader->LoaderFile() : std::string()));
    }
    std::size_t next = 0;
    for (const auto& [name, loader] : allTableLoaders) {
        std::future<std::optional<Json>>& text = parsed[next++];
        try {
            // get() rethrows here whatever the worker threw, so a parse error reaches the catch
            // below like any other. It may be called once per future.
            if (!loader->LoaderParsed([&text] { return text.get(); })) {
                engine::Log::Error("加载【{}】失败！,文件路径 = {}", name, loader->GetFilePath());
                throw TableLoadError(fmt::format("the table file {}.json is missing or empty", loader->GetFilePath()));
            }
            engine::Log::Debug("加载【{}】成功！", name);
        } catch (const std::exception& e) {
            // Leaving early destroys the remaining futures, and a future from std::async waits for
            // its thread, so no parser outlives this call. Tables loaded before this one keep
            // their records.
            return failed(name, *loader, e);
        }
    }
    // This pass starts once all loaders have built their records, so a check does not depend on
    // its table's place in the order.
    for (const auto& [name, loader] : allTableLoaders) {
        try {
            loader->CheckLaterTables();
        } catch (const std::exception& e) {
            return failed(name, *loader, e);
        }
    }
    engine::Log::Debug("加载 Loader 策划数据 --- 结束");
    return std::nullopt;
}

std::optional<TableLoadError> GameDataManager::Init() {
    RegisterLoader();
    return LoaderGameData();
}

std::shared_ptr<CommonLoader> GameDataManager::GetLoader(const std::string& name) const {
    auto found = allTableLoaders.find(name);
    if (found == allTableLoaders.end()) {
        engine::Log::Debug("No configuration loader named \"{}\"", name);
        return nullptr;
    }
    return found->second;
}

bool GameDataManager::HasLoader(const std::string& name) const { return allTableLoaders.find(name) != allTableLoaders.end(); }

void GameDataManager::ChangeContentTextByIdRichLabel(engine::Text* label, const std::string& id) {
    if (!label) {
        engine::Log::Debug("No label to show the text \"{}\" on", id);
        return;
    }
    label->text = CommonUtils::GetStr(LocalString::TryGet(id));
}

void GameDataManager::ChangeContentTextByIdRichLabel(engine::SceneObject* obj, const std::string& id) {
    if (!obj) {
        engine::Log::Debug("No object to show the text \"{}\" on", id);
        return;
    }
    engine::Text* label = obj->GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Debug("\"{}\" has no label for the text \"{}\"", obj->name(), id);
        return;
    }
    ChangeContentTextByIdRichLabel(label, id);
}

std::string GameDataManager::LoadErrorText(const TableLoadError& error) {
    std::string notice = CommonUtils::GetStr(LocalString::TryGet(kLoadFailedKey));
    // Getting the key itself back counts as having no text, and the English notice takes over.
    if (notice == kLoadFailedKey) notice = kLoadFailedEnglish;
    // A translation without the placeholder gets one on a new line, so the error's details are
    // shown in any case.
    if (notice.find("{0}") == std::string::npos) notice += "\n{0}";
    return StringUtils::ReplaceAll(notice, "{0}", error.Message());
}

}  // namespace bistro
