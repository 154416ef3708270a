/*
 * Finds the value behind a dotted path, in a given object or else in the static members of a named
 * type.
 */
#include "framework/extensions/EvalAsProperty.h"

#include "framework/log/A.h"

namespace Rookery::inline Extensions::StringExtension {
namespace {

Value ReadStatic(const TypeInfo& type, std::string_view name) {
    for (const MemberInfo& member : type.members) {
        if (member.name == name && member.isStatic) return member.read(nullptr);
    }
    return {};
}

}  // namespace

Value EvalAsValue(std::string_view path, const Value& object, std::string& problem) {
    const size_t lastDot = path.rfind('.');
    // The last dot parts type from member: "Game.Config.Speed" gives the type "Game.Config" and
    // the member "Speed".
    const std::string_view typeName = path.substr(0, lastDot);
    const TypeInfo* type = object ? nullptr : Types::Find(typeName);
    if (!object && !type) {
        problem = fmt::format("Type {} could not be found in any of the domain assemblies", typeName);
        return {};
    }
    Value value = object ? object.At(path) : ReadStatic(*type, path.substr(lastDot + 1));
    // Written only on failure, so the caller's preset text stands when a value is found but has
    // the wrong type.
    if (!value) problem = "There is no such member";
    return value;
}

void LogEvalError(std::string_view path, std::string_view problem) {
    A::Error(fmt::format("EvalAsProperty error ({})\n{}", problem, path), "StringExtension");
}

}  // namespace Rookery::inline Extensions::StringExtension
