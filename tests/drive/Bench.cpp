#include "drive/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "drive/FullBoard.h"
#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "drive/Sketching.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/sketch/DrawBroadPanel.h"
#include "game/sketch/board/DrawBoard.h"
#include "game/sketch/board/DrawBrush.h"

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

// Of sorted samples.
double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

// The game's work in a frame, and the whole frame with its drawing.
struct FrameTimes {
    std::vector<double> updates;
    std::vector<double> frames;

    void Measure(GameSession& game) {
        const auto start = Clock::now();
        game.Step();
        updates.push_back(MsSince(start));
        game.Display().DrawFrame(false);
        frames.push_back(MsSince(start));
    }
    void Sort() {
        std::ranges::sort(updates);
        std::ranges::sort(frames);
    }
};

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

namespace {

// Across the whole canvas in this many frames: a flick of the wrist.
constexpr int kFramesAcross = 3;
constexpr int kStrokeFrames = 180;
constexpr int kFills = 5;
constexpr int kWarmUpStrokeFrames = 20;
constexpr int kFillPreset = 7;

Vec2 ZigZag(int frame) {
    const float along = static_cast<float>(frame % (2 * kFramesAcross)) / kFramesAcross;
    const float x = along <= 1 ? along : 2 - along;
    return {0.02f + 0.96f * x, 0.5f + 0.45f * std::sin(static_cast<float>(frame) * 0.7f)};
}

struct StrokeTimes {
    FrameTimes moving;
    // Between those, the button held and the pointer still: the same frame without the painting, measured at the same
    // moments, so that a machine busy with other work slows both alike.
    FrameTimes resting;
};

StrokeTimes Stroke(GameSession& game, int frames) {
    StrokeTimes times;
    game.Hover(CanvasPoint(ZigZag(0)));
    Input::InjectMouseButton(kLeftButton, true);
    game.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::InjectMouseMove(CanvasPoint(ZigZag(frame)));
        times.moving.Measure(game);
        times.resting.Measure(game);
    }
    Input::InjectMouseButton(kLeftButton, false);
    game.Step();
    times.moving.Sort();
    times.resting.Sort();
    return times;
}

} // namespace

bool RunSketchBench() {
    GameSession game;
    Offscreen& display = game.Display();
    OpenArtSelector(game, CardType::Sunflower);
    game.Click("ArtNew");
    game.Idle();
    const auto panel = SketchBoard::DrawBroadPanel::Instance();
    if (!panel->IsOpen()) throw DriveError("the drawing panel did not open");
    const auto board = panel->drawBroad;
    const auto brush = panel->drawBrush;

    // The wheel, turned back, makes the brush as large as it gets.
    game.Hover(CanvasPoint({0.5f, 0.5f}));
    game.Scroll(-100);
    if (Scene::FindObject("SketchSize")->Get<Slider>()->Value() < 1)
        throw DriveError("the brush is not at its largest");
    const float radius = brush->Tip().BrushSize * static_cast<float>(SketchBoard::DrawBoard::kSize.y);
    display.DrawFrame();

    Stroke(game, kWarmUpStrokeFrames);
    const auto [stroke, rest] = Stroke(game, kStrokeFrames);
    if (board->SampleColorAt(ZigZag(kStrokeFrames)) == Colors::kClear) throw DriveError("the stroke left no paint");

    game.Click("SketchClear");
    game.Click(fmt::format("SketchColor{}", kFillPreset));
    game.Press(Key::Alpha3);
    FrameTimes fill;
    for (int round = 0; round < kFills; ++round) {
        game.Hover(CanvasPoint({0.5f, 0.5f}));
        Input::InjectMouseButton(kLeftButton, true);
        fill.Measure(game);
        Input::InjectMouseButton(kLeftButton, false);
        game.Step();
        const Color filled = board->SampleColorAt({0.5f, 0.5f});
        for (const Vec2& corner : {Vec2(0), Vec2(0, 1), Vec2(1, 0), Vec2(1)})
            if (filled == Colors::kClear || board->SampleColorAt(corner) != filled)
                throw DriveError("the fill did not reach every corner");
        game.Click("SketchUndo");
    }
    fill.Sort();

    if (!board->CanUndo() || !board->CanRedo()) throw DriveError("there is no history to free");
    game.Click("SketchCancel");
    game.Idle();
    const bool freed = !panel->IsOpen() && !board->IsReady() && !board->CanUndo() && !board->CanRedo();

    const StateJson result{{"brush_radius_px", Rounded(radius)},
                           {"stroke_update_ms", Rounded(Mean(stroke.updates))},
                           {"stroke_update_max_ms", Rounded(stroke.updates.back())},
                           {"stroke_frame_ms", Rounded(Percentile(stroke.frames, 50))},
                           {"stroke_frame_p95_ms", Rounded(Percentile(stroke.frames, 95))},
                           {"resting_frame_ms", Rounded(Percentile(rest.frames, 50))},
                           // What the stroke adds to a frame of the open panel, its picture's upload included.
                           {"stroke_cost_ms", Rounded(Percentile(stroke.frames, 50) - Percentile(rest.frames, 50))},
                           {"fill_update_ms", Rounded(Mean(fill.updates))},
                           {"fill_update_max_ms", Rounded(fill.updates.back())},
                           {"fill_frame_ms", Rounded(Mean(fill.frames))},
                           {"history_freed", freed}};
    fmt::print("{}\n", result.dump());
    return freed;
}
