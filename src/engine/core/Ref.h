#pragma once
// A weak reference to a Tracked object. It owns nothing and tests as none once the object is destroyed; using none
// throws, which is logged and ends the routine, listener or update that did it.

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Tracked.h"

[[noreturn]] void ThrowNoneUsed(const std::type_info& pointerType);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // T may be an interface that is not itself Tracked, as long as the object is.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : object_(object) {
        if (!object) return;
        if constexpr (std::derived_from<U, Tracked>) {
            lifeline_ = object->GetLifeline();
        } else {
            lifeline_ = dynamic_cast<const Tracked&>(*object).GetLifeline();
        }
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Shared<U>& object) : Ref(object.get()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object_(other.Get()), lifeline_(other.GetLifeline()) {}

    // The object or null. A scene object's pointer is good until the end of the frame: never keep it across a wait.
    T* Get() const { return lifeline_.Get() ? object_ : nullptr; }
    explicit operator bool() const { return lifeline_.Get() != nullptr; }
    T* operator->() const {
        if (!lifeline_.Get()) ThrowNoneUsed(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }

    // The same object as another class or interface, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.object_ = dynamic_cast<U*>(lifeline_.Get());
        if (result.object_) result.lifeline_ = lifeline_;
        return result;
    }

    // Keeps the object's memory, so that its fields can be read across a wait even if it is destroyed meanwhile.
    Shared<T> Pin() const {
        Shared<Tracked> owner = *this ? lifeline_.Get()->Pin() : nullptr;
        return owner ? Shared<T>(std::move(owner), object_) : nullptr;
    }

    const Lifeline& GetLifeline() const { return lifeline_; }

    // Identity: references to two different destroyed objects stay different, though both test as none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifeline_ == other.GetLifeline();
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    T* object_ = nullptr;
    Lifeline lifeline_;
};

template <class T>
Ref(T*) -> Ref<T>;
