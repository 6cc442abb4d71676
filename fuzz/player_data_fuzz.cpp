// Each player-data kind's reader and the energy count: the first byte picks the kind and which of
// its stored texts the rest becomes (and whether a newer save's fields are kept). A text the kind
// cannot read is kept aside and the kind starts afresh; nothing may crash, and what the kind then
// writes must read back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/store/pref_store.h"
#include "fuzz_app.h"
#include "shell/energy/energy_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_red_point_data.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_tutorial_data.h"
#include "shell/save/player_user_data.h"

namespace {

std::unique_ptr<bistro::PlayerData> MakeKind(int kind) {
    switch (kind) {
        case 0: return std::make_unique<bistro::PlayerMoneyData>();
        case 1: return std::make_unique<bistro::PlayerChefData>();
        case 2: return std::make_unique<bistro::PlayerCollectItemData>();
        case 3: return std::make_unique<bistro::PlayerPassData>();
        case 4: return std::make_unique<bistro::PlayerTutorialData>();
        case 5: return std::make_unique<bistro::PlayerSuiteData>();
        case 6: return std::make_unique<bistro::PlayerRedPointData>();
        case 7: return std::make_unique<bistro::PlayerUserData>();
        default: return std::make_unique<bistro::PlayerFurnitureData>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application& app = bistro_fuzz::App();
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    engine::PrefStore& store = app.prefs();
    const int kind = in.choice % 10;
    if (kind == 9) {
        // The energy count is an integer of its own; its clock a text.
        store.SetInt(bistro::EnergyManager::SAVE_KEY_ENERGY_NUM, in.text.empty() ? 0 : static_cast<signed char>(in.text[0]) * 97);
        store.SetString(bistro::EnergyManager::SAVE_KEY_ENERGY_TIME, in.text);
        bistro::EnergyManager::GetInstance()->Init();
        bistro::PlayerData::TakeDamageReports();
        return 0;
    }
    bistro::PlayerData::KeepUnknownFields((in.choice & 0x80) != 0);
    std::unique_ptr<bistro::PlayerData> reader = MakeKind(kind);
    const std::vector<std::string> keys = reader->GetStoredKeys();
    store.DeleteAll();
    if (!keys.empty()) store.SetString(keys[(in.choice / 10) % keys.size()], in.text);
    reader->ReadOrRecover();
    reader->ToWrite();
    // What was written is this version's own form and must read back without damage.
    std::unique_ptr<bistro::PlayerData> again = MakeKind(kind);
    if (!again->ReadOrRecover()) __builtin_trap();
    bistro::PlayerData::TakeDamageReports();
    return 0;
}
