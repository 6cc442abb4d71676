/*
 * Loads the configuration tables through the game's registry and turns what goes wrong into faults
 * instead of exceptions. Loading runs in two passes, first each table by itself and then the
 * checks that wait for later tables, and a table that cannot be read ends the work early. The
 * typed loaders are then handed to the TableSet, and three tables are parsed again as plain Json.
 */
#include "checker/table_set.h"

#include "engine/resources/resources.h"
#include "shell/config/game_data_manager.h"

namespace bistro::datacheck {

namespace {

// Reads the table's text afresh, past its loader. Text that does not load or parse, or has no
// "data", gives a null Json, so callers must test the kind before use. The result is a copy
// because root ends with this function.
Json DataOf(const std::string& path) {
    try {
        Json root = Json::parse(engine::Resources::Current().LoadText(path));
        const Json* data = JsonText::Find(root, "data");
        return data ? *data : Json();
    } catch (const std::exception&) {
        return Json();
    }
}

}  // namespace

Faults LoadTables(TableSet& tables, bool& complete) {
    Faults faults;
    GameDataManager& registry = GameDataManager::GetInstance();
    registry.RegisterLoader();

    // Loaded one by one as the registry loads them, except that a missing table is reported and
    // passed over, so that the other tables are still checked.
    engine::Resources& resources = engine::Resources::Current();
    complete = true;
    // Turns a loader's exception into one fault and marks the load incomplete. When the error
    // names no record, its section takes that place, so the fault still points somewhere.
    auto fail = [&](const std::string& name, const CommonLoader& loader, const std::exception& e) {
        TableLoadError error = TableLoadError::From(e);
        error.SetTable(name, loader.GetFilePath());
        std::string record = error.record();
        if (record.empty()) record = error.section();
        faults.push_back({error.table(), record, error.field(), "cannot be read: " + error.reason()});
        complete = false;
    };
    for (const auto& [name, loader] : registry.GetAllTableLoaders()) {
        const std::string& path = loader->GetFilePath();
        if (!resources.TextExists(path) || resources.LoadText(path).empty()) {
            faults.push_back({name, {}, {}, "the table file " + path + ".json is missing or empty"});
            // `complete` stays true here: a missing table is a fault, but does not stop the
            // remaining tables or the second pass.
            continue;
        }
        try {
            loader->LoaderData();
        } catch (const std::exception& e) {
            fail(name, *loader, e);
            break;
        }
    }
    // A separate loop, so that the whole list has been gone through before a table is checked
    // against ones after it.
    for (const auto& [name, loader] : registry.GetAllTableLoaders()) {
        // Tested on each turn, so the first failure in this pass is also the last one reported.
        if (!complete) break;
        try {
            loader->CheckLaterTables();
        } catch (const std::exception& e) {
            fail(name, *loader, e);
        }
    }

    tables.language = registry.GetLoader<LanguageLoader>(LanguageLoader::File_Name);
    tables.item = registry.GetLoader<ItemLoader>(ItemLoader::File_Name);
    tables.customer = registry.GetLoader<CustomerLoader>(CustomerLoader::File_Name);
    tables.boxReward = registry.GetLoader<BoxRewardLoader>(BoxRewardLoader::File_Name);
    tables.scene = registry.GetLoader<SceneLoader>(SceneLoader::File_Name);
    tables.aimTip = registry.GetLoader<AimTipLoader>(AimTipLoader::File_Name);
    tables.event = registry.GetLoader<EventsLoader>("event");
    tables.eventChef = registry.GetLoader<EventChefLoader>(EventChefLoader::File_Name);
    tables.eventCola = registry.GetLoader<EventColaLoader>(EventColaLoader::File_Name);
    tables.foodMenu = registry.GetLoader<FoodMenuLoader>(FoodMenuLoader::File_Name);
    tables.chef = registry.GetLoader<ChefLoader>(ChefLoader::File_Name);
    tables.gameConstant = registry.GetLoader<GameConstantLoader>(GameConstantLoader::File_Name);
    tables.achievement = registry.GetLoader<AchievementLoader>(AchievementLoader::File_Name);
    tables.suite = registry.GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    tables.furniture = registry.GetLoader<FurnitureLoader>(FurnitureLoader::File_Name);
    // A null pointer here would reach checks that use the loaders without testing them, so it also
    // makes the load incomplete.
    if (!tables.language || !tables.item || !tables.customer || !tables.boxReward || !tables.scene || !tables.aimTip ||
        !tables.event || !tables.eventChef || !tables.eventCola || !tables.foodMenu || !tables.chef ||
        !tables.gameConstant || !tables.achievement || !tables.suite || !tables.furniture) {
        faults.push_back({"language", {}, {}, "the table list does not register all fifteen loaders"});
        complete = false;
    }
    // After a failed load the three Json members are left as they came in.
    if (complete) {
        tables.languageData = DataOf(tables.language->GetFilePath());
        tables.eventData = DataOf(tables.event->GetFilePath());
        tables.sceneData = DataOf(tables.scene->GetFilePath());
    }
    return faults;
}

}  // namespace bistro::datacheck
