/*
 * Runs the game frame by frame and plays it through injected input. Whatever takes time goes
 * through Step, which watches the frame for a freeze, advances the engine, throws on a failure and
 * then calls onFrame. Waiting is built on WaitUntil, with CanAct and Idle deciding when the
 * player's turn has come; the input methods queue events and let Deliver step until they are
 * consumed. The scene shortcuts first make sure of a run, then switch rooms and click through the
 * greeting.
 */
#include "drive/GameSession.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/App.h"
#include "drive/FreezeWatch.h"
#include "engine/Engine.h"
#include "engine/assets/Definitions.h"
#include "engine/assets/FolderLock.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleManager.h"
#include "game/dialog/DialogUI.h"
#include "game/dialog/OpponentAI.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/screens/MainMenuPanel.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/services/input/MyInput.h"

namespace {

// Longer than the pauses between the steps of one flow, and than a card's flight to its place.
constexpr float kRestSeconds = 0.6f;
constexpr int kDragFrames = 12;
// As the window's: a frame that came late is not made up for all at once.
constexpr float kLongestRealStep = 0.1f;

// The input handles under which a window or a speaker waits for the player.
constexpr std::string_view kWaitingHandles[] = {
    "UI",     "confirm", "event",   "Dialog",      "Setting",          "PAINT",
    "Sketch", "CardArt", "Console", "MergeDetect", "MergeFormulaPanel"};

std::string MakePrivateFolder() {
    std::string path = std::filesystem::temp_directory_path() / "mirefold-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer.
    if (!mkdtemp(path.data())) throw DriveError("cannot make a save folder");
    return path;
}

} // namespace

// Ownership is settled while the path is still as the caller gave it, before the body fills in a
// private one. It relies on options_ being declared before ownsSaves_.
GameSession::GameSession(SessionOptions options) : options_(std::move(options)), ownsSaves_(options_.saves.empty()) {
    // A process that starts a session plays one game after another.
    Definitions::KeepParses();
    if (ownsSaves_) options_.saves = MakePrivateFolder();
    frameBegan_ = frameDue_ = std::chrono::steady_clock::now();
    Engine::Reset();
    // Seeded before the launch, so that what the launch draws at random repeats too. Restart does
    // not seed again.
    SeedEntropy(options_.seed);
    Launch();
}

GameSession::~GameSession() {
    Engine::Reset();
    SceneDataBridge::Reset();
    // The game is over, and its folder may go or be unmounted.
    FolderLock::Release();
    std::error_code ignored;
    // The overload with an error code reports a failure without throwing, as a destructor must not
    // throw.
    if (ownsSaves_) std::filesystem::remove_all(options_.saves, ignored);
}

void GameSession::Launch() {
    // Must come before LaunchGame, so that the game starts with this session's saves.
    Application::SetDataFolder(options_.saves);
    Screen::SetSize(options_.size);
    LaunchGame();
    Step();
    Screen::SetSize(options_.size); // whatever the saved display mode asked for
}

void GameSession::Restart() {
    Engine::Reset();
    SceneDataBridge::Reset();
    Launch();
}

void GameSession::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < frames; ++i) {
        const FreezeWatch::Frame watched;
        if (!options_.realTime) {
            Engine::Step();
        } else {
            // Counting from the last deadline keeps oversleeping from adding up.
            frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<float>(Engine::kFixedStep)),
                                 Clock::now());
            // If a frame was due at 100 ms and woke at 103, the next is still due at about 117,
            // not 120. Once that deadline has passed as well, the clock's present time takes its
            // place, so missed frames are not run in a burst.
            std::this_thread::sleep_until(frameDue_);
            const Clock::time_point now = Clock::now();
            // The engine gets the time measured between two wake-ups: 0.02 s is passed on as it
            // is, while a stall of 0.25 s counts as 0.1.
            Engine::Step(std::min(std::chrono::duration<float>(now - frameBegan_).count(), kLongestRealStep));
            frameBegan_ = now;
        }
        StopOnFailure();
        if (const std::string& scene = Scene::ActiveName(); scene != scene_) FreezeWatch::Note("scene", scene_ = scene);
        // Still inside the watched frame, so the time the callback takes counts against the freeze
        // budget.
        if (onFrame) onFrame();
    }
}

void GameSession::StopOnFailure() {
    if (const auto& failure = Application::Failure()) throw DriveError(*failure);
}

