#pragma once
// The real game running headless, and a player's hands on it. It owns the engine's state and, unless given one, a
// private save folder. Only one may exist at a time. Whatever cannot be done throws DriveError.

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerEvents.h"
#include "game/services/definitions/GameEnums.h"

class Offscreen;

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    int seed = 1;
    // The data folder; empty for a private one.
    std::string saves;
    Vec2Int size = Screen::kDefaultSize;
    // Points with a finger instead of the mouse.
    bool touch = false;
    // Keeps to the clock, a frame every sixtieth of a second, as the window does; otherwise frames run as fast as
    // they can, each a sixtieth of a second of the game's time.
    bool realTime = false;
    // Draws into a window on the display and presents each frame there, as the game does.
    bool window = false;
};

class GameSession {
public:
    // A game that leaves the player nothing to do for this long has stalled.
    static constexpr float kStallSeconds = 60;

    // Starts at the menu.
    explicit GameSession(SessionOptions options = {});
    ~GameSession();
    // As closing the game and starting it again: only the save files are left.
    void Restart();

    // Throws when the game cannot go on (Application::Fail), as the real game would end.
    void Step(int frames = 1);
    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds = kStallSeconds);
    // False while the game is busy with something that the player can only watch.
    static bool CanAct();
    // Until the player may act and things have come to rest.
    void Idle();

    // What the pointer can reach, by object name. Points are window pixels from the bottom left.
    static std::vector<std::string> Clickable();
    static std::optional<PointerTarget> Find(std::string_view name);
    static std::optional<PointerTarget> Find(const Ref<SceneObject>& object);
    static Vec2 PointOf(std::string_view name);

    bool UsesTouch() const { return options_.touch; }
    void Hover(Vec2 point);
    void Click(Vec2 point, int button = kLeftButton);
    void Click(std::string_view name) { Click(PointOf(name)); }
    // Waits until a control of that name can be clicked and has come to rest.
    void ClickWhenShown(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    void Scroll(float notches);
    void Press(Key key);
    void Type(const std::string& text);
    // Opens the console if need be, and enters the line.
    void Console(const std::string& line);
    // As WaitUntil, but clicks through whatever is said meanwhile.
    bool ListenUntil(const std::function<bool()>& condition, float maxSeconds = kStallSeconds);
    // As Idle, but clicks through whatever is said on the way. Returns the lines.
    std::vector<std::string> SkipDialog();

    // Shortcuts that set a scene for a test or a picture; a player has none of them.
    // A new run with no room on the table yet.
    void StartRun();
    // These two start a run if there is none, and return when the room has been entered and its greeting is over.
    void EnterRoom(SceneType room);
    void EnterBattle(const std::string& battleName);

    Offscreen& Display();
    void Shot(const std::string& path);

    // Runs after every frame.
    std::function<void()> onFrame;

private:
    // Throws the failure that would end the real game.
    static void StopOnFailure();
    void Launch();
    void Deliver();
    void SetPressed(Vec2 point, int button, bool down);
    void EnsureRun();

    SessionOptions options_;
    bool ownsSaves_ = false;
    std::vector<std::string> heard_;
    std::unique_ptr<Offscreen> display_;
    // When the last frame began and the next is due, in real time.
    std::chrono::steady_clock::time_point frameBegan_, frameDue_;
    // The scene last noted for the freeze watch.
    std::string scene_;
};
