#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/PerLaunch.h"
#include "framework/log/A.h"

namespace Brackwater {

/// The asset "Brackwater/<name of T>". A missing one is reported once, and stands in with its defaults.
template <class T>
const T& LoadSettings(std::string_view sender) {
    Ref<const T>& settings = PerLaunch<Ref<const T>>();
    if (!settings) settings = Resources::Load<T>(fmt::format("Brackwater/{}", T::TypeName));
    if (!settings) {
        A::Assert(true, fmt::format("Can't load {}!", T::TypeName), sender);
        settings = &PerLaunch<T>();
    }
    return *settings;
}

}  // namespace Brackwater
