/*
 * Builds one JSON snapshot of the running game by passing a single ordered object through helpers,
 * so the keys keep the order scene, run, battle, map. The run and map parts appear only while
 * their managers exist, so a reader must test for a key such as "room" or "map" before using it.
 */
#include "drive/GameState.h"

#include "drive/BattleState.h"
#include "engine/scene/Scene.h"
#include "game/cards/CardData.h"
#include "game/overworld/MapManager.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"

namespace {

void AddRun(StateJson& state, const RogueManager& run) {
    const PlayerData& player = *run.player->data;
    state["room"] = EnumName(SceneSwitcher::Instance()->CurrentSceneType());
    state["chapter"] = run.CurrentMapIndex();
    state["sanity"] = player.Health();
    state["max_sanity"] = player.MaxHealth();
    state["money"] = player.Money();
    state["deck"] = StateJson::array();
    state["relics"] = StateJson::array();
    // Duplicates stay: two copies of a card give two equal names.
    for (const auto& card : *player.inventoryData) state["deck"].push_back(EnumName(card->CardType));
    for (const ItemType relic : player.itemData) state["relics"].push_back(EnumName(relic));
}

void AddMap(StateJson& state, const Game::Scene::OverWorld::Map& map) {
    StateJson open = StateJson::array();
    for (const auto& node : map.OpenNodes())
        open.push_back({{"name", node->Name()}, {"type", EnumName(node->nodeType)}});
    state["map"] = {{"seed", map.seed}, {"layer", map.CurrentNode()->LayerIndex}, {"selectable", open}};
}

} // namespace

StateJson ReadGameState() {
    StateJson state{{"scene", Scene::ActiveName()}};
    if (const auto run = RogueManager::Instance()) AddRun(state, *run);
    DescribeBattle(state);
    // The manager can stand without a map, so both are tested before the dereference.
    if (const auto maps = MapManager::Instance(); maps && maps->GetMap()) AddMap(state, *maps->GetMap());
    return state;
}