// Rounds to whole frames: 0.5 s is 30 frames, but 0.005 s is 0.3 of a frame and steps none.
void GameSession::Wait(float seconds) { Step(RoundToInt(seconds / Engine::kFixedStep)); }

bool GameSession::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition comes first, so one that already holds costs no frame, and it gets a last look
    // after the final step before the time limit is checked.
    for (const double end = Time::RealNow() + maxSeconds; !condition(); Step()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

// The order of the tests matters. A pending load or a busy cover rules out acting, whatever else
// holds. A waiting window then counts as ready even in an enemy phase or during a room switch,
// because the game may be held up until the player answers it. A finished run is decided by its
// outcome alone, before room, camera and battle are asked.
bool GameSession::CanAct() {
    const auto cover = TransitionUIMgr::Instance();
    if (GameSceneManager::IsLoadPending() || (cover && cover->IsBusy())) return false;
    if (Contains(kWaitingHandles, MyInput::CurrentHandleName())) return true;
    if (const auto run = RogueManager::Instance(); run && run->IsRunOver()) return !run->IsGameLose();
    if (const auto rooms = SceneSwitcher::Instance(); rooms && rooms->IsSwitching()) return false;
    if (const auto camera = Camera::Main(); camera && camera->IsBlending()) return false;
    const auto battle = BattleManager::Instance();
    return MyInput::IsEnabled() && (!battle || battle->IsPlayerPhase());
}

void GameSession::Idle() {
    double busyAt = Time::RealNow();
    const auto rested = [&] {
        // Any busy frame starts the count afresh: 0.4 s of readiness, one busy frame, and a full
        // 0.6 s is needed again. This keeps a short gap between two steps of a flow from passing
        // for rest.
        if (!CanAct()) busyAt = Time::RealNow();
        return Time::RealNow() - busyAt >= kRestSeconds;
    };
    if (!WaitUntil(rested)) throw DriveError("stalled under the input handle '" + MyInput::CurrentHandleName() + "'");
}

std::vector<std::string> GameSession::Clickable() {
    std::vector<std::string> names;
    for (const PointerTarget& target : PointerEvents::Targets()) {
        if (target.clickable) names.push_back(target.object->name);
    }
    return names;
}

std::optional<PointerTarget> GameSession::Find(std::string_view name) {
    return PointerEvents::FindTarget([&](const Ref<SceneObject>& object) { return object->name == name; });
}

std::optional<PointerTarget> GameSession::Find(const Ref<SceneObject>& object) {
    // Accepts a target that lies inside the object, so a caller can pass a control without knowing
    // which part of it catches the pointer.
    return PointerEvents::FindTarget([&](const Ref<SceneObject>& target) { return target->IsInside(object); });
}

Vec2 GameSession::PointOf(std::string_view name) {
    const auto target = Find(name);
    if (!target) throw DriveError(fmt::format("the pointer cannot reach '{}'", name));
    return target->point;
}

void GameSession::Deliver() {
    // Runs at least one frame, then more while events are still queued, so the game has taken the
    // input in when this returns.
    do Step();
    while (Input::HasPendingEvents());
}

void GameSession::Hover(Vec2 point) {
    if (!options_.touch) {
        // A finger that is not down has no place to move, so under touch a hover before the press
        // injects nothing and just lets a frame pass.
        Input::InjectMouseMove(point);
    } else if (!Input::Touches().empty()) {
        Input::InjectTouch({.position = point, .phase = TouchPhase::Moved});
    }
    Deliver();
}

// With the mouse the point is not used: the press lands where the last Hover left the pointer, so
// callers hover first. With touch the button is ignored.
void GameSession::SetPressed(Vec2 point, int button, bool down) {
    if (options_.touch) {
        Input::InjectTouch({.position = point, .phase = down ? TouchPhase::Began : TouchPhase::Ended});
    } else {
        Input::InjectMouseButton(button, down);
    }
    Deliver();
}

void GameSession::Click(Vec2 point, int button) {
    Hover(point);
    SetPressed(point, button, true);
    SetPressed(point, button, false);
    Step();
}

void GameSession::ClickWhenShown(std::string_view name) {
    for (const double end = Time::RealNow() + kStallSeconds; Time::RealNow() < end;) {
        Idle();
        if (const auto target = Find(name); target && target->clickable) break;
    }
    // Click looks the name up again, so it hits the place where the control came to rest. If the
    // time ran out without finding it, that lookup is what throws.
    Idle();
    Click(name);
}

void GameSession::Drag(Vec2 from, Vec2 to) {
    Hover(from);
    SetPressed(from, kLeftButton, true);
    // Twelve equal moves: a drag of 120 pixels goes 10 a frame and ends exactly on the target. The
    // pointer then holds still for twelve more frames before letting go, so what follows it can
    // catch up.
    for (int frame = 1; frame <= kDragFrames; ++frame) Hover(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step(kDragFrames);
    SetPressed(to, kLeftButton, false);
    Step();
}

void GameSession::Scroll(float notches) {
    Input::InjectScroll(notches);
    Deliver();
}

void GameSession::Press(Key key) {
    Input::InjectKey(key, true);
    Input::InjectKey(key, false);
    Deliver();
}

void GameSession::Type(const std::string& text) {
    Input::InjectText(text);
    Deliver();
}

void GameSession::Console(const std::string& line) {
    const auto isOpen = [] { return MyInput::IsMatched("Console"); };
    if (!isOpen()) Press(Key::BackQuote);
    // Checked again before typing, so the line cannot end up in some other window.
    if (!isOpen()) throw DriveError("the console does not open");
    Step();
    Type(line);
    Press(Key::Return);
}

bool GameSession::ListenUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The check has side effects: while a dialog box can be reached, it notes the line and clicks,
    // which itself steps frames. A line that stays up over several clicks is noted once, as is one
    // said twice running.
    const auto holds = [&] {
        if (condition()) return true;
        const auto dialog = DialogUI::Instance();
        if (const auto box = dialog && dialog->IsOpen() ? Find("DialogBox") : std::nullopt) {
            if (heard_.empty() || heard_.back() != dialog->Line()) heard_.push_back(dialog->Line());
            Click(box->point);
        }
        return false;
    };
    return WaitUntil(holds, maxSeconds);
}

std::vector<std::string> GameSession::SkipDialog() {
    heard_.clear();
    const auto isSilent = [] { return !OpponentAI::Instance() || !OpponentAI::Instance()->IsSpeaking(); };
    // Idle may end because a speaker is waiting, or lead into a new speech, so this repeats until
    // the game is at rest and silent. With no opponent there is nobody to wait for.
    for (Idle(); !isSilent(); Idle()) {
        if (!ListenUntil(isSilent)) throw DriveError("the speaker does not stop");
    }
    return heard_;
}

void GameSession::StartRun() {
    SceneDataBridge::Reset();
    SceneDataBridge::cardFamilySO = Definitions::Find<CardFamilySO>("Classic");
    GameSceneManager::LoadScene(SceneNames::kMain, false);
    WaitUntil([] { return !GameSceneManager::IsLoadPending(); });
    // The switcher belongs to the loaded scene, so this has to follow the wait; clearing the start
    // room leaves the table empty.
    SceneSwitcher::Instance()->StartSceneType.reset();
    Step();
}

void GameSession::EnsureRun() {
    if (!RogueManager::Instance()) StartRun();
    WaitUntil([] { return !SceneSwitcher::Instance()->IsSwitching(); });
}

void GameSession::EnterRoom(SceneType room) {
    EnsureRun();
    SceneSwitcher::Instance()->Switch(room);
    SkipDialog();
}

void GameSession::EnterBattle(const std::string& battleName) {
    // Looked up first, so a wrong name throws before a run is started or a room left.
    const auto battle = Definitions::Find<BattleConfig>(battleName);
    if (!battle) throw DriveError("there is no battle named " + battleName);
    EnsureRun();
    SceneSwitcher::Instance()->Switch(SceneType::Battle,
                                      [battle](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(battle); });
    SkipDialog();
}

Offscreen& GameSession::Display() {
    if (!display_) {
        // As the game does before its window opens, so that the bench's start-up is the game's.
        MainMenuPanel::DecodeBackdropAhead();
        display_ = std::make_unique<Offscreen>(GlSurface::kDepthBits, options_.window);
    }
    return *display_;
}

void GameSession::Shot(const std::string& path) {
    const Image shot = Display().Screenshot();
    // A failure raised while drawing is thrown here, before a picture of it is saved.
    StopOnFailure();
    if (!shot.SavePng(path)) throw DriveError("cannot write " + path);
}
