#pragma once
// The game's real window and the loop that runs in it. It owns the graphics context.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/WindowArea.h"

class GlSurface;

class Window {
public:
    // Throws std::runtime_error with a message for the player when there is no display or no OpenGL 3.3. What
    // `whileDriverLoads` sets going on other threads runs while the graphics driver loads (see GlSurface).
    Window(const std::string& title, const std::string& iconAsset, const std::function<void()>& whileDriverLoads = {});
    ~Window();

    // Feeds input, steps the engine and draws, until Application::Quit, and then hides the window.
    void Run();
    // Takes the window and its graphics down before the object itself goes, so that whoever ends the game can place
    // that among the rest of its end. Nothing else may be asked of the window after it.
    void Close();

private:
    void PumpEvents();
    // Sleeps until `due`, but a press or a key, let go of too, or a quit, ends the wait at once, so that the step that
    // answers it need not wait for the frame's time. Whatever else comes meanwhile, as the pointer's moves, is taken
    // in and waits for the frame.
    void WaitUntil(std::chrono::steady_clock::time_point due);
    void FollowScreenRequests();
    bool IsVisible() const;
    void Measure();
    // The window's size is asked of the display every frame only for a while after anything might have changed it.
    void MeasureForAWhile();
    // Once, however often it happens.
    void TellOfLargest(Vec2Int asked, Vec2Int kept);

    std::unique_ptr<GlSurface> surface_;
    bool fullScreen_ = false;
    WindowArea area_;
    std::chrono::steady_clock::time_point measureUntil_;
    // The largest that the game draws at: what the renderer can draw into, and no more than all the displays hold.
    // With no window manager to keep to the limit, another program's resize is carried out within it by the game; where
    // the display cannot send resizes here, a window made larger from outside is brought back to it before drawing.
    Vec2Int largest_;
    bool toldOfLargest_ = false;
};
