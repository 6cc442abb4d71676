// The states of a seat and the numbers and name parts the seats and their callers share.
#pragma once

namespace bistro {

enum class SeatState : int {
    // No seated customer (the seat may already be owned by one walking to it).
    Init = 1,
    // The owning customer has arrived and sits.
    CustomerOnSeat = 2,
    // The table is broken (the broken-table event).
    BreakDown = 3,
};

struct SeatConstant {
    // The two answers of Seat::GetState.
    static constexpr int Seat_Free_State = 0;
    static constexpr int Seat_Busy_State = 1;
    // No free seat.
    static constexpr int Seat_Has_No_Seat = -1;
    // A customer's seat id before it has one.
    static constexpr int Customer_Seat_Init = -1;
    // Name parts of a table's children.
    static constexpr const char* DishObject_Str = "DishObject";
    static constexpr const char* GlassObject_Str = "GlassObject";
};

}  // namespace bistro
