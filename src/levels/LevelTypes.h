#pragma once

namespace Brackwater {

void RegisterLevelTypes();

}  // namespace Brackwater
