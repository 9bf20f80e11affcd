/*
 * Gathers the numbers on which a script's conditions and options can depend: the place on the map,
 * the player's money and health, and counts over the deck. The table is filled once and not
 * updated afterwards.
 */
#include "game/events/EventContext.h"

#include "engine/core/Lists.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/Tags.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/run/RogueManager.h"

LuaValue BuildLuaContext(const LuaSandbox& lua, int layerId) {
    const auto run = RogueManager::Instance();
    const auto player = EventEffectBridge::CurrentPlayer();
    const PlayerData nobody;
    // Without a player the counts and values come from a default PlayerData, so the script still
    // gets every key.
    const PlayerData& data = player ? *player->data : nobody;

    int creatures = 0, skills = 0, withoutLoyalty = 0, withoutExhaust = 0;
    for (const auto& entry : *data.inventoryData) {
        if (entry->IsCreature()) ++creatures;
        if (entry->CardClass != CardClass::Skill) continue;
        ++skills;
        // The tags are asked of a card built from the entry. Of three Skill cards with one holding
        // TAG_Loyalty, skillCanAddLoyaltyCount is 2.
        const auto card = CardFactory::CreateCard(entry);
        if (!card->SkillManager->IsContainsSkill<TAG_Loyalty>()) ++withoutLoyalty;
        if (!card->SkillManager->IsContainsSkill<TAG_Exhaust>()) ++withoutExhaust;
    }

    LuaValue context = lua.NewTable();
    const auto set = [&](const char* key, int value) { context.Set(key, lua.Number(value)); };
    set("layerId", layerId);
    set("mapIndex", run ? run->CurrentMapIndex() : -1);
    set("money", data.Money());
    set("hp", data.Health());
    set("maxHp", data.MaxHealth());
    set("cardCount", Count(*data.inventoryData));
    set("creatureCardCount", creatures);
    set("skillCardCount", skills);
    set("skillCanAddLoyaltyCount", withoutLoyalty);
    set("skillCanAddExhaustCount", withoutExhaust);
    return context;
}
