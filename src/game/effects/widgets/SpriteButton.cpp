/*
 * Makes a sprite in the world answer the pointer: it glows and sounds on entering, and sounds and
 * runs OnClick on a click. Locking greys it and silences both.
 */
#include "game/effects/widgets/SpriteButton.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/services/sound/Audio3DManager.h"

void SpriteButton::OnAttached() {
    _renderer = Object()->Get<SpriteRenderer>();
    // A collider already on the object is kept; otherwise a flat one as large as the drawn sprite
    // is added.
    if (!Object()->Get<Collider>()) Object()->Add<Collider>(Vec3(_renderer->DrawnSize(), 0));
}

void SpriteButton::Lock() {
    _renderer->material.SetColor(BseColorName, Colors::kGray);
    IsLocked = true;
}

void SpriteButton::UnLock() {
    _renderer->material.SetColor(BseColorName, Colors::kWhite);
    IsLocked = false;
}

void SpriteButton::OnPointerEnter(const PointerEvent&) {
    if (IsLocked) return;
    _renderer->material.SetColor(EmissionName, HighLightEmissionColor);
    Play(MouseEnterAudioAssetId);
}

void SpriteButton::OnPointerExit(const PointerEvent&) {
    // Not held back by the lock, so a button locked under the pointer still loses its glow.
    if (_renderer) _renderer->material.SetColor(EmissionName, Colors::kBlack);
}

void SpriteButton::OnPointerClick(const PointerEvent&) {
    if (IsLocked) return;
    Play(ClickAudioAssetId);
    OnClick.Invoke();
}

void SpriteButton::Play(const std::string& sound) const {
    const auto sounds = Audio3DManager::Instance();
    // An empty name means no sound.
    if (sounds && !sound.empty()) sounds->PlayAtPosition(sound, Object()->Position());
}
