// Base of everything a scene holds, and the generation-checked handles game code keeps to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Every live Object owns one slot. Freeing a slot bumps its generation, so a handle to a
// destroyed object never reaches whatever is later made in the same slot or at the same address.
struct Registry {
    static uint32_t Acquire(Object* obj, uint32_t& generation);
    static void Release(uint32_t slot);
    // Inline: every handle read goes through it, many times a frame.
    static Object* Lookup(uint32_t slot, uint32_t generation);
    static std::size_t LiveCount();

    struct Slot {
        Object* obj = nullptr;
        uint32_t generation = 0;
    };
    // The slots' storage as Acquire last left it (zero before the first object).
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;
};

inline Object* Registry::Lookup(uint32_t slot, uint32_t generation) {
    if (slot >= slotCount_) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.obj : nullptr;
}
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process; never reused.
    int GetInstanceID() const { return instanceId_; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int instanceId_ = 0;
};

// A weak handle to an Object-derived T. Reads as empty once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: refs are made from raw pointers everywhere
        if (p) {
            slot_ = static_cast<const Object*>(p)->slot();
            gen_ = static_cast<const Object*>(p)->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const {
        if (gen_ == 0) return nullptr;
        return static_cast<T*>(detail::Registry::Lookup(slot_, gen_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two refs are equal when they name the same object (both empty counts as equal).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset() { slot_ = 0; gen_ = 0; }

    // Downcast to a more derived type; empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace engine
