/*
 * Lists the registered message types and turns a type into its qualified name. Resolve does not
 * take names apart: it builds the name of each known type and compares.
 */
#include "game/dialog/CountedMessages.h"

#include <vector>

namespace {

constexpr const char* kModule = ", Mirefold";
// What comes before a family in a message's name is its namespace.
constexpr std::string_view kFamilies[] = {"GameEventMessage::", "EventDefine_"};

// A static inside a function is built on first use, so registrations that run before main find it
// ready in whatever order they come.
std::vector<MessageType>& Known() {
    static std::vector<MessageType> types;
    return types;
}

} // namespace

bool CountedMessages::Register(MessageType type) {
    Known().push_back(type);
    // The value only serves to initialise kRegistered.
    return true;
}

std::string CountedMessages::QualifiedName(MessageType type) {
    const std::string name = type.Name();
    std::size_t family = name.size();
    // An absent prefix gives npos, which min discards. A::B::GameEventMessage::C is thus cut
    // before GameEventMessage and becomes A.B.GameEventMessage+C, and a name without a family gets
    // dots throughout.
    for (const std::string_view prefix : kFamilies) family = std::min(family, name.find(prefix));
    return ReplaceAll(name.substr(0, family), "::", ".") + ReplaceAll(name.substr(family), "::", "+") + kModule;
}

std::optional<MessageType> CountedMessages::Resolve(std::string_view qualifiedName) {
    for (const MessageType type : Known()) {
        if (QualifiedName(type) == qualifiedName) return type;
    }
    return std::nullopt;
}
