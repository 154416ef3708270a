#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// The running components that have each step, in the order they started running. Only the engine uses it.
class ComponentSteps {
public:
    static ComponentSteps& Instance();

    void Add(Component& component);
    void Remove(Component& component);

    /// Runs the first-frame callbacks, also those of components that they create.
    void RunStarts();
    void Run(Step step);

private:
    struct List {
        std::vector<Component*> components;  // null where one has left
        size_t gaps = 0;
    };

    void Enlist(Component& component);
    void CloseGaps(Step step);

    std::vector<Ref<Component>> _awaitingStart;
    std::array<List, StepCount> _lists;
};

}  // namespace Engine
