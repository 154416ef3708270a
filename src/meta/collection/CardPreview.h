#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;

/// A copy of a card's template that is only to be looked at: it stands at its parent's origin, takes no taps, and is
/// drawn in its place in the tree. With a quantity, it shows that.
Card& CreateCardPreview(const Card& card, Object& parent, std::optional<int> quantity = {});

}  // namespace Brackwater
