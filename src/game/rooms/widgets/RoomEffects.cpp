/*
 * Gathers small effects that rooms call directly: music, notices, a lifted card and two kinds of
 * particles. It keeps no state of its own. The calls to shared panels and to the music manager
 * check that an instance exists, so they do nothing without one.
 */
#include "game/rooms/widgets/RoomEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "game/dialog/DialogUI.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/PopTextPanel.h"
#include "game/services/sound/MusicManager.h"

namespace RoomEffects {

void PlayMusic(const std::string& clipName) {
    if (const auto music = MusicManager::Instance()) music->PlayMusic(clipName);
}

void ShowTip(const std::string& tip) {
    // The dialog gets the tip in any case, and the pop-up notice is added only when its panel
    // exists.
    DialogUI::Alert(tip);
    if (const auto notices = PopTextPanel::Instance()) notices->Show(tip);
}

void HideConfirmButton() {
    if (const auto confirm = ConfirmUI::Instance()) confirm->HideButton();
}

Tween HoldUp(const Ref<SceneObject>& card, float seconds) {
    constexpr float kTilt = -21;
    // Join runs the tilt alongside the move, so the whole lasts `seconds` and not twice that. The
    // target is a fixed point, wherever the card started.
    return Tween::Sequence(card)
        .Append(TweenMove(card, kHeldUp, seconds).SetEase(Ease::OutCubic))
        .Join(TweenRotate(card, Euler(kTilt, 0, 0), seconds));
}

void Sparkle(const Ref<SceneObject>& parent, Vec3 position, Color color) {
    const auto object = parent->CreateChild("Sparkle");
    // Set apart from CreateChild, because this position is in the world, while the one that Motes
    // passes on creation is relative to the parent.
    object->SetPosition(position);
    // All 28 stars start in one burst and live 0.6 to 1.1 seconds, fading to the same colour with
    // no alpha. The object then destroys itself, so the caller gets nothing to hold.
    object
        ->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Image/Effects/Star"),
                                               .burst = 28,
                                               .lifetime = {0.6f, 1.1f},
                                               .speed = {0.2f, 0.5f},
                                               .size = {0.015f, 0.035f},
                                               .spin = {-180, 180},
                                               .spread = 85,
                                               .drag = 3,
                                               .endScale = 0.3f,
                                               .color = color,
                                               .endColor = color.WithAlpha(0),
                                               .additive = true,
                                               .destroyWhenDone = true})
        ->sortingOrder = SortingOrders::kEffect;
}

// Unlike Sparkle this has no end of its own, so the object is returned for the caller to remove;
// otherwise it lasts as long as its parent. `rate` sets how crowded it looks: at 10 a second and
// lifetimes of 1.2 to 2.2 seconds, some 12 to 22 specks are alive at once.
Ref<SceneObject> Motes(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position, Vec2 area,
                       Color color, float rate) {
    const auto object = parent->CreateChild("Motes", position);
    // The patch lies flat, so area.y becomes its depth along z. The specks drift halfway between
    // up and forward, and fade in as well as out.
    const auto motes = object->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Image/Effects/" + picture),
                                                                    .rate = rate,
                                                                    .lifetime = {1.2f, 2.2f},
                                                                    .speed = {0.03f, 0.08f},
                                                                    .size = {0.008f, 0.02f},
                                                                    .area = {area.x, 0, area.y},
                                                                    .direction = Normalized(kUp + kForward),
                                                                    .spread = 25,
                                                                    .color = color,
                                                                    .endColor = color.WithAlpha(0),
                                                                    .fadeIn = 0.2f,
                                                                    .additive = true});
    motes->sortingOrder = SortingOrders::kEffect;
    // They drift for as long as the room is open: standing motion, which lets the window rest.
    motes->ambient = true;
    return object;
}

} // namespace RoomEffects
