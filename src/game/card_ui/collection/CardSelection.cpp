/*
 * Keeps the picks of one dialog run within their bounds and words the hint and the tally from
 * those bounds. Toggle changes the picks click by click, while Ended waits for others to set the
 * outcome.
 */
#include "game/card_ui/collection/CardSelection.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"

namespace {
constexpr int kUnlimitedFrom = 1'000'000'000;
}

// min_ must stay declared before max_, which is raised to it: 3 and 1 become 3 to 3.
CardSelection::CardSelection(int minPick, int maxPick) : min_(std::max(minPick, 0)), max_(std::max(maxPick, min_)) {}

Wait CardSelection::Ended() {
    return Until([self = SharedFrom(this)] { return !self->IsOpen(); });
}

bool CardSelection::Toggle(const Shared<Card>& card) {
    if (!card || RemoveFirst(picks, card)) return false;
    // With room for one card, a new pick replaces the old one instead of being refused.
    if (max_ == 1) picks.clear();
    if (Count(picks) >= max_) return false;
    picks.push_back(card);
    return true;
}

bool CardSelection::CanConfirm() const { return Count(picks) >= min_ && Count(picks) <= max_; }

std::string CardSelection::DefaultHint() const {
    if (max_ >= kUnlimitedFrom)
        return min_ < 1 ? "点击卡牌多选，确认完成" : fmt::format("至少选 {0} 张（可多选）", min_);
    return min_ == max_ ? fmt::format("请选择 {0} 张卡牌", max_) : fmt::format("请选择 {0} 到 {1} 张卡牌", min_, max_);
}

std::string CardSelection::Tally() const {
    return max_ >= kUnlimitedFrom ? fmt::format("已选 {}", picks.size())
                                  : fmt::format("已选 {}/{}", picks.size(), max_);
}
