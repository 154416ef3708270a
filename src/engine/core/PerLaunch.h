#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* perLaunchInstance = nullptr;

void AtEndOfLaunch(void (*destroy)());
void EndLaunch();
}  // namespace Detail

/// The one `T` of this launch: made on first use and destroyed with the `World`, in reverse order of creation.
/// All mutable static state lives here, so that one process can launch the game many times.
template <class T>
T& PerLaunch() {
    if (!Detail::perLaunchInstance<T>) [[unlikely]] {
        Detail::perLaunchInstance<T> = new T();
        Detail::AtEndOfLaunch([] {
            delete Detail::perLaunchInstance<T>;
            Detail::perLaunchInstance<T> = nullptr;
        });
    }
    return *Detail::perLaunchInstance<T>;
}

}  // namespace Engine
