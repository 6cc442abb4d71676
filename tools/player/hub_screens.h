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
class GameCollectItemManager;
class FurnitureView;
class CDKView;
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

// The collection book, the furniture editor (the hub's room) and the gift window.
bistro::GameCollectItemManager* Book();
bistro::FurnitureView* Editor();
bistro::CDKView* GiftView();
// The book slid in and still.
bool BookOpen();
// The editor's panels slid in and still; in edit mode with its cells' panel in and the room still.
bool EditorOpen();
bool EditorEditing();
// The gift window slid in.
bool GiftOpen();

}  // namespace bistro_player::hub
