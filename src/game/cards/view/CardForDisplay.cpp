/*
 * Lets the player inspect and pick a laid-out card: a pointer that enters shows the maximum health
 * and raises the card, leaving undoes both, and a click is signalled to the listeners. Init must
 * come before GetMessage, which needs the card.
 */
#include "game/cards/view/CardForDisplay.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/Card.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/view/CardView.h"
#include "game/services/sound/SoundAt.h"

namespace {

// A card that has only just been laid down does not rise yet.
constexpr float kSettleTime = 0.3f;
constexpr Vec3 kLift{0, 0.025f, 0.008f};
constexpr float kLiftedScale = 1.08f;
constexpr float kLiftTime = 0.1f;

} // namespace

void CardForDisplay::Init(const Shared<Card>& newCard) {
    card = newCard;
    cardView->Init(card);
}

std::vector<DescriberMessage> CardForDisplay::GetMessage() { return card->describer->GetDescriberMessage(); }

void CardForDisplay::Update() { enterTimer_ += Time::Delta(); }

void CardForDisplay::OnPointerEnter(const PointerEvent&) {
    cardView->SetShowMaxHealth(true);
    // A pointer that enters too early does not raise the card by staying; it has to leave and
    // enter again.
    if (enterTimer_ < kSettleTime || IsMute) return;
    Lift(true);
    PlayRandomSoundAt("draw", Object()->Position(), 0.4f);
}

void CardForDisplay::OnPointerExit(const PointerEvent&) {
    cardView->SetShowMaxHealth(false);
    // IsMute is not asked here, so a card muted while raised still comes down.
    if (enterTimer_ >= kSettleTime) Lift(false);
}

void CardForDisplay::OnPointerClick(const PointerEvent&) {
    if (!IsMute) OnCardClick.Invoke(this);
}

// Both targets are absolute, so lowering a card already at rest changes nothing.
void CardForDisplay::Lift(bool lifted) {
    TweenLocalMove(cardView->Object(), lifted ? kLift : Vec3(0), kLiftTime);
    TweenScale(cardView->Object(), lifted ? kLiftedScale : 1, kLiftTime);
}
