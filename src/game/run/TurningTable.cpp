/*
 * Builds a block with a top and four side faces and rolls it by a quarter turn to swap one ground
 * for another. Turn sets the new ground against a side, hangs both grounds on the block while it
 * moves, then hands them back and resets the block. The next turn counts on that reset rotation,
 * so one Turn has to finish before another starts.
 */
#include "game/run/TurningTable.h"

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr int kObservingPriority = 300;
constexpr Vec3 kObservationPoint{0, 2.3f, -2.3f};
constexpr Vec3 kCentre{0, -TurningTable::kHalfSide, 0};
constexpr float kWoodRepeats = 3;

const std::vector<Quat>& Turns() {
    static const std::vector<Quat> turns{Euler(0, 0, 90), Euler(0, 0, -90), Euler(90, 0, 0), Euler(-90, 0, 0)};
    return turns;
}

// Every side comes up with its grain lying like the top's, so the block can be put back unnoticed.
void AddFace(const Ref<SceneObject>& block, const Shared<Mesh>& plane, Quat turn) {
    // Starts from (0, 1.8, 0), the top's offset from the block's centre, and swings it round with
    // the face. The underside gets no face, as a single quarter turn cannot bring it up.
    const auto face = block->CreateChild("Face", turn * -kCentre);
    face->SetLocalRotation(turn);
    face->Add<MeshRenderer>(plane, Colors::kWhite, Texture::Load("Image/Ground/Desk"))->tiling = Vec2(kWoodRepeats);
}

} // namespace

Ref<TurningTable> TurningTable::Build() {
    const auto root = SceneObject::Create("Table");
    const auto table = root->Add<TurningTable>();

    table->groundSwitchRoot = root->CreateChild("Block", kCentre);
    const auto plane = Mesh::Plane(Vec2(2 * kHalfSide));
    AddFace(table->groundSwitchRoot, plane, kNoRotation);
    for (const Quat& turn : Turns()) AddFace(table->groundSwitchRoot, plane, turn);

    const auto eye = root->CreateChild("ObservationCamera", kObservationPoint);
    eye->LookAt(Vec3(0));
    table->switchObservationCamera = eye->Add<VirtualCamera>(0);
    return table;
}

void TurningTable::SetObserving(bool observing) {
    switchObservationCamera->SetPriority(observing ? kObservingPriority : 0);
}

Routine TurningTable::Turn(Ref<SceneObject> oldGround, Ref<SceneObject> newGround) {
    const Quat turn = LookRandom().Pick(Turns());
    // Applies the turn that the block will later undo. A ground at the origin lies 1.8 above the
    // block's centre, so it moves to the middle of a side, and the conjugate turn brings it back
    // to the origin.
    newGround->SetPosition(kCentre + turn * (newGround->Position() - kCentre));
    newGround->SetRotation(turn * newGround->Rotation());

    const auto oldRoom = oldGround->Parent();
    const auto newRoom = newGround->Parent();
    // The old ground shakes together with the block, or it would sink into the wood.
    oldGround->SetParent(groundSwitchRoot);
    newGround->SetParent(groundSwitchRoot);
    const Tween shake = ShakeRotation(groundSwitchRoot, ShakeDuration, Vec3(ShakeStrength), ShakeVibrato);
    co_await Seconds(ShakeDuration * ShakeMix);
    co_await TweenRotate(groundSwitchRoot, glm::conjugate(turn), SwitchDuration).SetEase(Ease::InOutCubic);

    shake.Kill();
    // The grounds leave before the block's rotation is reset, or they would swing back with it.
    oldGround->SetParent(oldRoom);
    newGround->SetParent(newRoom);
    groundSwitchRoot->SetRotation(kNoRotation);
    co_await NextFrame();
}
