/*
 * Ties a card to its canvas face and sends clicks to one of two handlers. Awake connects the
 * button, Init can run again for another card, and the queries answer from the card bound at that
 * moment.
 */
#include "game/cards/view/UICardDriver.h"

#include "engine/ui/Button.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/Card.h"
#include "game/cards/description/CardDescriber.h"

namespace Game::UI {

void UICardDriver::Awake() { rootButton->onClick.Add({this, &UICardDriver::HandleClick}); }

void UICardDriver::Init(const Shared<Card>& newCard) {
    card = newCard;
    // A null card is passed on to the view as well, but the object keeps its former name.
    if (card) Object()->name = card->ToString();
    view->Init(card);
}

void UICardDriver::ConfigureSelectionMode(bool enabled, ClickHandler onClicked) {
    // Switching off drops the handler. An empty handler with the mode on leaves clicks to the
    // normal one, since HandleClick tests the handler and not the mode.
    selectionClick_ = enabled ? std::move(onClicked) : nullptr;
}

void UICardDriver::HandleClick() { (selectionClick_ ? selectionClick_ : normalClick_)(this); }

std::vector<DescriberMessage> UICardDriver::GetMessage() {
    return card ? card->describer->GetDescriberMessage() : std::vector<DescriberMessage>();
}

bool UICardDriver::CanOpenMergeFormula() const {
    return card && MergeFormulaTargetUtility::HasFormula(card->cardData->CardType);
}

Vec3 UICardDriver::MergeDetectWorldPosition() const { return Object()->Position(); }

} // namespace Game::UI
