/*
 * Gives the scene one component through which tooltip windows are made and found. Build puts it on
 * a tooltip canvas, Awake records it in a file-level reference, and the static calls go through
 * that reference. One main window is made on demand and then reused, so a new ShowBeside replaces
 * the lines of the last.
 */
#include "game/card_ui/description/Describer.h"

#include "engine/ui/Canvas.h"
#include "game/card_ui/description/CardInfoChecker.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/description/DescriptionWindowForCard.h"
#include "game/effects/widgets/Theme.h"

namespace {
Ref<Describer> instance;
}

Ref<Describer> Describer::Build() {
    const auto object = Canvas::Create("Describer", CanvasOrder::kTooltip)->Object();
    object->Add<CardInfoChecker>();
    return object->Add<Describer>();
}

void Describer::Awake() { instance = this; }

Ref<Describer> Describer::Instance() { return instance; }

Ref<DescriptionWindow> Describer::MainWindow() { return instance ? instance->GetMainWindow() : nullptr; }

Ref<DescriptionWindow> Describer::TryGetMainWindow() { return instance ? instance->mainWindow_ : nullptr; }

void Describer::ShowBeside(const Ref<SceneObject>& target, const std::vector<DescriberMessage>& messages) {
    const auto window = MainWindow();
    if (!window || messages.empty()) return;
    // The lines go in first, because placement works from the size that they give the window.
    window->Show(messages);
    window->SetPos(target, kBeside);
}

void Describer::HideFor(const Ref<SceneObject>& target) {
    // Only looks, so that a hide never builds a window.
    const auto window = TryGetMainWindow();
    if (window && window->Target() == target) window->Hide();
}

Ref<DescriptionWindow> Describer::GetMainWindow() {
    if (!mainWindow_) mainWindow_ = CreateDescriptionWindow();
    return mainWindow_;
}

Ref<DescriptionWindow> Describer::CreateDescriptionWindow() const { return DescriptionWindow::Build(Object()); }

Ref<DescriptionWindowForCard> Describer::CreateDescriptionWindowForCrd() const {
    return DescriptionWindowForCard::Build(Object());
}
