#include "content/templates/templates.h"

namespace bistro {
// The message box template is being written.
void RegisterPopUpWindowTemplate() {}
}  // namespace bistro
