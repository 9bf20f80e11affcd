/*
 * Publishes to the script what it may use of the game: the Bridge table of operations, random
 * draws and the names of three enums. PublishBridge does it all in one call, and has to run before
 * the script does. Small Lua chunks do the parts that are simpler in Lua, each returning a
 * function that is then called with values from this side.
 */
#include "game/events/bridge/BridgeTable.h"

#include "game/events/bridge/EventEffectBridge.h"
#include "game/events/lua/LuaBinding.h"
#include "game/events/lua/LuaSandbox.h"

namespace {

// The Lua name is the method's own name, so renaming a method of EventEffectBridge changes what
// scripts have to call.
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

// Lua asks __index only for a key the table lacks, so existing members are read as usual. A
// misspelt CardType.Foo raises "'Foo' is no CardType" instead of giving nil, and level 2 puts the
// error at the script's line.
constexpr std::string_view kMakeStrict = R"(
    return function(members, typeName)
        setmetatable(members, {__index = function(_, name)
            error(("'%s' is no %s"):format(name, typeName), 2)
        end})
    end
)";

// Lua's own forms, (), (high) and (low, high), drawn like the bridge's own draws.
int DrawForScript(lua_State* state) try {
    const int arguments = lua_gettop(state);
    if (arguments == 0) {
        lua_pushnumber(state, EventEffectBridge::CreateEventRandom()->Value());
        return 1;
    }
    if (arguments > 2) throw std::invalid_argument("too many arguments");
    // A single argument is the upper bound and low stays 1. So math.random(6) calls Range(1, 7),
    // whose upper bound is left out, and gives 1 to 6.
    int low = 1, high = 0;
    LuaBinding::Read(state, 1, arguments == 1 ? high : low);
    if (arguments == 2) LuaBinding::Read(state, 2, high);
    if (low > high) throw std::invalid_argument("the interval is empty");
    lua_pushinteger(state, EventEffectBridge::CreateEventRandom()->Range(low, high + 1));
    return 1;
} catch (const std::exception& error) {
    // Exceptions end here and become Lua errors, as they must not pass through the interpreter's C
    // frames.
    return LuaBinding::Fail(state, error.what());
}

// With randomseed gone, a script that tries to seed the draws gets an error.
constexpr std::string_view kReplaceRandom = R"(
    return function(draw) math.random, math.randomseed = draw, nil end
)";

// A member's value is its own name.
void PublishEnum(const LuaSandbox& lua, const EnumTable& enumeration) {
    const std::string typeName(enumeration.TypeName());
    const LuaValue members = lua.NewTable();
    for (const auto& member : enumeration.Members())
        members.Set(std::string(member.name).c_str(), lua.Text(member.name));
    // Run gives back the function that the chunk returns, and Call applies it to this enum's
    // table.
    lua.Run(kMakeStrict, "bridge").Call({members, lua.Text(typeName)});
    lua.Globals().Set(typeName.c_str(), members);
}

} // namespace

void PublishBridge(const LuaSandbox& lua) {
    const LuaValue bridge = lua.NewTable();
    for (const luaL_Reg& operation : kOperations) bridge.Set(operation.name, lua.Function(operation.func));
    // Reads functions already stored in bridge, so it has to follow the loop above. TryCostMoney
    // thus holds the same function as SpendMoney.
    for (const auto& [secondName, name] : kSecondNames) bridge.Set(secondName, bridge[name]);
    lua.Globals().Set("Bridge", bridge);
    lua.Run(kReplaceRandom, "bridge").Call({lua.Function(DrawForScript)});

    PublishEnum(lua, DescribeEnum(CardType{}));
    PublishEnum(lua, DescribeEnum(ItemType{}));
    PublishEnum(lua, DescribeEnum(SceneType{}));
}
