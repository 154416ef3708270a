#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// The player's units as a whole, between fights.
namespace Army {

/// A copy of the list, without those whose health is gone.
std::vector<Ref<Unit>> Survivors();

/// These units, without the dead and the destroyed.
std::vector<Ref<Unit>> Living(std::vector<Ref<Unit>> units);

/// The squads of these units all join the largest, or the first of the largest. With no squad nothing happens.
void MergeSquads(const std::vector<Ref<Unit>>& units);

}  // namespace Army
}  // namespace Brackwater
