/*
 * Builds a labelled key and runs its hover, click and disabled states. The root object holds the
 * collider, the animator and the button, while a flat child carries what is seen and moves when
 * pressed. Colours go through the renderer group: emission for the hover glow, tint for the greyed
 * state.
 */
#include "game/rooms/widgets/Button3D.h"

#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/effects/widgets/Theme.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr const char* kClickState = "OnClick";
constexpr float kHeight = 0.01f;
constexpr float kCornerRadius = 0.008f;
constexpr float kLabelSize = 0.024f;
constexpr float kPressSeconds = 0.2f;
constexpr float kFaceLighting = 0.35f;
} // namespace

Ref<Button3D> Button3D::Build(const Ref<SceneObject>& parent, std::string name, std::string label, Vec3 position,
                              Vec2 size) {
    const auto object = parent->CreateChild(std::move(name), position);
    // The collider sits on the root, not on the key, so it stays still while the key dips.
    object->Add<Collider>(Vec3(size.x, 2 * kHeight, size.y));

    const auto key = TableParts::Flat(object, "Key", kUp * kHeight);
    key->Add<BlobShadow>(size);
    const auto body = key->Add<MeshRenderer>(Mesh::RoundedSlab(size * 0.95f, kHeight, kCornerRadius), Palette::kDesk);
    const auto top = key->CreateChild("Face");
    top->Add<SortingGroup>();
    const auto face = top->Add<SpriteRenderer>(TableParts::Skin("Button"), size);
    face->sliced = true;
    face->material.lighting = kFaceLighting;
    top->Add<WorldText>(std::move(label), size, TextStyle{.size = kLabelSize, .wrap = false}, Palette::kInk, 1);

    // The key rests 0.01 above the root and is punched down by 0.007, so the dip is smaller than
    // its lift.
    object->Add<Animator>()->AddState(kClickState,
                                      [key] { return PunchPosition(key, -kUp * kHeight * 0.7f, kPressSeconds, 2); });
    const auto button = object->Add<Button3D>();
    button->rendererGroup.allRenderers = {face, body};
    return button;
}

void Button3D::SetInteractable(bool interactable) {
    // Without this return, a second disabling would save the grey tint as the original colours,
    // and enabling would then restore grey.
    if (interactable == interactable_) return;
    if (interactable_) originalTintColors_ = rendererGroup.GetTintColors();
    interactable_ = interactable;
    // Puts out a glow left by a pointer that is still over the button. After enabling, the glow
    // waits for the next pointer enter.
    SetEmission(Colors::kBlack);
    if (interactable) {
        rendererGroup.RestoreTintColors(originalTintColors_);
    } else {
        rendererGroup.SetTintColor(DisabledColor);
    }
}

void Button3D::OnPointerEnter(const PointerEvent&) {
    if (interactable_) SetEmission(EmissionHighLightColor);
}

void Button3D::OnPointerClick(const PointerEvent&) {
    if (!interactable_) return;
    // The listeners run first. One that disables the button does not cut off the sound and the
    // press, as the state is not tested again.
    OnClick.Invoke();
    PlayRandomSoundAt(ClickSound, Object()->Position());
    if (const auto animator = Object()->Get<Animator>()) animator->Play(kClickState);
}
