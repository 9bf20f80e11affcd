/*
 * Reads a card into the plain numbers that Forecast simulates, and says what such a piece is
 * worth. Piece::Of copies the figures on the face, then lets each skill adjust them through
 * kReadings. Abilities that the simulation does not play out end up in knack or sun, which only
 * Worth counts. Firepower feeds Worth, and Forecast also uses it to judge lanes and to tell
 * whether a piece can attack.
 */
#include "drive/play/skilled/Piece.h"

#include <map>

#include "game/cards/Rules.h"

namespace {

// Far above the 3 points of a single sun in CardEffects, since a producer pays again and again
// while the simulation itself yields no sun.
constexpr float kSunWorth = 7;
// A skill that is missing below is taken to be of some use.
constexpr float kUnknownSkillWorth = 2.5f;

using Skill = Game::Cards::Skill::CardSkillBase;
using Reading = void (*)(Piece& piece, const Skill& skill);

// Asks the manager that holds the skill, since the layers are kept there under the skill's script
// name.
int Layers(const Skill& skill) { return skill.Skills().GetbuffLayer(skill.SkillSO->ScriptObject); }

// Treats the card as already grown into its new skill; names not listed change nothing. The extra
// 1 in the lifespan covers the turn of fading itself: a delay of 2 gives three turns on the board.
void ReadGrowth(Piece& piece, const Skill& skill) {
    const auto grown = skill.GetVal<std::string>("NewSkill");
    if (grown == "Mine") piece.deathBlow = piece.attack;
    if (grown == "TripleAttack") piece.strikes += 1;
    if (grown == "Fleeting") piece.lifespan = skill.GetVal("Delay") + 1;
}

// The class name becomes the key as text, so it has to match ScriptObject letter for letter. The
// remaining arguments run left to right as the body.
#define READ(skillClass, ...) {#skillClass, [](Piece& p, [[maybe_unused]] const Skill& s) { __VA_ARGS__; }}
// A null reading means known and already counted, whereas a missing entry earns
// kUnknownSkillWorth. Bonuses guarded by IsOnBoard are added only for a card not yet played.
// Buff_TempPower moves its layers out of attack because Forecast adds tempPower back: 5 attack
// with 2 layers becomes 3 + 2, and falls to 3 after the turn. The 99 turns of Buff_OctAttach
// outlast any forecast.
const std::map<std::string, Reading> kReadings{
    // Already in the numbers on the face.
    {"CS_Attack", nullptr},
    {"CS_RepeatAttack", nullptr},
    {"CS_UpgradeAttack", nullptr},
    {"CS_UpgradeAttackMultiplier", nullptr},
    {"CS_UpgradeHealth", nullptr},
    {"CS_UpgradeRange", nullptr},
    {"CS_ScaredyShroom", nullptr},
    {"CS_Grow", ReadGrowth},
    READ(CS_Move, p.step = s.GetVal("Step")),
    READ(CS_MoveSlow, p.pace = s.GetVal("gap")),
    READ(TAG_QuickAttack, p.quick = true),
    READ(Buff_TempQuickAttack, p.quick = true),
    READ(CS_ThreeAttack, p.wide = true),
    READ(CS_Scissor, p.strikes += 1),
    READ(CS_BigShroom, p.pierces = true),
    READ(CS_ElectricPumeShroom, p.pierces = true, p.chargeOnHit += s.GetVal("value")),
    READ(CS_Gaze, p.gazes = true),
    READ(CS_AttackIndiscriminate, p.wild = true),
    READ(CS_WaterMelon, p.splash = s.GetVal("Damage")),
    READ(CS_WinterMelon, p.splash = s.GetVal("Damage"), p.iceOnHit = 1),
    READ(CS_Attack_Poisonous, p.venomOnHit += s.GetVal("value")),
    READ(CS_ElectronicAttack, p.chargeOnHit += s.GetVal("value")),
    READ(CS_SnowPeaShooter, p.iceOnHit = 1),
    READ(CS_Nail, p.thorns += s.GetVal("value")),
    READ(CS_PoisonousNail, p.thorns += s.GetVal("value")),
    READ(CS_HoloEndurian, p.thorns += s.GetVal("value")),
    READ(CS_PotatoMine, p.deathBlow = p.attack),
    READ(CS_PoisonousPotato, p.deathBlow = 2 * s.GetVal("VenomLayer"), p.venom = 0),
    READ(CS_Fragile, p.wear = s.GetVal("LoseVal")),
    READ(CS_Dead, p.lifespan = 1),
    READ(CS_DevilMode, p.growth += s.GetVal("value")),
    READ(CS_BurnBlood, p.growth += 1, p.regrowth -= 1),
    READ(CS_Cannon, p.growth += 10),
    READ(CS_RenZhiPianCha, p.growth -= s.GetVal("degrade"), p.attack += s.IsOnBoard() ? 0 : s.GetVal("Init")),
    READ(CS_SmallShoorm, p.attack += s.IsOnBoard() ? 0 : 1, p.knack += 1),
    READ(CS_Charge, p.regrowth += s.GetVal("Value")),
    READ(CS_FishmanZombie, p.regrowth += p.maxHealth / 2),
    READ(CS_BloodDrink, p.regrowth += s.GetVal("value")),
    READ(CS_Aloe, p.regrowth += s.GetVal("armor"), p.knack += 3),
    READ(CS_GenerateSun, p.sun += s.GetVal("value")),
    READ(CS_SunShroom, p.sun += 2),
    READ(CS_SunAttack, p.sun += 1),
    READ(CS_LightningReed, p.knack += 5.f * s.GetVal("value")),
    READ(CS_InspireAlliesPower, p.knack += p.enemy ? 8 : 25),
    READ(CS_SelfReproduction, p.knack += 8),
    READ(CS_Colnoy, p.knack += 9),
    READ(CS_Medic, p.knack += 8),
    READ(CS_Heal, p.knack += 5),
    READ(CS_Sprout, p.knack += 6),
    READ(Buff_Poisonous, p.venom = s.Skills().IsContainsSkill("Buff_AntiPoisonous") ? 0 : Layers(s)),
    READ(Buff_Electronic, p.charge = Layers(s)),
    READ(Buff_Ice, p.ice = Layers(s)),
    READ(Buff_Freeze, p.frozen += Layers(s)),
    READ(Buff_Stun, p.frozen += Layers(s)),
    READ(Buff_OctAttach, p.frozen = 99),
    READ(Buff_Thron, p.thorns += Layers(s)),
    READ(Buff_Buffer, p.shields += Layers(s)),
    READ(Buff_TempPower, p.tempPower = Layers(s), p.attack -= Layers(s)),
};
#undef READ

} // namespace

