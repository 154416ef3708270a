#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

/// Keeps the described fields of a record in the stored settings, each under its name or the key that `KEYED` gives.
///
/// Integers, floats and texts are stored as they are and booleans as 1 or 0. Long integers, vectors, rotations,
/// colours, enumerations and lists of numbers are stored as texts (see TextForms.h). Other fields are skipped.
namespace Rookery::inline Prefs::RookPlayerPrefs {

void SerializeFields(const Value& record);
void DeserializeFields(const Value& record);

template <Described T>
void Serialize(const T& record) {
    SerializeFields(Value::Of(record));
}

/// A field whose key is missing, or whose text names no colour or enumerator, keeps its value.
template <Described T>
void Deserialize(T& record) {
    DeserializeFields(Value::Of(record));
}

}  // namespace Rookery::inline Prefs::RookPlayerPrefs
