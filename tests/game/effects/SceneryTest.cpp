/*
 * Tries out the scene's moving parts: storm, camera look, kill timer, light markers and background
 * blur. The tests add a component to the shared stage object, or build one on it, then move the
 * pointer or step time and read the resulting light, rotation or texture. Several of them disable
 * a component midway, to see that it cleans up after itself or starts afresh.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "game/effects/scenery/CameraController.h"
#include "game/effects/scenery/CameraMouseFollow.h"
#include "game/effects/scenery/LightningStormSimulator.h"
#include "game/effects/scenery/TimeKill.h"
#include "game/effects/scenery/UIBlurComposer.h"
#include "game/effects/scenery/VirtualDirectLight.h"
#include "game/effects/scenery/VirtualLightManager.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/ScopedInputLock.h"
#include "support/PointerTest.h"

namespace {

using namespace VirtualLight;

class Scenery : public PointerTest {
protected:
    Ref<SceneObject> stage = SceneObject::Create("Stage");
};

TEST_F(Scenery, AStormFlashesInBurstsAndLeavesTheLightAndTheDiceAlone) {
    // A copy of the shared generator. If both give the same next number at the end, the storm has
    // drawn nothing from the shared one.
    RandomGenerator dice = Random();
    const auto storm = LightningStormSimulator::Build(stage);
    // The limits are deliberately the wrong way round; bursts of one to three flashes must still
    // come out.
    storm->flashCountMin = 3;
    storm->flashCountMax = 1;
    const auto light = storm->directLight;
    std::set<int> bursts;
    bool thundered = false;
    for (int event = 0; event < 20; ++event) {
        ASSERT_TRUE(StepUntil([&] { return light->intensity > 0; }, 12));
        int flashes = 0;
        // Counts one burst: wait for dark, then see whether the light returns within 1.3 seconds.
        // A longer pause ends the burst, and the next flash belongs to another event.
        do {
            ++flashes;
            StepUntil([&] { return light->intensity == 0; });
        } while (StepUntil([&] { return light->intensity > 0; }, 1.3f));
        bursts.insert(flashes);
        thundered = thundered || storm->audioSource->IsPlaying();
    }
    // The set drops repeats, so twenty events have to include all three lengths and no other.
    EXPECT_THAT(bursts, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(thundered);
    EXPECT_EQ(Random().Next(), dice.Next());

    StepUntil([&] { return light->intensity > 0; });
    // Switched off in the middle of a flash, the light must go dark and stay dark for longer than
    // the 12 seconds allowed between events above.
    storm->SetEnabled(false);
    EXPECT_FALSE(StepUntil([&] { return light->intensity > 0; }, 15));
}

TEST_F(Scenery, MouseLookKeepsAnUpwardTiltAndStopsAtItsLimits) {
    stage->SetLocalRotation(Euler(-5, -10, 0));
    stage->Add<CameraController>();
    Step(2);
    // An angle of -5 can come back from a rotation as 355; SignedAngle makes the two compare
    // equal.
    EXPECT_NEAR(SignedAngle(ToEuler(stage->LocalRotation()).x), -5, 0.01f);
    EXPECT_NEAR(SignedAngle(ToEuler(stage->LocalRotation()).y), -10, 0.01f);
    Hover(Vec2(1));
    // A sweep across the whole canvas asks for more turn than is allowed, so the angles stop at
    // -30 and 45.
    Hover(Canvas::Size());
    EXPECT_NEAR(SignedAngle(ToEuler(stage->LocalRotation()).x), -30, 0.01f);
    EXPECT_NEAR(SignedAngle(ToEuler(stage->LocalRotation()).y), 45, 0.01f);
}

TEST_F(Scenery, TheViewTurnsTowardsThePointerUnlessInputIsTaken) {
    const auto camera = stage->Add<VirtualCamera>();
    stage->Add<CameraMouseFollow>();
    // Measured from the centre in half canvases, this point is 1 across and 0.5 up, which gives a
    // pan of 2 and a tilt of -1.
    Hover(Canvas::Size() * Vec2(1, 0.75f));
    EXPECT_FLOAT_EQ(camera->pan, 2);
    EXPECT_FLOAT_EQ(camera->tilt, -1);
    // Held until the test ends, so the pointer's move below must leave the pan at 2.
    const ScopedInputLock lock("Dialog");
    Hover(Vec2(10));
    EXPECT_FLOAT_EQ(camera->pan, 2);
}

TEST_F(Scenery, AKillTimerStartsOverWhenEnabledAgain) {
    const auto timer = stage->Add<TimeKill>(1.f);
    StepSeconds(0.8f);
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    StepSeconds(0.8f);
    // 1.6 seconds have passed in all, but 0.8 since the timer was enabled again. At 1.1 it fires
    // and the reference turns false.
    EXPECT_TRUE(stage);
    StepSeconds(0.3f);
    EXPECT_FALSE(stage);
}

TEST_F(Scenery, TheRealLightEndsAtTheMarkerThatStartedLast) {
    const auto environment = stage->Add<Environment>();
    const auto manager = stage->Add<VirtualLightManager>();
    const auto real = manager->BrainLight = stage->CreateChild("Real")->Add<Light>();
    manager->ambientIntensityMultiplier = 3;
    VirtualDirectLight::Place(stage, 0.5f);
    StepSeconds(0.5f);
    const auto last = VirtualDirectLight::Place(stage, 4, Colors::kRed, {1, 2, 3});
    StepSeconds(1.1f);
    EXPECT_EQ(VirtualLightManager::CurrentLight, last);
    // The marker only lends its values; its own light stays off so that the scene is not lit
    // twice.
    EXPECT_FALSE(last->Light->IsActiveAndEnabled());
    EXPECT_EQ(real->Object()->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(real->color, Colors::kRed);
    EXPECT_EQ(real->intensity, 4);
    // Intensity 4 times the multiplier 3 would be 12, but the ambient light stops at 8.
    EXPECT_EQ(environment->ambientIntensity, 8);
}

TEST_F(Scenery, ABlurFollowsTheWindowsSizeAtItsInterval) {
    stage->Add<Camera>();
    const auto blur = stage->Add<UIBlurComposer>();
    // The image and material are not set yet, which costs a warning; they are supplied below.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("[UIBlurComposer] Missing")));

    const auto image = blur->targetRawImage = Kit::Picture(Canvas::Create("Glass"), "", Fill());
    blur->blurMaterial.shader = UIBlurComposer::kShader;
    blur->captureEveryFrame = true;
    blur->captureInterval = 1;
    Step();
    // Read before the window shrinks, because the picture keeps this size until the interval of
    // one second is over.
    const Vec2Int half = Screen::Size() / 2;
    Screen::SetSize({20, 20});
    StepSeconds(0.5f);
    EXPECT_EQ(image->sprite->texture->Size(), half);
    StepSeconds(0.6f);
    // Half of 20 would be 10, so 16 is the smallest side a capture gets.
    EXPECT_EQ(image->sprite->texture->Size(), Vec2Int(16));
    blur->SetEnabled(false);
    EXPECT_FALSE(image->sprite);
}

} // namespace
