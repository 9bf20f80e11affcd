#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <limits>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/ProcessEnd.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowArea.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2Int kSmallestSize{640, 360};
constexpr int kHiddenFrameRate = 15;
// How long a window manager may take to carry out a request or a change, and so how long the size is asked anew.
constexpr std::chrono::seconds kSizeSettling{2};
// After a longer pause the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.1f;

void SetIcon(SDL_Window* window, const Image& image) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 0, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    for (int y = 0; y < image.Height(); ++y) {
        SDL_memcpy(static_cast<char*>(icon->pixels) + static_cast<std::ptrdiff_t>(y) * icon->pitch,
                   &image.At(0, image.Height() - 1 - y), image.Width() * sizeof(Pixel));
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Past what the renderer can draw into, a frame cannot be drawn at all; past what the displays hold, every pixel drawn
// beyond them is memory spent on nothing that shows.
Vec2Int LargestSize() {
    Vec2Int largest = Graphics::LargestTarget().value_or(Vec2Int(std::numeric_limits<int>::max()));
    SDL_Rect all{};
    bool known = false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        if (known) {
            SDL_UnionRect(&all, &bounds, &all);
        } else {
            all = bounds;
        }
        known = true;
    }
    if (known) largest = glm::min(largest, glm::max(Vec2Int(all.w, all.h), kSmallestSize));
    return largest;
}

} // namespace

Window::Window(const std::string& title, const std::string& iconAsset, const std::function<void()>& whileDriverLoads)
    : surface_(
          std::make_unique<GlSurface>(GlSurface::Kind::OnDisplay, title, GlSurface::kDepthBits, whileDriverLoads)) {
    SDL_Window* window = surface_->Handle();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    if (const auto icon = Sprite::Load(iconAsset)) SetIcon(window, icon->texture->ToImage());

    SDL_DisplayMode desktop{};
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0;
    Screen::SetWindowed(known ? Vec2Int(desktop.w, desktop.h) : Screen::DesktopSize());
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0)
        Screen::SetUsableSize({usable.w, usable.h});
    largest_ = LargestSize();
    SDL_SetWindowMaximumSize(window, largest_.x, largest_.y);
    TakeResizesFromOthers(window);
    Screen::SetWindowSize(Screen::Size());
    MeasureForAWhile();
    FollowScreenRequests();
    ProcessEnd::Watch(title);
}

Window::~Window() = default;

void Window::Close() { surface_.reset(); }

void Window::Run() {
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start, due = start;
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        FollowScreenRequests();
        PumpEvents();
        const Clock::time_point now = Clock::now();
        Engine::Step(std::min(std::chrono::duration<float>(now - previous).count(), kLongestStep));
        previous = now;
        // The step that asked to quit is the last: a frame that nobody would see is neither drawn nor waited for.
        if (Application::IsQuitting()) break;

        // Every step goes on at the full rate; a frame in which only the scenery's standing motion moved may be left
        // undrawn, and then nothing is swapped either, so the window keeps the last frame whole.
        const bool changed = FramePacing::TakeChanged();
        const bool visible = IsVisible();
        if (visible && pacer.ShouldDraw(std::chrono::duration<double>(now - start).count(), changed)) {
            Graphics::DrawFrame(nullptr);
            SDL_GL_SwapWindow(surface_->Handle());
            pacer.Drawn(Graphics::RepaintedShare());
        }
        // An input that had to wait for the next step, as the release of a click pressed and let go between two
        // frames, is taken at once rather than a frame later; the beat goes on from the last deadline.
        if (Input::HasPendingEvents()) continue;
        if (const int rate = visible ? Application::TargetFrameRate() : kHiddenFrameRate; rate > 0) {
            // Counting from the last deadline keeps oversleeping from adding up.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
            WaitUntil(due);
        }
    }
    // The player sees the answer at once, while the game is taken down behind the window.
    SDL_HideWindow(surface_->Handle());
}

