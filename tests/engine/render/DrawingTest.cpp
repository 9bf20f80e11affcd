#include <chrono>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <thread>

#include "drive/TableScene.h"
#include "engine/assets/AssetIndex.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "support/EngineTest.h"

namespace {

MATCHER_P(IsAbout, color, "is about " + color.ToHex()) {
    *result_listener << "it is " << arg.ToHex();
    const Color gap = arg - color;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f;
}

Shared<Sprite> Solid(Color color) { return Sprite::Create(Texture::FromImage(Image(4, 4, Pixel::From(color)))); }

// Paints the whole screen red, clipped to its left half.
class HalfOverlay final : public Renderer {
public:
    RenderQueue Queue() const override { return RenderQueue::Overlay; }
    void Draw(DrawList& list) override {
        list.PushClip(Rect::FromCorners(Vec2(0), Vec2(Screen::Size()) * Vec2(0.5f, 1)));
        list.Quad(nullptr, Rect::FromCorners(Vec2(0), Screen::Size()), {}, Colors::kRed);
        list.PopClip();
    }
};

// Lays a picture over a part of the screen, in pixels; none is plain white.
class PictureOverlay final : public Renderer {
public:
    PictureOverlay(Shared<Texture> shown, Rect where) : picture(std::move(shown)), place(where) {}
    RenderQueue Queue() const override { return RenderQueue::Overlay; }
    void Draw(DrawList& list) override { list.Quad(picture.get(), place, {0, 0, 1, 1}, Colors::kWhite); }

    Shared<Texture> picture;
    Rect place;
};

// A picture, in pixels, seen only within a part of the screen.
class ClippedPicture final : public Renderer {
public:
    ClippedPicture(Rect where, Rect within) : place(where), clip(within) {}
    RenderQueue Queue() const override { return RenderQueue::Overlay; }
    void Draw(DrawList& list) override {
        list.PushClip(clip);
        list.Quad(nullptr, place, {0, 0, 1, 1}, color);
        list.PopClip();
    }

    Rect place, clip;
    Color color = Colors::kYellow.WithAlpha(0.6f);
};

class Drawing : public EngineTest {
protected:
    explicit Drawing(int depthBits = GlSurface::kDepthBits) : offscreen(depthBits) {
        Screen::SetSize({160, 90});
        camera->Object()->SetPosition({0, 0, -3});
    }

    static Ref<SpriteRenderer> Square(Color color, Vec3 position, const Ref<SceneObject>& parent = nullptr) {
        const auto object = SceneObject::Create("Square", parent);
        object->SetLocalPosition(position);
        return object->Add<SpriteRenderer>(Solid(color), Vec2(1));
    }
    Color SeenAtPixel(Vec2Int pixel) { return offscreen.Screenshot().At(pixel.x, pixel.y).ToColor(); }
    Color SeenAt(Vec3 point) {
        const Vec2Int pixel = Vec2(camera->WorldToScreen(point));
        return offscreen.Screenshot().At(pixel.x, pixel.y).ToColor();
    }

    Offscreen offscreen;
    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(Drawing, NearerThingsCoverFartherOnesUnlessOrderedOtherwise) {
    Square(Colors::kRed, {0, 0, -0.1f});
    const auto far = Square(Colors::kBlue, {0, 0, 0.1f});
    EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(Colors::kRed));
    far->sortingOrder = 1;
    EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(Colors::kBlue));
    SceneObject::Create("Wall")->Add<MeshRenderer>(Mesh::Quad(Vec2(1)), Colors::kGreen);
    EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(Colors::kRed));
}

TEST_F(Drawing, AGroupsLayersStayTogetherAndShowOnTheirOwnSlab) {
    const auto back = SceneObject::Create("Back"), front = SceneObject::Create("Front");
    for (const auto& card : {back, front}) card->Add<SortingGroup>();
    front->SetPosition({0, 0, -0.1f});
    front->Add<MeshRenderer>(Mesh::RoundedSlab(Vec2(1), 0.01f, 0.1f), Colors::kWhite);
    Square(Colors::kBlue, {0, 0, -0.2f}, back)->sortingOrder = 9;
    Square(Colors::kGreen, Vec3(0), front)->sortingOrder = 1;
    Square(Colors::kRed, {0, 0, -0.01f}, front);
    EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(Colors::kGreen));
}

