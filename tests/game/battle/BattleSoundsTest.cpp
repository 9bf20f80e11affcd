/*
 * Plays out small battles with an Ears component in the scene and counts the sounds by name. Each
 * test acts, lets frames pass where the sound needs them, then takes what was heard; every Take
 * starts the next count afresh.
 */
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/Audio3DManager.h"
#include "support/Battle.h"
#include "support/Ears.h"

namespace {

class BattleSounds : public Battle {
protected:
    // Once the battle has begun, so that its scene holds them.
    Ref<Ears> Listen() {
        Settle();
        return SceneObject::Create("Ears")->Add<Ears>();
    }
};

TEST_F(BattleSounds, AHelpfulBuffOnTheBoardIsHeardOnceAFrameAndAHarmfulOneIsNot) {
    auto plant = Plant({1, 1});
    const auto ears = Listen();
    plant->Skills().AddCardBuff("Power", 1);
    // Two helpful buffs within one frame, to be heard as one sound.
    plant->Skills().AddCardBuff("TempPower", 1);
    Step();
    EXPECT_EQ(Takes(ears->Take(), "buff"), 1);
    plant->Skills().AddCardBuff("Venom", 1);
    // Power was heard above, so the silence here comes from the quiet call, and Venom's from its
    // being harmful.
    plant->Skills().AddCardBuffQuietly("Power", 1);
    Step();
    EXPECT_EQ(Takes(ears->Take(), "buff"), 0);
    Step();
    plant->Skills().AddCardBuff("Power", 1);
    Step();
    EXPECT_EQ(Takes(ears->Take(), "buff"), 1);
}

TEST_F(BattleSounds, FireExplosionsAndRelicsAreHeard) {
    auto enemy = Enemy({2, 1}, {.health = 50});
    auto plant = Plant({1, 1}, {.health = 50});
    const auto ears = Listen();

    EXPECT_TRUE(Play(SkillCard("Stubble", {{"value", 1}, {"tempPowerValue", 2}}), plant));
    // Kept in a variable because two counts are read from a single Take.
    const auto burning = ears->Take();
    EXPECT_EQ(Takes(burning, "fire"), 1);
    // The burning speaks for the buffs it gives.
    EXPECT_EQ(Takes(burning, "buff"), 0);

    // The bomb lands diagonally next to the enemy at row 2, column 1, whose 50 health leaves room
    // for a loss that can be measured.
    Place({1, 2}, CardType::CherryBomb, false);
    Settle();
    EXPECT_EQ(Takes(ears->Take(), "explosion"), 1);
    EXPECT_LT(enemy.Health(), 50);

    GiveRelic(ItemType::Scissor);
    EXPECT_EQ(Takes(ears->Take(), "relic"), 1);
}

} // namespace
