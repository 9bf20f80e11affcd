/*
 * Creates short-lived images of cards and tweens them along Bezier paths. The overloads of
 * CardEnterPileTween all end in the one with a single card and a Vec2 start, which pops the image,
 * lets it hover and flies it to a pile; CardShuffleFlyTween sends a staggered stream from one pile
 * to another. Both look up their piles through PileAt and reckon in panel positions, which become
 * canvas positions only when an image is placed. An image is destroyed as its tween ends.
 */
#include "game/card_ui/CardTweenPanel.h"

#include "engine/core/Lists.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/CardFlightPath.h"
#include "game/card_ui/UIOverlayTrail.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/FloatTextUtils.h"
#include "game/effects/widgets/Theme.h"

namespace Game::UI {

namespace {

constexpr float kCardScale = 0.9f;
constexpr float kPopPause = 0.03f;
constexpr float kPopSeconds = 0.14f;
constexpr float kSettleSeconds = 0.08f;
constexpr float kTravelSeconds = 1;
constexpr float kLeastDistance = 0.001f;

constexpr int kLongestRow = 5;
constexpr float kRowSpacing = 100;
constexpr Vec2Int kScatter{200, 100};

Vec2 PanelToCanvas(Vec2 point) { return point * Canvas::Size() / Canvas::kReferenceSize; }
Vec2 CanvasToPanel(Vec2 point) { return point * Canvas::kReferenceSize / Canvas::Size(); }

// The image's top turns towards the end of the path as it goes.
void Pose(SceneObject& image, const Bezier& path, float progress) {
    const Vec2 position = path.At(progress);
    image.SetPosition(Vec3(PanelToCanvas(position), 0));
    const Vec2 ahead = path.end - position;
    // Close to the end there is no direction left to read, so the image keeps its last rotation.
    if (glm::dot(ahead, ahead) <= kLeastDistance) return;
    // An unrotated image has its top at 90 degrees as atan2 counts, hence the subtraction: an end
    // straight to the right gives 0 - 90 = -90. The smoothstep brings the turn in gradually, from
    // none at the start to the full heading at the end.
    const float heading = SignedAngle(glm::degrees(std::atan2(ahead.y, ahead.x)) - 90);
    image.SetLocalRotation(Euler(0, 0, heading * glm::smoothstep(0.f, 1.f, progress)));
}

} // namespace

Ref<CardTweenPanel> CardTweenPanel::Build(const Ref<SceneObject>& deckButton) {
    const auto object = Canvas::Create("CardTweenPanel", CanvasOrder::kEffects)->Object();
    const auto panel = object->Add<CardTweenPanel>();
    // Clicks and hovers reach whatever lies beneath a flight.
    object->Add<CanvasGroup>()->blocksRaycasts = false;
    // Trails hang here and not on their images, so that they can fade out after the image is
    // destroyed.
    panel->trailRoot_ = RectTransform::Create("Trails", object)->Object();
    panel->SetPileButton(InventoryPilePos, deckButton);
    return panel;
}

void CardTweenPanel::SetPileButton(Vec2 pileAnchor, const Ref<SceneObject>& button) {
    // Leaves at most one button for each anchor and sweeps out those that no longer exist. Passing
    // a null button therefore just clears the anchor.
    std::erase_if(pileButtons_, [&](const auto& pile) { return pile.first == pileAnchor || !pile.second; });
    if (button) pileButtons_.emplace_back(pileAnchor, button);
}

// Anchors are compared exactly, so a flight must name the same constant that was registered. Any
// other point, or an anchor whose button has gone, is used as it stands.
Vec2 CardTweenPanel::PileAt(Vec2 anchor) const {
    for (const auto& [pileAnchor, button] : pileButtons_) {
        if (pileAnchor == anchor && button) return CanvasToPanel(Canvas::PositionOf(button));
    }
    return anchor;
}

// Must keep step with the sequence in CardEnterPileTween: a startDelay of 1 gives 0.03 + 0.14 +
// 0.08 + 1 + 1 = 2.25. The joined tweens run alongside the flight and add nothing.
float CardTweenPanel::GetCardEnterPileTweenTotalDuration(float startDelay) {
    return kPopPause + kPopSeconds + kSettleSeconds + startDelay + kTravelSeconds;
}

// Up to 5 cards stand in a centred row: 3 cards get offsets of -100, 0 and 100, and 2 cards get
// -50 and 50. From 6 cards on, the index no longer counts and each card is scattered at random.
Vec2 CardTweenPanel::GetStartPosByCount(int index, int count, Vec2 centre) {
    if (count <= kLongestRow) return centre + Vec2(static_cast<float>(2 * index - (count - 1)) * kRowSpacing / 2, 0);
    return centre + FloatTextUtils::RandomAddtionPos(kScatter.x, kScatter.y);
}

Ref<SceneObject> CardTweenPanel::CreateImage(const Shared<Card>& card, Vec2 position, float scale, float alpha) const {
    const auto image = CardFactory::CreateUICardDriver(card, Object())->Object();
    image->SetPosition(Vec3(PanelToCanvas(position), 0));
    image->SetLocalScale(scale);
    image->GetOrAdd<CanvasGroup>()->alpha = alpha;
    // The trail takes the image's scale at this moment as the base for its width, so the scale has
    // to be set first.
    UIOverlayTrail::Create(trailRoot_, image);
    return image;
}

void CardTweenPanel::CardEnterPileTween(const Shared<Card>& card, Vec3 startWorldPos, Vec2 targetPos,
                                        float startDelay) {
    CardEnterPileTween(card, CanvasToPanel(Canvas::WorldToCanvas(startWorldPos)), targetPos, startDelay);
}

void CardTweenPanel::CardEnterPileTween(const Shared<Card>& card, Vec2 startAnchoredPos, Vec2 targetPos,
                                        float startDelay) {
    // Looked up once, so a button that moves later is not followed.
    targetPos = PileAt(targetPos);
    if (!card || glm::distance(startAnchoredPos, targetPos) < kLeastDistance) return;
    const Bezier path = CardFlightPath::IntoPile(startAnchoredPos, targetPos);
    const auto image = CreateImage(card, startAnchoredPos, 0.8f * kCardScale, 1);
    const auto fly = [image, path](float progress) { Pose(*image, path, progress); };
    // The scale runs from 0.72 up to 1.008, settles at 0.9 for the hover, and shrinks to 0.18 in
    // flight. Shrinking and fading are joined to the flight and so share its one second.
    Tween::Sequence(image)
        .AppendInterval(kPopPause)
        .Append(TweenScale(image, 1.12f * kCardScale, kPopSeconds).SetEase(Ease::OutBack))
        .Append(TweenScale(image, kCardScale, kSettleSeconds))
        .AppendInterval(startDelay)
        .Append(Tween::Value(image, 0.f, 1.f, kTravelSeconds, fly).SetEase(Ease::InOutSine))
        .Join(TweenScale(image, 0.2f * kCardScale, kTravelSeconds).SetEase(Ease::OutCubic))
        .Join(TweenFade(image->Get<CanvasGroup>(), 0, kTravelSeconds).SetEase(Ease::InQuad))
        .OnEnd([image] { Destroy(image); });
}

void CardTweenPanel::CardEnterPileTween(const CardList& cards, Vec2 targetPos) {
    EnterPileSpread(cards, kSpreadCentre, targetPos, 1);
}

void CardTweenPanel::CardEnterPileTween(const CardList& cards, Vec3 startWorldPos, Vec2 targetPos, float startDelay) {
    EnterPileSpread(cards, CanvasToPanel(Canvas::WorldToCanvas(startWorldPos)), targetPos, startDelay);
}

void CardTweenPanel::EnterPileSpread(const CardList& cards, Vec2 centre, Vec2 targetPos, float startDelay) {
    // The cards of a spread share one delay and leave together.
    for (int i = 0; i < Count(cards); ++i)
        CardEnterPileTween(cards[i], GetStartPosByCount(i, Count(cards), centre), targetPos, startDelay);
}

void CardTweenPanel::CardShuffleFlyTween(const CardList& cards, Vec2 startPos, Vec2 endPos, float flyDuration,
                                         float cardSize, float maxAlpha, float minAlpha) {
    startPos = PileAt(startPos);
    endPos = PileAt(endPos);
    if (glm::distance(startPos, endPos) < kLeastDistance) return;
    for (int i = 0; i < Count(cards); ++i) {
        const Bezier path = CardFlightPath::Shuffle(startPos, endPos);
        const auto image = CreateImage(cards[i], startPos, cardSize, minAlpha);
        // Captures by value, because the tween goes on after this call has returned.
        const auto fly = [=](float progress) {
            Pose(*image, path, progress);
            // The sine is 0 at both ends and 1 halfway, so the card brightens and dims again:
            // between 0.2 and 1, a progress of 1/6 gives 0.2 + 0.5 * 0.8 = 0.6.
            image->Get<CanvasGroup>()->alpha = Lerp(minAlpha, maxAlpha, std::sin(kPi * progress));
        };
        Tween::Value(image, 0.f, 1.f, flyDuration, fly)
            .SetEase(Ease::InOutQuad)
            .SetDelay(static_cast<float>(i) * ShuffleFlyStagger)
            .OnEnd([image] { Destroy(image); });
    }
}

// Takes the list by value, since a reference could dangle while the coroutine is suspended.
Routine CardTweenPanel::CardShuffleFlyTweenRoutine(CardList cards, Vec2 startPos, Vec2 endPos, float flyDuration,
                                                   float cardSize, float maxAlpha, float minAlpha) {
    if (cards.empty()) co_return;
    CardShuffleFlyTween(cards, startPos, endPos, flyDuration, cardSize, maxAlpha, minAlpha);
    // The last card sets off one stagger after each card before it: 10 cards at 0.5 seconds need
    // 0.5 + 9 * 0.03 = 0.77.
    co_await Seconds(flyDuration + static_cast<float>(Count(cards) - 1) * ShuffleFlyStagger);
}

} // namespace Game::UI