// A display may give the window a deeper buffer than it asks for, whose steps are much finer.
class DrawingAtDepth : public Drawing, public testing::WithParamInterface<int> {
protected:
    DrawingAtDepth() : Drawing(GetParam()) {}
};

// Held up to the view, as a card being aimed is, the face and the slab lie at one depth and only the push tells them
// apart. Nearly square on, the slab would show through along the seams of their triangles.
TEST_P(DrawingAtDepth, ACardsFaceShowsWholeOnItsSlab) {
    Screen::SetSize({320, 180});
    struct Pose {
        float distance, tilt;
    };
    for (const auto [distance, tilt] : {Pose{2, 0.05f}, Pose{2, 0.2f}, Pose{6, 0.05f}, Pose{6, 0.5f}}) {
        const auto card = SceneObject::Create("Card");
        card->Add<SortingGroup>();
        card->SetPosition({0, 0, distance});
        card->SetRotation(Euler(-tilt, tilt / 3, 0));
        card->Add<MeshRenderer>(Mesh::RoundedSlab(Vec2(1), 0.01f, 0.1f), Colors::kWhite);
        Square(Colors::kGreen, Vec3(0), card)->size = Vec2(0.8f);
        const Image shot = offscreen.Screenshot();
        int cut = 0, looked = 0;
        for (float x = -0.38f; x <= 0.38f; x += 0.02f) {
            for (float y = -0.38f; y <= 0.38f; y += 0.02f) {
                const Vec2Int pixel = Vec2(camera->WorldToScreen(card->TransformPoint({x, y, 0})));
                const Color seen = shot.At(pixel.x, pixel.y).ToColor();
                cut += seen.g < 0.9f || seen.r > 0.1f;
                ++looked;
            }
        }
        EXPECT_EQ(cut, 0) << "of " << looked << " points, at " << GetParam() << " bits, " << distance << " away, "
                          << tilt << " degrees from square on";
        card->Destroy();
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Bits, DrawingAtDepth, testing::Values(24, 32));

TEST_F(Drawing, EveryPrimitiveShowsItsOutside) {
    const auto renderer = SceneObject::Create("Solid")->Add<MeshRenderer>();
    renderer->Object()->SetRotation(Euler(-40, 20, 0));
    SceneObject::Create("Dark")->Add<Environment>()->ambientIntensity = 0;
    const auto headlight = camera->Object()->Add<Light>();
    headlight->type = Light::Type::Directional;
    for (const auto& mesh : {Mesh::Quad(Vec2(1)), Mesh::Plane(Vec2(1)), Mesh::Box(Vec3(1)), Mesh::Cylinder(0.5f, 1),
                             Mesh::RoundedSlab(Vec2(1), 0.2f, 0.1f)}) {
        renderer->mesh = mesh;
        EXPECT_GT(SeenAt(Vec3(0)).r, 0.7f) << mesh->vertices.size() << " vertices";
    }
}

TEST_F(Drawing, LightFallsOffButEmissionAndUnlitColoursDoNot) {
    SceneObject::Create("Dark")->Add<Environment>()->ambientIntensity = 0;
    SceneObject::Create("Lamp")->Add<Light>()->range = 1.5f;
    const auto wall = Square(Colors::kWhite, Vec3(0));
    wall->size = {4, 1};
    const Vec3 edge(1.8f, 0, 0);
    EXPECT_GT(SeenAt(Vec3(0)).r, 0.9f);
    EXPECT_THAT(SeenAt(edge), IsAbout(Colors::kBlack));
    wall->material.SetColor("_EmissionColor", Colors::kRed);
    EXPECT_THAT(SeenAt(edge), IsAbout(Colors::kRed));
    wall->material.lighting = 0;
    EXPECT_THAT(SeenAt(edge), IsAbout(Colors::kWhite));
}

TEST_F(Drawing, AChangedPartOfATextureShowsAtItsPlace) {
    Image image(100, 100, Pixel::From(Colors::kBlue));
    const auto texture = Texture::FromImage(image);
    SceneObject::Create("Canvas")->Add<SpriteRenderer>(Sprite::Create(texture), Vec2(1));
    EXPECT_THAT(SeenAt({0.25f, 0.25f, 0}), IsAbout(Colors::kBlue));
    image.Paste(Image(45, 45, Pixel::From(Colors::kRed)), 55, 55);
    texture->Update(image, {55, 55, 45, 45});
    EXPECT_THAT(SeenAt({0.25f, 0.25f, 0}), IsAbout(Colors::kRed));
    EXPECT_THAT(SeenAt({0.25f, -0.25f, 0}), IsAbout(Colors::kBlue));
}

// A picture file larger than it may be is halved to fit, and drawn no larger than that it looks as the whole picture
// would, to the bit where it is opaque, at every size: the renderer samples the same halvings of it.
TEST_F(Drawing, APictureHalvedToFitIsDrawnAsTheWholeOneWould) {
    Image noise(64, 48);
    RandomGenerator random(3);
    for (Pixel& pixel : noise.Pixels())
        pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random.Next() | 0xff000000u));
    const auto whole = Texture::FromImage(noise);
    const auto shown = SceneObject::Create("Shown")->Add<PictureOverlay>(nullptr, Rect{});
    for (const Vec2Int& largest : {Vec2Int(32, 40), Vec2Int(20, 12)}) {
        const auto halved = Texture::FromFile(noise.EncodePng(), largest);
        ASSERT_TRUE(halved);
        EXPECT_LE(halved->Width(), largest.x);
        EXPECT_LE(halved->Height(), largest.y);
        EXPECT_EQ(Sprite::Create(halved)->WorldSize(), Sprite::Create(whole)->WorldSize());
        for (const int width : {3, 5, 8, 11, halved->Width()}) {
            shown->place = Rect{4, 4, static_cast<float>(width), width * 0.75f};
            shown->picture = whole;
            const Image expected = offscreen.Screenshot();
            shown->picture = halved;
            EXPECT_TRUE(offscreen.Screenshot() == expected) << halved->Width() << " wide, drawn " << width << " wide";
        }
    }
}

