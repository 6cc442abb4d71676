#include "levelplay/results/game_over_window.h"

#include "level/hub/event_center.h"
#include "levelplay/results/game_over_manager.h"

namespace bistro {

void GameOverWindow::OnClickBack() {
    EventCenter* hub = EventCenter::instance.get();
    if (GameOverManager* over = hub ? hub->gameOverManager.get() : nullptr) over->EndPass();
}

}  // namespace bistro
