#pragma once

namespace Brackwater {

void RegisterCardTypes();

}  // namespace Brackwater
