#pragma once
// The console's output: it owns the latest lines, and lays them out only while they are on the screen.

#include <deque>

#include "engine/ui/RectTransform.h"

class ScrollView;

namespace Quillon::SimpleConsole {

class ConsoleContent final : public Component {
public:
    static constexpr int maxLines = 50;

    static Ref<ConsoleContent> Build(const Ref<SceneObject>& parent, const Placement& placement);

    void Output(std::string text);
    void Clear();
    // Oldest first.
    const std::deque<std::string>& Lines() const { return lineQueue; }

    void LateUpdate() override;

private:
    Ref<ScrollView> scrollRect;
    std::deque<std::string> lineQueue;
    bool changed_ = false;
};

} // namespace Quillon::SimpleConsole
