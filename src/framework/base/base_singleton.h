// A plain object of which the game keeps one, made on first use through the parameterless
// constructor that the class keeps private for this base alone:
//
//   class GameDataManager : public BaseSingleton<GameDataManager> {
//       friend class BaseSingleton<GameDataManager>;
//       GameDataManager() = default;
//   };
//
// A class with a public parameterless constructor, or with none the base can reach, does not
// compile: the rule "the only way to the object is through the base" is checked by the compiler.
#pragma once

#include <memory>
#include <type_traits>

namespace bistro {

namespace detail {
// Whether anyone at all may make a T with no arguments (which a singleton must not allow).
template <class T>
constexpr bool kPublicDefaultConstructor = std::is_default_constructible_v<T>;
}  // namespace detail

template <class T>
class BaseSingleton {
public:
    // The one object of type T, made on first use; never null.
    static T* GetInstance();
    // Forgets the object; the next GetInstance makes a fresh one.
    void Dispose() { instance.reset(); }

    // True when T keeps a parameterless constructor private and reachable by this base.
    static constexpr bool HasHiddenDefaultConstructor() {
        return !detail::kPublicDefaultConstructor<T> && requires { ::new T(); };
    }

protected:
    BaseSingleton() = default;
    static inline std::unique_ptr<T> instance;
};

template <class T>
T* BaseSingleton<T>::GetInstance() {
    static_assert(!detail::kPublicDefaultConstructor<T>,
                  "a singleton keeps its parameterless constructor non-public, so that only the base makes it");
    static_assert(HasHiddenDefaultConstructor(),
                  "no non-public parameterless constructor found: declare `T()` private and befriend BaseSingleton<T>");
    if (!instance) instance.reset(new T());
    return instance.get();
}

}  // namespace bistro
