// The registry of the configuration tables: one loader per table, by table name, in registration
// order; loads them all at start-up and hands them to every part of the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/config/table_load_error.h"
#include "shell/config/table_loader.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class GameDataManager {
public:
    // The one registry of the process, made on first use.
    static GameDataManager& GetInstance();

    // Replaces the registry by a new loader for each table of the table list.
    void RegisterLoader();
    // Replaces the registry by the given loaders (kept in their order).
    void RegisterLoader(LoaderMap loaders);

    // Loads every registered table in registration order. A missing or empty table is logged and
    // left empty, and loading goes on. A table that cannot be read stops the loading there: the
    // tables after it stay unloaded, and the error (naming the table, the record and the field) is
    // logged and answered, for the caller to show the player. Nothing when every table loaded.
    std::optional<TableLoadError> LoaderGameData();
    // RegisterLoader, then LoaderGameData.
    std::optional<TableLoadError> Init();

    // The loader of a table name, or null (logged) when none is registered under it.
    std::shared_ptr<CommonLoader> GetLoader(const std::string& name) const;
    // The same, as the loader class the name stands for; null when it is another class.
    template <class T>
    std::shared_ptr<T> GetLoader(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetLoader(name));
    }
    bool HasLoader(const std::string& name) const;
    const LoaderMap& GetAllTableLoaders() const { return allTableLoaders; }
    // Grows with every RegisterLoader, so that a kept loader can tell it has been replaced.
    int RegistrationCount() const { return registrationCount; }

    // Sets a rich-text label, or the rich-text label on an object, to the localised text of id.
    static void ChangeContentTextByIdRichLabel(engine::Text* label, const std::string& id);
    static void ChangeContentTextByIdRichLabel(engine::SceneObject* obj, const std::string& id);

    // What the player is told when the tables cannot be loaded: the localised notice with the
    // error's details (an English notice when the language table itself has none).
    static std::string LoadErrorText(const TableLoadError& error);

private:
    GameDataManager() = default;

    LoaderMap allTableLoaders;
    int registrationCount = 0;
};

}  // namespace bistro
