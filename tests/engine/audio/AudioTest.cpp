#include <AL/alc.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/assets/AssetIndex.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/FileOpens.h"
#include "support/TempFolder.h"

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

// The game opens its device beside the window: whatever follows, a device opened ahead is the game's or let go of.
TEST_F(Sound, ADeviceOpenedAheadIsTakenByOpenOrLetGoByClose) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::OpenAhead();
    Audio::Open();
    EXPECT_TRUE(Audio::IsOpen());
    Audio::Close();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    // Closed before it was ever taken, once the device is open: nothing is left open, and the next Open opens a device
    // of its own.
    Audio::OpenAhead();
    for (int wait = 0; wait < 500 && !alcGetCurrentContext(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(alcGetCurrentContext(), nullptr);
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    Audio::Open();
    EXPECT_TRUE(Audio::IsOpen());
    const auto source = SceneObject::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Sound/bell");
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Audio::Close();
}

TEST_F(Sound, AClipsFirstPlayReadsItsFileOnce) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::Open();
    ASSERT_TRUE(Audio::IsOpen());
    const TempFolder folder;
    folder.Write("broken.ogg", "no sound at all");
    // Copies of the game's own, which other tests running beside this one may open too.
    const auto copied = [&folder](const char* name, const char* file) {
        const std::string copy = folder.Path() + "/" + file;
        std::filesystem::copy_file(*AssetIndex::FindFile(name, AssetKind::Sound), copy);
        return copy;
    };
    const struct {
        const char* name;
        std::string file;
        AudioGroup group;
        bool readable;
    } cases[] = {{"Sound/bell", copied("Sound/bell", "bell.ogg"), AudioGroup::Effects, true},
                 {"Music/Map", copied("Music/Map", "map.ogg"), AudioGroup::Music, true},
                 {"Sound/broken", folder.Path() + "/broken.ogg", AudioGroup::Effects, false}};
    const auto source = SceneObject::Create("Source")->Add<AudioSource>();
    for (const auto& [name, file, group, readable] : cases) {
        // A clip of its own is neither measured nor decoded yet.
        source->clip = MakeShared<AudioClip>(name, file);
        source->group = group;
        EXPECT_EQ(OpensOf(file, [&] { source->Play(); }), 1) << name;
        EXPECT_EQ(source->IsPlaying(), readable) << name;
        // One that cannot be read is told of once, and not read again on the next play.
        if (!readable) EXPECT_EQ(OpensOf(file, [&] { source->Play(); }), 0) << name;
        EXPECT_EQ(TakeErrors().size(), readable ? 0U : 1U) << name;
        source->Stop();
    }
    Audio::Close();
}

// The samples of the device's wave-file output, its two channels mixed down.
std::vector<float> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto data = bytes.find("data");
    std::vector<float> samples;
    for (std::size_t at = data + 8; data != std::string::npos && at + 8 <= bytes.size(); at += 8) {
        float left = 0;
        float right = 0;
        std::memcpy(&left, bytes.data() + at, 4);
        std::memcpy(&right, bytes.data() + at + 4, 4);
        samples.push_back((left + right) / 2);
    }
    return samples;
}

float Peak(const std::vector<float>& samples, std::ptrdiff_t from, std::ptrdiff_t to) {
    float peak = 0;
    for (auto i = std::max<std::ptrdiff_t>(from, 0); i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Records a bell stopped a quarter into it, as a fast battle frees a source, through the device's wave-file output.
void RecordAStoppedBell(const std::filesystem::path& folder, int rate) {
    std::ofstream(folder / "device.conf") << fmt::format(
        "[general]\ndrivers = wave\nchannels = stereo\nsample-type = float32\nfrequency = {}\nperiod_size = 256\n"
        "hrtf = false\noutput-limiter = false\n[wave]\nfile = {}\n",
        rate, (folder / "stop.wav").string());
    setenv("ALSOFT_CONF", (folder / "device.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    Audio::Open();
    if (!Audio::IsOpen()) std::exit(1);
    const auto source = SceneObject::Create("Source")->Add<AudioSource>();
    source->clip = AudioClip::Load("Sound/bell");
    source->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    source->Stop();
    // The device writes its file in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Audio::Close();
    std::exit(0);
}

TEST_F(Sound, AnEffectStoppedWhilePlayingFadesOutInsteadOfClicking) {
    constexpr int kRate = 44100;
    // The sound library reads its settings once a process, so the recording is made in a process of its own, which
    // runs this test again from the start and finds the folder here.
    constexpr const char* kFolderVariable = "MIREFOLD_TEST_FADE_FOLDER";
    const auto folder = [&] {
        if (const char* given = std::getenv(kFolderVariable)) return std::filesystem::path(given);
        const auto made = std::filesystem::temp_directory_path() / fmt::format("fade-{}", ::getpid());
        setenv(kFolderVariable, made.c_str(), 1);
        return made;
    }();
    std::filesystem::create_directories(folder);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RecordAStoppedBell(folder, kRate), testing::ExitedWithCode(0), "");
    unsetenv(kFolderVariable);

    const auto recording = folder / "stop.wav";
    const auto samples = ReadRecording(recording);
    std::filesystem::remove_all(folder);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float x) { return std::abs(x) > 1e-5f; });
    ASSERT_NE(last, samples.rend());
    const auto end = std::distance(samples.begin(), last.base());
    // Before the stop the bell is loud; its last half millisecond is nearly silent, as a cut-off one is not.
    const float before = Peak(samples, end - kRate / 25, end - kRate / 100);
    const float tail = Peak(samples, end - kRate / 2000, end);
    EXPECT_GT(before, 0.01f);
    EXPECT_LT(tail, before / 4) << "the sound ends at " << end / static_cast<float>(kRate) << " s";
}

} // namespace
