#include "game/battle/Probe.h"
#include "game/battle/states/StateDisplay.h"
#include "game/run/SceneSwitcher.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// What a play sets going belongs to its battle: when the player leaves the room, nothing of it runs on into the next.
class LeftBattle : public ProbedBattle {
protected:
    // Plays the card and leaves for the map as soon as the trace shows that the play has begun.
    void LeaveDuring(const Unit& held, Spot target, const std::string& begun) {
        const auto handView = Manager()->GetFSM().SwitchState<StateDisplay>();
        handView->Set(held.Driver());
        handView->PlayAt(Cell(target));
        ASSERT_TRUE(StepUntil([] { return !trace.empty(); }));
        ASSERT_THAT(trace, ElementsAre(begun));

        SceneSwitcher::Instance()->Switch(SceneType::OverWorld);
        ASSERT_TRUE(StepUntil([] {
            const auto rooms = SceneSwitcher::Instance();
            return !rooms->IsSwitching() && rooms->CurrentSceneType() == SceneType::OverWorld;
        }));
        game.Wait(kLingerSeconds);
    }
};

TEST_F(LeftBattle, ACreatureStillEnteringTheBoardStaysBehind) {
    LeaveDuring(Entering(PlantCard(), "Slowpoke"), {0, 0}, "Slowpoke enters");
    EXPECT_THAT(trace, Not(Contains("Slowpoke is in")));
}

TEST_F(LeftBattle, ASkillCardsEffectStaysBehind) {
    LeaveDuring(ProbeCard("U_ProbeLinger"), {1, 1}, "effect begins");
    EXPECT_THAT(trace, Not(Contains("effect over")));
}
