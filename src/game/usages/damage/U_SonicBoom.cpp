#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits every enemy in turn.
class U_SonicBoom final : public PlayedOnEnemy {
    static constexpr int Damage = 4;

    // The effect is not the target's alone, so hovering singles out nobody.
    void OnGridEnter(const Ref<SceneObject>&) override {}
    void OnGridExit(const Ref<SceneObject>&) override {}

    Routine HandleExecute() override {
        for (const auto& enemy : Enemies()) {
            if (IsOnBoard(enemy)) SkillHit(enemy, Damage);
            co_await Seconds(0.1f);
        }
    }
};
REGISTER_USAGE(U_SonicBoom);

} // namespace Game::Cards::Usage
