/*
 * Shows one card on a canvas and keeps the face current. Init binds the card: skill changes then
 * reach the icon strip through a signal, while the texts and numbers are read afresh from
 * LateUpdate about ten times a second, so a change in them may show 0.1 s late. Unbind ends the
 * subscription when the card is replaced or this component is destroyed.
 */
#include "game/cards/view/CardUIRenderer.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardUtils.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CanvasCardParts.h"

namespace {

constexpr float kRefreshInterval = 0.1f;
constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.11f;
constexpr float kBounceTime = 0.28f;
constexpr float kBounceAmplitude = 1.1f;
constexpr float kBouncePeriod = 0.35f;
constexpr float kLeastScale = 0.000001f;

} // namespace

CardUIRenderer::CardUIRenderer() = default;
// Defined here and not in the header, because unique_ptr needs the complete CanvasCardParts to
// delete it.
CardUIRenderer::~CardUIRenderer() = default;

Ref<CardUIRenderer> CardUIRenderer::Build(const Ref<SceneObject>& object) {
    const auto renderer = object->Add<CardUIRenderer>();
    renderer->parts_ = std::make_unique<CanvasCardParts>(object);
    renderer->parts_->FitInto(RectOf(object)->Size());
    return renderer;
}

void CardUIRenderer::Init(const Shared<Card>& card) {
    // Must precede the assignment, as Unbind works on the old targetCard_; otherwise that card
    // would go on updating the icons.
    Unbind();
    targetCard_ = card;
    parts_->face->SetActive(card != nullptr);
    if (!card) return;
    card->SkillManager->OnSkillChange.Add({parts_->icons, &CardIconRendererUI::UpdateView});
    // The signal reports later changes only, so the strip is first filled by hand.
    parts_->icons->UpdateView(card->SkillManager->GetSkillList());
    parts_->front->sprite = CardUtils::GetCardFrontSprite(*card->cardData);
    RefreshDisplayArt();
    SetSelectionHighlight(false);
    RefreshView();
}

void CardUIRenderer::Unbind() {
    if (targetCard_) targetCard_->SkillManager->OnSkillChange.RemoveOwnedBy(parts_->icons.Get());
}

void CardUIRenderer::OnDestroy() { Unbind(); }

void CardUIRenderer::LateUpdate() {
    parts_->FitInto(RectOf(parts_->body)->Size());
    // Real time, so that the refresh goes on while game time stands still.
    if (Time::RealNow() >= nextRefreshTime_) RefreshView();
}

void CardUIRenderer::RefreshView() {
    if (!targetCard_) return;
    nextRefreshTime_ = Time::RealNow() + kRefreshInterval;
    parts_->Show(CardFace::Read(*targetCard_, showMaxHealth_));
}

void CardUIRenderer::SetCardArt(Shared<Sprite> sprite) {
    // The test comes first because the move on the next line leaves sprite null.
    parts_->art->SetEnabled(sprite != nullptr);
    parts_->art->sprite = std::move(sprite);
}

void CardUIRenderer::RefreshDisplayArt() {
    if (targetCard_) SetCardArt(targetCard_->cardData->GetDisplayArtSprite());
}

void CardUIRenderer::UseBoardLayout() { parts_->ArrangeAsOnBoard(); }

void CardUIRenderer::SetSelectionHighlight(bool highlighted) { parts_->highlight->Object()->SetActive(highlighted); }

void CardUIRenderer::SetMergeLockVisible(bool visible) { parts_->lock->Object()->SetActive(visible); }

void CardUIRenderer::PlaySelectionClickBounce() {
    const auto& body = parts_->body;
    bounce_.Kill();
    Vec3 base = body->LocalScale();
    // The dot product is the squared length, so this catches scales shorter than 0.001, which
    // would stay near nothing when multiplied by kPopScale.
    if (glm::dot(base, base) < kLeastScale) base = Vec3(1);
    body->SetLocalScale(base);
    // The swell takes 0.11 s and the elastic return 0.28 s, 0.39 s in all.
    bounce_ = Tween::Sequence(body)
                  .Append(TweenScale(body, base * kPopScale, kPopTime).SetEase(Ease::OutBack))
                  .Append(TweenScale(body, base, kBounceTime).SetEase([](float t) {
                      return OutElastic(t, kBounceAmplitude, kBouncePeriod);
                  }))
                  .SetUnscaled();
}

Ref<SceneObject> CardUIRenderer::Transform() const { return parts_->body; }

Ref<Game::Cards::Buff::ICardIconRenderer> CardUIRenderer::BuffRenderer() const { return parts_->icons; }

void CardUIRenderer::SetCostTextColor(Color color) {
    // The colour passes through CostInk, so white gives the ordinary ink and not a white number.
    parts_->badges[CardFace::kSun].number->color = CardFace::CostInk(color);
}
