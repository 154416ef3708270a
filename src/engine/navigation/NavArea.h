#pragma once

#include "engine/core/Component.h"
#include "engine/core/Roster.h"
#include "engine/navigation/Footprint.h"

namespace Engine {

/// A rectangle on the ground that shapes the navigation mesh while it is enabled. It takes its object's position,
/// heading and scale; each change of those builds the mesh under it again, so it should not move all the time.
class NavArea : public Component, public Roster<NavArea> {
public:
    Vec2 center{0};  // along the object's x and z
    Vec2 size{1};

    virtual bool IsWalkable() const = 0;
    Footprint GetFootprint() const;

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    DESCRIBE(NavArea, Component, FIELDS(center, size))
};

/// Ground that agents keep to. Grounds that touch or overlap are one; while there is none, agents walk anywhere.
class NavGround : public NavArea {
public:
    bool IsWalkable() const override { return true; }

    DESCRIBE(NavGround, NavArea)
};

/// Something that agents walk round, keeping their centres half a unit from it. Those on whom it is put step aside.
class NavObstacle : public NavArea {
public:
    bool IsWalkable() const override { return false; }

    DESCRIBE(NavObstacle, NavArea)
};

}  // namespace Engine