TEST_F(Drawing, AFrameThatNeedNotBeWholeShowsANewPictureOnceAnotherThreadHasDecodedIt) {
    const Vec2Int centre = Screen::Size() / 2;
    const Color empty = offscreen.Screenshot().At(centre.x, centre.y).ToColor();
    const auto sprite = Sprite::Load("Image/Cards/Sunflower");
    const auto card = SceneObject::Create("Card")->Add<SpriteRenderer>(sprite, Vec2(3, 2));
    EXPECT_EQ(offscreen.Screenshot(false).At(centre.x, centre.y).ToColor(), empty);

    Color shown = empty;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         shown == empty && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        shown = offscreen.Screenshot(false).At(centre.x, centre.y).ToColor();
    }
    // The same pixels as a picture decoded in the frame.
    card->sprite = Sprite::Create(Texture::FromImage(sprite->texture->ToImage()));
    EXPECT_THAT(shown, IsAbout(offscreen.Screenshot().At(centre.x, centre.y).ToColor()));
    EXPECT_NE(shown, empty);
}

TEST_F(Drawing, APictureDecodedAheadShowsAsOneDecodedInTheFrame) {
    const auto sprite = Sprite::Load("Image/Screens/Title");
    const Image decoded = sprite->texture->ToImage();
    sprite->texture->DecodeAhead();
    const auto backdrop = SceneObject::Create("Backdrop")->Add<SpriteRenderer>(sprite, Vec2(4, 2.25f));
    const Image ahead = offscreen.Screenshot();
    backdrop->sprite = Sprite::Create(Texture::FromImage(decoded));
    EXPECT_EQ(offscreen.Screenshot(), ahead);
    EXPECT_NE(ahead.At(80, 45), Pixel{});
}

