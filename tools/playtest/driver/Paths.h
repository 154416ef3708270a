#pragma once

#include <string_view>

#include "engine/reflect/Value.h"

namespace Engine {
class Object;
}

namespace Playtest {

/// Follows a path such as "UnitsSystem.PlayerUnits[0].CurrentHP" through the running game.
///
/// It starts with the type name of a system or a component. That stands for the first live one, active ones first;
/// "Unit[2]" is the third. A later step names a described member, whatever its leading underscore and capital; from an
/// object or a component it may also name another component of that object, a descendant, or "Object".
///
/// What is not there at present gives an empty value. A name that means nothing throws a `Failure`, so that a misspelt
/// path cannot pass a test.
Engine::Value Resolve(std::string_view path);

/// The length of the list at the path or, for a type name alone, the number of live ones.
size_t Count(std::string_view path);

/// The object that the value is, or is a component of. Otherwise null.
Engine::Object* ObjectOf(const Engine::Value& value);

}  // namespace Playtest