Piece Piece::Of(const Card& card) {
    const CardData& data = *card.cardData;
    Piece piece{.enemy = data.IsEnemy,
                .boss = card.IsBoss(),
                .attack = data.AttackDamage(),
                .strikes = data.AttackMultiplier(),
                .range = data.AttackRange(),
                .health = data.Health(),
                .maxHealth = data.MaxHealth,
                .armor = data.Defence()};
    // Runs after the face is filled in, because readings such as CS_PotatoMine and
    // CS_FishmanZombie build on attack or maxHealth.
    for (const auto& skill : card.SkillManager->GetSkillList()) {
        const CardSkillSO& definition = *skill->SkillSO;
        if (const auto reading = kReadings.find(definition.ScriptObject); reading != kReadings.end()) {
            if (reading->second) reading->second(piece, *skill);
        } else if (definition.ScriptObject.starts_with("CS_")) {
            // Only unknown CS_ skills earn this; unknown buffs and tags are passed over.
            piece.knack += kUnknownSkillWorth;
        }
    }
    return piece;
}

float Piece::Firepower() const {
    // A gazer needs no range, as it strikes whatever walks.
    if (range == 0 && !gazes) return 0;
    // With 3 attack, 2 venom and 2 strikes this gives (3 + 3) * 2 = 12, doubled to 24 if wide. The
    // venom share is rounded down, so 1 venom adds 1. Wide takes precedence over piercing.
    const int hit = std::max(0, attack) + venomOnHit * 3 / 2 + 2 * chargeOnHit + iceOnHit + splash;
    return static_cast<float>(hit * strikes) * (wide ? 2.f : pierces ? 1.3f : 1.f);
}

float Piece::Worth() const {
    const auto body = static_cast<float>(health + armor + 3 * shields);
    // An enemy's body counts in full, since all of it has to be shot away. A boss is rated by its
    // body alone, without firepower or knack.
    if (enemy) return boss ? 20 + 1.6f * body : 2 + body + 1.5f * Firepower() + knack;
    // Range 1 gives 0.5, range 3 gives 1, and 4 or more gives 1.25.
    const float reach = gazes ? 1 : static_cast<float>(std::min(range, 4) + 1) / 4;
    // A plant with 7 health, 3 attack, 2 strikes and range 3, and nothing else, is worth 1 + 2.1 +
    // 9 = 12.1. Its body counts for less than a third, so what it does outweighs how long it
    // stands.
    return 1 + 0.3f * body + 1.5f * Firepower() * reach + kSunWorth * sun + 0.7f * thorns + 0.3f * deathBlow + knack;
}
