/*
 * Builds a hidden panel around one text, then rewrites that text with one suggestion per line.
 */
#include "game/debug/console/Selector.h"

#include <fmt/format.h>

namespace Quillon::SimpleConsole {

Ref<Selector> Selector::Build(const Ref<SceneObject>& parent) {
    const auto panel = Kit::Panel(parent, "ConsoleSuggestions", At(Anchor::kBottomLeft, Vec2(0), Vec2(0)))->Object();
    // The panel is fitted to its text, so its size follows the suggestions.
    panel->Add<VerticalLayout>(LayoutOptions{.padding = {16, 12}, .fitWidth = true, .fitHeight = true});
    const auto selector = panel->Add<Selector>();
    selector->list_ = Kit::Paragraph(panel, "", Sized(0, 0), FontSize::kSmall);
    selector->list_->FitSize();
    panel->SetActive(false);
    return selector;
}

void Selector::DisplaySuggestion(const std::vector<std::string>& suggestions) {
    // An empty list hides the panel, and the next list with entries brings it back.
    Object()->SetActive(!suggestions.empty());
    list_->SetText(fmt::format("{}", fmt::join(suggestions, "\n")));
}

} // namespace Quillon::SimpleConsole
