#pragma once
// The sun with which cards are paid for. Unspent sun is lost when the turn is ended; income arrives after the cards
// have acted.

#include "engine/core/Math.h"
#include "game/services/BaseMonoManager.h"

class ISunUIRenderer {
public:
    virtual ~ISunUIRenderer() = default;
    virtual void SetSunCountText(int currentSunCount, int maxSunCount) = 0;
    // Flies a token from a point of the world to the counter.
    virtual void FlySunToken(Vec3 from) = 0;
};

class SunManager final : public BaseMonoManager<SunManager> {
public:
    void Init(Ref<ISunUIRenderer> renderer);

    // Nothing bounds the amount: spenders ask first whether it is enough.
    void SetSun(int value);
    void AddSun(int value) { SetSun(CurrentSunCount + value); }
    void AddSun(int value, Vec3 sunStartPos);
    void Clear() { SetSun(0); }
    void UpdateView();

    int InitialSunCount = 2;
    int SunCountPerTurn = 1;
    bool ShouldClearSunPerTurn = true;
    int CurrentSunCount = 0;
    // The figure shown after the slash; not a limit.
    int MaxSunCount = 0;

private:
    Routine ClearSunCountPerTurn();
    Routine AddSunCountPerTurn();

    Ref<ISunUIRenderer> uiRenderer_;
};