// The font's page holds only the rows that glyphs have reached, and is made anew, taller, as more are drawn into it.
TEST_F(Drawing, TextShowsTheSameOnceItsFontsPageHasGrown) {
    const auto fresh = [](char32_t from, int count) {
        std::u32string codes;
        for (char32_t code = from; std::ssize(codes) < count; ++code) {
            if (Font::HasGlyph(code)) codes.push_back(code);
        }
        return codes;
    };
    const Image blank = offscreen.Screenshot();
    const std::u32string shown = fresh(U'\u8C00', 3);
    SceneObject::Create("Label")->Add<WorldText>(ToUtf8(shown), Vec2(4, 2), TextStyle{.size = 1});
    const Image before = offscreen.Screenshot();
    // A shelf's worth more, drawn too, so that what the page grows for lies wholly above the label's glyphs.
    for (const char32_t code : fresh(U'\u8C40', 40)) Font::Glyph(code);
    EXPECT_EQ(offscreen.Screenshot(), before);
    const Texture* page = Font::Glyph(shown[0]).page;
    const int reached = page->ReachedRows();
    for (const char32_t code : fresh(U'\u8D00', 300)) Font::Glyph(code);
    EXPECT_TRUE(page->ReachedRows() > reached || Font::Glyph(U'\u8D00').page != page);
    EXPECT_EQ(offscreen.Screenshot(), before);
    EXPECT_NE(before, blank);
}

// Enough card pictures for several of the atlas's pages, which are made on another thread.
TEST_F(Drawing, PicturesOnEveryPageOfTheAtlasShowAsTheyWouldAlone) {
    constexpr int kPictures = 40;
    const std::vector<std::string> names = AssetIndex::List("Image/Cards", AssetKind::Picture);
    ASSERT_GE(std::ssize(names), kPictures);
    const auto card = SceneObject::Create("Card")->Add<SpriteRenderer>(nullptr, Vec2(3, 2));
    const auto seen = [&] {
        const Image shot = offscreen.Screenshot();
        std::vector<Color> colors;
        for (const Vec2& at : {Vec2(0.3f, 0.3f), Vec2(0.5f, 0.5f), Vec2(0.7f, 0.6f), Vec2(0.4f, 0.7f)})
            colors.push_back(shot.At(FloorToInt(at.x * shot.Width()), FloorToInt(at.y * shot.Height())).ToColor());
        return colors;
    };
    for (const std::string& name : names | std::views::take(kPictures)) {
        const auto sprite = Sprite::Load(name);
        card->sprite = sprite;
        const std::vector<Color> inAtlas = seen();
        card->sprite = Sprite::Create(Texture::FromImage(sprite->texture->ToImage()));
        const std::vector<Color> alone = seen();
        for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_THAT(inAtlas[i], IsAbout(alone[i])) << name;
    }
}

// Enough card pictures at once to outgrow the atlas's low first page within one frame: those placed before it grew
// and those after show as they would alone, in that frame and in the next.
TEST_F(Drawing, PicturesShowAsTheyWouldAloneWhileTheAtlasFirstPageGrows) {
    constexpr int kColumns = 4, kRows = 2;
    const std::vector<std::string> names = AssetIndex::List("Image/Cards", AssetKind::Picture);
    ASSERT_GE(std::ssize(names), kColumns * kRows);
    std::vector<Ref<SpriteRenderer>> cards;
    std::vector<Vec3> centres;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            centres.emplace_back(static_cast<float>(column) - 1.5f, static_cast<float>(row) - 0.5f, 0);
            cards.push_back(
                SceneObject::Create("Card")->Add<SpriteRenderer>(Sprite::Load(names[cards.size()]), Vec2(0.9f, 0.6f)));
            cards.back()->Object()->SetPosition(centres.back());
        }
    }
    const auto seen = [&] {
        const Image shot = offscreen.Screenshot();
        std::vector<Color> colors;
        for (const Vec3& centre : centres) {
            for (const Vec3& offset : {Vec3(0), Vec3(0.2f, 0.1f, 0), Vec3(-0.2f, -0.15f, 0)}) {
                const Vec2Int pixel = Vec2(camera->WorldToScreen(centre + offset));
                colors.push_back(shot.At(pixel.x, pixel.y).ToColor());
            }
        }
        return colors;
    };
    const std::vector<Color> growing = seen(), grown = seen();
    for (const auto& card : cards) card->sprite = Sprite::Create(Texture::FromImage(card->sprite->texture->ToImage()));
    const std::vector<Color> alone = seen();
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_THAT(growing[i], IsAbout(alone[i])) << "point " << i;
        EXPECT_THAT(grown[i], IsAbout(alone[i])) << "point " << i;
    }
}

