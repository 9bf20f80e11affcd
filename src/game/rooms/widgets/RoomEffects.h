#pragma once
// The music, notices and flourishes that the rooms share.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace RoomEffects {

void PlayMusic(const std::string& clipName);
// Tells the player why a click did nothing.
void ShowTip(const std::string& tip);
void HideConfirmButton();

inline constexpr Vec3 kHeldUp{0, 0.3f, -0.115f};
// Lifts a card to kHeldUp, in the middle of the view, and tilts it towards the player.
Tween HoldUp(const Ref<SceneObject>& card, float seconds);

// A burst of stars that removes itself. `position` is in the world.
void Sparkle(const Ref<SceneObject>& parent, Vec3 position, Color color);
// Specks that keep rising from a patch of the table: embers, bubbles, dust. `picture` is one of Image/Effects.
Ref<SceneObject> Motes(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position, Vec2 area,
                       Color color, float rate);

} // namespace RoomEffects
