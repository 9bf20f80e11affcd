#include "drive/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <optional>
#include <set>

#include "drive/FullBoard.h"
#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "drive/Sketching.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GridManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/sketch/DrawBroadPanel.h"
#include "game/sketch/board/DrawBoard.h"
#include "game/sketch/board/DrawBrush.h"

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 300;
// The yardstick is measured between the frames, so that a machine busy with other work slows both alike.
constexpr int kFramesPerLayerRound = 10;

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

// The window shows at most this many frames a second, however quickly one is drawn.
constexpr double kShortestFrameMs = 1000.0 / 60;
constexpr int kMostStartUpFrames = 600;

bool MenuAnswers() {
    const auto start = GameSession::Find("NewGame");
    return start && start->clickable && GameSession::CanAct();
}

// From launch until the menu is drawn whole and a click on it would be taken, as the window would show it.
double StartUp(std::optional<GameSession>& game) {
    const auto launch = Clock::now();
    game.emplace();
    game->Display().DrawFrame();
    double ms = MsSince(launch);
    for (int frame = 0; !MenuAnswers(); ++frame) {
        if (frame == kMostStartUpFrames) throw DriveError("the menu does not answer");
        const auto start = Clock::now();
        game->Step();
        game->Display().DrawFrame(false);
        ms += std::max(MsSince(start), kShortestFrameMs);
    }
    return ms;
}

// Cards that this session has not shown yet, creatures of the player's and of the enemy's.
constexpr int kNewcomersASide = 8;
constexpr int kFramesPerNewcomer = 15;

std::vector<CardType> Newcomers(bool enemies) {
    std::set<CardType> seen;
    for (const Shared<Card>& card : DeckManager::Instance()->GetAllTempCards()) seen.insert(card->cardData->CardType);
    for (const Ref<CardDriver>& driver : GridManager::Instance()->GetAllCardDrivers())
        seen.insert(driver->Data().CardType);
    std::vector<CardType> chosen;
    for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
        const int number = static_cast<int>(type);
        const bool isEnemy =
            number >= static_cast<int>(CardType::NormalZombie) && number < static_cast<int>(CardType::Rake);
        if (isEnemy != enemies || config->IsBoss || seen.contains(type)) continue;
        chosen.push_back(type);
        if (std::ssize(chosen) == kNewcomersASide) break;
    }
    return chosen;
}

// The frames while new cards join the hand and new enemies step onto the emptied board, one every few frames.
std::vector<double> FirstShows(GameSession& game) {
    game.Idle();
    const auto board = GridManager::Instance();
    board->CleanAllCards();
    game.Idle();
    const std::vector<CardType> friends = Newcomers(false), enemies = Newcomers(true);
    std::vector<std::function<void()>> arrivals;
    for (std::size_t i = 0; i < std::max(friends.size(), enemies.size()); ++i) {
        if (i < friends.size())
            arrivals.emplace_back([type = friends[i]] { BattleManager::Instance()->JoinCardInHand(type); });
        if (i < enemies.size())
            arrivals.emplace_back([type = enemies[i], col = static_cast<int>(i) % board->Width,
                                   row = board->Length - 1 - static_cast<int>(i) / board->Width] {
                CardFactory::CreateCardAtGrid(type, row, col, true);
            });
    }
    std::vector<double> frames;
    for (const auto& arrive : arrivals) {
        for (int frame = 0; frame < kFramesPerNewcomer; ++frame) {
            const auto start = Clock::now();
            if (frame == 0) arrive();
            game.Step();
            game.Display().DrawFrame(false);
            frames.push_back(MsSince(start));
        }
    }
    std::ranges::sort(frames);
    return frames;
}

} // namespace

void RunBench() {
    std::optional<GameSession> game;
    const double startupMs = StartUp(game);
    Offscreen& display = game->Display();

    SetUpFullBoard(*game);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) display.DrawFrame();
    game->Click("EndTurn");

    FrameTimes times;
    std::vector<double> layers;
    int drawCalls = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        game->Step();
        times.updates.push_back(MsSince(start));
        drawCalls = std::max(drawCalls, display.DrawFrame(false));
        times.frames.push_back(MsSince(start));
        if (frame % kFramesPerLayerRound != 0) continue;
        std::ranges::copy(display.MeasureLayerMs(1), std::back_inserter(layers));
        // The frame after the layers is slower than any other, so it is left out.
        game->Step();
        display.DrawFrame(false);
    }
    const double updateMs = Mean(times.updates);
    times.Sort();
    std::ranges::sort(layers);
    const std::vector<double> firstShows = FirstShows(*game);

    const StateJson result{{"frame_ms", Rounded(Mean(times.frames))},
                           {"frame_p99_ms", Rounded(Percentile(times.frames, 99))},
                           {"update_ms", Rounded(updateMs)},
                           {"draw_calls", drawCalls},
                           {"layer_ms", Rounded(Percentile(layers, 50))},
                           {"startup_ms", Rounded(startupMs)},
                           // The worst frame while new cards first show, and the median frame around them.
                           {"first_show_max_ms", Rounded(firstShows.back())},
                           {"first_show_median_ms", Rounded(Percentile(firstShows, 50))},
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
