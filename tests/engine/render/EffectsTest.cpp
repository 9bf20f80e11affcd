/*
 * Steps the engine through short-lived render effects and checks that a finished burst and a tween
 * on a destroyed renderer both test false afterwards.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "support/EngineTest.h"

namespace {

using Effects = EngineTest;

TEST_F(Effects, ABurstRemovesItselfAndLeavesTheGamesRandomNumbersAlone) {
    // A copy, so the final comparison fails if the particles draw from the shared generator.
    RandomGenerator untouched = Random();
    const auto sparks = SceneObject::Create("Sparks")->Add<ParticleSystem>(
        ParticleSettings{.burst = 12, .rate = 30, .duration = 0.2f, .destroyWhenDone = true});
    Step();
    EXPECT_EQ(sparks->ParticleCount(), 12);
    // Past the 0.2 s duration: 30 a second adds about 6 to the burst of 12.
    StepSeconds(0.25f);
    EXPECT_GT(sparks->ParticleCount(), 12);
    StepSeconds(1);
    EXPECT_FALSE(sparks);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Effects, AMaterialTweenEndsWithItsRenderer) {
    const auto sprite = SceneObject::Create("Card")->Add<SpriteRenderer>();
    const Tween flash = TweenColor(sprite->material, "_EmissionColor", Colors::kRed, 1);
    StepSeconds(0.5f);
    EXPECT_GT(sprite->material.emission.r, 0.5f);
    // Half the tween's second remains, so it cannot simply have run out.
    sprite->Object()->Destroy();
    Step(2);
    EXPECT_FALSE(flash);
}

} // namespace