// The window's own picture has no depth buffer, so the world is never drawn straight into it: frames for the window,
// whole one after another or through a pass of the overlays alone, still hide what lies behind. Two squares cross, so
// that no order of drawing alone shows each in front where it is.
TEST_F(Drawing, FramesForTheWindowHideWhatLiesBehind) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("mirefold-window-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Keep.frag") << "vec4 Shade(vec2 uv) { return Sample(uv); }";
    const ScopeExit restore([&folder, shipped = AssetIndex::Root()] {
        AssetIndex::SetRoot(shipped);
        std::filesystem::remove_all(folder);
    });
    AssetIndex::SetRoot(folder.string());

    Screen::SetSize(GlSurface::kHiddenSize);
    SceneObject::Create("Wall")->Add<MeshRenderer>(Mesh::Quad(Vec2(4)), Colors::kRed);
    const auto crossing = SceneObject::Create("Crossing")->Add<MeshRenderer>(Mesh::Quad(Vec2(4)), Colors::kBlue);
    // Its right half nearer than the red one, its left half farther.
    crossing->Object()->SetRotation(Euler(0, 45, 0));
    const Vec2Int size = GlSurface::kHiddenSize;
    // A view that moves changes the frame all over, and a frame that does after another one did is painted whole.
    float nudged = 0;
    const auto expectEachInFront = [&](const std::string& frame) {
        camera->Object()->SetPosition({nudged += 0.001f, 0, -3});
        Graphics::DrawFrame(nullptr);
        const Image window = Graphics::ReadBackWindow();
        // Just left of where they cross the blue one lies behind; drawn with no depth to test, it would cover the red.
        EXPECT_THAT(window.At(size.x * 3 / 8, size.y / 2).ToColor(), IsAbout(Colors::kRed)) << frame;
        EXPECT_THAT(window.At(size.x * 5 / 8, size.y / 2).ToColor(), IsAbout(Colors::kBlue)) << frame;
    };
    for (const char* frame : {"first", "second", "third"}) expectEachInFront(frame);
    SceneObject::Create("Pass")->Add<ScreenPass>("Keep", ScreenPass::Stage::Interface);
    expectEachInFront("through a pass");
}

TEST_F(Drawing, APassChangesOnlyItsStageAndABrokenOneEndsTheGame) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("mirefold-shaders-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Swap.frag") << "uniform float _Amount;\n"
                                           "vec4 Shade(vec2 uv) { return mix(Sample(uv), Sample(uv).bgra, _Amount); }";
    std::ofstream(folder / "Broken.frag") << "nonsense";
    const ScopeExit restore([&folder, shipped = AssetIndex::Root()] {
        AssetIndex::SetRoot(shipped);
        std::filesystem::remove_all(folder);
    });
    AssetIndex::SetRoot(folder.string());

    Square(Colors::kRed, Vec3(0))->size = Vec2(4);
    SceneObject::Create("Overlay")->Add<HalfOverlay>();
    const int plainCalls = offscreen.DrawFrame();
    const auto pass = SceneObject::Create("Pass")->Add<ScreenPass>("Swap");
    pass->material.SetFloat("_Amount", 1);
    using enum ScreenPass::Stage;
    for (const auto stage : {World, Interface, Final}) {
        pass->stage = stage;
        EXPECT_THAT(SeenAt(-kRight), IsAbout(stage == World ? Colors::kRed : Colors::kBlue));
        EXPECT_THAT(SeenAt(kRight), IsAbout(stage == Interface ? Colors::kRed : Colors::kBlue));
    }

    // The frame is drawn without the pass, and the game ends naming the file, or the name that has no file.
    const std::pair<const char*, std::string> broken[] = {
        {"Broken", (folder / "Broken.frag").string() + ": the shader does not compile: "},
        {"Missing", "There is no shader \"Missing\" in " + folder.string()},
    };
    for (const auto& [shader, failure] : broken) {
        pass->material.shader = shader;
        EXPECT_THAT(SeenAt(kRight), IsAbout(Colors::kRed));
        EXPECT_THAT(Application::Failure(), testing::Optional(testing::StartsWith(failure)));
        EXPECT_THAT(*Application::Failure(), testing::Not(testing::HasSubstr("\n")));
        Application::Reset();
    }
    pass->SetEnabled(false);
    EXPECT_EQ(offscreen.DrawFrame(), plainCalls);
}

