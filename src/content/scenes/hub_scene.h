// Scene 1, the hub, as it stands until the main menu arrives: the bistro's dining room with its
// name board and the energy bar.
#pragma once

void BuildHubScene();
