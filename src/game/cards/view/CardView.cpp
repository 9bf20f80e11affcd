/*
 * Binds one card to the scene objects that draw it and plays the card's reactions. Build makes the
 * object with its parts, and Init then attaches a card, subscribes the icons to its skills and
 * sets pictures and sheen. From there the numbers are polled: Update calls RefreshView once 0.2
 * seconds have passed since the last refresh, and that reads the card into a plain content value
 * for the parts to show. The parts exist only after Build, and the other methods use them without
 * a check.
 */
#include "game/cards/view/CardView.h"

#include "engine/core/Time.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardUtils.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CardAnimations.h"
#include "game/cards/view/CardEffects.h"
#include "game/cards/view/CardViewParts.h"

namespace {

constexpr float kViewRefreshInterval = 0.2f;
constexpr float kRearrangeTime = 0.2f;
constexpr float kEpicSheen = 0.7f;
// At full strength a flash would bleach the pale paper, and its colour with it.
constexpr float kFlashStrength = 0.55f;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeSettleTime = 0.1f;

} // namespace

// Both are defined here, where CardViewParts is a complete type. The unique_ptr needs that to
// delete it, and the header only declares the struct.
CardView::CardView() = default;
CardView::~CardView() = default;

Ref<CardView> CardView::Build(const Ref<SceneObject>& parent) {
    const auto object = SceneObject::Create("CardView", parent);
    const auto view = object->Add<CardView>();
    view->parts_ = std::make_unique<CardViewParts>(object);
    // The animator that plays these states is made by the parts' constructor, so the parts come
    // first.
    CardAnimations::AddStates(*view->parts_);
    return view;
}

void CardView::Init(const Shared<Card>& card) {
    if (!card) return;
    // Must run before targetCard_ changes, because Unbind finds the old skill manager through that
    // field. Otherwise the icons would go on following the former card.
    Unbind();
    targetCard_ = card;
    card->SkillManager->OnSkillChange.Add({parts_->icons, &CardIconRenderer::UpdateView});
    // The event reports later changes only, so the skills the card already has are drawn by this
    // direct call.
    parts_->icons->UpdateView(card->SkillManager->GetSkillList());

    RefreshDisplayArt();
    SetCardFrontSprite(CardUtils::GetCardFrontSprite(*card->cardData));
    if (const auto config = card->Config()) parts_->back->sprite = CardUtils::GetCardBackSprite(*config);
    SetSheen(card->cardData->CardRarity == CardRarity::Epic ? kEpicSheen : 0);
    RefreshView();
}

Ref<SceneObject> CardView::OverlayLayer() const { return parts_->overlays; }

void CardView::Unbind() {
    if (targetCard_) targetCard_->SkillManager->OnSkillChange.RemoveOwnedBy(parts_->icons.Get());
}

void CardView::OnDestroy() { Unbind(); }

void CardView::Update() {
    if (Time::Now() >= nextRefreshTime_) RefreshView();
}

void CardView::RefreshView() {
    if (!targetCard_) return;
    // Each refresh, also one called from outside, puts off the next poll: after one at 3.0 seconds
    // Update waits until 3.2.
    nextRefreshTime_ = Time::Now() + kViewRefreshInterval;
    parts_->Show(CardFace::Read(*targetCard_, showMaxHealth_), onBoard_);
    UpdateArmorEffect(targetCard_->cardData->Defence());
}

// Runs at every refresh, so it acts on changes alone: armor going from 0 to 3 creates the effect,
// from 3 to 5 keeps it, and back to 0 destroys it and empties the field, ready for a new one.
void CardView::UpdateArmorEffect(int armor) {
    if (armor <= 0) {
        Destroy(std::exchange(armorEffectInstance_, nullptr));
    } else if (!armorEffectInstance_) {
        armorEffectInstance_ = CreateArmorEffect(parts_->face);
    }
}

void CardView::RefreshDisplayArt() {
    if (targetCard_) SetCardArt(targetCard_->cardData->GetDisplayArtSprite());
}

void CardView::SetCardArt(Shared<Sprite> sprite) { parts_->art->sprite = std::move(sprite); }

void CardView::SetCardFrontSprite(Shared<Sprite> sprite) { parts_->front->sprite = std::move(sprite); }

