// Registration of the object templates, one function per group, each defined in its own file.
#pragma once

namespace bistro {
void RegisterAudioTemplates();
void RegisterPopUpWindowTemplate();
}  // namespace bistro
