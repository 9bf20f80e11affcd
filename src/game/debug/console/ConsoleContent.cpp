/*
 * Queues console lines and rebuilds their widgets in one go: Output and Clear change the queue and
 * raise a flag, and LateUpdate turns the queue into paragraphs at most once a frame.
 */
#include "game/debug/console/ConsoleContent.h"

#include "engine/core/Lists.h"
#include "game/effects/widgets/Kit.h"

namespace Quillon::SimpleConsole {

Ref<ConsoleContent> ConsoleContent::Build(const Ref<SceneObject>& parent, const Placement& placement) {
    const auto view = Kit::ScrollView(parent, "ConsoleOutput", placement);
    view->Content()->Add<VerticalLayout>(LayoutOptions{.stretch = true, .fitHeight = true});
    const auto content = view->Object()->Add<ConsoleContent>();
    content->scrollRect = view;
    return content;
}

void ConsoleContent::Output(std::string text) {
    lineQueue.push_back(std::move(text));
    // With 50 lines queued, the 51st pushes out the oldest.
    if (Count(lineQueue) > maxLines) lineQueue.pop_front();
    changed_ = true;
}

void ConsoleContent::Clear() {
    lineQueue.clear();
    changed_ = true;
}

void ConsoleContent::LateUpdate() {
    // Reads and lowers the flag in one step, so a frame without changes builds nothing and several
    // new lines cost one rebuild.
    if (!std::exchange(changed_, false)) return;
    for (const auto& old : scrollRect->Content()->Children()) old->SetActive(false);
    scrollRect->Content()->DestroyChildren();
    for (const std::string& line : lineQueue) {
        Kit::Paragraph(scrollRect->Content(), line, Sized(0, 0), FontSize::kSmall, Palette::kPaper);
    }
    scrollRect->ScrollToBottom();
}

} // namespace Quillon::SimpleConsole
