#pragma once
// Builders of the game's paper, wood and brass interface. Each makes an object under `parent`, which owns it, and
// returns its main component. Controls answer the pointer and make their sounds. `name` is the object's name, by which
// automated play finds it.
//
//   const auto canvas = Canvas::Create("Hud", CanvasOrder::kHud);
//   const auto panel = Kit::Panel(canvas, "Purse", At(Anchor::kTopLeft, {8, -8}, {160, 90}));
//   Kit::Label(panel, "金币", At(Anchor::kTop, {0, -12}, {120, 20}));
//   Kit::Button(panel, "Buy", "购买", At(Anchor::kBottom, {0, 14}, Kit::kButtonSize), {this, &Store::Buy});

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/effects/widgets/ModalWindow.h"
#include "game/effects/widgets/Theme.h"

namespace Kit {

inline constexpr Vec2 kButtonSize{104, 30};

// A scene object, or any component standing for its object.
struct Parent {
    Parent(const Ref<SceneObject>& object) : object(object) {}
    template <std::derived_from<Component> T>
    Parent(const Ref<T>& component) : object(component->Object()) {}

    Ref<SceneObject> object;
};

// Paper takes ink text; the others paper-coloured text.
enum class Skin { Paper, Wood, Dark, Plaque, Slot };

// Things that only hold others.
Ref<RectTransform> Group(const Parent& parent, std::string name, const Placement& placement = Fill());
Ref<RectTransform> Column(const Parent& parent, const Placement& placement, const LayoutOptions& options = {});
Ref<RectTransform> Row(const Parent& parent, const Placement& placement, const LayoutOptions& options = {});

// These two catch the pointer.
Ref<UiImage> Panel(const Parent& parent, std::string name, const Placement& placement, Skin skin = Skin::Paper);
Ref<UiImage> Backdrop(const Parent& parent, Color color = Palette::kShade);

// These let the pointer through. A picture keeps its proportions; `asset` is a full name, or empty for none yet.
Ref<UiImage> Picture(const Parent& parent, const std::string& asset, const Placement& placement);
// A picture over the whole of `parent`, keeping its proportions: what overhangs a window of another shape is cut
// off evenly on both sides.
Ref<UiImage> Cover(const Parent& parent, const std::string& asset);
// One of Image/UI, by its bare name ("Coin").
Ref<UiImage> Icon(const Parent& parent, const std::string& icon, const Placement& placement);
Ref<UiImage> Divider(const Parent& parent, const Placement& placement);
// Wraps, and shrinks to fit its rectangle as far as FontSize::kSmallest.
Ref<Text> Label(const Parent& parent, std::string text, const Placement& placement, float size = FontSize::kBody,
                Color color = Palette::kInk, Align align = Align::Center);
// Light with an ink outline, to stand directly on the scene.
Ref<Text> Caption(const Parent& parent, std::string text, const Placement& placement, float size = FontSize::kBody,
                  Color color = Palette::kPaper, Align align = Align::Center);
// Starts at the top left, and is as high as its text needs.
Ref<Text> Paragraph(const Parent& parent, std::string text, const Placement& placement, float size = FontSize::kBody,
                    Color color = Palette::kInk);
// A heading on a plaque.
Ref<Text> Heading(const Parent& parent, std::string text, const Placement& placement);

Ref<::Button> Button(const Parent& parent, std::string name, std::string label, const Placement& placement,
                     Action onClick = nullptr);
Ref<::Button> DangerButton(const Parent& parent, std::string name, std::string label, const Placement& placement,
                           Action onClick = nullptr);
Ref<::Button> IconButton(const Parent& parent, std::string name, const std::string& icon, const Placement& placement,
                         Action onClick = nullptr);
// Turns any picture or panel into a button.
Ref<::Button> MakeButton(const Ref<Graphic>& face, Action onClick = nullptr);
// The text on a button.
Ref<Text> LabelOf(const Parent& control);

// From 0 to 1 until SetRange.
Ref<::Slider> Slider(const Parent& parent, std::string name, const Placement& placement, float value,
                     Callback<void(float)> onChanged = nullptr);
// The rows of its open list are named `name` + their index.
Ref<::Dropdown> Dropdown(const Parent& parent, std::string name, const Placement& placement,
                         std::vector<std::string> options, int value, Callback<void(int)> onChanged = nullptr);
// Give its Content() a layout group with `fitHeight`.
Ref<::ScrollView> ScrollView(const Parent& parent, std::string name, const Placement& placement);
Ref<::InputField> InputField(const Parent& parent, std::string name, const Placement& placement,
                             std::string placeholder = "");

struct ModalOptions {
    std::string title;
    Vec2 size{420, 280};
    int order = CanvasOrder::kPanel;
    Skin skin = Skin::Paper;
    // When given, a cross in the corner, named `name` + "Close", runs it. Closing is up to this action.
    Action onClose;
};
// Starts closed. Under a `parent` it lasts as long as that does.
Ref<ModalWindow> Modal(std::string name, const ModalOptions& options, const Ref<SceneObject>& parent = nullptr);

// An interface sound set, heard the same wherever the camera is.
void PlaySound(const std::string& name);
// Any of the set's takes, so that a sound heard again and again does not sound the same.
void PlayAnySound(const std::string& name, float volume = 1);

} // namespace Kit
