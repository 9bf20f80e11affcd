/*
 * Shows one text, with or without an icon, and keeps it over a point of the world. Both Init
 * overloads end in the same path: clear what the last use left, place the element, set text and
 * colour, and start the given animation as a routine. Since elements are reused, whatever an
 * animation changes has to be undone in ResetState.
 */
#include "game/effects/BuffUIElement.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/widgets/Kit.h"

namespace Game::UI {

namespace {
constexpr float kFontSize = 18;
constexpr Color kHiddenIcon = Colors::kWhite.WithAlpha(0);
} // namespace

Ref<BuffUIElement> BuffUIElement::Build(const Ref<SceneObject>& parent) {
    const auto object = Kit::Group(parent, "FloatText", Sized(0, 0))->Object();
    object->SetActive(false);
    const auto element = object->Add<BuffUIElement>();
    element->icon = Kit::Picture(object, "", Sized(40, 40));
    element->text = object->CreateChild("Label")->Add<Text>(
        "", TextStyle{
                .size = kFontSize, .wrap = false, .bold = true, .outlineWidth = 0.12f, .outlineColor = Palette::kInk});
    element->text->GetRect()->Place(Sized(240, 30));
    return element;
}

int BuffUIElement::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void BuffUIElement::Init(Vec3 worldPos, std::string content, Color color, FloatTextAnimation anim) {
    ResetState();
    trackedWorldPos_ = worldPos;
    SetScreenPositionFromWorld();
    text->color = color;
    text->SetText(std::move(content));
    StartRoutine(anim(this));
}

void BuffUIElement::Init(Vec3 worldPos, const BuffCaption& buff, int delta, FloatTextAnimation anim) {
    // More of a debuff or less of a buff is bad: a debuff with +2 gives true == true, a buff with
    // -1 false == false. A debuff with -1 or a buff with +2 comes out good. Zero counts as a gain
    // here but is printed without a plus.
    const bool isBad = buff.isDebuff == (delta >= 0);
    std::string content = fmt::format("{}{}", delta >= 1 ? "+" : "", delta);
    if (!buff.name.empty()) content += " " + buff.name;
    Init(worldPos, std::move(content), isBad ? kBadColor : kGoodColor, anim);
    // Has to follow Init, whose reset clears the sprite and stops the icon's tweens.
    if (buff.icon) PlayIcon(buff.icon);
}

void BuffUIElement::ResetState() {
    StopAllRoutines();
    for (const Ref<Graphic>& part : {Ref<Graphic>(text), Ref<Graphic>(icon)}) {
        // Tweens are killed on both the part and its object, because fades run on the graphic and
        // scaling on the object.
        Tween::KillAll(part);
        Tween::KillAll(part->Object());
        part->Object()->SetLocalScale(1);
        part->GetRect()->SetAnchoredPosition(Vec2(0));
    }
    icon->sprite = nullptr;
    icon->color = kHiddenIcon;
}

void BuffUIElement::SetScreenPositionFromWorld() const {
    if (Camera::Main())
        Object()->SetLocalPosition(Vec3(FloatTextUtils::GetTargetAnchoredPos(Object(), trackedWorldPos_), 0));
}

void BuffUIElement::PlayIcon(Shared<Sprite> sprite) const {
    icon->sprite = std::move(sprite);
    icon->Object()->SetLocalScale(0.5f);
    TweenScale(icon->Object(), 1.2f, 0.6f);
    // The icon fades in for 0.4 s and out for 0.3 s, while the growth takes 0.6 s, so it is still
    // growing as it begins to vanish.
    Tween::Sequence(icon).Append(TweenFade(icon, 0.8f, 0.4f)).Append(TweenFade(icon, 0, 0.3f));
}

} // namespace Game::UI