// A constant is compiled in place of its uniform's declaration and must draw just as the uniform would, for each new
// set of values, and still once there have been too many sets for a program each.
TEST_F(Drawing, ACustomShadersConstantsDrawAsItsUniformsWould) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("mirefold-constants-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Tint.frag")
        << "uniform float _Swap;\n"
           "  uniform   vec4 _Tint ;\n"
           "uniform float _Unused;\n"
           "vec4 Shade(vec2 uv) { return mix(Sample(uv), Sample(uv).bgra, _Swap) * _Tint; }";
    const ScopeExit restore([&folder, shipped = AssetIndex::Root()] {
        AssetIndex::SetRoot(shipped);
        std::filesystem::remove_all(folder);
    });
    AssetIndex::SetRoot(folder.string());
    Square(Colors::kRed, Vec3(0))->size = Vec2(4);
    const auto pass = SceneObject::Create("Pass")->Add<ScreenPass>("Tint");
    Material& material = pass->material;

    struct Case {
        float swap;
        Color tint, seen;
    };
    const Case cases[] = {
        {1, Colors::kWhite, Colors::kBlue},
        {0, Colors::kWhite, Colors::kRed},
        {1, Color(0.5f, 0.5f, 0.5f, 1), Color(0, 0, 0.5f, 1)},
    };
    for (const auto& [swap, tint, seen] : cases) {
        material.SetFloat("_Swap", swap);
        material.SetColor("_Tint", tint);
        EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(seen)) << "as uniforms, swap " << swap;
        for (int set = 0; set < 12; ++set) {
            material.SetConstant("_Unused", static_cast<float>(set));
            material.SetConstant("_Swap", swap);
            material.SetConstant("_Tint", tint);
            EXPECT_THAT(SeenAt(Vec3(0)), IsAbout(seen)) << "as constants, swap " << swap << ", set " << set;
        }
        EXPECT_FLOAT_EQ(material.GetFloat("_Swap"), swap);
    }
    EXPECT_FALSE(Application::Failure().has_value());
    // Past its cap the shader falls back to the slower program: said once, by name, however often it happens.
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_EQ(
        std::ranges::count_if(warnings, [](const std::string& line) { return line.find("Tint") != std::string::npos; }),
        1)
        << testing::PrintToString(warnings);
}

TEST_F(Drawing, ACoveringPictureFillsAWindowOfAnotherShapeCuttingItsEdgesEvenly) {
    // A 16:9 picture with a green rim one pixel wide on the left and the right, which a 4:3 window cuts off.
    Image picture(16, 9, Pixel::From(Colors::kRed));
    for (int y = 0; y < picture.Height(); ++y) picture.At(0, y) = picture.At(15, y) = Pixel::From(Colors::kGreen);
    Screen::SetSize({120, 90});
    const auto canvas = Canvas::Create("Canvas");
    const auto image = RectTransform::Create("Picture", canvas->Object())
                           ->Object()
                           ->Add<UiImage>(Sprite::Create(Texture::FromImage(picture)));
    image->preserveAspect = image->cover = true;
    Step();
    const Image shot = offscreen.Screenshot();
    for (const auto& [x, y] : {std::pair{0, 0}, {119, 0}, {0, 89}, {119, 89}, {60, 45}})
        EXPECT_THAT(shot.At(x, y).ToColor(), IsAbout(Colors::kRed)) << x << ", " << y;
}

