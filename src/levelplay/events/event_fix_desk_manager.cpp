#include "levelplay/events/event_fix_desk_manager.h"

#include "level/floor/area_manager.h"
#include "level/floor/seat_area.h"

namespace bistro {

bool EventFixDeskManager::CheckDeskCanDamage(int seatAreaId) {
    if (AreaManager* areas = AreaManager::instance.get()) {
        const auto tables = areas->GetAllSeatAreaDict();
        auto it = tables.find(seatAreaId);
        if (it != tables.end() && it->second && it->second->IsSomeOfOneCustomerOnSeat()) return false;
    }
    if (!breakScheduled) return false;
    breakScheduled = false;
    return true;
}

}  // namespace bistro