void Window::WaitUntil(Clock::time_point due) {
    while (!Application::IsQuitting()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
        // The display is waited on in whole milliseconds.
        if (left < 1) return std::this_thread::sleep_until(due);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 0) continue;
        const auto queued = [](SDL_EventType first, SDL_EventType last) {
            return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first, last) > 0;
        };
        if (queued(SDL_QUIT, SDL_QUIT) || queued(SDL_KEYDOWN, SDL_KEYUP) ||
            queued(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) || queued(SDL_FINGERDOWN, SDL_FINGERUP)) {
            // What came while waiting lies after the end that the wait marked for the next round of polling, which
            // would otherwise stop short of it.
            SDL_FlushEvent(SDL_POLLSENTINEL);
            return;
        }
        PumpEvents();
    }
}

void Window::PumpEvents() {
    if (ProcessEnd::TakeHangup()) Application::Quit();
    bool windowChanged = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Once the display sends resizes here, everything else that it says comes this way too, and is no change.
        if (event.type == SDL_SYSWMEVENT) {
            if (const auto asked = AskedSize(event)) {
                const Vec2Int kept = glm::min(glm::max(*asked, kSmallestSize), largest_);
                if (glm::any(glm::greaterThan(*asked, largest_))) TellOfLargest(*asked, kept);
                Resize(surface_->Handle(), kept);
                MeasureForAWhile();
                FramePacing::Changed();
            }
            continue;
        }
        // Any event, the window's own among them (shown, uncovered, resized), is drawn at once.
        FramePacing::Changed();
        if (event.type == SDL_QUIT) Application::Quit();
        InjectInputEvent(event, area_.window);
        windowChanged = windowChanged || event.type == SDL_WINDOWEVENT;
    }
    // Before the next frame is drawn: the driver makes its buffers as large as the window is when it draws, and a
    // window made too large from outside must be brought back first.
    if (windowChanged) {
        MeasureForAWhile();
        Measure();
    }
}

void Window::MeasureForAWhile() { measureUntil_ = Clock::now() + kSizeSettling; }

void Window::Measure() {
    area_ = MeasureWindow(surface_->Handle());
    if (area_.pixels.x > largest_.x || area_.pixels.y > largest_.y) {
        const Vec2Int kept = glm::min(area_.pixels, largest_);
        TellOfLargest(area_.pixels, kept);
        // In the window's own units, which a display with a pixel ratio counts in fewer than its pixels.
        const Vec2Int window = kept * area_.window / glm::max(area_.pixels, Vec2Int(1));
        SDL_SetWindowSize(surface_->Handle(), window.x, window.y);
        area_ = {.window = window, .pixels = kept};
        MeasureForAWhile();
    }
    Screen::SetSize(area_.pixels);
}

void Window::TellOfLargest(Vec2Int asked, Vec2Int kept) {
    if (std::exchange(toldOfLargest_, true)) return;
    Log::Warning("The window was sized to {}x{} from outside, larger than the game draws at; it is kept to {}x{}",
                 asked.x, asked.y, kept.x, kept.y);
}

void Window::FollowScreenRequests() {
    SDL_Window* window = surface_->Handle();
    if (fullScreen_ != Screen::IsFullScreen()) {
        fullScreen_ = Screen::IsFullScreen();
        SDL_SetWindowFullscreen(window, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        MeasureForAWhile();
    }
    // A size asked for in full screen waits until there is a window again.
    if (const auto wanted = fullScreen_ ? std::nullopt : Screen::TakeRequestedSize()) {
        const Vec2Int size = glm::max(glm::min(*wanted, Screen::DesktopSize()), kSmallestSize);
        const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, centred, centred);
        MeasureForAWhile();
    }
    // Whatever was asked, the game is laid out, drawn and pointed at for the size that the window has. A window
    // manager may carry a request out frames later, and one that announces a size SDL already expects sends no event;
    // but a window that nobody touched keeps its size, and asking the display costs a round trip.
    if (Clock::now() <= measureUntil_) Measure();
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(surface_->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}
