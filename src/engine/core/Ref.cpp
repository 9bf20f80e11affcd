/*
 * Turns the use of an empty reference into an exception naming its type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Strings.h"

void ThrowNoneUsed(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back(); // the '*'
    throw std::logic_error("used a missing or destroyed " + name);
}
