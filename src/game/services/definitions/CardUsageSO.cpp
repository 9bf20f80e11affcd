/*
 * Reads a usage definition from JSON and looks its class up by prefixed name, so ScriptObject must
 * not carry the "Game.Cards.Usage." part itself.
 */
#include "game/services/definitions/CardUsageSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/BehaviourClass.h"

const BehaviourClass* CardUsageSO::UsageType() const {
    return BehaviourClass::Find("Game.Cards.Usage." + ScriptObject);
}

void CardUsageSO::Fields(JsonRecord& json) {
    json("ShouldDescribe", ShouldDescribe);
    json("Name", Name);
    json("DescriptionFormat", DescriptionFormat);
    json("ScriptObject", ScriptObject);
    json("Attribute", Attribute);
}
