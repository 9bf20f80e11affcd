#pragma once
// The board as the skilled player pictures it, and a rough guess at how the next turns will go if nothing more is
// played. It holds only what is on show: the cards on the board and the one wave that is announced.

#include <array>
#include <vector>

#include "drive/play/skilled/Piece.h"

struct Spot {
    int row = 0;
    int col = 0;
};

class Forecast {
public:
    static constexpr int kRows = 5;
    static constexpr int kLanes = 5;

    static Forecast OfTheBattle();
    static bool IsInside(Spot spot) { return spot.row >= 0 && spot.row < kRows && spot.col >= 0 && spot.col < kLanes; }

    Piece& At(Spot spot) { return cells_[spot.row * kLanes + spot.col]; }
    // Cells held in place: a side is asked for many times in every move weighed.
    class Spots {
    public:
        void push_back(Spot spot) { spots_[size_++] = spot; }
        Spot* begin() { return spots_.data(); }
        Spot* end() { return spots_.data() + size_; }
        const Spot* begin() const { return spots_.data(); }
        const Spot* end() const { return spots_.data() + size_; }
        std::size_t size() const { return size_; }

    private:
        std::array<Spot, kRows * kLanes> spots_{};
        std::size_t size_ = 0;
    };

    // Lane by lane, the foremost first.
    Spots Side(bool enemies);
    // The nearest opponent ahead of the piece and within that many cells, or none.
    Piece* Ahead(Spot from, int cells);

    static void Hurt(Piece& victim, int damage);
    static void Chill(Piece& victim);
    void HurtAround(Spot centre, bool enemies, int damage);
    void Attack(Spot from);
    // Moves a piece along its lane if the cell there is free.
    void Shift(Spot from, int rows);

    // How good the position is for the player, in points of damage.
    float Score() const;

    std::array<Piece, kLanes> coming{};
    float sanityWorth = 4;
    // How many turns the battle has run past its last wave. A player then wants it over, even at some cost: an
    // enemy that nothing can reach would otherwise hold the battle for ever.
    int overtime = 0;
    // What a move gains beside the board: sun, cards, room to plant.
    float bonus = 0;

private:
    void PlayTurn();
    void Act(Spot spot);
    // Where it ends up; outside the board when it has broken through.
    Spot Walk(Spot from);
    void Strike(Piece& attacker, Spot at);
    void EndTurn();
    float Material();

    std::array<Piece, kRows * kLanes> cells_{};
    int sanityLost_ = 0;
    // An enemy that broke through is not thereby beaten.
    float escaped_ = 0;
};
