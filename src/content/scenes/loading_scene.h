// Scene 2, the loading scene: a chef asleep at night while a mouse runs along the progress bar to
// the cheese; the level loads in the background and takes over when the bar is full.
#pragma once

void BuildLoadingScene();
