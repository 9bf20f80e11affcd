/*
 * Asks the formulas of the current run whether the played card merges with the one on a cell, and
 * carries the merge out. IsPossible and Product only ask; Apply takes the product and changes the
 * board and the hand.
 */
#include "game/cards/usage/BoardMerge.h"

#include "engine/scene/SceneObject.h"
#include "framework/event/EventMgr.h"
#include "game/battle/CardGrid.h"
#include "game/battle/HandManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Usage::BoardMerge {
namespace {

// The pointer is borrowed from the player, so it is fetched for each use and not kept.
FormulaManager* Formulas() {
    const auto run = RogueManager::Instance();
    return run && run->player ? run->player->FormulaManager.get() : nullptr;
}

// An empty cell and a dead occupant both give null, which the callers hand on to the formulas as
// the first ingredient.
Shared<Card> LivingCardOn(const Ref<CardGrid>& grid) {
    const Ref<CardDriver> occupant = grid ? grid->GetCardDriver() : nullptr;
    return occupant && !occupant->IsDead() ? occupant->Card() : nullptr;
}

} // namespace

bool IsPossible(const Ref<CardGrid>& grid, const Ref<Card>& played) {
    return Formulas() && Formulas()->IsMergeable(LivingCardOn(grid), played.Pin());
}

Shared<Card> Product(const Ref<CardGrid>& grid, const Ref<Card>& played) {
    return Formulas() ? Formulas()->TryGetMergedCard(LivingCardOn(grid), played.Pin()) : nullptr;
}

// Checks nothing again: the cell must still hold a card, and the played driver must exist.
void Apply(const Ref<CardGrid>& grid, const Ref<CardDriver>& played, const Shared<Card>& product) {
    // Taken before ReplaceAs, because the message below has to name the card that stood here
    // before.
    const Shared<Card> replaced = grid->GetCardDriver()->Card();
    PlaySoundAt("plant", grid->Position());
    grid->GetCardDriver()->ReplaceAs(product);
    EventMgr::Trigger(GameEventMessage::OnCardMerged{
        .sourceCardA = replaced, .sourceCardB = played->Card(), .mergedCard = product, .isInBattle = true});
    if (const auto hand = HandManager::Instance()) hand->DepartCard(played->Card(), true);
    // Comes last, since the message and the hand still need the card from this driver.
    played->Object()->Destroy();
}

} // namespace Game::Cards::Usage::BoardMerge
