#pragma once
// The base of every test that steps the engine: a fresh, seeded, empty scene, and a failure for any logged error that
// the test did not claim or anything that would end the game (Application::Fail).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    static void StepSeconds(float realSeconds);
    // Steps until the condition holds; false when it still does not after `maxSeconds`.
    static bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    // Starts a routine on a host that lasts for the whole test.
    RoutineHandle Start(Routine routine);
    // The errors logged since the last call, which now no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

private:
    void Record(LogLevel level, const std::string& text);

    Ref<Component> host_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};
