/*
 * Registers classes under dotted names and looks them up by those names.
 */
#include "framework/registry/BehaviourClass.h"

#include "engine/core/Strings.h"

const BehaviourClass* BehaviourClass::Find(std::string_view fullName) {
    return Registry<BehaviourClass>::Find(fullName);
}

bool BehaviourClass::Register(const std::type_info& type, Shared<Tracked> (*make)(), void (*throwPointer)()) {
    // Anonymous namespaces vanish from the key, so two classes that differ only by one collide.
    const std::string visibleName = ReplaceAll(TypeName(type), "(anonymous namespace)::", "");
    return Registry<BehaviourClass>::Add({ReplaceAll(visibleName, "::", "."), type, make, throwPointer});
}
