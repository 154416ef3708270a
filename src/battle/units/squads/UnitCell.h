#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// One place in a squad's formation.
class UnitCell : public Component {
public:
    /// Raised when a used cell becomes free.
    Event<UnitCell&> OnReleased;

    bool IsUsed() const { return isUsed; }
    void SetIsUsed(bool value) {
        if (std::exchange(isUsed, value) && !value) OnReleased(*this);
    }

    DESCRIBE(UnitCell, Component, FIELDS(isUsed))

private:
    bool isUsed = false;
};

}  // namespace Brackwater
