#include "engine/core/Time.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/camera/ScreenVolumes.h"
#include "support/EngineTest.h"

namespace {

float Fract(float x) { return x - std::floor(x); }

float Smoothstep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float WashHash(Vec2 p) {
    Vec2 q(Fract(p.x * 0.1371f), Fract(p.y * 0.2713f));
    q += glm::dot(q, Vec2(q.y, q.x) + 27.17f);
    return Fract(q.x * q.y * 3.7f);
}

// The ink wash as its shader was first written, straightforwardly, at one pixel of a picture of one colour: the shader
// that the game runs must keep this look, however it is arranged to run faster.
Vec3 Washed(const Material& look, float intensity, Vec3 picture, Vec2 pixel, Vec2 size, float time) {
    const auto get = [&look](const char* name) { return look.GetFloat(name); };
    const auto rgb = [&look](const char* name) { return Vec3(look.GetVector(name)); };
    const Vec2 uv = (pixel + 0.5f) / size;

    float tone = glm::dot(picture, Vec3(0.3f, 0.59f, 0.11f));
    tone = glm::mix(tone, Smoothstep(0.02f, 0.75f, tone), 0.7f);
    Vec3 color = glm::mix(picture, glm::mix(rgb("_Shadow"), rgb("_Light"), tone), get("_Drain"));
    const Vec2 fromCentre = (uv - 0.5f) * 2.f;
    const float waver = std::sin(uv.x * 13 + time * 0.7f) * std::sin(uv.y * 9 - time * 0.5f) * 0.06f;
    const float rim = 1.4f - 1.3f * get("_StainReach");
    const float stain = Smoothstep(rim - 0.15f, rim + 0.5f, glm::length(fromCentre) + waver);
    color = glm::mix(color, rgb("_Stain"), stain * look.GetVector("_Stain").a);
    color = glm::mix(picture, color, intensity);

    const float grainShare = get("_Grain");
    if (grainShare <= 0) return glm::clamp(color, 0.f, 1.f);
    const float tick = std::floor(std::fmod(time * get("_NoiseSpeed"), 997.f));
    const Vec2 cell = glm::floor(uv * Vec2(size.x / size.y, 1) * get("_NoiseTiling"));
    const float grain = WashHash(cell + tick * Vec2(17, 59));
    color = glm::mix(color, color * grain * 2.f + grain * 0.25f, grainShare);
    const float scanline = 0.5f + 0.5f * std::sin(uv.y * get("_ScanlineDensity") * 3.14159f);
    const float dimming = scanline * get("_ScanlineIntensity") + WashHash(Vec2(tick, 5)) * get("_Flicker");
    return glm::clamp(color * (1 - dimming * grainShare), 0.f, 1.f);
}

// Mostly light, so that the grain and the scan lines show as much as they can, with dark upright stripes that a
// tremble of the rows moves sideways.
Image StripedPicture() {
    constexpr int kStripes = 24;
    constexpr Color kLight{0.92f, 0.84f, 0.75f, 1}, kDark{0.2f, 0.18f, 0.16f, 1};
    Image picture(kStripes, 4);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Pixel::From(x % 3 == 0 ? kDark : kLight);
    return picture;
}

class InkWash : public EngineTest {
protected:
    InkWash() {
        Screen::SetSize(kSize);
        // The effects' own camera is the main one.
        effects->Object()->SetPosition({0, 0, -3});
        const auto stripes = Sprite::Create(Texture::FromImage(StripedPicture()));
        SceneObject::Create("World")->Add<SpriteRenderer>(stripes, Vec2(8));
    }

    // Wide enough that the lost game's rows tremble by more than half a pixel, tall enough that the scan lines fall
    // differently on every row.
    static constexpr Vec2Int kSize{640, 360};

