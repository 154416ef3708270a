/*
 * Joins the application's version and the build asset's number into one line, with "?" for the
 * number when the asset does not load.
 */
#include "ui/shell/settings/BuildVersion.h"

#include "engine/assets/Resources.h"
#include "engine/host/Application.h"

namespace Brackwater {

std::string BuildVersion::Text() {
    const auto* build = Resources::Load<BuildVersion>("Brackwater/BuildVersion");
    return fmt::format("Ver {} (build {})", Application::Version(), build ? build->value : "?");
}

}  // namespace Brackwater
