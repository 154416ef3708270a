#pragma once

#include <functional>
#include <string>

#include "engine/assets/Json.h"
#include "engine/reflect/Describe.h"

namespace Engine {

/// Fills described values from JSON. What is wrong is reported with the path of its field and left as it was; the rest
/// is still read. A wrong element of a list, a map or an optional keeps its place, with its type's default.
///
/// Vectors are lists of numbers (one number stands for all axes), rotations are Euler angles in degrees, colours are
/// "#RRGGBB" or "#RRGGBBAA", and enumerations go by name.
class JsonReader {
public:
    /// Finds what the JSON of a `Ref` names. It gives null, and says why, when there is none of that type.
    using Resolver = std::function<Referable*(const Json& json, const TypeInfo& type, std::string& problem)>;
    using Reporter = std::function<void(const std::string& field, const std::string& problem)>;

    explicit JsonReader(Reporter report, Resolver resolve = {})
        : _report(std::move(report)), _resolve(std::move(resolve)) {}

    /// False when anything was reported.
    bool Read(const Json& json, const Value& value);

    /// Reads a JSON object into the fields of a component, an asset or another described `Referable`.
    bool ReadFields(const Json& json, Referable& object);

private:
    bool ReadRecord(const Json& json, const TypeInfo& type, void* self);
    bool ReadElements(const Json& json, const Value& value);
    bool ReadEnum(const Json& json, const Value& value);
    bool ReadRef(const Json& json, const Value& value);
    bool ReadAt(std::string_view step, const Json& json, const Value& value);
    bool Fail(const std::string& problem);

    Reporter _report;
    Resolver _resolve;
    std::string _field;
};

/// The fields of a plain record, or any other value without references, as JSON.
Json ToJson(const Value& value);

}  // namespace Engine
