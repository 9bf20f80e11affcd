#include "game/battle/HandManagerDisplayMode.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/cards/CardDriver.h"

namespace {

constexpr int kCardsPerRow = 5;
// From the first row to the last, in gaps.
constexpr float kWidestSpread = 1.3f;
// Each card lies a little above its neighbour.
constexpr float kRise = 0.04f;
constexpr float kMoveSeconds = 0.12f;
constexpr float kFanTurnSeconds = 0.18f;
constexpr float kMinRowTurnSeconds = 0.16f;
constexpr float kMaxRowTurnSeconds = 0.24f;

float OffsetFromMiddle(int index, int count) { return static_cast<float>(2 * index - (count - 1)) / 2; }

void Arrange(const Ref<SceneObject>& card, const Ref<SceneObject>& root, Vec3 position, float yaw, float turnSeconds,
             float delay) {
    // A move that is still waiting out its delay would otherwise start later and win.
    Tween::KillAll(card);
    card->SetParent(root);
    TweenLocalRotate(card, Euler(0, yaw, 0), turnSeconds).SetDelay(delay);
    TweenLocalMove(card, position, kMoveSeconds).SetEase(Ease::OutCirc).SetDelay(delay);
}

} // namespace

void HandManagerDisplayMode::UpdateCardTransform(const std::vector<Ref<CardDriver>>& cards,
                                                 float staggerSeconds) const {
    const int count = Count(cards);
    for (int i = 0; i < count; ++i) {
        const float x = std::clamp(MaxWidth / static_cast<float>(count), minGap, maxGap) * OffsetFromMiddle(i, count);
        Arrange(cards[i]->Object(), root, {x, kRise * x, -curve * x * x}, x * rotDegree, kFanTurnSeconds,
                static_cast<float>(i) * staggerSeconds);
    }
}

void HandManagerDisplayModeVertical::UpdateCardTransform(const std::vector<Ref<CardDriver>>& cards,
                                                         float staggerSeconds) const {
    const float gap = std::clamp(MaxWidth / kCardsPerRow, minGap, maxGap);
    // Cards beyond the tenth open further rows, which close up, so that none is ever wholly hidden.
    const int furtherRows = (Count(cards) - 1) / kCardsPerRow;
    const float rowGap = gap * std::min(1.f, kWidestSpread / static_cast<float>(std::max(1, furtherRows)));
    for (int i = 0; i < Count(cards); ++i) {
        const int row = i / kCardsPerRow;
        const int inRow = std::min(kCardsPerRow, Count(cards) - row * kCardsPerRow);
        const float f = gap * OffsetFromMiddle(i % kCardsPerRow, inRow);
        const float rowOffset = -rowGap * static_cast<float>(row);
        Arrange(cards[i]->Object(), root, {rowOffset - curve * f * f, kRise * (f + rowOffset), f}, f * rotDegree,
                LookRandom().Range(kMinRowTurnSeconds, kMaxRowTurnSeconds), static_cast<float>(i) * staggerSeconds);
    }
}
