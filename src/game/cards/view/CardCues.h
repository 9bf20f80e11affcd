#pragma once
// The short cues by which rules point at a card. Each does nothing for a card object that is gone.

#include <string>

#include "engine/core/Color.h"
#include "game/cards/CardsFwd.h"

namespace CueColors {
inline constexpr Color kVenom = Color::Hex(0xb62ea0);
} // namespace CueColors

// Half a second long.
void Flash(const Ref<CardDriver>& target, Color color = Colors::kWhite);
void Shake(const Ref<CardDriver>& target);
void FloatText(const Ref<CardDriver>& target, std::string text, Color color);
