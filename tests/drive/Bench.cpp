#include "drive/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "drive/FullBoard.h"
#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "engine/platform/Offscreen.h"

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 300;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

void RunBench() {
    const auto launch = Clock::now();
    GameSession game;
    Offscreen& display = game.Display();
    display.DrawFrame();
    const double startupMs = MsSince(launch);

    SetUpFullBoard(game);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) display.DrawFrame();
    game.Click("EndTurn");

    std::vector<double> frames;
    std::vector<double> updates;
    int drawCalls = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        game.Step();
        updates.push_back(MsSince(start));
        drawCalls = std::max(drawCalls, display.DrawFrame(false));
        frames.push_back(MsSince(start));
    }
    std::ranges::sort(frames);

    const StateJson result{{"frame_ms", Rounded(Mean(frames))},
                           {"frame_p99_ms", Rounded(frames[frames.size() * 99 / 100])},
                           {"update_ms", Rounded(Mean(updates))},
                           {"draw_calls", drawCalls},
                           {"layer_ms", Rounded(display.MeasureLayerMs())},
                           {"startup_ms", Rounded(startupMs)},
                           {"rss_mb", Rounded(PeakMemoryMb())}};
    fmt::print("{}\n", result.dump());
}
