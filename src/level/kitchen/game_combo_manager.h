// The level's serving streak: the combo the kitchen counts when a customer's meal is served in
// time. The counting rule is the kitchen's; the level reads the current and best streak.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class GameComboManager : public engine::Component {
public:
    int crtComboCount = 0;
    // The best streak that ended in this level.
    int bestComboCount = 0;

    int GetComboCount() const { return crtComboCount; }
    int GetBestComboCount() const { return bestComboCount; }
};

}  // namespace bistro
