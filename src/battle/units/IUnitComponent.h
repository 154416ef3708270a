#pragma once

namespace Brackwater {

class Unit;

/// A component on or below a unit that the unit introduces itself to when it is created.
class IUnitComponent {
public:
    virtual void InitializeOn(Unit& unit) = 0;

protected:
    virtual ~IUnitComponent() = default;
};

}  // namespace Brackwater
