// Scene 1, the hub between levels: the bistro's dining room with its name board, the top bar with
// the gold and the menu buttons, the energy bar, the bottom bar with the upgrade, start and
// furniture buttons, the level menu, the ready menu and the unlock notice, all held by the hub
// root (PassCenter) and driven by the navigation (GamePassManager).
#pragma once

void BuildHubScene();
