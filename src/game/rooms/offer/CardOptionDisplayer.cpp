/*
 * Builds the place where offers are dealt and holds one controller at a time. Init silences the
 * previous controller, fits the spacing to the number of cards and starts the next deal.
 */
#include "game/rooms/offer/CardOptionDisplayer.h"

#include "engine/core/Lists.h"
#include "game/services/settings/GameSettings.h"

namespace {
// A longer row closes up to stay in view.
constexpr float kRowWidth = 0.76f;
// The picked card is held up towards the camera.
constexpr Vec3 kShowOffset{0, 0.14f, -0.07f};
constexpr float kShowTilt = -22;
} // namespace

Ref<CardOptionDisplayer> CardOptionDisplayer::Build(const Ref<SceneObject>& parent, Vec3 center) {
    const auto object = parent->CreateChild("Offers", center);
    const auto displayer = object->Add<CardOptionDisplayer>();
    displayer->DisplayCenter = object;
    displayer->ShowPos = object->CreateChild("ShowPos", kShowOffset);
    displayer->ShowPos->SetLocalRotation(Euler(kShowTilt, 0, 0));
    return displayer;
}

std::string CardOptionDisplayer::Hint(CardAccess access) {
    return std::string(GameSettings::NeedFlipCard ? "点击翻开卡牌，再" : "") + "选择一张" +
           (access == CardAccess::Creature ? "植物牌" : "技能牌") + "加入牌库";
}

void CardOptionDisplayer::Init(std::vector<Shared<CardConfig>> data, Action onEnd) {
    Clear();
    // Four cards would allow 0.19 each and so keep the default 0.18, while five close up to 0.152.
    // The lower bound of 1 avoids a division by zero for an empty list.
    const float gap = std::min(DisplayGap, kRowWidth / static_cast<float>(std::max(1, Count(data))));
    controller_ = MakeShared<CardOptionController>(this, gap, DisplayCenter, ShowPos);
    // The listener is added before the deal starts, and the cards are moved away only after the
    // gap has been computed from their count.
    controller_->OnExit.Add(std::move(onEnd));
    controller_->DisplayCardOption(std::move(data));
}

// The controller is kept after its offer ends, but its own guard makes a repeated call do nothing.
void CardOptionDisplayer::ForceCompleteCurrentOption() {
    if (controller_) controller_->Exit();
}

void CardOptionDisplayer::Clear() {
    if (controller_) controller_->Clear();
}
