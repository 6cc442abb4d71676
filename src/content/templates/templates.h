// Registration of the object templates, one function per group, each defined in its own file.
#pragma once

namespace bistro {
void RegisterAudioTemplates();
void RegisterPopUpWindowTemplate();
// The core, the busy overlay and the energy bar.
void RegisterShellTemplates();
// Waiters, street figures, coins and stars, the top bar and the announcements of a level.
void RegisterLevelStaffTemplates();
// The level's customer.
void RegisterLevelCustomerTemplates();
// The level scene's pictures, season effect and pause window.
void RegisterLevelHubTemplates();
// The aims' box and tips, the challenge, fever, closing and results panels and the gift.
void RegisterLevelAimsTemplates();
// The small events of a level: their managers, the mouse, the rabbit, the generator's window, the
// sleeping waiter's tap bar, and the special wave's news tip.
void RegisterLevelEventTemplates();
// The big events of a level: the thief, the cola game, the take-out boy and the parade.
void RegisterLevelBigEventTemplates();
// The tutorial overlay.
void RegisterTutorialTemplates();
// The closing panel, the results window, and the fever stage with the collectible item.
void RegisterLevelClosingTemplates();
void RegisterLevelResultsTemplates();
void RegisterLevelFeverTemplates();
// The tables and seats of a level, and the show pieces that stand among them.
void RegisterLevelFloorTemplates();
// The kitchen's food machines, ingredient fields and flying ingredients.
void RegisterLevelDishTemplates();
// The kitchen's chef and the dish buttons of its menu.
void RegisterLevelChefTemplates();
// The bin, the drop targets' hint and the combo word of serving.
void RegisterLevelServeTemplates();
// The hub's room, sun light, top bar and bottom bar.
void RegisterHubTemplates();
// The ready menu with its level card, aim rows and flying heart.
void RegisterHubReadyMenuTemplates();
// The hub's unlock and reward notice and the badge dot.
void RegisterHubNoticeTemplates();
// The hub's level menu: month pages of level cells, tabs, arrows and the star gate.
void RegisterHubLevelMenuTemplates();
// The gold shop, the energy refill window, the settings and the rate and identity prompts.
void RegisterHubMiscTemplates();
// The hub's gift-code and invitation window.
void RegisterHubGiftTemplates();
// The debug log console with its SDK test panel (nothing in release builds).
void RegisterDebugConsoleTemplates();
// The hub's upgrade window with its chef, recipe and device tabs and their rows and cells.
void RegisterHubUpgradeTemplates();
// The hub's outfit menu (the dressing room).
void RegisterHubSuiteTemplates();
// The hub's collection book and its cells.
void RegisterHubCollectionTemplates();
// The hub's furniture editor and its cell.
void RegisterHubFurnitureTemplates();
}  // namespace bistro
