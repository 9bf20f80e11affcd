#pragma once
// The door to the graphics card; it owns everything that lives there. Until a Window or an Offscreen has started it,
// every call does nothing and images come back blank.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"

class Camera;
class Renderer;
class Texture;

class Graphics {
public:
    using Filter = std::function<bool(const Renderer&)>;
    // A second context that shares the window's textures, for work on another thread. `enter` makes it current on the
    // calling thread, false when it cannot, and `leave` lets it go, as that thread's last call to the platform. Both
    // are empty when the platform gives none.
    struct SideContext {
        std::function<bool()> enter;
        std::function<void()> leave;
    };

    // Draws the scene into a target texture, without the screen passes. A filter picks the renderers to show;
    // the camera is the main one unless given.
    static void Capture(const Texture& target, const Filter& filter = nullptr, const Camera* camera = nullptr);
    // Fills a target with the source, through the material's shader when there is one.
    static void Blit(const Texture& source, const Texture& target, const Material* material = nullptr);
    static Image ReadBack(const Texture& target);
    // What the window's picture holds before it is shown.
    static Image ReadBackWindow();
    // Compiles a shader asset, and says in one line what is wrong with it, if anything. Nothing until started.
    static std::optional<std::string> ShaderProblem(const std::string& assetName);
    // The shaders that the game cannot go on without. The compiler checks them as drawing starts, one after each of
    // the first frames and all that are left after a whole one, and one that is missing or does not compile ends the
    // game (Application::Fail) before it is needed. Their programs are made when first needed.
    static void RequireShaders(std::vector<std::string> assetNames);
    // Compiles the program of a shader asset for a set of its constants now, ahead of the frame that first draws
    // with it. Nothing until started.
    static void PrepareShader(const std::string& assetName, std::span<const Material::Uniform> constants);

    // For the platform layer, with its context current. A null target is the window, which needs no depth buffer:
    // the world is drawn into targets, which get one of `depthBits`, and copied to it. The side context must outlive
    // Stop.
    static void Start(int depthBits, SideContext side = {});
    static void Stop();
    // The largest picture that this renderer can draw into and copy to the window, the least of its largest texture,
    // its largest buffer and its largest view; none before Start.
    static std::optional<Vec2Int> LargestTarget();
    // Unless the frame must be `whole`, new pictures are decoded on another thread and come in over the next few
    // frames, without a hitch.
    static void DrawFrame(const Texture* target, bool whole = false);
    // How a frame drawn in parts held up, for the game's whole runs to check.
    struct FrameCheck {
        // Painted in parts over the last frame's picture.
        bool inParts = false;
        // When compared: the pixels that differ from the same frame painted whole, and where they lie.
        long differing = 0;
        PixelRect differingArea;
        // Where it changed other than by standing motion; empty when that cannot be told (the last frame was not
        // drawn over, or the frame went through screen passes).
        std::vector<PixelRect> unheard;
        // What made those changes: a renderer's kind and the objects it hangs on, or what changed all over.
        std::vector<std::string> unheardBy;
    };
    // Draws as DrawFrame does, not `whole`. With `compare`, a frame painted in parts is painted whole as well, beside
    // it, and the two are compared; the next frame still goes on from the one painted in parts.
    static FrameCheck DrawCheckedFrame(const Texture* target, bool compare);
    // Lays the source over the whole target, blended. A null target is the window.
    static void DrawLayer(const Texture& source, const Texture* target);
    // Waits until everything asked for has been drawn.
    static void Finish();
    // Of the last frame, with the captures and blits made since the one before it.
    static int DrawCalls();
    // A frame repaints only what may have changed since the last one; this makes the next paint all of itself.
    static void RepaintWhole();
    // The share of the last frame's pixels that were painted anew, rather than kept from the frame before.
    static double RepaintedShare();
};
