/*
 * Builds tweens that read and write a SceneObject's transform through pairs of getter and setter.
 * Whole and OneAxis head for an end value, while TweenJump and TweenSpin supply writers that work
 * from the value found when the tween begins. Shakes and punches go through Wobble, which keeps
 * their offsets in a Wobbles component on the object, so that they add to other motion instead of
 * replacing it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// The name matters as well as the accessors: a tween that begins silences running tweens of the
// same target whose property name starts with its own.
template <class T>
struct Property {
    const char* name;
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vec3> kPosition{"position", &SceneObject::Position, &SceneObject::SetPosition};
// World and local positions share a name on purpose of that rule, since both move the same object;
// the rotations below do likewise.
constexpr Property<Vec3> kLocalPosition{"position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Quat> kRotation{"rotation", &SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> kLocalRotation{"rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
constexpr Property<Vec3> kScale{"scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale};

template <class T>
Tween Whole(const Ref<SceneObject>& object, Property<T> property, T end, float duration) {
    if (!object) return {};
    return Tween::To(
        object, property.name, [=] { return (*object.*property.get)(); },
        [=](T value) { (*object.*property.set)(value); }, end, duration);
}

Tween OneAxis(const Ref<SceneObject>& object, Property<Vec3> property, Axis axis, float end, float duration) {
    if (!object) return {};
    const int index = static_cast<int>(axis);
    const auto set = [=](float value) {
        // Reading the whole vector at each write lets tweens of different axes run together, as
        // each puts back the other two components as it finds them.
        Vec3 whole = (*object.*property.get)();
        whole[index] = value;
        (*object.*property.set)(whole);
    };
    return Tween::To(
        object, property.name + std::to_string(index), [=] { return (*object.*property.get)()[index]; }, set, end,
        duration);
}

// The offsets that wobbles have put on one object. Keeping them in one place lets any number overlap and still
// come off exactly.
class Wobbles final : public Component {
public:
    // What the wobbles of one property share: the value without them, the value last read back
    // after a write, the sum of their offsets, and how many of them hold an offset now.
    template <class T>
    struct Channel {
        T base;
        T written;
        Vec3 offset{0};
        int users = 0;
    };
    Channel<Vec3> position;
    Channel<Quat> rotation;
};

Vec3 Offset(Vec3 base, Vec3 offset) { return base + offset; }
// Multiplying on the right turns the object about its own axes.
Quat Offset(Quat base, Vec3 degrees) { return base * Euler(degrees); }

// Swings through `peaks` and back to rest, fading as it goes.
template <class T>
Tween Wobble(const Ref<SceneObject>& object, Property<T> property, Wobbles::Channel<T> Wobbles::* member,
             float duration, std::vector<Vec3> peaks) {
    if (!object) return {};
    // Rest is added at both ends, so that the swing starts and finishes with no offset.
    peaks.insert(peaks.begin(), Vec3(0));
    peaks.emplace_back(0);
    const Ref<Wobbles> wobbles = object->GetOrAdd<Wobbles>();
    // This wobble's present share of the channel, held by pointer so that the copies of shift in
    // the writer and in OnEnd see the same one. Empty means it has no share.
    const auto own = MakeShared<std::optional<Vec3>>();

    // Replaces this wobble's share of the total and writes the property anew; an empty offset
    // withdraws it.
    const auto shift = [=](std::optional<Vec3> offset) {
        // Reaching the end withdraws the share, and OnEnd then asks again; the second call must
        // change nothing.
        if (!*own && !offset) return;
        auto& channel = *wobbles.*member;
        const T current = (*object.*property.get)();
        // With a base of 1 and an offset of 0.2 the object stands at 1.2. If a move then sets it
        // to 3, that differs from what was written, so 3 becomes the base.
        if (channel.users == 0 || current != channel.written) channel.base = current; // something else moved it
        // The count goes up by one at a wobble's first offset, stays level while it swings and
        // goes down by one when it withdraws.
        channel.users += static_cast<int>(offset.has_value()) - static_cast<int>(own->has_value());
        channel.offset += offset.value_or(Vec3(0)) - own->value_or(Vec3(0));
        // Clears what rounding left in the sum once the last share is gone.
        if (channel.users == 0) channel.offset = Vec3(0);
        *own = offset;
        (*object.*property.set)(Offset(channel.base, channel.offset));
        // Read back instead of copied, so that a setter and getter that round the value do not
        // look like outside motion to the comparison above.
        channel.written = (*object.*property.get)();
    };
    const auto write = [shift, peaks = std::move(peaks)](float t) {
        if (t >= 1) return shift(std::nullopt);
        // With four peaks, t = 0.5 gives place 1.5, halfway from the second to the third. As t = 1
        // has already returned, the peak after the index exists.
        const float place = Clamp01(t) * static_cast<float>(peaks.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        shift(Lerp(peaks[index], peaks[index + 1], Evaluate(Ease::InOutSine, glm::fract(place))));
    };
    // In a sequence, so that the caller's own OnEnd does not replace the one that puts the object back.
    const Tween motion = Tween::Value(object, 0.f, 1.f, duration, write).SetEase(Ease::Linear);
    return Tween::Sequence(object).Append(motion.OnEnd([shift] { shift(std::nullopt); }));
}

std::vector<Vec3> PunchPeaks(Vec3 punch, float duration, int vibrato) {
    // Half a second at 10 swings a second makes five peaks, of 1, -0.8, 0.6, -0.4 and 0.2 times
    // the punch. There are at least two, one for each direction.
    const int count = std::max(2, RoundToInt(duration * static_cast<float>(vibrato)));
    std::vector<Vec3> peaks;
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        peaks.push_back(punch * (i % 2 == 0 ? fade : -fade));
    }
    return peaks;
}

std::vector<Vec3> ShakePeaks(Vec3 strength, float duration, int vibrato) {
    // Its own generator: a shake must not change the draws of the rules.
    RandomGenerator random(Time::Frame());
    std::vector<Vec3> peaks = PunchPeaks(strength, duration, vibrato);
    const Vec3 lean = Normalized(random.InsideUnitSphere());
    // Each peak points somewhere around a common lean. The product is taken by component, so an
    // axis with no strength stays still and the others do not exceed their faded strength.
    for (Vec3& peak : peaks) peak *= Normalized(lean + random.InsideUnitSphere());
    return peaks;
}

} // namespace

Tween TweenMove(const Ref<SceneObject>& object, Vec3 position, float duration) {
    return Whole(object, kPosition, position, duration);
}

Tween TweenMove(const Ref<SceneObject>& object, Axis axis, float position, float duration) {
    return OneAxis(object, kPosition, axis, position, duration);
}

Tween TweenLocalMove(const Ref<SceneObject>& object, Vec3 position, float duration) {
    return Whole(object, kLocalPosition, position, duration);
}

Tween TweenLocalMove(const Ref<SceneObject>& object, Axis axis, float position, float duration) {
    return OneAxis(object, kLocalPosition, axis, position, duration);
}

Tween TweenJump(const Ref<SceneObject>& object, Vec3 position, float height, int hops, float duration) {
    if (!object) return {};
    // The start position is read when the tween begins, not when it is made, so a delay or an
    // earlier step of a sequence may still move the object.
    const auto begin = [=]() -> Tween::Writer {
        return [=, start = object->Position()](float t) {
            // Each hop is a parabola that reaches the full height at its middle: with two hops, t
            // = 0.25 gives hop 0.5 and 4 * 0.5 * 0.5 = 1 times the height. At t = 1 the fraction
            // is 0, so it lands on the target.
            const float hop = glm::fract(t * static_cast<float>(hops));
            object->SetPosition(LerpUnclamped(start, position, t) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    return Tween::Custom(object, kPosition.name, duration, begin).SetEase(Ease::Linear);
}

Tween TweenRotate(const Ref<SceneObject>& object, Quat rotation, float duration) {
    return Whole(object, kRotation, rotation, duration);
}

Tween TweenLocalRotate(const Ref<SceneObject>& object, Quat rotation, float duration) {
    return Whole(object, kLocalRotation, rotation, duration);
}

Tween TweenSpin(const Ref<SceneObject>& object, Vec3 degrees, float duration) {
    if (!object) return {};
    // Scaling the angles keeps full turns: 720 degrees spins twice, whereas a blend between the
    // two end rotations would see no difference.
    return Tween::Custom(object, kLocalRotation.name, duration, [=]() -> Tween::Writer {
        return [=, start = object->LocalRotation()](float t) { object->SetLocalRotation(Offset(start, degrees * t)); };
    });
}

Tween TweenScale(const Ref<SceneObject>& object, Vec3 scale, float duration) {
    return Whole(object, kScale, scale, duration);
}

Tween TweenScale(const Ref<SceneObject>& object, float scale, float duration) {
    return TweenScale(object, Vec3(scale), duration);
}

Tween TweenScale(const Ref<SceneObject>& object, Axis axis, float scale, float duration) {
    return OneAxis(object, kScale, axis, scale, duration);
}

Tween ShakePosition(const Ref<SceneObject>& object, float duration, Vec3 strength, int vibrato) {
    // The peaks are drawn when the shake is made, so looping it repeats the same swings.
    return Wobble(object, kLocalPosition, &Wobbles::position, duration, ShakePeaks(strength, duration, vibrato));
}

Tween ShakeRotation(const Ref<SceneObject>& object, float duration, Vec3 degrees, int vibrato) {
    return Wobble(object, kLocalRotation, &Wobbles::rotation, duration, ShakePeaks(degrees, duration, vibrato));
}

Tween PunchPosition(const Ref<SceneObject>& object, Vec3 punch, float duration, int vibrato) {
    // Uses the same channel as ShakePosition, so a punch and a shake on one object add up.
    return Wobble(object, kLocalPosition, &Wobbles::position, duration, PunchPeaks(punch, duration, vibrato));
}
