#pragma once
// The message types that some dialog script handles, and the names under which the user save counts them. A type is
// entered before main by any script that registers a handler for it.

#include <optional>
#include <string>
#include <string_view>

#include "framework/event/IEventMessage.h"

namespace CountedMessages {

bool Register(MessageType type);
template <class Message>
inline const bool kRegistered = Register(MessageType::Of<Message>());

// "Game.Events.GameEvent.GameEventMessage+OnCardFreeze, Mirefold"
std::string QualifiedName(MessageType type);
std::optional<MessageType> Resolve(std::string_view qualifiedName);

} // namespace CountedMessages
