#pragma once

namespace Brackwater {

/// The card collection, and the upgrades, merges and boosters that feed it.
void RegisterCollectionTypes();

}  // namespace Brackwater
