#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

using Sound = EngineTest;

TEST_F(Sound, ASourceKeepsTheSameTimeWithAndWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto source = SceneObject::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Music/Map");
    source->pitch = 0.5f;
    for (const bool withDevice : {false, true}) {
        if (withDevice) Audio::Open();
        ASSERT_EQ(Audio::IsOpen(), withDevice);
        source->group = AudioGroup::Music;
        for (const bool loop : {false, true}) {
            source->loop = loop;
            source->Play(source->clip->Length() - 0.25f);
            StepSeconds(1);
            EXPECT_EQ(source->IsPlaying(), loop);
            EXPECT_NEAR(source->PlayPosition(), loop ? 0.25 : 0, 0.02);
        }
    }
    Audio::Close();
    Step();
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
