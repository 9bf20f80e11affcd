/*
 * Simulates the battle a few turns ahead on a small grid and boils the result down to one number.
 * OfTheBattle fills the grid from the running game, and callers may then alter it before asking
 * for Score. Score plays turns on a copy: PlayTurn lets each side act, EndTurn settles charges and
 * brings in the announced wave, and Material values what stands. Plants face rising rows and
 * enemies falling ones, so enemies enter at the last row and break through past row 0.
 */
#include "drive/play/skilled/Forecast.h"

#include "game/battle/BattleManager.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/GameProgressManager.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"

namespace {

constexpr int kTurnsAhead = 6;
// Later turns count for less, and later breaches for less still: there will be time to stop them.
constexpr float kPatience = 0.85f;
// Applied per turn: 4 sanity lost in the third turn counts as 4 * 0.75 * 0.75 = 2.25.
constexpr float kBreachPatience = 0.75f;
constexpr int kIceToFreeze = 3;
constexpr int kChargeJumps = 2;
// For having something that shoots in every lane, whatever comes down it.
constexpr float kCoverWorth = 1.5f;
// Past the last wave, a few turns are allowed to finish the enemies off before each one left weighs more and more.
constexpr int kOvertimeGrace = 3;
constexpr float kOvertimeWeight = 0.5f;

int Facing(const Piece& piece) { return piece.enemy ? -1 : 1; }

} // namespace

Forecast Forecast::OfTheBattle() {
    Forecast forecast;
    for (const auto& standing : GridManager::Instance()->GetAllCardDrivers()) {
        const Spot spot{standing->TargetGrid()->Row, standing->TargetGrid()->Col};
        if (IsInside(spot)) forecast.At(spot) = Piece::Of(*standing->Card());
    }
    for (const auto& [col, card] : EnemyGenerator::Instance()->NextList()) {
        if (card && col < kLanes) forecast.coming[col] = Piece::Of(*card);
    }
    // Without progress, overtime stays 0. With a last turn of 10, turn 13 still gives 0 and turn
    // 15 gives 2.
    if (const auto& progress = BattleManager::Instance()->Progress())
        forecast.overtime = std::max(0, progress->CurrentTurnNum() - progress->MaxTurnNum() - kOvertimeGrace);
    return forecast;
}

Forecast::Spots Forecast::Side(bool enemies) {
    Spots side;
    for (int col = 0; col < kLanes; ++col) {
        for (int step = 0; step < kRows; ++step) {
            // Foremost first lets a walker free its cell before the one behind it moves. It also
            // walks only into cells already visited, so no piece acts twice in one pass.
            const Spot spot{enemies ? step : kRows - 1 - step, col};
            if (At(spot) && At(spot).enemy == enemies) side.push_back(spot);
        }
    }
    return side;
}

Piece* Forecast::Ahead(Spot from, int cells) {
    const Piece& piece = At(from);
    // Starts with the next cell and passes over pieces of its own side. The result points into the
    // board, so it is good only until something moves.
    for (Spot spot = from; cells-- > 0 && IsInside({spot.row += Facing(piece), spot.col});) {
        if (At(spot) && At(spot).enemy != piece.enemy) return &At(spot);
    }
    return nullptr;
}

void Forecast::Hurt(Piece& victim, int damage) {
    if (!victim || damage <= 0) return;
    // One shield takes a whole hit, however large. Otherwise armor goes first: 6 damage against 4
    // armor costs 2 health. The cell is not cleared, so Strike can still read the thorns and
    // deathBlow of a fallen victim.
    if (victim.shields > 0) {
        --victim.shields;
        return;
    }
    const int absorbed = std::min(victim.armor, damage);
    victim.armor -= absorbed;
    victim.health -= damage - absorbed;
}

void Forecast::Chill(Piece& victim) {
    // The third layer of ice freezes for one turn and resets the count; a piece already frozen
    // gathers none.
    if (victim.frozen > 0 || ++victim.ice < kIceToFreeze) return;
    victim.ice = 0;
    victim.frozen = 1;
}

void Forecast::HurtAround(Spot centre, bool enemies, int damage) {
    for (const Spot spot : Side(enemies)) {
        // Exactly 1 means the eight neighbours without the centre, which Strike has already hit.
        if (std::max(std::abs(spot.row - centre.row), std::abs(spot.col - centre.col)) == 1) Hurt(At(spot), damage);
    }
}

void Forecast::Attack(Spot from) {
    Piece& attacker = At(from);
    // A piece without attack may still act if its hits carry venom, charge, ice or splash.
    if (attacker.attack + attacker.tempPower <= 0 && attacker.Firepower() <= 0) return;
    const int spread = attacker.wide ? 1 : 0;
    for (int volley = 0; volley < attacker.strikes; ++volley) {
        for (int col = from.col - spread; col <= from.col + spread; ++col) {
            // Each lane of a wide attack finds its own target. The attacker is checked again at
            // each step because thorns may kill it midway.
            for (int distance = 1; distance <= attacker.range && attacker; ++distance) {
                const Spot spot{from.row + distance * Facing(attacker), col};
                // IsInside has to come first: column 5 of row 0 would otherwise index the first
                // cell of row 1.
                if (!IsInside(spot) || !At(spot) || (At(spot).enemy == attacker.enemy && !attacker.wild)) continue;
                Strike(attacker, spot);
                if (!attacker.pierces) break;
            }
        }
    }
}

