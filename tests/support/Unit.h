#pragma once
// A card of a battle scenario. It keeps the card, so the numbers can still be read after the card has left play.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/cards/CardDriver.h"

struct Spot {
    int row = 0;
    int col = 0;

    bool operator==(const Spot&) const = default;
};
inline constexpr Spot kOffBoard{-1, -1};
std::ostream& operator<<(std::ostream& out, Spot spot);

// One tuning value in place of the shipped one: {"value", 2} or {"buff", "Venom"}.
struct Param {
    template <class T>
    Param(std::string name, const T& value) : key(std::move(name)), text(fmt::format("{}", value)) {}

    std::string key;
    std::string text;
};
using Params = std::vector<Param>;

// Gives a skill asset the test's own numbers, for the cards that get it from now on.
void Tune(const std::string& skillAsset, const Params& params);

class Unit {
public:
    Unit() = default;
    Unit(Shared<Card> held) : card(std::move(held)) {}
    Unit(const Ref<CardDriver>& driver) : card(driver ? driver->Card() : nullptr) {}

    // Adds a skill, a tag or layers of a buff, by the name of its asset.
    Unit With(const std::string& skillAsset, int layers = 1) const;
    Unit With(const std::string& skillAsset, const Params& params, int layers = 1) const;
    bool Has(const std::string& skillAsset) const;
    int Layers(const std::string& buffAsset) const;

    CardData& Data() const { return *card->cardData; }
    CardType Type() const { return Data().CardType; }
    int Health() const { return Data().Health(); }
    int MaxHealth() const { return Data().MaxHealth; }
    int Armor() const { return Data().Defence(); }
    int Attack() const { return Data().AttackDamage(); }
    int Strikes() const { return Data().AttackMultiplier(); }
    int Cost() const { return Data().SunCost(); }

    bool IsOnBoard() const { return card && ::IsOnBoard(card->Driver()); }
    // kOffBoard when it stands on no cell.
    Spot Where() const;
    operator Spot() const { return Where(); }

    Ref<CardDriver> Driver() const { return card->Driver(); }
    Ref<CardDriver> operator->() const { return Driver(); }
    // False for what At() gives for an empty cell.
    explicit operator bool() const { return card != nullptr; }
    bool operator==(const Unit&) const = default;

    Shared<Card> card;
};
std::ostream& operator<<(std::ostream& out, const Unit& unit);
