#include "drive/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <map>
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
#include "game/cards/deck/CardInventory.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/settings/GameSettings.h"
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
double StartUp(std::optional<GameSession>& game, const SessionOptions& options) {
    const auto launch = Clock::now();
    game.emplace(options);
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

namespace {

constexpr int kScreenFrames = 120;
constexpr float kSettleSeconds = 1;

// What drawing one screen costs, over frames on which the game goes on as it would.
struct ScreenCost {
    FrameTimes times;
    // Drawing and presenting alone, in time and in the processor time of all threads.
    std::vector<double> draws, cpuDraws;
    std::vector<double> layers, cpuLayers;
    int drawCalls = 0;

    double DrawMs() const { return Percentile(draws, 50); }
    double LayerMs() const { return Percentile(layers, 50); }
    double Layers() const { return DrawMs() / LayerMs(); }
    // The same in processor time: a renderer that spreads a layer over many cores finishes it sooner, but what is
    // spread costs as much as ever.
    double CpuLayers() const { return Percentile(cpuDraws, 50) / Percentile(cpuLayers, 50); }
    StateJson Json() const {
        return {{"draw_ms", Rounded(DrawMs())},
                {"frame_ms", Rounded(Mean(times.frames))},
                {"layers", Rounded(Layers())},
                {"cpu_layers", Rounded(CpuLayers())},
                {"draw_calls", drawCalls}};
    }
};

ScreenCost MeasureScreen(GameSession& game, int frames, const std::function<void()>& before = nullptr) {
    Offscreen& display = game.Display();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) display.DrawFrame();
    if (before) before();
    ScreenCost cost;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        game.Step();
        cost.times.updates.push_back(MsSince(start));
        const auto drawn = Clock::now();
        const double cpuDrawn = Offscreen::CpuMs();
        cost.drawCalls = std::max(cost.drawCalls, display.DrawFrame(false));
        cost.cpuDraws.push_back(Offscreen::CpuMs() - cpuDrawn);
        cost.draws.push_back(MsSince(drawn));
        cost.times.frames.push_back(MsSince(start));
        if (frame % kFramesPerLayerRound != 0) continue;
        for (const Offscreen::LayerCost& layer : display.MeasureLayer(1)) {
            cost.layers.push_back(layer.ms);
            cost.cpuLayers.push_back(layer.cpuMs);
        }
        // The frame after the layers is slower than any other, so it is left out.
        game.Step();
        display.DrawFrame(false);
    }
    cost.times.Sort();
    for (std::vector<double>* samples : {&cost.draws, &cost.cpuDraws, &cost.layers, &cost.cpuLayers})
        std::ranges::sort(*samples);
    return cost;
}

void Settle(GameSession& game) {
    game.Hover(Vec2(1));
    game.Wait(kSettleSeconds);
}

// Some turns into the first boss's fight, with a line of plants.
void JoinBossFight(GameSession& game) {
    constexpr int kTurnsIn = 2;
    game.EnterBattle("boss_1");
    for (int col = 0; col < GridManager::Instance()->Width; ++col)
        CardFactory::CreateCardAtGrid(col % 2 == 0 ? CardType::HornedPod : CardType::RimePod, 0, col, false);
    for (int turn = 0; turn < kTurnsIn; ++turn) {
        game.SkipDialog();
        game.Click("EndTurn");
    }
    game.SkipDialog();
    game.Idle();
}

void SetBossScreenEffect(bool on) {
    GameSettings::BossScreenEffectEnabled = on;
    GameSettings::OnChanged(GameSettings::kBossScreenEffectKey).Invoke(on ? 0 : 1);
}

// The deck browser over the map, with one card of every kind in the deck.
void OpenWholeDeck(GameSession& game) {
    constexpr float kCountRollSeconds = 4;
    game.Console("deck addall");
    game.Press(Key::BackQuote);
    game.Idle();
    // The deck's count on the bar rolls up to the new size first.
    game.Wait(kCountRollSeconds);
    game.Click("DeckButton");
    Settle(game);
}

} // namespace

void RunBench(const BenchOptions& options) {
    const SessionOptions session{.size = options.size, .window = options.window};
    const auto wanted = [&options](const char* screen) {
        return options.only.empty() || options.only.contains(screen);
    };
    std::optional<GameSession> game;
    const double startupMs = StartUp(game, session);
    std::map<std::string, ScreenCost> screens;
    if (wanted("menu")) {
        Settle(*game);
        screens["menu"] = MeasureScreen(*game, kScreenFrames);
    }

    std::vector<double> firstShows;
    if (wanted("board")) {
        SetUpFullBoard(*game);
        screens["board"] = MeasureScreen(*game, kMeasuredFrames, [&game] { game->Click("EndTurn"); });
        firstShows = FirstShows(*game);
    }

    if (wanted("boss")) {
        JoinBossFight(*game);
        screens["boss"] = MeasureScreen(*game, kScreenFrames);
        SetBossScreenEffect(false);
        Settle(*game);
        screens["boss_plain"] = MeasureScreen(*game, kScreenFrames);
        SetBossScreenEffect(true);
    }

    std::size_t deckSize = 0;
    if (wanted("map") || wanted("deck") || wanted("event")) {
        game->EnterRoom(SceneType::OverWorld);
        game->Idle();
        if (wanted("map")) screens["map"] = MeasureScreen(*game, kScreenFrames);
        if (wanted("deck")) {
            OpenWholeDeck(*game);
            deckSize = RogueManager::Instance()->GetPlayerCardInventory()->GetCard().size();
            screens["deck"] = MeasureScreen(*game, kScreenFrames);
            game->Click("CollectionClose");
            game->Idle();
        }
        if (wanted("event")) {
            game->Console("events open bone_mill");
            game->Idle();
            screens["event"] = MeasureScreen(*game, kScreenFrames);
        }
    }

    StateJson result = StateJson::object();
    if (const auto board = screens.find("board"); board != screens.end()) {
        const ScreenCost& cost = board->second;
        result.update({{"frame_ms", Rounded(Mean(cost.times.frames))},
                       {"frame_p99_ms", Rounded(Percentile(cost.times.frames, 99))},
                       {"update_ms", Rounded(Mean(cost.times.updates))},
                       {"draw_calls", cost.drawCalls},
                       {"layer_ms", Rounded(cost.LayerMs())}});
    }
    result["startup_ms"] = Rounded(startupMs);
    if (!firstShows.empty()) {
        // The worst frame while new cards first show, and the median frame around them.
        result["first_show_max_ms"] = Rounded(firstShows.back());
        result["first_show_median_ms"] = Rounded(Percentile(firstShows, 50));
    }
    result["rss_mb"] = Rounded(PeakMemoryMb());
    const Vec2Int size = Screen::Size();
    result["size"] = fmt::format("{}x{}", size.x, size.y);
    result["window"] = options.window;
    if (deckSize > 0) result["deck_cards"] = deckSize;
    if (screens.contains("boss")) {
        // What the first boss's screen effect adds to its fight.
        result["boss_effect_layers"] = Rounded(screens["boss"].Layers() - screens["boss_plain"].Layers());
        result["boss_effect_cpu_layers"] = Rounded(screens["boss"].CpuLayers() - screens["boss_plain"].CpuLayers());
    }
    StateJson perScreen = StateJson::object();
    for (const auto& [name, cost] : screens) perScreen[name] = cost.Json();
    result["screens"] = perScreen;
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
