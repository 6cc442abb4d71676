/*
 * Builds the list of table loaders, keyed by table name and kept in registration order.
 * GetAllTableLoader creates the loaders and passes each through fillLoaderDict, which guards
 * against null and repeated names. No table is read here; the order of the map is what tells the
 * load which table comes first.
 */
#include "shell/config/table_loader.h"

#include "engine/core/log.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/aim_tip_loader.h"
#include "shell/config/box_reward_loader.h"
#include "shell/config/chef_loader.h"
#include "shell/config/customer_loader.h"
#include "shell/config/event_chef_loader.h"
#include "shell/config/event_cola_loader.h"
#include "shell/config/events_loader.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_constant_loader.h"
#include "shell/config/item_loader.h"
#include "shell/config/language_loader.h"
#include "shell/config/scene_loader.h"
#include "shell/config/suite_loader.h"

namespace bistro {

// Each call makes its own loaders, so two maps share no loader objects, and records loaded through
// one are not seen through the other.
LoaderMap TableLoader::GetAllTableLoader() {
    LoaderMap map;
    // One line per table, in the order of the table paths above: each table may look records up
    // in the ones before it.
    fillLoaderDict(map, std::make_shared<LanguageLoader>());
    fillLoaderDict(map, std::make_shared<ItemLoader>());
    fillLoaderDict(map, std::make_shared<CustomerLoader>());
    fillLoaderDict(map, std::make_shared<BoxRewardLoader>());
    fillLoaderDict(map, std::make_shared<SceneLoader>());
    fillLoaderDict(map, std::make_shared<AimTipLoader>());
    fillLoaderDict(map, std::make_shared<EventsLoader>());
    fillLoaderDict(map, std::make_shared<EventChefLoader>());
    fillLoaderDict(map, std::make_shared<EventColaLoader>());
    fillLoaderDict(map, std::make_shared<FoodMenuLoader>());
    fillLoaderDict(map, std::make_shared<ChefLoader>());
    fillLoaderDict(map, std::make_shared<GameConstantLoader>());
    fillLoaderDict(map, std::make_shared<AchievementLoader>());
    fillLoaderDict(map, std::make_shared<SuiteLoader>());
    fillLoaderDict(map, std::make_shared<FurnitureLoader>());
    return map;
}

void TableLoader::fillLoaderDict(LoaderMap& map, std::shared_ptr<CommonLoader> loader) {
    // A null loader is dropped without a log entry, before its name is asked for.
    if (!loader) return;
    // Held as a copy, since the pointer is moved into the map below while the name is still needed
    // as the key.
    const std::string name = loader->GetFileName();
    // The map would keep the first entry by itself, but silently; the explicit look-up is what
    // lets the clash be logged.
    if (map.find(name) != map.end()) {
        engine::Log::Error("A second loader for the table \"{}\" ({}) is refused", name, loader->GetFilePath());
        return;
    }
    // A new key goes to the end of the ordered map, so the order of these calls becomes the order
    // of iteration. A sorted map here would break tables that look records up in earlier ones.
    map.emplace(name, std::move(loader));
}

}  // namespace bistro
