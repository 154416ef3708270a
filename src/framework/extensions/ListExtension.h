#pragma once

#include <utility>
#include <vector>

#include "framework/utils/RookRandom.h"

// Picking from lists. An empty list or an index outside it gives the element type's default value. The random
// picks use RookRandom::Range, so the first and the last element come out half as often as the others.
namespace Rookery::inline Extensions::ListExtension {

template <class T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index <= LastIndex(list);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T>
T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[RookRandom::Range(0, LastIndex(list))];
}

template <class T>
T Pop(std::vector<T>& list, int index) {
    if (!HasIndex(list, index)) return T{};
    T element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return Pop(list, 0);
}

template <class T>
T PopLast(std::vector<T>& list) {
    return Pop(list, LastIndex(list));
}

template <class T>
T PopRandom(std::vector<T>& list) {
    return list.empty() ? T{} : Pop(list, RookRandom::Range(0, LastIndex(list)));
}

template <class T>
void Swap(std::vector<T>& list, int a, int b) {
    if (a != b && HasIndex(list, a) && HasIndex(list, b)) std::swap(list[a], list[b]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = LastIndex(list); i > 0; --i) Swap(list, i, RookRandom::Range(0, i));
}

}  // namespace Rookery::inline Extensions::ListExtension

namespace Rookery::inline Utils::RookArray {
using ListExtension::GetRandom;
using ListExtension::Shuffle;
}  // namespace Rookery::inline Utils::RookArray
