/*
 * Lays three counters in a row and passes each value it is given to the matching rolling number.
 * Build gets every counter from AddCounter, which returns only the number's effect, and climbs
 * from the deck's number back to its plaque to make that a button. A click on it shows the run's
 * deck in the collection view.
 */
#include "game/card_ui/hud/PlayerStatuUIRenderer.h"

#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/cards/deck/CardInventory.h"
#include "game/effects/TextNumberRollEffect.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"

namespace Game::UI {

namespace {

constexpr int kLowHealth = 6;
constexpr float kHeight = 26;

// A plaque with an icon and a number. The number's parent is the plaque.
Ref<TextNumberRollEffect> AddCounter(const Kit::Parent& row, const std::string& name, const std::string& icon,
                                     float width, const std::string& help) {
    const auto plaque = Kit::Panel(row, name, Sized(width, kHeight), Kit::Skin::Plaque);
    plaque->Object()->Add<UIInfo>(help);
    Kit::Icon(plaque, icon, At(Anchor::kLeft, {2, 0}, {26, 26}));
    // The left inset of 28 clears the icon, which starts at 2 and is 26 wide.
    const auto number = Kit::Caption(plaque, "", Fill({28, 0, 8, 0}), FontSize::kButton, Colors::kWhite);
    number->SetWrap(false);
    return number->Object()->Add<TextNumberRollEffect>();
}

} // namespace

Ref<PlayerStatuUIRenderer> PlayerStatuUIRenderer::Build(const Ref<SceneObject>& parent) {
    const auto row =
        Kit::Row(parent, At(Anchor::kTopLeft, {6, -5}, {240, kHeight}), {.spacing = 4, .align = Align::Left});
    const auto status = row->Object()->Add<PlayerStatuUIRenderer>();
    status->hpText = AddCounter(row, "Sanity", "Sanity", 88,
                                "<color=#e8b63f>理智</color>\n敌人突破底线时会失去理智。\n降到 0，旅程就结束了。");
    status->moneyText = AddCounter(row, "Money", "Coin", 74, "<color=#e8b63f>金币</color>\n可以在商店里花费。");
    status->pileText = AddCounter(row, "DeckButton", "Deck", 62, "查看卡组");
    // This relies on the number being a direct child of the plaque, as AddCounter builds it. With
    // another object in between, that one would be taken for the button.
    status->deckButton = status->pileText->Object()->Parent();
    Kit::MakeButton(status->deckButton->Get<UiImage>(), {status, &PlayerStatuUIRenderer::DisplayCardPiles});
    return status;
}

void PlayerStatuUIRenderer::SetHpText(int current, int max) {
    // The limit is absolute and exclusive, whatever the maximum: 5 is red even out of 5, and 6 is
    // white.
    hpText->SetColor(current < kLowHealth ? Colors::kRed : Colors::kWhite);
    hpText->SetValue(current, max);
}

void PlayerStatuUIRenderer::SetMoneyText(int value) { moneyText->SetValue(value); }

void PlayerStatuUIRenderer::SetCardPileText(int count) { pileText->SetValue(count); }

void PlayerStatuUIRenderer::DisplayCardPiles() {
    const auto view = UICardDisplayManager::Instance();
    const auto run = RogueManager::Instance();
    if (!view || !run) return;
    // The inventory is read at the click, so the view does not depend on the count last pushed
    // into pileText.
    view->Display(run->GetPlayerCardInventory()->GetCard());
    view->SetTitle("卡组");
}

} // namespace Game::UI
