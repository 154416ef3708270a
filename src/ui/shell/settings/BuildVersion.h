#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The build number, at "Brackwater/BuildVersion".
class BuildVersion : public Asset {
public:
    std::string value = "0";

    /// Such as "Ver 1.2.0 (build 7)".
    static std::string Text();

    DESCRIBE(BuildVersion, Asset, FIELDS(value))
};

}  // namespace Brackwater