void Forecast::Strike(Piece& attacker, Spot at) {
    Piece& victim = At(at);
    Hurt(victim, attacker.attack + attacker.tempPower);
    victim.venom += attacker.venomOnHit;
    victim.charge += attacker.chargeOnHit;
    if (attacker.iceOnHit > 0) Chill(victim);
    if (attacker.splash > 0) HurtAround(at, victim.enemy, attacker.splash);
    // Thorns and deathBlow arrive as one hit, so a single shield stops both. Wear, below, bypasses
    // shields and armor.
    Hurt(attacker, victim.thorns + (victim ? 0 : victim.deathBlow));
    attacker.health -= attacker.wear;
}

void Forecast::Shift(Spot from, int rows) {
    const Spot to{from.row + rows, from.col};
    if (IsInside(to) && !At(to)) At(to) = std::exchange(At(from), {});
}

Spot Forecast::Walk(Spot from) {
    for (int steps = At(from).step; steps > 0 && At(from); --steps) {
        // A copy, because the cell is emptied when the walker moves or leaves.
        const Piece walker = At(from);
        const Spot next{from.row + Facing(walker), from.col};
        if (!IsInside(next)) {
            At(from) = {};
            if (walker.enemy) {
                sanityLost_ += walker.attack;
                escaped_ += walker.Worth();
            }
            return next;
        }
        if (At(next)) break;
        Shift(from, Facing(walker));
        from = next;
        // Gazers strike at every step, whatever the distance, until the walker falls.
        for (Piece& watcher : cells_) {
            if (watcher && watcher.gazes && watcher.enemy != walker.enemy && At(from)) Strike(watcher, from);
        }
    }
    return from;
}

void Forecast::Act(Spot spot) {
    Piece& piece = At(spot);
    // Hurts by the current layers, then drops one: 3 venom deals 3, 2 and 1 over three turns, and
    // may kill before the piece acts.
    if (piece.venom > 0) Hurt(piece, piece.venom--);
    if (!piece) return;
    // A frozen turn is lost entirely: no growth, walking, attack or healing, and the lifespan does
    // not run down.
    if (piece.frozen > 0) {
        --piece.frozen;
        return;
    }
    if (piece.growth > 0) piece.attack += piece.growth;
    // With a pace of 2, a piece walks, rests one turn and walks again.
    if (piece.step > 0 && piece.rest-- == 0) {
        piece.rest = piece.pace - 1;
        spot = Walk(spot);
    }
    if (!IsInside(spot)) return;
    Attack(spot);
    // Looked up again because Walk may have moved the piece away from the first reference.
    Piece& after = At(spot);
    if (!after) return;
    // A decline follows the attack, whereas positive growth came before it.
    if (after.growth < 0) after.attack += after.growth;
    after.health = std::min(after.maxHealth, after.health + after.regrowth);
    if (after.lifespan > 0 && --after.lifespan == 0) after = {};
}

void Forecast::PlayTurn() {
    for (const Spot spot : Side(false)) {
        if (At(spot).quick) Act(spot);
    }
    for (const Spot spot : Side(true)) Act(spot);
    // Taken afresh, so plants that the enemies have just killed get no turn.
    for (const Spot spot : Side(false)) {
        if (!At(spot).quick) Act(spot);
    }
    EndTurn();
}

void Forecast::EndTurn() {
    for (Piece& piece : cells_) {
        piece.tempPower = 0;
        const int charge = std::exchange(piece.charge, 0);
        if (charge == 0) continue;
        Hurt(piece, charge);
        int jumps = kChargeJumps;
        for (Piece& other : cells_) {
            // Jumps go to the first two others of the same side in cell order; a charge of 4 costs
            // the bearer and both of them 4 each.
            if (other && &other != &piece && other.enemy == piece.enemy && jumps-- > 0) Hurt(other, charge);
        }
    }
    for (int col = 0; col < kLanes; ++col) {
        Piece& entry = At({kRows - 1, col});
        // If the entry is blocked, the enemy waits in coming and still weighs on Material.
        if (!entry) entry = std::exchange(coming[col], {});
    }
}

float Forecast::Material() {
    float material = -escaped_;
    for (int col = 0; col < kLanes; ++col) {
        float firepower = 0;
        for (int row = 0; row < kRows; ++row) {
            const Piece& piece = At({row, col});
            if (!piece) continue;
            material +=
                piece.enemy ? -piece.Worth() * (1 + kOvertimeWeight * static_cast<float>(overtime)) : piece.Worth();
            if (piece.enemy) continue;
            firepower += piece.Firepower();
            // The frail belong at the back and the sturdy in front.
            material += 0.03f * row * (piece.health + piece.armor - 7 - 3 * piece.sun);
        }
        // The root favours spreading shooters: firepower 4 in a lane is worth 3, and it takes 16
        // to be worth 6.
        material += kCoverWorth * std::sqrt(firepower);
        if (coming[col]) material -= coming[col].Worth();
    }
    return material;
}

float Forecast::Score() const {
    Forecast future = *this;
    float material = 0;
    float weights = 0;
    float breaches = 0;
    for (int turn = 0; turn < kTurnsAhead; ++turn) {
        future.PlayTurn();
        const float weight = std::pow(kPatience, turn);
        material += weight * future.Material();
        // Dividing by the summed weights makes material an average over the turns, on the same
        // scale as the bonus. Breaches are summed instead.
        weights += weight;
        // Reset each turn so that a loss is counted once; escaped_ is kept and goes on weighing in
        // later turns.
        breaches += std::pow(kBreachPatience, turn) * std::exchange(future.sanityLost_, 0);
    }
    return bonus + material / weights - sanityWorth * breaches;
}
