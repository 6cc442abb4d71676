/*
 * Builds the single constant record from the parsed table and hands it out as a shared pointer.
 * The record is filled in a local object and stored in the member as the last step, so callers see
 * either a complete record or null. A failure while reading the record leaves as a TableLoadError
 * that carries the record's name.
 */
#include "shell/config/game_constant_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "framework/utils/number_text.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

GameConstantLoader::GameConstantLoader() : CommonLoader(TableLoader::Table_GameConstant) {}

void GameConstantLoader::ChangeGameRecordData(const Json& data) {
    // The old record goes first, so a failed reload leaves null rather than the earlier values.
    gameConstantData.reset();
    const Json& records = GetJsonConfigData(data, "gameConstant");
    try {
        const Json& record = JsonText::At(records, "gameConstant");
        auto constant = std::make_shared<GameConstantData>();
        constant->refId = MyJsonUtils::readString(record, "refId");
        constant->initBigSuccessProbability = MyJsonUtils::readInt(record, "initBigSuccessProbability");
        // The prices stay text in the record; the loop below parses each one as a check and drops
        // the number.
        constant->upgradeMenuPrice = ConfigReadUtils::ReadTextList(record, "upgradeMenuPrice");
        // The recipe screen reads the prices as whole numbers; a piece that is none is found here,
        // at start-up, rather than when the player opens the screen.
        for (const std::string& price : constant->upgradeMenuPrice)
            if (!NumberText::ParseInt32(price)) JsonText::ThrowParse("upgradeMenuPrice", price, "a whole number");
        constant->upgradeMenuMaterial_1 = ConfigReadUtils::ReadTextList(record, "upgradeMenuMaterial_1");
        constant->upgradeMenuMaterial_2 = ConfigReadUtils::ReadTextList(record, "upgradeMenuMaterial_2");
        constant->upgradeMenuMaterial_3 = ConfigReadUtils::ReadTextList(record, "upgradeMenuMaterial_3");
        gameConstantData = std::move(constant);
    } catch (const std::exception& e) {
        // The table's name is still missing from this error; GameDataManager::LoaderGameData adds
        // it when it catches the exception.
        TableLoadError error = TableLoadError::From(e);
        error.SetRecord("gameConstant", "gameConstant");
        throw error;
    }
}

GameConstantDataPtr GameConstantLoader::GetGameConstantData() const {
    if (!gameConstantData) engine::Log::Debug("The game-constant table is not loaded");
    return gameConstantData;
}

}  // namespace bistro
