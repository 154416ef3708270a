/*
 * Gathers helpers for vectors under one namespace: some are taken over from `ListExtension`
 * unchanged, the others are thin templates over those and the standard library. The random ones
 * draw an index from `Random::Range` on ints, whose upper bound is exclusive, so the size itself
 * can be passed.
 */
#pragma once

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/extensions/ListExtension.h"

/// The list helpers again, with random picks that are uniform over all indices.
namespace Brackwater::ArrayEx {

using ListExtension::Clone;
using ListExtension::First;
using ListExtension::Last;
using ListExtension::Pop;
using ListExtension::PopFirst;
using ListExtension::PopLast;
using ListExtension::Swap;

// The value takes no part in deduction: T comes from the array alone, so an int can be added to a
// vector of floats.
template <class T>
void Add(std::vector<T>& array, std::type_identity_t<T> value) {
    array.push_back(std::move(value));
}

template <class T, class U>
bool Contains(const std::vector<T>& array, const U& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

template <class T>
void RemoveAt(std::vector<T>& array, int index) {
    Pop(array, index);
}

// An empty array gives a value-initialised T, so with numbers a result of 0 may also mean that
// there was nothing to pick.
template <class T>
T GetRandom(const std::vector<T>& array) {
    return array.empty() ? T{} : array[Random::Range(0, static_cast<int>(array.size()))];
}

template <class T>
T PopRandom(std::vector<T>& array) {
    return array.empty() ? T{} : Pop(array, Random::Range(0, static_cast<int>(array.size())));
}

template <class T>
void Shuffle(std::vector<T>& array) {
    // Slot i swaps with one of 0 to i, itself included, which keeps all orders equally likely.
    // With three items i is 2, then 1.
    for (int i = ListExtension::LastIndex(array); i > 0; --i) Swap(array, i, Random::Range(0, i + 1));
}

}  // namespace Brackwater::ArrayEx
