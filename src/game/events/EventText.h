#pragma once
// An event's text as it is shown: with its {references} named and its colour tags resolved.

#include "game/card_ui/description/DescriberMessageUtils.h"
#include "game/cards/CardUtils.h"

inline std::string FormatEventText(std::string_view text) {
    return CardUtils::ReplaceStrColor(DescriberMessageUtils::ParseDescriptionReference(text).Description);
}