    Offscreen offscreen;
    Ref<MainCameraMgr> effects = MainCameraMgr::Build();
};

// The screen as it was, read between its pixels along a row, as the shader reads its picture.
Color ReadAlong(const Image& plain, float x, int y) {
    const float from = std::clamp(x - 0.5f, 0.f, static_cast<float>(plain.Width() - 1));
    const int left = static_cast<int>(std::floor(from)), right = std::min(left + 1, plain.Width() - 1);
    return Lerp(plain.At(left, y).ToColor(), plain.At(right, y).ToColor(), from - static_cast<float>(left));
}

// Compares the screen, washed, with the first formula applied to the screen as it was, at pixels spread over it. Where
// the rows tremble, each row's picture is read as far aside as the shader moves it.
void ExpectWashed(const Image& plain, const Image& washed, const Material& look, float intensity,
                  const std::string& what) {
    // A step and a half of a colour channel: the scan lines alone change one by no more than five.
    constexpr float kTolerance = 1.5f / 255;
    const auto time = static_cast<float>(Time::RealNow());
    const Vec2 size(plain.Width(), plain.Height());
    const float tick = std::floor(std::fmod(time * look.GetFloat("_NoiseSpeed"), 997.f));
    for (int y = 1; y < plain.Height(); y += 11) {
        for (int x = 2; x < plain.Width(); x += 13) {
            // A pixel whose centre lies on the edge between two cells of grain may fall in either.
            const Vec2 cells = (Vec2(x, y) + 0.5f) * look.GetFloat("_NoiseTiling") / size.y;
            if (glm::any(glm::lessThan(glm::abs(cells - glm::round(cells)), Vec2(0.01f)))) continue;
            const float tremble = (WashHash(Vec2(std::floor(cells.y), tick)) - 0.5f) * 2 * look.GetFloat("_Jitter") *
                                  look.GetFloat("_Grain");
            const Color before = ReadAlong(plain, static_cast<float>(x) + 0.5f + tremble * size.x, y);
            const Color seen = washed.At(x, y).ToColor();
            const Vec3 expected = Washed(look, intensity, Vec3(before.r, before.g, before.b), Vec2(x, y), size, time);
            const std::string where = fmt::format("{} from {}, {}", what, x, y);
            EXPECT_NEAR(seen.r, expected.r, kTolerance) << where;
            EXPECT_NEAR(seen.g, expected.g, kTolerance) << where;
            EXPECT_NEAR(seen.b, expected.b, kTolerance) << where;
        }
    }
}

TEST_F(InkWash, EachDressingKeepsItsLookAtFullStrengthAndInAFade) {
    const Image plain = offscreen.Screenshot();
    ASSERT_GT(effects->PostProcessMap[PostProcessType::Lose]->Get<InkWash_Volume>()->Tremble(kSize.x), 0);
    for (const PostProcessType type : {PostProcessType::WhiteOnly, PostProcessType::Lose, PostProcessType::LowSan}) {
        const Material& look = effects->PostProcessMap[type]->Get<ScreenPass>()->material;
        for (const float distance : {MainCameraMgr::kApplied, 0.5f}) {
            PlayScreenEffect(type, distance, 0);
            StepSeconds(0.5f);
            ExpectWashed(plain, offscreen.Screenshot(), look, 1 - distance,
                         fmt::format("{} at {}", EnumName(type), distance));
        }
        PlayScreenEffect(type, MainCameraMgr::kWithdrawn, 0);
        StepSeconds(0.5f);
    }
}

// A picture of the screen drawn at another size is washed as the screen is, not cut from a corner of the picture.
TEST_F(InkWash, ATargetOfAnotherSizeIsWashedWhole) {
    PlayScreenEffect(PostProcessType::WhiteOnly, MainCameraMgr::kApplied, 0);
    StepSeconds(0.5f);
    const Image washed = offscreen.Screenshot();
    const Shared<Texture> half = Texture::CreateTarget(kSize.x / 2, kSize.y / 2);
    Graphics::DrawFrame(half.get(), true);
    const Image small = Graphics::ReadBack(*half);
    // The grain falls a little differently at the smaller size; the stripes, far darker than it, must not.
    constexpr float kGrainTolerance = 0.2f;
    int compared = 0;
    for (int y = 5; y < small.Height(); y += 9) {
        for (int x = 3; x < small.Width(); x += 7) {
            const Color seen = small.At(x, y).ToColor(), there = washed.At(2 * x, 2 * y).ToColor();
            // Only where the whole picture is alike over the pixels that one of the small picture stands for.
            if (std::abs(there.r - washed.At(2 * x + 1, 2 * y + 1).ToColor().r) > kGrainTolerance / 2) continue;
            EXPECT_NEAR(seen.r, there.r, kGrainTolerance) << x << ", " << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// The first boss's rows tremble by a ten-thousandth of the width, which moves them by no more than a sliver of a pixel
// on any screen; the lost game's by more than one at the usual sizes.
TEST_F(InkWash, ATrembleOfLessThanHalfAPixelIsLeftOut) {
    const auto tremble = [this](PostProcessType type, int width) {
        return effects->PostProcessMap[type]->Get<InkWash_Volume>()->Tremble(width);
    };
    for (const int width : {640, 1280, 3840}) EXPECT_EQ(tremble(PostProcessType::WhiteOnly, width), 0) << width;
    for (const int width : {640, 1280, 3840}) EXPECT_GT(tremble(PostProcessType::Lose, width), 0) << width;
    EXPECT_EQ(tremble(PostProcessType::LowSan, 1280), 0);
}

} // namespace
