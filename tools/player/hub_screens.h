// Where the hub's screens are, for the player and for whoever checks what it sees: the hub's parts
// (its bottom bar, the map, the ready menu, the unlock notice) of the running hub scene, null
// outside it, and whether each is open.
#pragma once

namespace bistro {
class GamePassManager;
class GameReadyMenuManager;
class GoldMenuManager;
class SettingMenuView;
class LevelMenuView;
class NewFunctionView;
class PassCenter;
class UpgradeWindowView;
class SuiteMenuView;
}  // namespace bistro

namespace bistro_player::hub {

bistro::PassCenter* Root();
bistro::GamePassManager* Nav();
bistro::LevelMenuView* MapView();
bistro::GameReadyMenuManager* Ready();
bistro::NewFunctionView* Notice();
bistro::GoldMenuManager* GoldShop();
bistro::SettingMenuView* Settings();
bistro::UpgradeWindowView* UpgradeView();
bistro::SuiteMenuView* OutfitView();

// The map shown and still (not sliding).
bool MapOpen();
// The ready menu's window shown (it may still be sliding in).
bool ReadyOpen();
bool NoticeShown();
// The gold shop slid in and still.
bool GoldShopOpen();
// The settings board slid in (and not on its way out).
bool SettingsOpen();
// The upgrade window shown (it may still be sliding in) / shown and still.
bool UpgradeShown();
bool UpgradeOpen();
// The outfit menu shown (it may still be sliding in) / shown and still.
bool OutfitShown();
bool OutfitOpen();

}  // namespace bistro_player::hub
