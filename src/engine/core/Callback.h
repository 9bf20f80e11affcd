#pragma once
// A callable with an identity and, usually, a weakly held owner. It never keeps its owner alive, does nothing once
// the owner is gone, and pins the owner for the length of a call.
//
//   {this, &Foo::OnHit}   equal to every other callback of that method and object, and never to a method of
//                         another class, even one in the same place of its own class's table
//   &FreeFunction         equal to every other callback of that function
//   {this, [this] {...}}  ends with `this`; equal only to its own copies
//   [] {...}              has no owner; equal only to its own copies
//
// The method or lambda may also take no parameters at all.

#include <array>
#include <cstring>
#include <functional>
#include <source_location>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
    using Where = std::source_location;
    template <class F>
    static constexpr bool kCallable = std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && kCallable<F>)
    Callback(F function, Where where = Where::current()) : source_(where.function_name()) {
        if constexpr (std::is_constructible_v<bool, F>) {
            if (!IsSet(function)) return;
        }
        if constexpr (std::is_pointer_v<F>) SetIdentity(function);
        Store(std::move(function));
    }

    template <std::derived_from<Tracked> T, class F>
    Callback(T* owner, F function, Where where = Where::current()) : source_(where.function_name()) {
        if (!owner) return;
        owner_ = owner->GetLifeline();
        if constexpr (std::is_member_function_pointer_v<F>) {
            SetIdentity(function);
            if constexpr (std::is_invocable_v<F, T*, Args...>) {
                Store([owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); });
            } else {
                Store([owner, function] { return (owner->*function)(); });
            }
        } else {
            Store(std::move(function));
        }
    }
    template <class T, class F>
    Callback(const Ref<T>& owner, F function, Where where = Where::current())
        : Callback(owner.Get(), std::move(function), where) {}
    template <class T, class F>
    Callback(const Shared<T>& owner, F function, Where where = Where::current())
        : Callback(owner.get(), std::move(function), where) {}

    // False when empty or when the owner is gone; calling it then returns R's default value.
    explicit operator bool() const { return function_ && !owner_.IsCut(); }

    R operator()(Args... args) const {
        if (!*this) return R();
        // Copies, because the call may destroy this callback or its owner.
        const auto pinned = owner_.Get() ? owner_.Get()->Pin() : nullptr;
        const auto function = function_;
        return (*function)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        if (!identityType_) return function_ == other.function_;
        return other.identityType_ && *identityType_ == *other.identityType_ && identity_ == other.identity_ &&
               owner_ == other.owner_;
    }

    bool IsOwnedBy(const Tracked* owner) const { return owner && owner_ == owner->GetLifeline(); }
    // The function that made this callback, for the log.
    const char* Source() const { return source_; }

private:
    using Function = std::function<R(Args...)>;
    using Identity = std::array<unsigned char, sizeof(void (Tracked::*)())>;

    template <class F>
    static bool IsSet(const F& function) {
        return static_cast<bool>(function);
    }

    // A method pointer's bytes say where the method lies in its class, so its type, which holds the class, is part
    // of the identity.
    template <class Pointer>
    void SetIdentity(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Identity));
        identityType_ = &typeid(Pointer);
        std::memcpy(identity_.data(), static_cast<const void*>(&pointer), sizeof(pointer));
    }

    template <class F>
    void Store(F function) {
        if constexpr (std::is_invocable_r_v<R, F&, Args...>) {
            function_ = std::make_shared<Function>(std::move(function));
        } else {
            function_ = std::make_shared<Function>(
                [function = std::move(function)](Args...) mutable { return static_cast<R>(function()); });
        }
    }

    Shared<Function> function_;
    Lifeline owner_;
    Identity identity_{};
    const std::type_info* identityType_ = nullptr;
    const char* source_ = "";
};

using Action = Callback<void()>;
