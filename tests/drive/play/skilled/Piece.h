#pragma once
// A creature as the skilled player thinks of it: the numbers on its face and the gist of its skills.

#include "game/cards/CardsFwd.h"

struct Piece {
    // What the card shows now, in the hand or on the board.
    static Piece Of(const Card& card);

    explicit operator bool() const { return health > 0; }
    // The damage of one turn against a target in range, with what its hits leave behind.
    float Firepower() const;
    // How much its side is better off for having it, in points of damage.
    float Worth() const;

    bool enemy = false;
    bool boss = false;
    int attack = 0;
    int strikes = 1;
    int range = 0;
    int health = 0;
    int maxHealth = 0;
    int armor = 0;

    // It walks `step` cells in one turn out of `pace`, the next time after `rest` turns.
    int step = 0;
    int pace = 1;
    int rest = 0;
    bool quick = false;
    // It strikes the lanes beside its own too; the rest of the target's lane; whoever moves; allies in its way.
    bool wide = false;
    bool pierces = false;
    bool gazes = false;
    bool wild = false;
    int splash = 0;
    int venomOnHit = 0;
    int chargeOnHit = 0;
    int iceOnHit = 0;
    int thorns = 0;
    // Dealt to its killer.
    int deathBlow = 0;
    // Lost at each hit that it makes.
    int wear = 0;
    // Each turn.
    int growth = 0;
    int regrowth = 0;
    int sun = 0;
    // Turns until it dies by itself; 0 for never.
    int lifespan = 0;
    // The worth of the skills that are not thought through.
    float knack = 0;

    int venom = 0;
    int charge = 0;
    int ice = 0;
    int frozen = 0;
    int shields = 0;
    int tempPower = 0;
};
