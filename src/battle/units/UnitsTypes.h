#pragma once

namespace Brackwater {

void RegisterUnitsTypes();

}  // namespace Brackwater
