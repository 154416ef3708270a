#pragma once

namespace Brackwater {

void RegisterUITypes();

}  // namespace Brackwater
