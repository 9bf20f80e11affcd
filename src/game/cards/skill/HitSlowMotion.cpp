#include "game/cards/skill/HitSlowMotion.h"

#include <optional>

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"

namespace {

constexpr float kFastestSlowedScale = 1.5f;

int latestToken = 0;
std::optional<float> restoreScale;

// False again as soon as anybody else has set the time scale.
bool IsSlowed() { return restoreScale && Time::Scale() == *restoreScale * HitSlowMotion::kScaleFactor; }

Routine Restore(int token) {
    const ScopeExit restore([token] {
        if (token != latestToken) return;
        if (IsSlowed()) Time::SetScale(*restoreScale);
        restoreScale.reset();
    });
    co_await RealSeconds(HitSlowMotion::kDuration);
}

} // namespace

void HitSlowMotion::Trigger() {
    if (!BattleManager::Instance() || Time::Scale() > kFastestSlowedScale) return;
    if (!restoreScale || !IsSlowed()) restoreScale = Time::Scale();
    Time::SetScale(*restoreScale * kScaleFactor);
    // Stopped with the battle, it restores the speed at once.
    BattleManager::StartBattleRoutine(Restore(++latestToken));
}
