// Registration of the object templates, one function per group, each defined in its own file.
#pragma once

namespace bistro {
void RegisterAudioTemplates();
void RegisterPopUpWindowTemplate();
// The core, the busy overlay and the energy bar.
void RegisterShellTemplates();
}  // namespace bistro
