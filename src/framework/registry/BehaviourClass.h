#pragma once
// A class that assets choose by name: a skill, buff, usage, relic or dialog script. `REGISTER_CLASS(CS_Move);` enters
// it under its namespaces and name joined by dots, "Game.Cards.Skill.CS_Move". The registry owns the entries.

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Tracked.h"
#include "framework/registry/Registry.h"

struct BehaviourClass {
    template <class T>
    static bool Register() {
        return Register(
            typeid(T), []() -> Shared<Tracked> { return MakeShared<T>(); }, [] { throw static_cast<T*>(nullptr); });
    }
    // By full name; null when no such class is registered.
    static const BehaviourClass* Find(std::string_view fullName);

    // A new object of the class; none when the class is no Base.
    template <class Base>
    Shared<Base> Create() const {
        return std::dynamic_pointer_cast<Base>(make());
    }
    // Whether the class is Base or derives from it, as Create would find; no object is made. A handler for a pointer
    // to Base is the one place where the language relates the class to a base that is known only here; a throw is
    // slow, so each answer is kept. Asked on the main thread only.
    template <class Base>
    bool Is() const {
        static std::map<const BehaviourClass*, bool> known;
        const auto [answer, isNew] = known.try_emplace(this, false);
        if (isNew) answer->second = Catches<Base>();
        return answer->second;
    }

    std::string name;
    std::type_index type;
    Shared<Tracked> (*make)();
    // Throws a null pointer to the class.
    void (*throwPointer)();

private:
    template <class Base>
    bool Catches() const {
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }
    static bool Register(const std::type_info& type, Shared<Tracked> (*make)(), void (*throwPointer)());
};

#define REGISTER_CLASS(Class) REGISTER_AT_START(BehaviourClass::Register<Class>())
