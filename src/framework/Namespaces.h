#pragma once

// Each layer sees those below it unqualified.

namespace Engine {}

namespace Rookery {
using namespace Engine;
}

namespace Brackwater {
using namespace Engine;
using namespace Rookery;
}  // namespace Brackwater
