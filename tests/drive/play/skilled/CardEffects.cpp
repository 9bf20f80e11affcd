/*
 * Plays a card on a Forecast as a thought experiment, so that its Score before and after can be
 * compared. Imagine sends creatures to Plant, which puts a Piece on the board or applies a one-off
 * effect, and looks other cards up by type in kEffects. The effects change pieces directly; what
 * the board cannot show, such as sun or drawn cards, goes into the bonus through Cast::Gain. The
 * board is changed in place, so comparing several cells takes a fresh copy for each.
 */
#include "drive/play/skilled/CardEffects.h"

#include <map>

#include "game/cards/Rules.h"
#include "game/cards/usage/CardUsage.h"

namespace {

// The same figure as kSunPrice in CardValue, so a card that gives back the sun it cost comes out
// even on sun.
constexpr float kOneSun = 3;
constexpr float kOneCard = 1.5f;
constexpr float kOneShroom = 3;
constexpr float kChipWorth = 0.15f;

struct Cast {
    int Value(const char* key) const { return card.Usage->GetVal(key); }
    // Skill cards hit the frozen twice as hard. Damage done now is worth a little even to an enemy that the plants
    // would finish anyway: the battle ends sooner, and sun that is not spent is lost at the end of the turn.
    void Hit(Piece& victim, int damage) const {
        // Noted before the blow so that only what was really removed counts: overkill and a hit
        // taken by a shield gain nothing. A frozen enemy with 10 health and 4 armor, hit for 6,
        // loses 12, which gains 1.8.
        const int before = victim.health + victim.armor;
        Forecast::Hurt(victim, victim.frozen > 0 ? 2 * damage : damage);
        if (victim.enemy) Gain(kChipWorth * static_cast<float>(before - std::max(0, victim.health + victim.armor)));
    }
    template <class Change>
    void ForAll(bool enemies, Change change) const {
        // Side returns its own list of cells, so a change may kill or empty a piece without
        // upsetting the loop.
        for (const Spot each : board.Side(enemies)) change(board.At(each));
    }
    void HitAll(int damage) const {
        ForAll(true, [&](Piece& enemy) { Hit(enemy, damage); });
    }
    // Capped by maxHealth, so an effect that raises the limit has to do so before it heals, as
    // Watering does.
    void Heal(int amount) const { target.health = std::min(target.maxHealth, target.health + amount); }
    void Gain(float worth) const { board.bonus += worth; }

