#pragma once
// The counters of the current battle, shared by the battle, skills and relics. They are never saved.

struct GameBattleState {
    static constexpr int kOutsideBattle = -1;

    static void ClearState() {
        IsGameEnd = false;
        CurrentBattleTurnCount = kOutsideBattle;
        SmallShroomFieldCount = 0;
        BankShroomFieldCount = 0;
        ElectrostaticInductionCount = 0;
    }

    static inline bool IsGameEnd = false;
    static inline int CurrentBattleTurnCount = kOutsideBattle;
    static inline int SmallShroomFieldCount = 0;
    static inline int BankShroomFieldCount = 0;
    static inline int ElectrostaticInductionCount = 0;
};
