// The fifteen configuration tables as the game loads them, for the checks to read; plus the texts
// of the two tables whose loaders even out what the checks must see as written.
#pragma once

#include <memory>

#include "checker/fault.h"
#include "framework/utils/json.h"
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

namespace bistro::datacheck {

struct TableSet {
    std::shared_ptr<LanguageLoader> language;
    std::shared_ptr<ItemLoader> item;
    std::shared_ptr<CustomerLoader> customer;
    std::shared_ptr<BoxRewardLoader> boxReward;
    std::shared_ptr<SceneLoader> scene;
    std::shared_ptr<AimTipLoader> aimTip;
    std::shared_ptr<EventsLoader> event;  // its records are in GenerationDataManager
    std::shared_ptr<EventChefLoader> eventChef;
    std::shared_ptr<EventColaLoader> eventCola;
    std::shared_ptr<FoodMenuLoader> foodMenu;
    std::shared_ptr<ChefLoader> chef;
    std::shared_ptr<GameConstantLoader> gameConstant;
    std::shared_ptr<AchievementLoader> achievement;
    std::shared_ptr<SuiteLoader> suite;
    std::shared_ptr<FurnitureLoader> furniture;

    // The "data" of the language, wave-and-level and scene tables as written (null when absent).
    Json languageData;
    Json eventData;
    Json sceneData;
};

// Registers and loads the tables through the game's registry (GameDataManager), in its order, from
// the current application's resources. A missing or empty table, or a table that cannot be read,
// is a fault; after an unreadable table the checks cannot run (the answer is then not empty and
// `complete` is false).
Faults LoadTables(TableSet& tables, bool& complete);

}  // namespace bistro::datacheck
