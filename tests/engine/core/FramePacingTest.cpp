#include "engine/core/FramePacing.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <functional>

namespace {

constexpr double kStep = 1.0 / 120;

// The window's loop, step by step at 120 a second: which steps it draws, given the steps in which something changed.
class Pacer : public testing::Test {
protected:
    // Steps from `from` up to `to` (exclusive) and returns the numbers of those that were drawn, each of which
    // repainted that share of the screen.
    std::vector<int> Run(int from, int to, const std::vector<int>& changedAt = {}, double repainted = 0.1) {
        return Run(from, to, changedAt, [repainted](int) { return repainted; });
    }
    // As above, with the share that the frame drawn in each step repaints.
    std::vector<int> Run(int from, int to, const std::vector<int>& changedAt, const std::function<double(int)>& share) {
        std::vector<int> drawn;
        for (int step = from; step < to; ++step) {
            if (!pacer.ShouldDraw(step * kStep, std::ranges::find(changedAt, step) != changedAt.end())) continue;
            pacer.Drawn(share(step));
            drawn.push_back(step);
        }
        return drawn;
    }

    FramePacer pacer;
};

TEST_F(Pacer, StandingMotionAloneRestsAtAnEvenLowRate) {
    // The first frame is drawn, and the moment after it at the full rate.
    const int settle = static_cast<int>(FramePacer::kSettleSeconds / kStep);
    EXPECT_EQ(Run(0, settle, {0}).size(), static_cast<std::size_t>(settle));

    const std::vector<int> resting = Run(settle, settle + 10 * 120);
    EXPECT_NEAR(static_cast<double>(resting.size()) / 10, FramePacer::kRestingRate, 1);
    for (std::size_t i = 1; i < resting.size(); ++i) {
        EXPECT_EQ(resting[i] - resting[i - 1], 120 / FramePacer::kRestingRate) << "a resting frame came unevenly";
    }
}

TEST_F(Pacer, AChangeIsDrawnAtOnceAndTheFullRateHoldsForAMoment) {
    Run(0, 240, {0});
    // Between two resting frames: the step of the change is drawn, not the next beat.
    const std::vector<int> drawn = Run(240, 360, {243});
    ASSERT_FALSE(drawn.empty());
    const auto first = std::ranges::find(drawn, 243);
    ASSERT_NE(first, drawn.end());
    const int settle = static_cast<int>(FramePacer::kSettleSeconds / kStep);
    for (int step = 243; step < 243 + settle; ++step) EXPECT_NE(std::ranges::find(drawn, step), drawn.end()) << step;
    // Then it rests again.
    EXPECT_LT(Run(360, 480).size(), 120u / 4);
}

TEST_F(Pacer, StandingMotionThatRepaintsMuchOfTheScreenRestsAtTheSlowerRate) {
    // Changes at the full rate are drawn whatever they cost.
    EXPECT_EQ(Run(0, 60, {0}, 1).size(), 60u);
    Run(60, 240, {}, 1);
    const auto perSecond = [](const std::vector<int>& drawn) { return static_cast<double>(drawn.size()) / 10; };
    EXPECT_NEAR(perSecond(Run(240, 240 + 10 * 120, {}, 1)), FramePacer::kCostlyRestingRate, 1);
    // Once the resting frames are cheap again, they come at the resting rate.
    EXPECT_NEAR(perSecond(Run(1440, 1440 + 10 * 120)), FramePacer::kRestingRate, 1);

    // A change right after a costly resting frame is still drawn in its own step.
    Run(2640, 2700, {}, 1);
    const std::vector<int> drawn = Run(2700, 2702, {2701}, 1);
    EXPECT_NE(std::ranges::find(drawn, 2701), drawn.end());
}

TEST_F(Pacer, AWholeRepaintNowAndThenLeavesTheSmallMotionAtTheRestingRate) {
    Run(0, 240, {0});
    // A light that steps three times a second: the first frame drawn after each step repaints the whole screen.
    constexpr int kLightStep = 40;
    int lit = -1;
    const auto share = [&](int step) {
        if (step / kLightStep == lit) return 0.05;
        lit = step / kLightStep;
        return 1.0;
    };
    const std::vector<int> resting = Run(240, 240 + 10 * 120, {}, share);
    for (std::size_t i = 1; i < resting.size(); ++i)
        EXPECT_EQ(resting[i] - resting[i - 1], 120 / FramePacer::kRestingRate)
            << "held back after step " << resting[i - 1];

    // Whole repaints that follow one another closely still come only at the slower rate, whatever comes between.
    const auto everyOther = [](int step) { return step % 12 < 6 ? 1.0 : 0.05; };
    EXPECT_LE(std::ranges::count_if(Run(1440, 1440 + 10 * 120, {}, everyOther),
                                    [&](int step) { return everyOther(step) > FramePacer::kCostlyShare; }),
              10 * FramePacer::kCostlyRestingRate + 1);
}

TEST_F(Pacer, AStallDoesNotMakeItDrawToCatchUp) {
    Run(0, 240, {0});
    int drawn = 0;
    for (double now = 10; now < 11; now += kStep) drawn += pacer.ShouldDraw(now, false) ? 1 : 0;
    EXPECT_NEAR(drawn, FramePacer::kRestingRate, 1);
}

// What the engine reports: the window rests only while nothing but standing motion moves.
class Changes : public EngineTest {
protected:
    bool StepChanged() {
        FramePacing::TakeChanged();
        Step();
        return FramePacing::TakeChanged();
    }

