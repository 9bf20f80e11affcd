#include "game/battle/SunManager.h"
#include "game/cards/Rules.h"
#include "game/run/GameBattleState.h"

namespace Game::Cards::Skill {

// Unspent sun is kept from the moment it is planted until the last such card has died.
class CS_BankShroom final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver>) override {
        const int count = ++GameBattleState::BankShroomFieldCount;
        const auto sun = SunManager::Instance();
        if (count <= 0 || !sun) return nullptr;
        sun->ShouldClearSunPerTurn = false;
        Log::Info("BankShroom 已在场：禁用阳光清除 (计数: {})", count);
        return nullptr;
    }

    Routine OnCardKilled(Ref<CardDriver>) override {
        int& count = GameBattleState::BankShroomFieldCount;
        const auto sun = SunManager::Instance();
        if (--count > 0 || !sun) return nullptr;
        count = 0;
        sun->ShouldClearSunPerTurn = true;
        Log::Info("BankShroom 已移除：恢复阳光清除 (计数: {})", count);
        return nullptr;
    }
};
REGISTER_SKILL(CS_BankShroom);

} // namespace Game::Cards::Skill
