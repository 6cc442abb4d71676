// The configuration tables: their resource paths and the list of loaders, in the order the tables
// are registered and loaded (later tables look records up in earlier ones).
#pragma once

#include <memory>
#include <string>

#include "shell/config/common_loader.h"

namespace bistro {

// Loaders by table name, in registration order.
using LoaderMap = nlohmann::ordered_map<std::string, std::shared_ptr<CommonLoader>>;

class TableLoader {
public:
    TableLoader() = delete;

    static inline const std::string Root = "json/";
    static inline const std::string Common_Catalog = Root + "common/";
    static inline const std::string Events_Catalog = Root + "event/";
    static inline const std::string GameConstant_Catalog = Root + "gameConstant/";
    static inline const std::string Role_Catalog = Root + "role/";
    static inline const std::string Chef_Catalog = Root + "chef/";
    static inline const std::string Item_Catalog = Root + "item/";
    static inline const std::string Achievement_Catalog = Root + "achievement/";
    static inline const std::string Suite_Catalog = Root + "suite/";
    static inline const std::string Furniture_Catalog = Root + "furniture/";

    // The fifteen tables, in load order.
    static inline const std::string Table_Language = Common_Catalog + "language";
    static inline const std::string Table_Items = Item_Catalog + "item";
    static inline const std::string Table_Customer = Role_Catalog + "customer";
    static inline const std::string Events_BoxReward = Events_Catalog + "boxReward";
    static inline const std::string Table_Scene = Events_Catalog + "scene";
    static inline const std::string Table_AimTip = Events_Catalog + "aimTip";
    static inline const std::string Table_Events = Events_Catalog + "event";
    static inline const std::string Table_EventChef = Events_Catalog + "eventChef";
    static inline const std::string Table_EventCola = Events_Catalog + "eventCola";
    static inline const std::string Table_Food_Menu = Chef_Catalog + "foodMenu";
    static inline const std::string Table_Chef = Chef_Catalog + "chef";
    static inline const std::string Table_GameConstant = GameConstant_Catalog + "gameConstant";
    static inline const std::string Table_Achievement = Achievement_Catalog + "achievement";
    static inline const std::string Table_Suite = Suite_Catalog + "suite";
    static inline const std::string Table_Furniture = Furniture_Catalog + "furniture";

    // A new loader for each table of the list, in list order.
    static LoaderMap GetAllTableLoader();
    // Adds a loader under its table name; a second loader of the same name is refused (logged),
    // the first one stays.
    static void fillLoaderDict(LoaderMap& map, std::shared_ptr<CommonLoader> loader);
};

}  // namespace bistro
