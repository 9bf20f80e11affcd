/*
 * Builds the interface in layers. Group makes a bare rectangle; Skinned, Picture and Label put a
 * graphic or text on one; the controls and Modal are put together from these. A control gets its
 * parts first, then its starting value, and the caller's handler last, so that building it does
 * not call the caller back. Sounds go through the audio manager and are placed at the main camera.
 */
#include "game/effects/widgets/Kit.h"

#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask.h"
#include "game/services/sound/Audio3DManager.h"

namespace Kit {
namespace {

constexpr const char* kLabelName = "Label";
constexpr float kCaptionOutline = 0.08f;
constexpr ControlLook kButtonLook{.hoveredScale = 1.04f, .pressedScale = 0.97f};
constexpr ControlLook kIconLook{.hoveredScale = 1.14f, .pressedScale = 0.94f};

Ref<UiImage> Skinned(const Parent& parent, std::string name, const Placement& placement, const std::string& picture) {
    return Group(parent, std::move(name), placement)->Object()->Add<UiImage>(Sprite::Load("Image/UI/" + picture));
}

Ref<UiImage> Decoration(const Parent& parent, const Placement& placement, const std::string& picture) {
    // The picture's name serves as the object's name too, as nobody passes one for a decoration.
    const Ref<UiImage> image = Skinned(parent, picture, placement, picture);
    image->raycastTarget = false;
    return image;
}

// A rectangle that takes the pointer but shows nothing itself.
Ref<SceneObject> HitArea(const Parent& parent, std::string name, const Placement& placement) {
    return Group(parent, std::move(name), placement)->Object()->Add<Graphic>()->Object();
}

Ref<Text> OneLine(const Parent& parent, std::string text, const Placement& placement, float size, Color color,
                  Align align = Align::Center) {
    const Ref<Text> label = Label(parent, std::move(text), placement, size, color, align);
    // Label wraps by default; with that off, a long text can only shrink.
    label->SetWrap(false);
    return label;
}

// Holds just the sounds that all the controls share. The click is left out because a slider has
// none: MakeButton adds it for buttons, and a dropdown plays it as its list is built.
void AddSounds(Control& control) {
    control.onHover.Add([] { PlaySound("ui_hover"); });
    control.onDenied.Add([] { PlaySound("ui_deny"); });
}

void PlayClick() { PlaySound("ui_click"); }

Ref<::Button> TextButton(const Ref<UiImage>& face, std::string label, Action onClick) {
    Label(face, std::move(label), Fill({9, 3}), FontSize::kButton);
    const Ref<::Button> button = MakeButton(face, std::move(onClick));
    // Replaces the look the button was made with, so a caller who wants another has to set it on
    // the returned button.
    button->look = kButtonLook;
    return button;
}

// Builds the open list afresh at each call, from the options and value the dropdown has at that
// moment. Rows keep a reference to the dropdown, so the list must not outlive it.
Ref<RectTransform> DropdownList(::Dropdown& dropdown, const Ref<SceneObject>& parent) {
    constexpr float kRowHeight = 22, kMargin = 7;
    constexpr int kMostRows = 8;
    constexpr float kGlowAlpha = 0.3f;
    const std::string& name = dropdown.Object()->name;
    const int count = Count(dropdown.Options());
    // Five options give 5 * 22 + 14 = 124; twelve are held to eight rows, 8 * 22 + 14 = 190, and
    // the rest are reached by scrolling.
    const float height = static_cast<float>(std::min(count, kMostRows)) * kRowHeight + 2 * kMargin;
    const auto panel = Panel(parent, name + "List", Sized(dropdown.GetRect()->Width(), height), Skin::Dark);
    const auto view = ScrollView(panel, name + "Options", Fill(kMargin));
    // The content's parent is the viewport, which ScrollView keeps 12 short of the right edge for
    // the bar. A list that fits needs no bar, so its rows take the full width.
    if (count <= kMostRows) RectOf(view->Content()->Parent())->Place(Fill());
    view->Content()->Add<VerticalLayout>(LayoutOptions{.stretch = true, .fitHeight = true});
    for (int index = 0; index < count; ++index) {
        const bool chosen = index == dropdown.Value();
        const auto row = Group(view->Content(), name + std::to_string(index), Sized(0, kRowHeight));
        const auto glow = row->Object()->Add<UiImage>(nullptr, Palette::kSun.WithAlpha(kGlowAlpha));
        const auto button = MakeButton(glow, {&dropdown, [&dropdown, index] { dropdown.Choose(index); }});
        // Both the present tint and the one the button returns to are clear, so an untouched row
        // shows no glow. The yellow is in the image's own colour.
        glow->tint = button->look.resting = Colors::kClear;
        OneLine(row, dropdown.Options()[index], Fill({6, 0}), FontSize::kBody, chosen ? Palette::kSun : Palette::kPaper,
                Align::Left);
    }
    // Rows are made in the order of the options, so the child at Value() is the chosen row, and
    // the list opens with it in view. The value must be a valid index.
    view->ScrollTo(RectOf(view->Content()->Children()[dropdown.Value()]));
    return panel->GetRect();
}

// Where interface sounds are played: at the main camera, so that moving it does not change them,
// or at the origin when there is none.
Vec3 Listener() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Object()->Position() : Vec3(0);
}

} // namespace

