/*
 * Sends each colour choice to the brush and redraws the picker from the brush's answer. The
 * handlers of the square, the slider and the presets touch no widget: they call SetBrushColor, the
 * brush raises BrushColorChanged, and OnBrushColorChanged sets swatch, slider, square and ring
 * from that one colour. A colour sampled from the canvas comes back the same way. Build must
 * supply the brush and the widgets before Awake runs, since Awake uses them at once.
 */
#include "game/sketch/board/ColorOption.h"

#include "engine/core/Lists.h"
#include "engine/render/Texture.h"
#include "game/effects/widgets/Kit.h"
#include "game/sketch/board/BrushCursorRing.h"
#include "game/sketch/board/ColorPalettePointer.h"
#include "game/sketch/board/DrawBrush.h"

namespace SketchBoard {
namespace {

constexpr Color kBrass = Color::Hex(0xa8863f);
constexpr Color kDefaultColor = Palette::kInk;
constexpr Color kPresets[] = {
    Palette::kInk,   Palette::kDesk,       Palette::kFadedInk,   Color::Hex(0x9a968c),
    Palette::kPaper, Colors::kWhite,       Color::Hex(0xe3a79a), Color::Hex(0xd9483b),
    Palette::kBlood, Palette::kEpic,       Palette::kSun,        Color::Hex(0x93ad52),
    Palette::kLeaf,  Color::Hex(0x86b8c4), Palette::kRare,       Palette::kVenom,
};
constexpr int kPresetColumns = 8;
constexpr float kPresetSide = 20, kPresetGap = 2, kPresetHoverScale = 1.2f;

constexpr int kPaletteResolution = 192;
constexpr int kHuePreviewResolution = 256;
// The hue 1 is the hue 0, and would throw the knob back to the far end.
constexpr float kLastHue = 0.999f;
constexpr float kCursorRadius = 6, kCursorThickness = 1.6f, kCursorAlpha = 0.95f;
constexpr float kSquareHeight = 104, kSwatchWidth = 30, kSliderHeight = 20, kGap = 5, kFrame = 1.25f;

// A brass frame, and the face inside it.
Ref<UiImage> AddFramed(const Kit::Parent& parent, std::string name, const Placement& placement) {
    const auto frame = Kit::Group(parent, "Frame", placement)->Object()->Add<UiImage>(nullptr, kBrass);
    return Kit::Group(frame, std::move(name), Fill(kFrame))->Object()->Add<UiImage>();
}

// Dividing by one less than the count lets the last index reach exactly 1: of 192 columns, 0 gives
// 0 and 191 gives 1. The count must be above 1.
float ShareOf(int index, int count) { return static_cast<float>(index) / static_cast<float>(count - 1); }

Image DrawHueStrip() {
    Image strip(kHuePreviewResolution, 1);
    for (int x = 0; x < strip.Width(); ++x) strip.At(x, 0) = Pixel::From(Hsv{ShareOf(x, strip.Width())}.ToColor());
    return strip;
}

// Columns run from saturation 0 to 1 and rows from value 0 to 1, the same axes that
// OnPaletteSampled reads. Value only scales a colour, so each column needs one conversion; alpha
// is set after the scaling to keep dark rows opaque.
Image DrawSquare(float hue) {
    Image square(kPaletteResolution, kPaletteResolution);
    for (int x = 0; x < kPaletteResolution; ++x) {
        const Color brightest = Hsv{hue, ShareOf(x, kPaletteResolution)}.ToColor();
        for (int y = 0; y < kPaletteResolution; ++y)
            square.At(x, y) = Pixel::From((brightest * ShareOf(y, kPaletteResolution)).WithAlpha(1));
    }
    return square;
}

} // namespace

Ref<ColorOption> ColorOption::Build(const Ref<SceneObject>& parent, const Placement& placement,
                                    const Ref<DrawBrush>& brush) {
    const auto object = Kit::Group(parent, "ColorOption", placement)->Object();
    // Inactive until the brush and the widgets are in place, as Awake subscribes to the one and
    // fills in the others.
    object->SetActive(false);
    const auto option = object->Add<ColorOption>();
    option->brush = brush;
    option->BuildSquare();
    option->BuildHueSlider();
    option->BuildPresets();
    object->SetActive(true);
    return option;
}

void ColorOption::BuildSquare() {
    currentColorPreview = AddFramed(Object(), "Swatch", At(Anchor::kTopRight, Vec2(0), {kSwatchWidth, kSquareHeight}));
    currentImage = AddFramed(Object(), "SketchPalette",
                             At(Anchor::kTopLeft, Vec2(0), {kSize.x - kSwatchWidth - kGap, kSquareHeight}));
    currentImage->Object()->Add<ColorPalettePointer>()->OnSampleNormalized.Add({this, &ColorOption::OnPaletteSampled});
    paletteCursorRing = BrushCursorRing::Create("PaletteCursor", currentImage->Object());
    paletteCursorRing->SetRadius(kCursorRadius);
    paletteCursorRing->SetThickness(kCursorThickness);
}

void ColorOption::BuildHueSlider() {
    hueSlider =
        Kit::Slider(Object(), "SketchHue", At(Anchor::kTop, {0, -kSquareHeight - kGap}, {kSize.x, kSliderHeight}), 0,
                    {this, &ColorOption::OnHueSliderChanged});
    hueSlider->SetRange(0, kLastHue);
    const auto track = hueSlider->Object()->Find("SliderTrack");
    track->Find("SliderFill")->SetActive(false);
    const auto strip = Kit::Picture(track, "", Fill({4, kFrame}));
    strip->preserveAspect = false;
    strip->sprite = Sprite::Create(Texture::FromImage(DrawHueStrip()));
}

void ColorOption::BuildPresets() {
    // Eight squares of 20 with seven gaps of 2 fill the width of 174, and two rows take 42. The
    // sixteen presets fill both rows, so a seventeenth would need a taller group.
    const auto grid =
        Kit::Group(Object(), "Presets", At(Anchor::kBottom, Vec2(0), {kSize.x, 2 * kPresetSide + kPresetGap}));
    grid->Object()->Add<GridLayout>(Vec2(kPresetSide), LayoutOptions{.spacing = kPresetGap}, kPresetColumns);
    for (int index = 0; index < Count(kPresets); ++index) {
        const auto face = AddFramed(grid, fmt::format("SketchColor{}", index), Sized(kPresetSide, kPresetSide));
        face->color = kPresets[index];
        Kit::MakeButton(face, {this, [this, index] { SetBrushColor(kPresets[index]); }})->look.hoveredScale =
            kPresetHoverScale;
    }
}

// Listens before it sets the colour, so that this first set also fills in the widgets. A colour
// with alpha above 0 is kept; the clear one that a BrushTip starts with gives way to the default.
void ColorOption::Awake() {
    const Color held = brush->Tip().brushCol;
    brush->BrushColorChanged.Add({this, &ColorOption::OnBrushColorChanged});
    brush->SetBrushColor(held.a > 0 ? held : kDefaultColor);
}

void ColorOption::SetBrushColor(Color color) const { brush->SetBrushColor(color.WithAlpha(1)); }

void ColorOption::OnHueSliderChanged(float hue) const {
    SetBrushColor(Hsv{hue, current_.saturation, current_.value}.ToColor());
}

void ColorOption::OnPaletteSampled(Vec2 point) const { SetBrushColor(Hsv{current_.hue, point.x, point.y}.ToColor()); }

void ColorOption::OnBrushColorChanged(Color color) {
    current_ = Hsv::From(color);
    currentColorPreview->color = color.WithAlpha(1);
    // Set without a notice; otherwise the slider would call OnHueSliderChanged and send the colour
    // round again.
    hueSlider->SetValue(current_.hue, false);
    currentImage->sprite = Sprite::Create(Texture::FromImage(DrawSquare(current_.hue)));
    const Vec2 point(current_.saturation, current_.value);
    // Both anchors at one point tie the ring to a share of the square: saturation 0.5 and value 1
    // put it at the middle of the top edge.
    paletteCursorRing->GetRect()->SetAnchors(point, point);
    const float contrast = 1 - current_.value;
    paletteCursorRing->SetColor({contrast, contrast, contrast, kCursorAlpha});
}

} // namespace SketchBoard
