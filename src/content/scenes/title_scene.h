// Scene 0, the title: a street-corner bistro at dawn under the maker's splash, the welcome view with
// its pulsing start prompt and tap-anywhere button, the login view, the healthy-gaming notice and the
// privacy notice. The title controller is made before the start-up loader, which makes the core.
#pragma once

void BuildTitleScene();