Ref<RectTransform> Group(const Parent& parent, std::string name, const Placement& placement) {
    return RectTransform::Create(std::move(name), parent.object, placement);
}

Ref<RectTransform> Column(const Parent& parent, const Placement& placement, const LayoutOptions& options) {
    return Group(parent, "Column", placement)->Object()->Add<VerticalLayout>(options)->GetRect();
}

Ref<RectTransform> Row(const Parent& parent, const Placement& placement, const LayoutOptions& options) {
    return Group(parent, "Row", placement)->Object()->Add<HorizontalLayout>(options)->GetRect();
}

Ref<UiImage> Panel(const Parent& parent, std::string name, const Placement& placement, Skin skin) {
    // Indexed by the value of Skin, so the order must match the enum: Skin::Dark is 2 and gives
    // "PanelDark". A new skin needs its picture at the same place here.
    constexpr const char* kPictures[] = {"PanelPaper", "PanelWood", "PanelDark", "Plaque", "Slot"};
    return Skinned(parent, std::move(name), placement, kPictures[static_cast<int>(skin)]);
}

Ref<UiImage> Backdrop(const Parent& parent, Color color) {
    // Without a sprite the image is a plain area of the colour, and Group's default placement
    // fills the parent.
    return Group(parent, "Backdrop")->Object()->Add<UiImage>(nullptr, color);
}

