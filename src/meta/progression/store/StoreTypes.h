#pragma once

namespace Brackwater {

/// The components and assets of the shop and the offers.
void RegisterStoreTypes();

}  // namespace Brackwater
