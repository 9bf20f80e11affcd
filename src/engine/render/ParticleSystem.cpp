/*
 * Throws out short-lived pictures and draws them from a formula of their age. Play only arms the
 * emission; LateUpdate then advances the system's own clock, drops what has outlived its lifetime,
 * works out how many particles are due and has Emit store their birth values. Draw derives place,
 * colour, size and roll from those values and the clock, so a living particle is never updated.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kMaxParticles = 1000;

const Sprite& SoftDot() {
    static const Shared<Sprite> dot = [] {
        constexpr int kSide = 32;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The pixel's centre is mapped to the range -1 to 1: x = 0 gives 0.5 / 16 - 1,
                // about -0.97. Opacity is full within 0.3 of the middle and reaches zero at 1, so
                // the corners stay clear.
                const float distance = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.f) - 1.f);
                image.At(x, y) = Pixel::From(Colors::kWhite.WithAlpha(1 - glm::smoothstep(0.3f, 1.f, distance)));
            }
        }
        return Sprite::Create(Texture::FromImage(std::move(image)));
    }();
    return *dot;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)), random_(static_cast<std::uint64_t>(Time::Frame())) {
    material.lighting = 0;
    sortingOrder = SortingOrders::kEffect;
    joinsGroup = false;
}

void ParticleSystem::Play() {
    // The burst waits for the end of the frame, since a new effect is usually moved into place after it is made.
    pendingBurst_ += settings.burst;
    emitting_ = settings.rate > 0;
    playedAt_ = clock_;
    played_ = true;
}

void ParticleSystem::Emit(int count) {
    const Mat4 toWorld = settings.followsObject ? Mat4(1) : Object()->WorldMatrix();
    // Systems made in one frame share a seed; their places tell them apart.
    const Vec3 place = Object()->Position();
    // Next carries on from the old state, so two calls at one place still differ.
    random_ = RandomGenerator(random_.Next() + std::bit_cast<std::uint32_t>(place.x + kPi * place.z));
    // Emission stops at the limit: with 990 alive, a count of 50 adds only 10.
    for (count = std::min(count, kMaxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 inBox{random_.Value(), random_.Value(), random_.Value()};
        const Vec3 direction = PickDirection();
        // The fourth component is 1 for the origin and 0 for the velocity, so the object's
        // translation moves only the origin. With followsObject the matrix is the identity and
        // both stay in the object's space until Draw.
        particles_.push_back({clock_, Pick(settings.lifetime), Pick(settings.size), Pick(settings.rotation),
                              Pick(settings.spin), toWorld * Vec4((inBox - 0.5f) * settings.area, 1),
                              toWorld * Vec4(direction * Pick(settings.speed), 0)});
    }
}

Vec3 ParticleSystem::PickDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone. A spread
    // of 180 gives -1 to 1, the whole sphere.
    const float along = random_.Range(std::cos(glm::radians(settings.spread)), 1.f);
    const float angle = random_.Range(0.f, 2 * kPi), aside = std::sqrt(std::max(1 - along * along, 0.f));
    const Quat aim(kForward, Normalized(settings.direction));
    return aim * Vec3(std::cos(angle) * aside, std::sin(angle) * aside, along);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    // Otherwise a burst armed before the object was disabled would appear when it is enabled
    // again.
    pendingBurst_ = 0;
}

void ParticleSystem::LateUpdate() {
    const float delta = settings.unscaledTime ? Time::RealDelta() : Time::Delta();
    clock_ += delta;
    // This comes before Emit, so the places of the dead are free for new particles.
    std::erase_if(particles_,
                  [this](const Particle& particle) { return clock_ - particle.birth >= particle.lifetime; });
    if (settings.duration > 0 && clock_ - playedAt_ > settings.duration) emitting_ = false;
    if (emitting_) owed_ += settings.rate * delta;
    // The fraction is carried over: a rate of 10 with a delta of 0.016 owes 0.16 a frame, so one
    // particle is born on the seventh frame and 0.12 remains.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    if (due + pendingBurst_ > 0) Emit(due + std::exchange(pendingBurst_, 0));
    // Until Play has been called, an idle system must not destroy its object.
    if (settings.destroyWhenDone && played_ && !IsPlaying()) Object()->Destroy();
    if (IsPlaying()) FramePacing::Changed();
}

void ParticleSystem::Draw(DrawList& list) {
    material.additive = settings.additive;
    const Sprite& sprite = settings.sprite ? *settings.sprite : SoftDot();
    // A particle's size is its width; the height follows the sprite, so 64 by 32 pixels give
    // halves of 0.5 and 0.25.
    const Vec2 half = Vec2(1, sprite.rect.height / sprite.rect.width) / 2.f;
    const float objectScale = Object()->WorldScale().x;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(clock_ - particle.birth);
        const float t = InverseLerp(0, particle.lifetime, age);
        // The integral of a speed that decays exponentially. With a drag of 2 the path approaches
        // half the velocity and never passes it.
        const float travel = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
        Vec3 position = particle.origin + particle.velocity * travel;
        if (settings.followsObject) position = Object()->TransformPoint(position);
        // Added after the transform, so gravity pulls along the world's axes however the object is
        // turned.
        position += settings.gravity * (age * age / 2);

        Color color = Lerp(settings.color, settings.endColor, t);
        // A fadeIn of zero never gets here, as t is not below it, so nothing is divided by zero.
        if (t < settings.fadeIn) color.a *= t / settings.fadeIn;
        const float size = particle.size * objectScale * Lerp(1.f, settings.endScale, t);
        const Quat roll = AngleAxis(particle.rotation + particle.spin * age, kForward);
        list.SetTransform(list.FacingViewer(position, Vec3(size)) * glm::mat4_cast(roll));
        list.Picture(sprite, Rect::FromCorners(-half, half), color);
    }
}