Ref<UiImage> Picture(const Parent& parent, const std::string& asset, const Placement& placement) {
    // An empty name skips the load but still makes the image, so a sprite can be given to it
    // later.
    const Shared<Sprite> sprite = asset.empty() ? nullptr : Sprite::Load(asset);
    const Ref<UiImage> image = Group(parent, "Picture", placement)->Object()->Add<UiImage>(sprite);
    image->sliced = false;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Ref<UiImage> Cover(const Parent& parent, const std::string& asset) {
    const Ref<UiImage> image = Picture(parent, asset, Fill());
    image->cover = true;
    return image;
}

Ref<UiImage> Icon(const Parent& parent, const std::string& icon, const Placement& placement) {
    return Picture(parent, "Image/UI/" + icon, placement);
}

Ref<UiImage> Divider(const Parent& parent, const Placement& placement) {
    return Decoration(parent, placement, "Divider");
}

Ref<Text> Label(const Parent& parent, std::string text, const Placement& placement, float size, Color color,
                Align align) {
    // The minimum size is what lets a text shrink. SetStyle replaces the whole style, so a caller
    // who uses it afterwards has to name each setting it wants to keep.
    const TextStyle style{.size = size, .minSize = FontSize::kSmallest, .align = align};
    const Ref<Text> label = Group(parent, kLabelName, placement)->Object()->Add<Text>(std::move(text), style);
    label->color = color;
    return label;
}

Ref<Text> Caption(const Parent& parent, std::string text, const Placement& placement, float size, Color color,
                  Align align) {
    const Ref<Text> label = Label(parent, std::move(text), placement, size, color, align);
    label->SetOutline(kCaptionOutline, Palette::kInk);
    return label;
}

Ref<Text> Paragraph(const Parent& parent, std::string text, const Placement& placement, float size, Color color) {
    constexpr float kLineSpacing = 1.1f;
    const Ref<Text> label = Label(parent, std::move(text), placement, size, color);
    label->SetStyle({.size = size, .align = Align::TopLeft, .lineSpacing = kLineSpacing});
    // Comes after the style, since the size and the line spacing decide how high the text is.
    label->FitHeight();
    return label;
}

Ref<Text> Heading(const Parent& parent, std::string text, const Placement& placement) {
    const Ref<UiImage> plaque = Decoration(parent, placement, "Plaque");
    // The text is a child of the plaque, so moving or hiding the whole heading means going to the
    // text's parent.
    return OneLine(plaque, std::move(text), Fill({14, 3}), FontSize::kHeading, Palette::kPaper);
}

Ref<::Button> MakeButton(const Ref<Graphic>& face, Action onClick) {
    // Pictures and icons are made to let the pointer through; without this a button made from one
    // could not be pressed.
    face->raycastTarget = true;
    const Ref<::Button> button = face->Object()->Add<::Button>();
    button->face = face;
    AddSounds(*button);
    button->onClick.Add(&PlayClick);
    button->onClick.Add(std::move(onClick));
    return button;
}

Ref<::Button> Button(const Parent& parent, std::string name, std::string label, const Placement& placement,
                     Action onClick) {
    return TextButton(Skinned(parent, std::move(name), placement, "Button"), std::move(label), std::move(onClick));
}

Ref<::Button> DangerButton(const Parent& parent, std::string name, std::string label, const Placement& placement,
                           Action onClick) {
    return TextButton(Skinned(parent, std::move(name), placement, "ButtonDanger"), std::move(label),
                      std::move(onClick));
}

Ref<::Button> IconButton(const Parent& parent, std::string name, const std::string& icon, const Placement& placement,
                         Action onClick) {
    const Ref<UiImage> face = Icon(parent, icon, placement);
    // Icon names its object "Picture", so the caller's name is put on afterwards.
    face->Object()->name = std::move(name);
    const Ref<::Button> button = MakeButton(face, std::move(onClick));
    button->look = kIconLook;
    return button;
}

Ref<Text> LabelOf(const Parent& control) { return control.object->GetInChildren<Text>(); }

Ref<::Slider> Slider(const Parent& parent, std::string name, const Placement& placement, float value,
                     Callback<void(float)> onChanged) {
    constexpr float kKnobSide = 20, kTrackHeight = 10;
    const Ref<SceneObject> root = HitArea(parent, std::move(name), placement);
    // Anchored to both sides, so the width is a difference: the track is 10 narrower than the
    // slider. In a slider 200 wide it is 190.
    const Placement across{Anchor::kLeft, Anchor::kRight, Anchor::kCenter, Vec2(0), {-kKnobSide / 2, kTrackHeight}};
    const auto track = Decoration(root, across, "SliderTrack");
    const auto fill = Decoration(track, Fill(), "SliderFill");
    // The knob travels along this strip, inset by half a knob at each end, so that its edge stops
    // at the slider's edge. A slider 200 wide leaves it 180.
    const auto way = Group(root, "Way", Fill({kKnobSide / 2, 0}));
    const auto knob = Decoration(way, Sized(kKnobSide, kKnobSide), "SliderKnob");
    const Ref<::Slider> slider = root->Add<::Slider>(fill->GetRect(), knob->GetRect());
    slider->face = knob;
    // Set before onChanged is added, so the caller does not hear of its own starting value.
    slider->SetValue(value, false);
    AddSounds(*slider);
    slider->onValueChanged.Add(std::move(onChanged));
    return slider;
}

Ref<::Dropdown> Dropdown(const Parent& parent, std::string name, const Placement& placement,
                         std::vector<std::string> options, int value, Callback<void(int)> onChanged) {
    const auto face = Skinned(parent, std::move(name), placement, "TextField");
    // The right inset of 24 keeps the text off the arrow, which is 14 wide and stands 6 from the
    // edge.
    const auto caption = OneLine(face, "", Fill({9, 0, 24, 0}), FontSize::kBody, Palette::kInk, Align::Left);
    Icon(face, "ArrowDown", At(Anchor::kRight, {-6, 0}, Vec2(14)));
    const auto dropdown =
        face->Object()->Add<::Dropdown>(caption, [](::Dropdown& owner, const Ref<SceneObject>& popup) {
            PlayClick();
            return DropdownList(owner, popup);
        });
    // The options come before the value, which is an index into them.
    dropdown->SetOptions(std::move(options));
    dropdown->SetValue(value, false);
    AddSounds(*dropdown);
    dropdown->onValueChanged.Add(std::move(onChanged));
    return dropdown;
}

Ref<::ScrollView> ScrollView(const Parent& parent, std::string name, const Placement& placement) {
    constexpr float kBarWidth = 10, kGap = 2;
    const Ref<SceneObject> root = HitArea(parent, name, placement);
    // Stops 12 short of the right edge: 10 for the bar and 2 for the gap.
    const auto viewport = Group(root, "Viewport", Fill({0, 0, kBarWidth + kGap, 0}));
    viewport->Object()->Add<RectMask>();
    // Spans the top of the viewport but has no height of its own, so a layout group that fits its
    // height must supply it.
    const auto content = Group(viewport, "Content", {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop});
    const Placement alongTheRight{Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, Vec2(0), {kBarWidth, 0}};
    const auto track = Skinned(root, std::move(name) + "Bar", alongTheRight, "ScrollTrack");
    const Ref<::ScrollView> view = root->Add<::ScrollView>(content);
    view->SetScrollbar(Decoration(track, Fill(), "ScrollThumb")->GetRect());
    return view;
}

Ref<::InputField> InputField(const Parent& parent, std::string name, const Placement& placement,
                             std::string placeholder) {
    const auto face = Skinned(parent, std::move(name), placement, "TextField");
    const auto window = Group(face, "Window", Fill({8, 1}));
    // Cuts off text that runs past the field.
    window->Object()->Add<RectMask>();
    const auto label = Label(window, "", Fill());
    // Drops the centring and the shrinking that Label set up.
    label->SetStyle({.size = FontSize::kBody});
    const auto hint = OneLine(window, std::move(placeholder), Fill(), FontSize::kBody, Palette::kFadedInk, Align::Left);
    return face->Object()->Add<::InputField>(label, hint->Object());
}

Ref<ModalWindow> Modal(std::string name, const ModalOptions& options, const Ref<SceneObject>& parent) {
    constexpr float kFrame = 20, kUnderTitle = 32, kCrossSide = 22, kCrossInset = 11;
    constexpr Vec2 kTitleSize{190, 36};
    const Ref<SceneObject> root = Canvas::Create(name, options.order, parent)->Object();
    // Switched off before it is filled, so the window is built closed: IsOpen reads this very
    // state.
    root->SetActive(false);
    root->Add<ModalBlocker>();
    // ModalWindow::Open fades this group and does not check for it, so it has to be here.
    root->Add<CanvasGroup>();
    // Made before the panel, which has to lie over it.
    Backdrop(root);
    const auto panel = Panel(root, name + "Panel", At(Vec2(0), options.size), options.skin);
    const bool titled = !options.title.empty();
    // A title or a cross needs the deeper top inset. At the default size the body is 380 by 228
    // with either, and 380 by 240 with neither.
    const auto body =
        Group(panel, "Body", Fill({kFrame, titled || options.onClose ? kUnderTitle : kFrame, kFrame, kFrame}));
    const Placement astrideTheTop{Anchor::kTop, Anchor::kTop, Anchor::kCenter, {0, -6}, kTitleSize};
    const Ref<Text> title = titled ? Heading(panel, options.title, astrideTheTop) : nullptr;
    if (options.onClose) {
        // Places the cross by its centre: 11 + 22 / 2 puts it 22 in from the top and the right,
        // which leaves a margin of 11.
        const Placement corner{Anchor::kTopRight, Anchor::kTopRight, Anchor::kCenter,
                               Vec2(-kCrossInset - kCrossSide / 2), Vec2(kCrossSide)};
        IconButton(panel, name + "Close", "Close", corner, options.onClose);
    }
    return root->Add<ModalWindow>(panel->Object(), body->Object(), title);
}

void PlaySound(const std::string& name) {
    // Without an audio manager the sound is skipped, so the interface works in scenes that have
    // none.
    if (const auto sounds = Audio3DManager::Instance()) sounds->PlayAtPosition(name, Listener());
}

void PlayAnySound(const std::string& name, float volume) {
    if (const auto sounds = Audio3DManager::Instance()) sounds->PlayRandomAtPosition(name, Listener(), volume);
}

} // namespace Kit