void CardView::SetBoardLayout(bool onBoard) {
    // The exchange stores the new layout and yields the old one. Asking for the current layout
    // ends here, without starting the moves again.
    if (std::exchange(onBoard_, onBoard) == onBoard) return;
    parts_->Arrange(onBoard, kRearrangeTime);
    // Arrange only moves things. Which texts and badges appear also depends on the layout, and
    // Show decides that.
    RefreshView();
}

Ref<Game::Cards::Buff::ICardIconRenderer> CardView::BuffRenderer() const { return parts_->icons; }

void CardView::SetCostTextColor(Color color) {
    parts_->badges[CardFace::kSun].number->color = CardFace::CostInk(color);
}

// Fades the emission up, holds it and fades it to black. With times 0.1, 0.2 and 0.3 it is over
// after 0.6 seconds, and a colour channel of 1 peaks at 0.55. Sheen is a separate value and is
// left alone.
void CardView::Flash(Color color, float inTime, float waitTime, float outTime) {
    for (const auto& renderer : parts_->Glowing()) {
        Material& material = renderer->material;
        // The material's address identifies its tweens. An earlier flash is stopped first, or two
        // sequences would write the same colour.
        Tween::KillAll(&material);
        Tween::Sequence(&material)
            .Append(TweenColor(material, "_EmissionColor", color * kFlashStrength, inTime))
            .AppendInterval(waitTime)
            .Append(TweenColor(material, "_EmissionColor", Colors::kBlack, outTime));
    }
}

void CardView::Flash(std::string_view color, float inTime, float waitTime, float outTime) {
    if (const auto parsed = Color::Parse(color)) Flash(*parsed, inTime, waitTime, outTime);
}

void CardView::Shake() {
    // The wait covers both tweens, 0.5 + 0.1 seconds, so a shake at 10.0 blocks others until 10.6.
    // shakeTimer_ starts at minus infinity, which lets the first call through.
    if (Time::Now() < shakeTimer_ + kShakeTime + kShakeSettleTime) return;
    shakeTimer_ = Time::Now();
    Tween::Sequence(Object())
        .Append(ShakeRotation(Object(), kShakeTime, kUp * 10.f, 15))
        .Append(TweenLocalRotate(Object(), kNoRotation, kShakeSettleTime));
}

void CardView::PlayDeathAnimation() {
    // The numbers may be up to 0.2 seconds old, so the last ones are fetched before the card goes.
    // A break already playing is not replaced by the death animation.
    RefreshView();
    if (parts_->animator->CurrentState() != CardAnimations::kBreak) parts_->animator->Play(CardAnimations::kDeath);
}

void CardView::PlayBreakAnimation() { parts_->animator->Play(CardAnimations::kBreak); }

// Death and break are final here: neither value takes the card out of them. Passing false matters
// only while the card floats, and repeating true does not restart the bobbing.
void CardView::SetFloating(bool floating) {
    const std::string& state = parts_->animator->CurrentState();
    if (state == CardAnimations::kDeath || state == CardAnimations::kBreak) return;
    if (floating == (state == CardAnimations::kFloat)) return;
    parts_->animator->Play(floating ? CardAnimations::kFloat : CardAnimations::kIdle);
}

void CardView::SetOutlineActive(bool active) { parts_->outline->Object()->SetActive(active); }

void CardView::SetDottedOutlineActive(bool active) { parts_->dottedOutline->Object()->SetActive(active); }

void CardView::SetDottedOutlineColor(Color color) { parts_->dottedOutline->color = color; }

bool CardView::IsOutlineActive() const { return parts_->outline->Object()->IsActiveSelf(); }

bool CardView::IsDottedOutlineActive() const { return parts_->dottedOutline->Object()->IsActiveSelf(); }

void CardView::EpicEffect() { SetSheen(kEpicSheen); }

void CardView::ClearEffect() { SetSheen(0); }

void CardView::SetSheen(float intensity) {
    for (const auto& renderer : parts_->Glowing()) renderer->material.sheen = intensity;
}

void CardView::ResetPos() {
    Object()->SetLocalPosition(Vec3(0));
    // Takes the place of a hover lift that is still under way.
    TweenLocalMove(Object(), Vec3(0), 0);
}
