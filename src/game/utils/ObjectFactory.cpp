/*
 * Makes the copy behind the `Create` templates of the header, which then look up the wanted
 * component on it.
 */
#include "game/utils/ObjectFactory.h"

#include "engine/core/Instantiate.h"
#include "framework/log/A.h"

namespace Brackwater {

Object* ObjectFactory::CreateFrom(const Object* original, std::string_view path, Object* parent) {
    if (original) return &Instantiate(*original, parent);
    // `A::Assert` takes the condition of failure, so `true` reports each time this line is
    // reached.
    A::Assert(true, fmt::format("Can't create `{}` prefab.", path));
    return nullptr;
}

}  // namespace Brackwater