// A frame that holds still is drawn from the picture kept of it, with no draw calls; whatever changes beneath the top
// of it, in the world, in the overlays or in the textures that they show, shows at once.
TEST_F(Drawing, AStillFrameIsKeptUntilAnythingInItChanges) {
    const auto solid = [](Color color) { return Texture::FromImage(Image(8, 8, Pixel::From(color))); };
    const auto ground = Square(Colors::kRed, Vec3(0));
    ground->size = Vec2(4);
    const auto drawnInto = Texture::CreateTarget(8, 8);
    Graphics::Blit(*solid(Colors::kBlue), *drawnInto);
    const auto left = SceneObject::Create("Left")->Add<PictureOverlay>(drawnInto, Rect{0, 0, 40, 90});
    const auto right = SceneObject::Create("Right")->Add<PictureOverlay>(solid(Colors::kWhite), Rect{120, 0, 40, 90});
    const Vec2Int middle{80, 45}, leftSide{20, 45}, rightSide{140, 45};

    const struct {
        const char* change;
        std::function<void()> make;
        Vec2Int at;
        Color seen;
    } cases[] = {
        {"nothing", [] {}, middle, Colors::kRed},
        {"the world", [&] { ground->sprite = Solid(Colors::kGreen); }, middle, Colors::kGreen},
        {"a target drawn into", [&] { Graphics::Blit(*solid(Colors::kYellow), *drawnInto); }, leftSide,
         Colors::kYellow},
        {"a picture's pixels", [&] { right->picture->Update(Image(8, 8, Pixel::From(Colors::kBlack))); }, rightSide,
         Colors::kBlack},
        {"an overlay's place", [&] { left->place.x = 60; }, middle, Colors::kYellow},
    };
    for (const auto& [change, make, at, seen] : cases) {
        for (int frame = 0; frame < 10; ++frame) offscreen.DrawFrame();
        EXPECT_EQ(offscreen.DrawFrame(), 0) << change;
        make();
        EXPECT_THAT(SeenAtPixel(at), IsAbout(seen)) << change;
    }
}

