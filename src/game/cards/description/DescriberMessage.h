/*
 * Carries one tooltip entry as plain data, with the kind of entry decided by whether CardData is
 * set.
 */
#pragma once
// One line of a tooltip: rich text, or the preview of a card.

#include <string>

#include "engine/text/TextStyle.h"
#include "game/cards/CardsFwd.h"

struct DescriberMessage {
    DescriberMessage(std::string content, Align alignment = Align::Left)
        : Content(std::move(content)), alignmentOption(alignment) {}
    // The type of the second argument picks the constructor: an Align sets the alignment, a string
    // sets the background.
    DescriberMessage(std::string content, std::string background, float alpha = 1)
        : BackGroundColorStr(std::move(background)), Content(std::move(content)), TextAlpha(alpha) {}
    DescriberMessage(Shared<Card> card, std::string content = "", std::string background = "", float alpha = 1,
                     Align alignment = Align::Left)
        : CardData(std::move(card)),
          BackGroundColorStr(std::move(background)),
          Content(std::move(content)),
          TextAlpha(alpha),
          alignmentOption(alignment) {}

    // A message built from a null card counts as text, so its Content is what remains to show.
    bool IsCardMessage() const { return CardData != nullptr; }

    Shared<Card> CardData;
    // "#rrggbbaa"; empty keeps the window's own.
    std::string BackGroundColorStr;
    std::string Content;
    float TextAlpha = 1;
    Align alignmentOption = Align::Left;
};
