/*
 * Checks when full-screen effects cost a render pass, given the player's settings and the strength
 * of the device. Ask moves an effect to a distance, where 0 shows it fully and 1 withdraws it, and
 * AnyPassRuns looks for an active pass under the camera. Settings and device level are static, so
 * the fixture restores them when it is destroyed.
 */
#include "engine/render/ScreenPass.h"
#include "game/effects/camera/CustomPostProcessCompat.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/services/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace {

using Game::CustomPostProcessCompat;

class ScreenEffect : public EngineTest {
protected:
    ~ScreenEffect() override {
        GameSettings::UsePostProcess = GameSettings::BossScreenEffectEnabled = true;
        CustomPostProcessCompat::Evaluate({35, "OpenGLCore"});
    }

    static void SwitchEffects(bool on) {
        GameSettings::UsePostProcess = on;
        // Sent after the flag is set, so that listeners which read the flag see the new value.
        GameSettings::OnChanged(GameSettings::kPostProcessKey).Invoke(on ? 0 : 1);
    }
    static void Ask(PostProcessType type, float distance) {
        PlayScreenEffect(type, distance, 0.2f);
        // Longer than the 0.2 seconds of the transition, so the effect has arrived.
        StepSeconds(0.3f);
    }
    bool AnyPassRuns() const {
        Step();
        return std::ranges::any_of(camera->Object()->GetAllInChildren<ScreenPass>(),
                                   [](const auto& pass) { return pass->IsActiveAndEnabled(); });
    }

    Ref<MainCameraMgr> camera = MainCameraMgr::Build();
};

TEST_F(ScreenEffect, AnEffectCostsAPassOnlyWhileItShows) {
    for (const PostProcessType type : EnumValues<PostProcessType>()) {
        EXPECT_FALSE(AnyPassRuns());
        Ask(type, 0);
        EXPECT_TRUE(AnyPassRuns()) << EnumName(type);
        // Withdrawn before the next type, whose first check expects no pass at all.
        Ask(type, 1);
    }
}

TEST_F(ScreenEffect, TheSettingsHideEffectsButNeverBlockAWithdrawal) {
    Ask(PostProcessType::WhiteOnly, 0);
    SwitchEffects(false);
    EXPECT_FALSE(AnyPassRuns());
    SwitchEffects(true);
    EXPECT_TRUE(AnyPassRuns());

    SwitchEffects(false);
    // While effects are off, a withdrawal still counts but a new request is dropped. Nothing may
    // therefore appear when they are switched on again.
    Ask(PostProcessType::WhiteOnly, 1);
    Ask(PostProcessType::Lose, 0);
    SwitchEffects(true);
    EXPECT_FALSE(AnyPassRuns());

    // This flag alone stops the effect, although post-processing in general is on.
    GameSettings::BossScreenEffectEnabled = false;
    Ask(PostProcessType::WhiteOnly, 0);
    EXPECT_FALSE(AnyPassRuns());
}

TEST_F(ScreenEffect, AWeakDeviceShowsNone) {
    // 30 lies just below the 35 that the destructor restores, which the warning writes as 3.5.
    CustomPostProcessCompat::Evaluate({30, "OpenGLCore"});
    Ask(PostProcessType::Glitch, 0);
    EXPECT_FALSE(AnyPassRuns());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("graphics shader level below 3.5")));
}

} // namespace
