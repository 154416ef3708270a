#pragma once

namespace Rookery {

void RegisterFrameworkTypes();

}  // namespace Rookery