// Each frame repaints only the parts that may have changed, over the last frame's picture, and comes out pixel for
// pixel as the same frame painted whole.
TEST_F(Drawing, AFrameRepaintedInPartsIsTheSameAsOnePaintedWhole) {
    Screen::SetSize({192, 108});
    SceneObject::Create("Dusk")->Add<Environment>()->ambientIntensity = 0.3f;
    const auto lamp = SceneObject::Create("Lamp")->Add<Light>();
    lamp->range = 1.2f;
    lamp->Object()->SetPosition({-1.5f, 0.5f, 0.2f});
    const auto ground = Square(Colors::kWhite, {0, 0, 0.5f});
    ground->size = Vec2(8);
    const auto box = SceneObject::Create("Box")->Add<MeshRenderer>(Mesh::Box(Vec3(0.6f)), Colors::kBlue);
    box->Object()->SetPosition({1, -0.3f, 0.1f});
    const auto mover = Square(Colors::kGreen, {-1, -0.5f, 0});
    mover->size = Vec2(0.4f);
    const auto tinted = Square(Colors::kWhite, {0.8f, 0.6f, -0.2f});
    tinted->size = Vec2(0.5f);
    Ref<SpriteRenderer> newcomer;
    const auto panel = SceneObject::Create("Panel")->Add<PictureOverlay>(nullptr, Rect{10, 10, 30, 20});
    const auto clipped =
        SceneObject::Create("Clipped")->Add<ClippedPicture>(Rect{100, 70, 30, 30}, Rect{90, 60, 50, 25});
    Ref<PictureOverlay> cover;

    const struct {
        const char* change;
        std::function<void()> make;
        bool inParts = true;
        bool shows = true;
    } frames[] = {
        {"nothing", [] {}, true, false},
        {"a world object moves", [&] { mover->Object()->SetPosition({-0.6f, -0.4f, 0}); }},
        {"one appears in front of others",
         [&] {
             // Of a picture shown already: a picture's first upload is a write that repaints all.
             newcomer = SceneObject::Create("Newcomer")->Add<SpriteRenderer>(mover->sprite, Vec2(0.5f));
             newcomer->Object()->SetPosition({0.9f, -0.2f, -0.3f});
             newcomer->color = Colors::kCyan;
         }},
        {"one changes colour", [&] { tinted->color = Colors::kMagenta; }},
        {"one vanishes", [&] { newcomer->Object()->Destroy(); }},
        {"a solid passes behind a sprite", [&] { box->Object()->SetPosition({0.8f, 0.5f, 0.1f}); }},
        {"the lamp flickers", [&] { lamp->intensity = 0.6f; }},
        {"the lamp moves", [&] { lamp->Object()->SetPosition({-1.2f, 0.2f, 0.2f}); }},
        {"an overlay moves beneath a clipped one", [&] { panel->place = {105, 72, 6, 6}; }},
        {"an overlay moves out of its clip", [&] { clipped->place.x = 125; }},
        {"an overlay appears over another",
         [&] { cover = SceneObject::Create("Cover")->Add<PictureOverlay>(nullptr, Rect{20, 15, 40, 30}); }},
        {"an overlay changes colour", [&] { clipped->color = Colors::kBlue.WithAlpha(0.6f); }},
        {"an overlay vanishes", [&] { cover->Object()->Destroy(); }},
        {"things far apart change at once",
         [&] {
             panel->place.y = 60;
             mover->Object()->SetPosition({1.2f, -0.6f, 0});
             clipped->clip.width = 40;
         }},
        {"the camera moves", [&] { camera->Object()->SetPosition({0.1f, 0, -3}); }, false},
        {"then holds still", [] {}, true, false},
    };
    // The first frames upload the pictures and then make the picture that the others start from.
    for (int frame = 0; frame < 2; ++frame) offscreen.Screenshot();
    Image last = offscreen.Screenshot();
    for (const auto& [change, make, inParts, shows] : frames) {
        make();
        Step();
        const Image repainted = offscreen.Screenshot();
        const double share = Graphics::RepaintedShare();
        Graphics::RepaintWhole();
        const Image whole = offscreen.Screenshot();
        EXPECT_EQ(Graphics::RepaintedShare(), 1) << change;
        int differ = 0;
        for (int y = 0; y < whole.Height(); ++y)
            for (int x = 0; x < whole.Width(); ++x) differ += repainted.At(x, y) != whole.At(x, y);
        EXPECT_EQ(differ, 0) << change;
        if (inParts) EXPECT_LT(share, 0.5) << change;
        EXPECT_EQ(!std::ranges::equal(whole.Pixels(), last.Pixels()), shows) << change;
        last = whole;
    }
}

// The world that an opaque panel hides is left out, and shows through a translucent one.
TEST_F(Drawing, WhatAnOpaquePanelHidesIsNotDrawn) {
    const auto canvas = Canvas::Create("Canvas");
    const auto panel =
        RectTransform::Create("Panel", canvas->Object())->Object()->Add<UiImage>(Sprite::Load("Image/UI/PanelWood"));
    Step();
    offscreen.DrawFrame();
    const Color wood = SeenAt(Vec3(0));
    // Both painted whole, so that neither is spared by what the last frame painted.
    Graphics::RepaintWhole();
    const int alone = offscreen.DrawFrame(), hiddenCalls = [&] {
        Square(Colors::kRed, Vec3(0));
        Graphics::RepaintWhole();
        return offscreen.DrawFrame();
    }();
    EXPECT_EQ(hiddenCalls, alone);
    EXPECT_EQ(SeenAt(Vec3(0)), wood);
    panel->color = Colors::kWhite.WithAlpha(0.5f);
    EXPECT_THAT(SeenAt(Vec3(0)), testing::Not(IsAbout(wood)));
}

TEST_F(Drawing, EveryShippedShaderCompiles) {
    for (const std::string& name : AssetIndex::List("Shader", AssetKind::Text))
        EXPECT_EQ(Graphics::ShaderProblem(name), std::nullopt) << name;
}

TEST_F(Drawing, AFullTableTakesFewDrawCalls) {
    Screen::SetSize(Screen::kDefaultSize);
    BuildTableScene();
    StepSeconds(1);
    EXPECT_LE(offscreen.DrawFrame(), 60);
}

} // namespace
