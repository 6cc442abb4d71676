// Put on a text label: shows the localised text of its text id once SetStringID is called.
#pragma once

#include <string>

#include "engine/core/component.h"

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

}  // namespace bistro
