#pragma once
// A class that assets choose by name: a skill, buff, usage, relic or dialog script. `REGISTER_CLASS(CS_Move);` enters
// it under its namespaces and name joined by dots, "Game.Cards.Skill.CS_Move". The registry owns the entries.

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Tracked.h"
#include "framework/registry/Registry.h"

struct BehaviourClass {
    template <class T>
    static bool Register() {
        return Register(typeid(T), []() -> Shared<Tracked> { return MakeShared<T>(); });
    }
    // By full name; null when no such class is registered.
    static const BehaviourClass* Find(std::string_view fullName);

    // A new object of the class; none when the class is no Base.
    template <class Base>
    Shared<Base> Create() const {
        return std::dynamic_pointer_cast<Base>(make());
    }
    // Whether the class is Base or derives from it.
    template <class Base>
    bool Is() const {
        return Create<Base>() != nullptr;
    }

    std::string name;
    std::type_index type;
    Shared<Tracked> (*make)();

private:
    static bool Register(const std::type_info& type, Shared<Tracked> (*make)());
};

#define REGISTER_CLASS(Class) REGISTER_AT_START(BehaviourClass::Register<Class>())
