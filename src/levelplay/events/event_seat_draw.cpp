/*
 * Lists the seat positions and draws an index into such a list; the caller keeps the previous
 * index and passes it back in.
 */
#include "levelplay/events/event_seat_draw.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"

namespace bistro {

namespace event_seat_draw {

std::vector<engine::Vec2> SeatPositions() {
    std::vector<engine::Vec2> list;
    EventCenter* hub = EventCenter::instance.get();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    if (!seats) return list;
    // Ids without a seat are skipped, so an index in the list need not be the id minus 1.
    for (int id = 1; id <= seats->GetSeatCount(); ++id)
        if (Seat* seat = seats->GetSeat(id)) {
            const engine::Vec3 at = seat->sceneObject()->transform().position();
            list.push_back({at.x, at.y});
        }
    return list;
}

int Draw(int count, int previous) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    if (previous < 0 || previous >= count) return engine::Random::Range(0, count);
    // One draw among the other seats: the same spread as drawing again until it differs.
    const int index = engine::Random::Range(0, count - 1);
    // Steps over the previous seat: with count 4 and previous 1, draws of 0, 1, 2 become 0, 2, 3.
    return index >= previous ? index + 1 : index;
}

}  // namespace event_seat_draw

}  // namespace bistro
