#pragma once

#include <string_view>

#include "engine/reflect/Describe.h"

namespace Engine {

/// An entry in the debug console's menu. The console also offers the command's described methods as buttons, and lets
/// its described whole numbers be edited.
class ConsoleCommand : public Referable {
public:
    /// Such as "Game/Add Money". A command without one is listed by the name of its type.
    virtual std::string_view MenuPath() const { return {}; }
    virtual void Execute() = 0;

    DESCRIBE(ConsoleCommand, void)
};

}  // namespace Engine
