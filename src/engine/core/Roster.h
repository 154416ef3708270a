#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/PerLaunch.h"

namespace Engine {

/// A base for a component type whose running members some step of the frame has to visit. Each joins in `OnEnable`
/// and leaves in `OnDisable`, both in constant time. The order is arbitrary, but the same in every run.
template <class T>
class Roster {
public:
    /// Valid until a member joins or leaves.
    static std::span<T* const> Members() { return PerLaunch<List>().members; }

protected:
    void Join() {
        std::vector<T*>& members = PerLaunch<List>().members;
        _place = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void Leave() {
        std::vector<T*>& members = PerLaunch<List>().members;
        static_cast<Roster*>(members.back())->_place = _place;
        members[_place] = members.back();
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };

    size_t _place = 0;
};

}  // namespace Engine
