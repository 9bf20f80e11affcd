#pragma once
// Vertical swipes, true in the frame in which they end. A touch that begins on the interface or on a card that can be
// dragged is no swipe, and neither is one made while an input handle is taken.

namespace MobileBattleInput {

bool Forward();
bool BackWard();

} // namespace MobileBattleInput
