// The effects that buffs and armour lay on cards, and the bursts.

#include "drive/shots/Shots.h"
#include "game/cards/Rules.h"
#include "game/effects/card_effects/Bursts.h"

namespace {

// Gives the unit two layers of one buff and returns it, so that a burst can be placed on it later.
Ref<CardDriver> Put(CardType type, int row, int col, bool isEnemy, const std::string& buff) {
    const auto unit = CardFactory::CreateCardAtGrid(type, row, col, isEnemy);
    unit->Skills().AddCardBuff(buff, 2);
    return unit;
}

void Visit(GameSession& game, const Snap& snap) {
    game.EnterBattle("court_weak_1");
    game.Idle();
    // The battle's own cards are cleared and a step is run before the cells are filled again.
    GridManager::Instance()->CleanAllCards();
    game.Step();
    Put(CardType::Sunflower, 1, 1, false, "Buffer");
    Put(CardType::NormalZombie, 1, 2, true, "Freeze");
    Put(CardType::Zombie_Conehead, 1, 3, true, "OctAttach");
    const auto blasted = Put(CardType::NormalZombie, 3, 0, true, "Venom");
    const auto shocked = Put(CardType::NormalZombie, 2, 2, true, "Electricity");
    const auto slashed = Put(CardType::NormalZombie, 3, 3, true, "Stun");
    // This one wears armour in place of a buff.
    CardFactory::CreateCardAtGrid(CardType::WaterChestnut, 0, 2, false)->Data().SetDefence(3);
    game.Wait(3);
    snap("buffs");

    // All three bursts start together, so that one picture shows them at 0.2 seconds and another
    // at 0.5.
    SpawnExplosion(blasted->Position());
    SpawnLightning(shocked->Position());
    SpawnSunSlash(slashed->Position());
    game.Wait(0.2f);
    snap("bursts");
    game.Wait(0.3f);
    snap("bursts_fading");
}

REGISTER_TOUR("card_effects", Visit);

} // namespace
