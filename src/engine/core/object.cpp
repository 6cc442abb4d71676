#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace detail {
namespace {
using Slot = Registry::Slot;
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never handed out
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
std::size_t& Live() {
    static std::size_t live = 0;
    return live;
}
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

uint32_t Registry::Acquire(Object* obj, uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
        slots_ = slots.data();
        slotCount_ = static_cast<uint32_t>(slots.size());
    }
    Slot& s = slots[index];
    s.obj = obj;
    if (++s.generation == 0) s.generation = 1;  // 0 marks an empty handle
    generation = s.generation;
    ++Live();
    return index;
}

void Registry::Release(uint32_t slot) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size() || !slots[slot].obj) return;
    slots[slot].obj = nullptr;
    ++slots[slot].generation;
    if (slots[slot].generation == 0) slots[slot].generation = 1;
    FreeSlots().push_back(slot);
    --Live();
}

std::size_t Registry::LiveCount() { return Live(); }
}  // namespace detail

Object::Object() {
    slot_ = detail::Registry::Acquire(this, generation_);
    instanceId_ = detail::NextInstanceId();
}

Object::~Object() { detail::Registry::Release(slot_); }

}  // namespace engine
