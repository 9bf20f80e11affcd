/*
 * Draws a red interface over a green world and checks that the overlay greys the interface alone.
 * Seen steps one frame, takes a screenshot and returns one pixel from either half, which the tests
 * compare using a matcher with a small tolerance. The overlay's switch and the setting that
 * permits it are static, so the fixture resets both afterwards.
 */
#include "engine/platform/Offscreen.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/effects/UIRtGrayscaleOverlay.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/settings/GameSettings.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

MATCHER_P(IsAbout, color, "is about " + color.ToHex()) {
    *result_listener << "it is " << arg.ToHex();
    const Color gap = arg - color;
    // Each channel may be off by 0.03, nearly 8 steps of 255; alpha is not compared.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f;
}

// A green world, and a red interface over its left half.
class GreyInterface : public EngineTest {
protected:
    GreyInterface() {
        Screen::SetSize({160, 90});
        camera->Object()->SetPosition({0, 0, -3});
        const auto green = Sprite::Create(Texture::FromImage(Image(4, 4, Pixel::From(Colors::kGreen))));
        SceneObject::Create("World")->Add<SpriteRenderer>(green, Vec2(8));
        // Anchored from the bottom left to the middle of the top edge, so on a screen 160 wide it
        // covers the pixels left of 80.
        Kit::Group(Canvas::Create("Interface"), "Panel", {Vec2(0), Vec2(0.5f, 1)})
            ->Object()
            ->Add<UiImage>(nullptr, Colors::kRed);
    }
    ~GreyInterface() override {
        UIRtGrayscaleOverlay::SetEnabled(false);
        GameSettings::BossScreenEffectEnabled = true;
    }

    // Of the interface's half and of the world's.
    std::pair<Color, Color> Seen() {
        // Gives a change of the switch one frame to take effect before the picture is taken.
        Step();
        const Image screen = offscreen.Screenshot();
        // The middle of each half, well away from the border at 80.
        return {screen.At(40, 45).ToColor(), screen.At(120, 45).ToColor()};
    }

    Offscreen offscreen;
    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

// Red carries about 0.3 of the brightness. A plain average would give 0.333 and just miss the
// tolerance.
const Color kGreyOfRed{0.3f, 0.3f, 0.3f, 1};

TEST_F(GreyInterface, OnlyTheInterfaceLosesItsColoursAndOnlyWhileTheSettingsAllowIt) {
    // The overlay's state carries over between cases: the second has to bring the red back after
    // the first, and the third asks for grey while the setting forbids it.
    const std::pair<bool, bool> cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& [allowed, on] : cases) {
        GameSettings::BossScreenEffectEnabled = allowed;
        UIRtGrayscaleOverlay::SetEnabled(on);
        const auto [interface, world] = Seen();
        EXPECT_THAT(interface, IsAbout(allowed && on ? kGreyOfRed : Colors::kRed)) << allowed << on;
        EXPECT_THAT(world, IsAbout(Colors::kGreen)) << allowed << on;
    }
}

TEST_F(GreyInterface, WithoutItsShaderTheInterfaceKeepsItsColoursAndSaysWhy) {
    // Must exist before the overlay is switched on, which is when the shader is looked for and the
    // warning appears.
    const TempAssets withoutShaders;
    UIRtGrayscaleOverlay::SetEnabled(true);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[UIRtGrayscaleOverlay] Missing shader Hidden/UIRtGrayscale."));
    EXPECT_THAT(Seen().first, IsAbout(Colors::kRed));
    // Checked after Seen has drawn a frame, so drawing without the shader must not report errors
    // either.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
