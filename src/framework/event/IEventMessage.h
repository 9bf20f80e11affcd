#pragma once
// What travels on the event buses: plain structs that derive from the empty marker, shared by sender and listeners.

#include <concepts>
#include <string>
#include <typeinfo>

#include "engine/core/Strings.h"

namespace Quillon::Event {

struct IEventMessage {};

template <class T>
concept EventMessage = std::derived_from<T, IEventMessage>;

// A message class as a value, for listeners that hear every message.
class MessageType {
public:
    template <EventMessage T>
    static MessageType Of() {
        return MessageType(typeid(T));
    }
    // With its namespaces and enclosing classes, joined by "::".
    std::string Name() const { return TypeName(*type_); }
    bool operator==(const MessageType& other) const { return *type_ == *other.type_; }

private:
    explicit MessageType(const std::type_info& type) : type_(&type) {}

    const std::type_info* type_;
};

} // namespace Quillon::Event

using Quillon::Event::IEventMessage;
using Quillon::Event::MessageType;
