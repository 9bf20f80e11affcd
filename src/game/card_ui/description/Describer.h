#pragma once
// The scene's source of tooltip windows, which are its children. All hover triggers share its main window.

#include <vector>

#include "engine/scene/SceneObject.h"

class DescriptionWindow;
class DescriptionWindowForCard;
struct DescriberMessage;

class Describer final : public Component {
public:
    // How far right of its target a tooltip stands.
    static constexpr Vec3 kBeside{0.12f, 0, 0};

    // On its own canvas, with the checker that finds hovered cards.
    static Ref<Describer> Build();
    static Ref<Describer> Instance();
    // Made on first use; none in a scene without a describer.
    static Ref<DescriptionWindow> MainWindow();
    // Never makes one.
    static Ref<DescriptionWindow> TryGetMainWindow();

    // Shows the lines in the main window beside the target.
    static void ShowBeside(const Ref<SceneObject>& target, const std::vector<DescriberMessage>& messages);
    // Hides the main window unless it has since moved on to another target.
    static void HideFor(const Ref<SceneObject>& target);

    Ref<DescriptionWindow> GetMainWindow();
    // The caller destroys these.
    Ref<DescriptionWindow> CreateDescriptionWindow() const;
    Ref<DescriptionWindowForCard> CreateDescriptionWindowForCrd() const;

    void Awake() override;

private:
    Ref<DescriptionWindow> mainWindow_;
};
