// Where the mice and the rabbit come up: beside one of the level's seats, never the same seat twice
// in a row while there is another.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bistro {

namespace event_seat_draw {

// The world positions of the level's seats, ids 1 to the seat count.
std::vector<engine::Vec2> SeatPositions();

// A seat index from 0 to count - 1 drawn at random, other than previous while there is another
// (with one seat that seat comes again); -1 when there is no seat.
int Draw(int count, int previous);

}  // namespace event_seat_draw

}  // namespace bistro
