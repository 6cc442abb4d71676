// Put on a text label: shows the localised text of its text id once SetStringID is called.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace bistro {

class StringTable : public engine::Component {
public:
    std::string stringID;

    // Stores the id, then shows its text.
    void SetStringID(const std::string& id);
    // Sets the label on this object to the localised text of stringID; nothing while the language
    // table is not registered.
    void SetDisplayText();
};

// Shows the localised text on every label with a StringTable under root, inactive ones included:
// for labels made before the language table was loaded (labels made after it carry their text).
void ShowLabelTexts(engine::SceneObject* root);

}  // namespace bistro
