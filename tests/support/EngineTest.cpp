/*
 * Gives each test a freshly reset, seeded engine and turns logged errors into failures. The
 * constructor listens to the log, the step helpers advance the engine by whole fixed steps, and
 * the destructor judges what was collected.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"

EngineTest::EngineTest() {
    Engine::Reset();
    // What a game launched by an earlier test required is not this test's to draw with, least of all from assets of
    // its own.
    Graphics::RequireShaders({});
    SeedEntropy(1);
    Log::OnLine().Add({this, &EngineTest::Record});
}

EngineTest::~EngineTest() {
    // Read before the reset, while errors are checked after it, so that those logged during
    // teardown count too.
    EXPECT_EQ(Application::Failure(), std::nullopt) << "the game would have ended";
    Engine::Reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step();
}

void EngineTest::StepSeconds(float realSeconds) { Step(RoundToInt(realSeconds / Engine::kFixedStep)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each step, so one that already holds costs no step.
    for (int left = RoundToInt(maxSeconds / Engine::kFixedStep); !condition(); --left) {
        if (left == 0) return false;
        Engine::Step();
    }
    return true;
}

RoutineHandle EngineTest::Start(Routine routine) {
    if (!host_) {
        host_ = SceneObject::Create("TestHost")->Add<Component>();
        // Routines must outlive a change of room, which would otherwise take their host away.
        host_->Object()->KeepAcrossScenes();
    }
    return host_->StartRoutine(std::move(routine));
}

void EngineTest::Record(LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) errors_.push_back(text);
    if (level == LogLevel::Warning) warnings_.push_back(text);
}
