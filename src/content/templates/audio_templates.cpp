#include "content/templates/templates.h"

namespace bistro {
// The sound templates are being written.
void RegisterAudioTemplates() {}
}  // namespace bistro
