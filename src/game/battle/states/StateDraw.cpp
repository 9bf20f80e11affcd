/*
 * Both paths through this state end in StateDefault: entering it hands over at once, while an
 * offer waits until OnCardSelect brings the answer. They share the refill step, and offered_ holds
 * the popped cards between OfferCards and that answer.
 */
#include "game/battle/states/StateDraw.h"

#include "engine/core/Lists.h"
#include "engine/render/VirtualCamera.h"
#include "framework/fsm/MonoFSM.h"
#include "game/battle/DeckManager.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/view/CameraGroup.h"
#include "game/card_ui/hud/DrawCardUI.h"

namespace {

// Without shuffling.
void RefillEmptyDrawPile(DeckManager& deck) {
    if (!deck.drawPile->IsEmpty()) return;
    // The discarded cards are handed over before their pile is cleared; in the other order there
    // would be none left to pass on.
    deck.drawPile->InitPile(deck.discardPile->GetCards());
    deck.discardPile->Clear();
}

} // namespace

void StateDraw::OnEnter() {
    pileCamera->SetPriority(CameraGroup::kViewPriority);
    RefillEmptyDrawPile(*DeckManager::Instance());
    fsm->SwitchState<StateDefault>(true);
}

void StateDraw::OnExit(Ref<MonoBaseState>) { pileCamera->SetPriority(0); }

void StateDraw::OfferCards() {
    DeckManager& deck = *DeckManager::Instance();
    // With one card to draw and four discarded, the first pass takes the one, the second refills,
    // and three are offered. Two empty piles end the loop early with a shorter offer.
    while (Count(offered_) < optionCount) {
        RefillEmptyDrawPile(deck);
        if (deck.drawPile->IsEmpty()) break;
        offered_.push_back(deck.drawPile->PopCard());
    }
    if (offered_.empty()) return;
    if (!optionUI_) optionUI_ = DrawCardUI::Build(Object());
    optionUI_->ShowUI();
    optionUI_->Select(offered_, {this, &StateDraw::OnCardSelect});
}

void StateDraw::OnCardSelect(Shared<Card> chosen) {
    // A card that is not on offer is ignored, so a repeated answer finds offered_ empty and cannot
    // discard or join anything twice.
    if (!RemoveFirst(offered_, chosen)) return;
    optionUI_->CloseUI();
    DeckManager& deck = *DeckManager::Instance();
    deck.handManager->Join(chosen);
    for (const auto& card : std::exchange(offered_, {})) deck.PutCardIntoDiscardPile(card);
    fsm->SwitchState<StateDefault>(true);
}
