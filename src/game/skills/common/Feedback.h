#pragma once
// The flashes, shakes and sounds that creature skills have in common.

#include "engine/tween/Tween.h"
#include "game/cards/view/CardCues.h"

namespace Game::Cards::Skill {

inline constexpr Color kThornYellow = Color::Hex(0xffeb04);
inline constexpr Color kHexPurple = Color::Hex(0xa020f0);
inline constexpr Color kSunYellow{0.5f, 0.46078432f, 0.007843138f, 0.5f};
inline constexpr const char* kGrimeText = "#8B7355ff";

// These do nothing for a card that is gone.
void ShakeAndFlash(const Ref<CardDriver>& driver, Color color);
// A flash that comes up faster, for a card that pays out.
void Glint(const Ref<CardDriver>& driver, Color color);

// Rocks the whole card about its upright axis.
Tween Wobble(const Ref<CardDriver>& driver, float duration = 0.5f, int vibrato = 10);
void PlayMoveSound(const Ref<CardDriver>& driver);
// A fireball that shakes the camera, with its bang.
void Explode(const Ref<CardDriver>& driver);
// The crackle of a card that burns.
void PlayFireSound(const Ref<CardDriver>& driver);

} // namespace Game::Cards::Skill
