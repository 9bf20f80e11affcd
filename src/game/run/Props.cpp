/*
 * Builds room furniture out of sprites on child objects. Cloths lie flat through Lay, while
 * cut-outs lean back over a soft round shadow. The outer object keeps the position and the
 * transition, and the picture's own turn and offset stay on its "Face" child, so that moving or
 * animating the prop does not disturb them.
 */
#include "game/run/Props.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/TransitionAnimator.h"

namespace {

constexpr float kLeanDegrees = 40;
constexpr float kClothHeight = 0.0005f;
constexpr float kFootprint = 0.75f;
constexpr float kShadowOpacity = 0.4f;

Shared<Sprite> LoadProp(const std::string& picture) { return Sprite::Load("Image/Props/" + picture); }

void Lay(const Ref<SceneObject>& holder, const std::string& picture, float width, float turnDegrees, int order) {
    // Raised by a hair, so that the cloth does not flicker against a surface at the holder's
    // height.
    const auto face = holder->CreateChild("Face", kUp * kClothHeight);
    face->SetLocalRotation(Euler(90, turnDegrees, 0));
    // The zero height follows from the picture's proportions.
    face->Add<SpriteRenderer>(LoadProp(picture), Vec2(width, 0), order);
}

} // namespace

Ref<SceneObject> Props::Ground(const Ref<SceneObject>& room, const std::string& picture, float width) {
    auto ground = room->CreateChild("Ground");
    Lay(ground, picture, width, 0, SortingOrders::kGround);
    return ground;
}

Ref<SceneObject> Props::Cutout(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position,
                               float height) {
    auto prop = parent->CreateChild(picture, position);
    const Quat lean = Euler(kLeanDegrees, 0, 0);
    // The picture is placed by its centre, so it moves half its height along the leaning up
    // direction. At height 2 that is 1 unit, about 0.77 up and 0.64 in depth, which leaves the
    // bottom edge at the prop's position.
    const auto face = prop->CreateChild("Face", lean * kUp * (height / 2));
    face->SetLocalRotation(lean);
    // Only the height is given; the width is read back to size the shadow.
    const float width = face->Add<SpriteRenderer>(LoadProp(picture), Vec2(0, height))->DrawnSize().x;

    const auto foot = prop->CreateChild("Shadow", kForward * (height / 10));
    foot->SetLocalRotation(Euler(90, 0, 0));
    // A picture 2 wide casts a shadow of 1.5 by 0.5.
    foot->Add<BlobShadow>(Vec2(width, width / 3) * kFootprint, BlobShadow::Shape::Round)->opacity = kShadowOpacity;
    prop->Add<TransitionAnimator>(TransitionAnimator::AnimationType::Grow);
    return prop;
}

Ref<SceneObject> Props::Flat(const Ref<SceneObject>& parent, const std::string& picture, Vec3 position, float width,
                             float turnDegrees) {
    auto prop = parent->CreateChild(picture, position);
    // One order above the ground, so that it is drawn over the room's cloth.
    Lay(prop, picture, width, turnDegrees, SortingOrders::kGround + 1);
    prop->Add<TransitionAnimator>(TransitionAnimator::AnimationType::Fall);
    return prop;
}
