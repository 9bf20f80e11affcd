#include "game/events/bridge/BridgeTable.h"

#include "game/events/bridge/EventEffectBridge.h"
#include "game/events/lua/LuaBinding.h"
#include "game/events/lua/LuaSandbox.h"

namespace {

#define OPERATION(name) {#name, LuaBinding::Of<&EventEffectBridge::name>}

constexpr luaL_Reg kOperations[] = {
    OPERATION(SpendMoney),
    OPERATION(LoseMaxHp),
    OPERATION(LoseHp),
    OPERATION(OpenScene),
    OPERATION(GainMoney),
    OPERATION(GainRandomItem),
    OPERATION(GainRandomItemFromPool),
    OPERATION(GainItem),
    OPERATION(GainCard),
    OPERATION(GainCards),
    OPERATION(GainRandomCard),
    OPERATION(GainRandomCurseCard),
    OPERATION(GainMaxHpAndHealToFull),
    OPERATION(RequestSelectCardsAndRemoveThenGainCards),
    OPERATION(RequestSelectSkillAddTag),
    OPERATION(RequestLoseMaxHpThenSelectSkillAddTag),
    OPERATION(RequestLoseMaxHpThenSelectSkillAddTagAndCost),
    OPERATION(RequestSelectPlantForFragilePowerTrade),
    OPERATION(RequestSelectPlantsForMaxHealthBonus),
    OPERATION(RequestSelectRandomPlantsToGain),
    OPERATION(RequestTransformCardsAndGainWither),
    OPERATION(RequestTransformCards),
    OPERATION(ReplaceAllCards),
    OPERATION(RequestLoseHpThenTransformCards),
    OPERATION(IsMobilePlatform),
    OPERATION(RequestEventPickSkillForLoyaltyAfterMaxHpLoss),
    OPERATION(RequestEventPickSkillForExhaust),
    OPERATION(RequestPaintCardAndGainRandomMoney),
};

#undef OPERATION

// Each with the operation that it stands for.
constexpr std::pair<const char*, const char*> kSecondNames[] = {
    {"TryCostMoney", "SpendMoney"},
    {"TryLoseMaxHp", "LoseMaxHp"},
    {"TryLoseHp", "LoseHp"},
    {"AddItemRandom", "GainRandomItem"},
    {"AddItem", "GainItem"},
    {"AddCard", "GainCard"},
    {"AddCards", "GainCards"},
    {"AddCardRandom", "GainRandomCard"},
    {"RequestRemoveCardsAndAddCards", "RequestSelectCardsAndRemoveThenGainCards"},
};

constexpr std::string_view kMakeStrict = R"(
    return function(members, typeName)
        setmetatable(members, {__index = function(_, name)
            error(("'%s' is no %s"):format(name, typeName), 2)
        end})
    end
)";

// A member's value is its own name.
void PublishEnum(const LuaSandbox& lua, const EnumTable& enumeration) {
    const std::string typeName(enumeration.TypeName());
    const LuaValue members = lua.NewTable();
    for (const auto& member : enumeration.Members())
        members.Set(std::string(member.name).c_str(), lua.Text(member.name));
    lua.Run(kMakeStrict, "bridge").Call({members, lua.Text(typeName)});
    lua.Globals().Set(typeName.c_str(), members);
}

} // namespace

void PublishBridge(const LuaSandbox& lua) {
    const LuaValue bridge = lua.NewTable();
    for (const luaL_Reg& operation : kOperations) bridge.Set(operation.name, lua.Function(operation.func));
    for (const auto& [secondName, name] : kSecondNames) bridge.Set(secondName, bridge[name]);
    lua.Globals().Set("Bridge", bridge);

    PublishEnum(lua, DescribeEnum(CardType{}));
    PublishEnum(lua, DescribeEnum(ItemType{}));
    PublishEnum(lua, DescribeEnum(SceneType{}));
}
