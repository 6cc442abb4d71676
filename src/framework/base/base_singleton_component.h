// The same one-object rule as BaseSingleton, read through Instance() and kept in mInstance:
//
//   class Foo : public BaseSingletonComponent<Foo> {
//       friend class BaseSingletonComponent<Foo>;
//       Foo() = default;
//   };
#pragma once

#include <memory>
#include <type_traits>

#include "framework/base/base_singleton.h"

namespace bistro {

template <class T>
class BaseSingletonComponent {
public:
    // The one object of type T, made on first use; never null.
    static T* Instance();
    // Forgets the object; the next Instance makes a fresh one.
    static void Dispose() { mInstance.reset(); }

    static constexpr bool HasHiddenDefaultConstructor() {
        return !detail::kPublicDefaultConstructor<T> && requires { ::new T(); };
    }

protected:
    BaseSingletonComponent() = default;
    static inline std::unique_ptr<T> mInstance;
};

template <class T>
T* BaseSingletonComponent<T>::Instance() {
    static_assert(!detail::kPublicDefaultConstructor<T>,
                  "a singleton keeps its parameterless constructor non-public, so that only the base makes it");
    static_assert(HasHiddenDefaultConstructor(),
                  "no non-public parameterless constructor found: declare `T()` private and befriend "
                  "BaseSingletonComponent<T>");
    if (!mInstance) mInstance.reset(new T());
    return mInstance.get();
}

}  // namespace bistro
