#include "shell/config/table_loader.h"

#include "engine/core/log.h"
#include "shell/config/language_loader.h"

namespace bistro {

LoaderMap TableLoader::GetAllTableLoader() {
    LoaderMap map;
    // One line per table, in the order of the table paths above: each table may look records up
    // in the ones before it.
    fillLoaderDict(map, std::make_shared<LanguageLoader>());
    return map;
}

void TableLoader::fillLoaderDict(LoaderMap& map, std::shared_ptr<CommonLoader> loader) {
    if (!loader) return;
    const std::string name = loader->GetFileName();
    if (map.find(name) != map.end()) {
        engine::Log::Error("A second loader for the table \"{}\" ({}) is refused", name, loader->GetFilePath());
        return;
    }
    map.emplace(name, std::move(loader));
}

}  // namespace bistro