    Ref<SceneObject> object = SceneObject::Create("Object");
};

// Breathes for as long as it lives, as the scenery does.
class Breather final : public Component {
public:
    void Update() override { Object()->SetLocalScale(1 + 0.01f * static_cast<float>(++age_ % 10)); }

private:
    int age_ = 0;
};

TEST_F(Changes, AStillSceneAndStandingMotionLetTheWindowRest) {
    Step();
    EXPECT_FALSE(StepChanged());

    const auto breather = object->Add<Breather>();
    breather->ambient = true;
    TweenScale(object->CreateChild("Pulse"), 1.2f, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo).SetAmbient();
    Step();
    EXPECT_FALSE(StepChanged());
    EXPECT_FALSE(StepChanged());

    // The same component, not marked, keeps the window at the full rate.
    breather->ambient = false;
    EXPECT_TRUE(StepChanged());
}

TEST_F(Changes, WhatElseMovesIsHeardInTheStepItMoves) {
    Step();
    const struct {
        const char* what;
        std::function<void()> act;
        bool heard;
    } cases[] = {
        {"a move", [&] { object->SetLocalPosition({1, 0, 0}); }, true},
        {"a move to where it already is", [&] { object->SetLocalPosition(object->LocalPosition()); }, false},
        {"a new object", [&] { SceneObject::Create("New"); }, true},
        {"a tween that starts moving", [&] { TweenLocalMove(object, {2, 0, 0}, 1); }, true},
        {"a tween still in its delay", [&] { TweenLocalMove(object, {3, 0, 0}, 1).SetDelay(5); }, false},
        {"a hidden object", [&] { object->SetActive(false); }, true},
        {"one hidden again", [&] { object->SetActive(false); }, false},
    };
    for (const auto& each : cases) {
        Tween::KillAll(object);
        Step();
        FramePacing::TakeChanged();
        each.act();
        const bool heard = FramePacing::TakeChanged();
        Step();
        EXPECT_EQ(heard || FramePacing::TakeChanged(), each.heard) << each.what;
    }
}

TEST_F(Changes, AnAmbientScopeSilencesOnlyWhatItWraps) {
    FramePacing::TakeChanged();
    {
        const FramePacing::AmbientScope scope;
        object->SetLocalPosition({1, 0, 0});
    }
    EXPECT_FALSE(FramePacing::TakeChanged());
    object->SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(FramePacing::TakeChanged());
}

} // namespace
