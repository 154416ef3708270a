#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Extensions::StringExtension {

/// What `EvalAsProperty` reads, before it is converted. Empty when the path leads nowhere; `problem` then says why.
Value EvalAsValue(std::string_view path, const Value& object, std::string& problem);
void LogEvalError(std::string_view path, std::string_view problem);

/// Reads a described member by a dotted path: of the object, or without one a static property, as "Type.Member".
/// `T` is the member's exact type, or a pointer for a reference. Any failure gives the default of `T`.
template <class T>
T EvalAsProperty(std::string_view path, const Value& object = {}, bool logErrors = false) {
    std::string problem = "The value is of another type";
    const Value value = EvalAsValue(path, object, problem);
    if constexpr (std::is_pointer_v<T>) {
        if (value && value.Kind() == ValueKind::Ref && !value.Target()) return nullptr;
        if (T target = dynamic_cast<T>(value.Target())) return target;
    } else {
        if (const T* result = value.As<T>()) return *result;
    }
    if (logErrors) LogEvalError(path, problem);
    return T{};
}

}  // namespace Rookery::inline Extensions::StringExtension
