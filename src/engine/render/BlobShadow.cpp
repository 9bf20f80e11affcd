#include "engine/render/BlobShadow.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace {

// The lamp stands to the upper left, so every unit of height slides the shadow right and towards the player.
constexpr Vec3 kSlide{0.35f, 0, -0.45f};
// Even a card that lies flat shows a rim of shadow.
constexpr float kLeastHeight = 0.012f;
constexpr float kSpreadPerHeight = 0.2f;
constexpr float kLift = 0.0002f;
constexpr int kRimPoints = 16;
// The rings from the middle outwards: how far each is pushed by the softness, and how dark it is.
constexpr std::array kRingPush{0.f, -0.6f, 0.2f, 1.f};
constexpr std::array kRingOpacity{1.f, 1.f, 0.35f, 0.f};

} // namespace

BlobShadow::BlobShadow(Vec2 casterSize, Shape casterShape) : size(casterSize), shape(casterShape) {
    material.color = Color::Hex(0x0a0604);
    material.lighting = 0;
    sortingOrder = SortingOrders::kShadow;
    joinsGroup = false;
}

void BlobShadow::Draw(DrawList& list) {
    const Vec3 centre = Object()->Position(), scale = Object()->WorldScale();
    const float height = std::max(centre.y - groundHeight, 0.f);
    const float strength = opacity * InverseLerp(fadeHeight, 0, height);
    if (strength <= 0) return;
    const float blur = softness + height * kSpreadPerHeight;

    const auto onGround = [&](Vec3 point) {
        point += kSlide * std::max(point.y - groundHeight, kLeastHeight);
        return Vec3(point.x, groundHeight + kLift, point.z);
    };
    const auto level = [](Vec3 direction) { return Vec3(direction.x, 0, direction.z); };
    const Vec3 middle = onGround(centre);

    Mesh blob;
    blob.AddGrid({kRimPoints, kRingPush.size() - 1}, [&](Vec2Int at) {
        const float angle = (static_cast<float>(at.x) + 0.5f) * 2 * kPi / kRimPoints;
        const Vec2 around(std::cos(angle), std::sin(angle));
        Vec3 position = middle;
        if (at.y > 0 && shape == Shape::Round) {
            const Vec2 offset = around * (size * Vec2(scale.x, scale.z) / 2.f + blur * kRingPush[at.y]);
            position += Vec3(offset.x, 0, offset.y);
        } else if (at.y > 0) {
            // Each corner is a fan round a point inside it, which keeps every ring's radius positive.
            const Vec3 corner = onGround(Object()->TransformPoint(Vec3(glm::sign(around) * size / 2.f, 0)));
            const Vec3 right = level(Object()->Right()), up = level(Object()->Up());
            const Vec2 offset = (around * (1 + kRingPush[at.y]) - glm::sign(around)) * blur;
            position = corner + right * offset.x + up * offset.y;
        }
        return DrawVertex{position, Vec2(0), Colors::kWhite.WithAlpha(strength * kRingOpacity[at.y])};
    });
    list.SetTransform(Mat4(1));
    list.Triangles(nullptr, blob.vertices, blob.indices);
}
