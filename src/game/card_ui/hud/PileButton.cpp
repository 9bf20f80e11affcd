/*
 * Ties an icon button to one card pile. A click has the pile display its cards and then titles the
 * view, while Update copies the pile's count into the label.
 */
#include "game/card_ui/hud/PileButton.h"

#include "game/battle/CardPileDisplayer.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/effects/AnimatedText.h"
#include "game/effects/widgets/Kit.h"

Ref<PileButton> PileButton::Build(const Ref<SceneObject>& parent, const std::string& icon, const std::string& caption,
                                  const Placement& placement, const Ref<CardPileDisplayer>& target) {
    const auto button = Kit::IconButton(parent, icon, icon, placement);
    const auto pile = button->Object()->Add<PileButton>();
    pile->target = target;
    button->Object()->Add<UIInfo>("查看" + caption);
    button->onClick.Add({pile, [pile, caption] {
                             // The target is read at the click, not captured at build time, so a
                             // later change of it counts and a missing one makes the click do
                             // nothing.
                             if (!pile->target) return;
                             pile->target->DisplayCardsUI();
                             // Set after the pile's own display call, so that this title is the
                             // one that stays.
                             if (const auto view = UICardDisplayManager::Instance()) view->SetTitle(caption);
                         }});
    const auto count = Kit::Caption(button, "0", At(Anchor::kBottomRight, {6, -3}, {28, 22}), FontSize::kHeading);
    count->SetWrap(false);
    pile->Text_CardsCount = count->Object()->Add<AnimatedText>();
    return pile;
}

void PileButton::Update() {
    // Without a target the label keeps its last text, which is 0 at first.
    if (target) Text_CardsCount->ChangeText(std::to_string(target->CardsCount()));
}
