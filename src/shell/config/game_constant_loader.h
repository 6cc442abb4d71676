// The game-constant table: its one record.
#pragma once

#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/game_constant_data.h"

namespace bistro {

class GameConstantLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "gameConstant";

    GameConstantLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The constant record; null (logged) while the table is not loaded.
    GameConstantDataPtr GetGameConstantData() const;

private:
    GameConstantDataPtr gameConstantData;
};

}  // namespace bistro