    Forecast& board;
    const Card& card;
    Spot spot;
    // The cell on the board, not a copy: assigning {} to it removes the piece, and after a
    // successful Shift it no longer holds the piece that was aimed at.
    Piece& target;
    // Scales the cards that depend on sun: with 3, SporeCloud gains 3 * (3 + 1) = 12 and Parhelion
    // 3 * (3 - 2) = 3. It is not deducted here; CardValue charges the cost.
    int sun;
};

// Works from the rearmost enemy to the foremost, so each cell is vacated before the enemy in front
// needs it. With enemies in rows 2 and 3, the one in 3 moves to 4 and then the other to 3; the
// other way round, the first would find its way blocked. An enemy in the last row stays, as Shift
// refuses to leave the board.
void BlowBack(Forecast& board) {
    auto enemies = board.Side(true);
    std::ranges::reverse(enemies);
    for (const Spot spot : enemies) {
        if (!board.At(spot).boss) board.Shift(spot, 1);
    }
}

// New ground is best right in front of a lane that is full.
void Pave(const Cast& cast) {
    // Rows beyond this one gain nothing. The middle lane gains 2 and the outermost 1.8, plus 0.5
    // for each own piece behind: row 2 of the middle lane with both cells behind it filled gives
    // 3.
    constexpr int kFirstBareRow = 2;
    if (cast.spot.row > kFirstBareRow) return;
    cast.Gain(2 - 0.1f * std::abs(cast.spot.col - Forecast::kLanes / 2));
    for (int row = 0; row < cast.spot.row; ++row) {
        if (const Piece& behind = cast.board.At({row, cast.spot.col}); behind && !behind.enemy) cast.Gain(0.5f);
    }
}

// The arguments become the body of a lambda, so their commas are comma operators and run left to
// right. An if at the start governs the whole chain after it: Thaw gains its sun only when the
// target was frozen.
#define EFFECT(type, ...) {CardType::type, [](const Cast& c, [[maybe_unused]] Piece& t) { __VA_ARGS__; }}
// Order matters inside an entry. Advance adds armor before it shifts, because t stays with the old
// cell, and it stops short of the last row. BloodPrice empties its target first, then deals half
// of its health to each enemy: 9 health gives 4. Miasma and Huddle skip the target itself, so the
// amount they spread stays the same throughout the loop. EclipseRain swaps attack and health, so 2
// and 9 become 9 and 2, with health at least 1.
const std::map<CardType, void (*)(const Cast&, Piece&)> kEffects {
    EFFECT(SunSlash, c.Hit(t, c.Value("Damage")), c.Gain(t.enemy ? 1 : 0)),
        EFFECT(Rake, c.Hit(t, c.Value("Damage")), c.Gain(2)), EFFECT(Injection, c.Hit(t, c.Value("Damage"))),
        EFFECT(Scythe, c.Hit(t, c.Value("damage"))), EFFECT(SpecimenJar, c.Hit(t, 5)),
        EFFECT(Verdict, c.Hit(t, c.Value("Damage")), c.Gain(t ? 0 : 3 * kOneSun)),
        EFFECT(IcePick, c.Hit(t, c.Value("Damage") * (t.frozen > 0 ? 2 : 1))), EFFECT(BitternBoom, c.HitAll(4)),
        EFFECT(BloodPrice, c.HitAll(std::exchange(t, {}).health / 2)),
        EFFECT(ShellBash, if (Piece* hit = c.board.Ahead(c.spot, Forecast::kRows)) c.Hit(*hit, t.armor)),
        EFFECT(SofteningCut, t.attack = std::max(0, t.attack - c.Value("PowerReduce")), c.Gain(-1)),
        EFFECT(WillOWisp, c.Gain(std::exchange(t, {}).Worth() / 3)), EFFECT(Gale, BlowBack(c.board)),
        EFFECT(Recoil, if (t.enemy && !t.boss) t.range += c.Value("RangeBonus"), c.board.Shift(c.spot, 1)),

        EFFECT(Thunderclap, t.charge += c.Value("layer"), c.Gain(kOneCard)),
        EFFECT(Thunderstorm, t.charge += Count(c.board.Side(true))),
        EFFECT(ThunderDrum, c.ForAll(true, [](Piece& each) { each.charge = 2 * (each.charge + 1); })),
        EFFECT(VenomConduit, t.charge += std::exchange(t.venom, 0)),
        EFFECT(IceClaw, Forecast::Chill(t), c.Gain(2 * kOneCard)), EFFECT(DeepFreeze, t.frozen += 2),
        EFFECT(Thaw, if (t.frozen > 0)-- t.frozen, c.Gain(2 * kOneSun)),
        EFFECT(Erosion, if (t.venom > 0) Forecast::Hurt(t, t.venom--)), EFFECT(Catalyst, t.venom *= 2),
        EFFECT(Miasma, c.ForAll(true, [&](Piece& each) { each.venom += &each == &t ? 0 : t.venom; })),
        EFFECT(Quicksilver, t.armor += c.Value("armorValue"), t.venom += c.Value("venomValue")),

        EFFECT(SunArmor, t.armor += c.Value("value")),
        EFFECT(Advance, t.armor += c.Value("value"), c.board.Shift(c.spot, c.spot.row + 2 < Forecast::kRows ? 1 : 0)),
        EFFECT(Bulwark, t.armor += c.Value("Defence"), c.Gain(-2)),
        EFFECT(CrossedStakes, t.armor += 2 * c.Value("ShieldAmount")),
        EFFECT(GrowthRings, t.armor += c.sun * c.Value("ShieldPerX")), EFFECT(SpearAndShield, t.armor += t.attack),
        EFFECT(PoisonCrust, t.armor += t.venom), EFFECT(StillWater, t.armor += t.health / 2),
        EFFECT(Overgrowth, t.armor += t.armor / 2),
        EFFECT(Huddle, c.ForAll(false, [&](Piece& each) { each.armor += &each == &t ? 0 : t.armor / 2; })),
        EFFECT(BellJar, t.shields += 2), EFFECT(LeafUmbrella, t.shields += 1),
        EFFECT(DewShield, t.armor += 2, c.Gain(kOneCard)),
        EFFECT(MarshMist, c.ForAll(false, [](Piece& each) { each.armor += 2; })),
        EFFECT(Lignify, t.regrowth += c.Value("Layer"), t.knack += 1),
        EFFECT(ThornGrowth, t.thorns += c.Value("thornCount")),
        EFFECT(Watering, t.maxHealth += c.Value("MaxHealth"), c.Heal(c.Value("Heal"))),
        EFFECT(Splint, c.Heal(t.maxHealth / 3)), EFFECT(SpringSurge, t.maxHealth *= 2, t.health *= 2),

        EFFECT(Stubble, t.attack += c.Value("value"), t.tempPower += c.Value("tempPowerValue")),
        EFFECT(Prune, t.health -= c.Value("Damage"), t.attack += c.Value("PowerLayer")),
        EFFECT(ThickLenses, t.range = std::max(1, t.range - c.Value("RangeReduce")), t.attack += c.Value("PowerLayer")),
        EFFECT(FalseSpring, t.attack += 7, t.growth -= 2), EFFECT(BloodMeal, t.growth += 1, t.regrowth -= 1),
        EFFECT(Tillering, t.strikes += 1), EFFECT(SplitForce, t.attack -= t.attack / 2, t.strikes += 1),
        EFFECT(Spyglass, t.range += 4),
        EFFECT(EclipseRain, t.maxHealth = t.health = std::max(1, std::exchange(t.attack, t.health))),
        EFFECT(PoisonCoat, t.venomOnHit = std::max(t.venomOnHit, 2)),
        EFFECT(Thirst, t.regrowth += !t.enemy && t.attack > 0 ? 1 : 0),
        EFFECT(Photosynthesis, t.sun = std::max(t.sun, 1)), EFFECT(Puppetry, c.board.Attack(c.spot)),
        EFFECT(Refresh, t.quick = true, c.Gain(0.1f)), EFFECT(SeedParcel, t.knack += 8),

        EFFECT(Tonic, c.Gain(kOneSun * c.Value("SunCount") + kOneCard * c.Value("DrawCount"))),
        EFFECT(Parhelion, c.Gain(kOneSun * (c.sun - 2))),
        EFFECT(Harvest, c.Gain(c.sun > 2 ? 0.5f * kOneCard * Count(c.board.Side(false)) : 0)),
        EFFECT(Mycelium, c.Gain(kOneShroom * c.Value("count"))), EFFECT(SporeCloud, c.Gain(kOneShroom * (c.sun + 1))),
        EFFECT(SunSpade, t = {}, c.Gain(2 * kOneSun)), EFFECT(Uproot, t = {}, c.Gain(kOneCard * c.Value("draw"))),
        EFFECT(Wither, Forecast::Hurt(t, c.Value("value")), c.Gain(kOneCard)), EFFECT(Lawn, Pave(c)),
        EFFECT(Lotus, Pave(c)),
};
#undef EFFECT

void Plant(Forecast& board, const Card& card, Spot spot) {
    const auto& skills = *card.SkillManager;
    const Piece piece = Piece::Of(card);
    // The first skill that matches decides, and only the last branch leaves a piece on the board.
    // The others are spent at once, and their cell stays free.
    if (skills.IsContainsSkill("CS_CherryBomb")) {
        board.HurtAround(spot, true, piece.attack);
        // It can be played only once, so it waits for a crowd.
        board.bonus -= 0.5f * piece.attack;
    } else if (skills.IsContainsSkill("CS_IceShroom")) {
        // Each layer costs an enemy one whole turn in Forecast::Act.
        for (const Spot enemy : board.Side(true)) ++board.At(enemy).frozen;
    } else if (skills.IsContainsSkill("CS_XuanFeng")) {
        BlowBack(board);
    } else if (const auto bloom = skills.Find("CS_GoldBloom")) {
        board.bonus += kOneSun * bloom->GetVal("Value");
    } else if (skills.IsContainsSkill("CS_CoffeeBean")) {
        board.bonus += 1;
    } else {
        // Overwrites whatever is in the cell, so the caller has to pick a free one.
        board.At(spot) = piece;
    }
}

} // namespace

void Imagine(Forecast& board, const Card& card, Spot spot, int sun) {
    if (card.cardData->IsCreature()) return Plant(board, card, spot);
    const auto effect = kEffects.find(card.cardData->CardType);
    if (effect != kEffects.end()) effect->second({board, card, spot, board.At(spot), sun}, board.At(spot));
}
