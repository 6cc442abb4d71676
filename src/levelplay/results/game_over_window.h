// The results window of a won level: the stars, the level's gold, the lucky draws and the
// double-gold offer, and the way back to the hub. Made from its template by GameOverManager.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class GameOverManager;

class GameOverWindow : public engine::Component {
public:
    // The back button: leaves for the hub through the manager.
    void OnClickBack();
};

}  // namespace bistro
