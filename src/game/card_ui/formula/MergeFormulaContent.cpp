/*
 * Builds one formula row: three cards on a ground, with a plus and an arrow between them and a
 * note below. The locks and the note are set once from the arguments, so a change in the deck or
 * in the locks needs a new row.
 */
#include "game/card_ui/formula/MergeFormulaContent.h"

#include "game/card_ui/formula/UICardMergeClickEventRegister.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"

namespace {
constexpr float kPitch = 114;
constexpr float kCardsHeight = 7;
// Darker than the leaf green, to read on a grey row too.
constexpr Color kReadyInk = Color::Hex(0x244a12);
constexpr std::array kSlotNames{"A", "B", "Output"};
} // namespace

Ref<MergeFormulaContent> MergeFormulaContent::Build(const Ref<SceneObject>& parent, const std::string& name,
                                                    const std::array<Slot, 3>& slots, bool canCraft) {
    const auto ground = Kit::Panel(parent, name, At(Vec2(0), kSize));
    const auto row = ground->Object()->Add<MergeFormulaContent>();
    row->backGroundImage = ground;
    for (int i = 0; i < 3; ++i) {
        const auto card = CardFactory::CreateUICardDriver(CardFactory::CreateCard(slots[i].type), ground->Object());
        card->Object()->name = name + kSlotNames[i];
        // The middle card is at 0 and the others at -114 and 114, so the plus and the arrow at -57
        // and 57 stand midway between them.
        RectOf(card->Object())->Place(At({static_cast<float>(i - 1) * kPitch, kCardsHeight}, CardUIRenderer::kSize));
        card->SetMergeLockVisible(slots[i].locked);
        // It looks for the object's button when it is enabled, so the button must be there by
        // then.
        card->Object()->Add<UICardMergeClickEventRegister>();
        row->cards[i] = card;
    }
    Kit::Label(ground, "+", At({-kPitch / 2, kCardsHeight}, {24, 34}), 24);
    Kit::Icon(ground, "ArrowRight", At({kPitch / 2, kCardsHeight}, {20, 20}));

    const Placement note = At(Anchor::kBottom, {0, 7}, {kSize.x - 20, 16});
    // The lock is tested first: a locked formula says so even when the deck holds both
    // ingredients.
    if (slots.back().locked) {
        Kit::Label(ground, "配方尚未解锁", note, FontSize::kSmall, Palette::kBlood);
    } else if (canCraft) {
        Kit::Label(ground, "<b>卡组中已有材料</b>", note, FontSize::kSmall, kReadyInk);
    } else {
        Kit::Label(ground, "配方已解锁", note, FontSize::kSmall, Palette::kInk);
    }
    return row;
}

void MergeFormulaContent::SetBackGroundColor(const std::string& color) const {
    backGroundImage->color = Color::Parse(color).value_or(backGroundImage->color);
}
