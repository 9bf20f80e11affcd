#pragma once
// The run-wide modifiers that relics switch on and the rules read. They are never saved: each relic sets its own
// again when a run is restored.

struct GameGloabalState {
    // Leaves IsRestoringItemState alone.
    static void ClearState();

    static inline bool IgnoreFriendlyHealthUpperLimit = false;
    static inline bool FriendlyCardFirstTurnExtraActionEnabled = false;
    static inline bool FriendlyPlantFragilePactActive = false;
    static inline int FriendlyPlantMaxHealthBonus = 0;
    static inline bool FriendlyVenomLayerPersist = false;
    static inline int GlobalExtraVenomLayerOnGain = 0;
    static inline int FriendlyElectricitySpreadBonus = 0;
    static inline int FriendlySunPerTurnBonus = 0;
    static inline int FriendlyExtraDrawPerTurn = 0;
    static inline int FriendlyMaxHandSizeBonus = 0;
    static inline int CardRewardOptionBonus = 0;
    // 0 is no cap.
    static inline int PlayerSingleHitDamageCap = 0;
    static inline int PlayerMaxHealthMultiplier = 1;
    // Set while saved relics are added again, so that they do not change the saved cards a second time.
    static inline bool IsRestoringItemState = false;
};
