#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// A call that a template wires up: `{"target": "#model", "method": "Play"}`. The method is one of the `METHODS` of a
/// component on the target.
struct WiredCall {
    Ref<Object> target;
    std::string method;

    DESCRIBE(WiredCall, void, FIELDS(target, method))
};

/// An event whose listeners are template data, and so are copied with their object.
using EventList = std::vector<WiredCall>;

void Invoke(const EventList& calls);

}  // namespace Engine
