/*
 * Counts the outlines that use the tip and checks every frame whether the pointer is on its cell.
 * The window is touched only when that answer changes.
 */
#include "game/cards/usage/GridIndicatorHoverTip.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"

namespace Game::Cards::Skill {
namespace {
constexpr Vec3 kHoverOffset{0.2f, 0.08f, 0};
}

void GridIndicatorHoverTip::AddSource(std::string content) {
    ++sourceCount_;
    content_ = std::move(content);
}

// With two sources the first removal only lowers the count; the second hides the window and
// destroys the component.
void GridIndicatorHoverTip::RemoveSource() {
    sourceCount_ = std::max(0, sourceCount_ - 1);
    if (sourceCount_ > 0) return;
    SetShown(false);
    DestroyComponent();
}

// A card standing on the cell hides it, and has a description of its own.
void GridIndicatorHoverTip::Update() {
    SetShown(sourceCount_ > 0 && Physics::RaycastPointer({Layer::Grid, Layer::Card}).object == Object());
}

void GridIndicatorHoverTip::SetShown(bool shown) {
    // Stores the new state and compares the old one, so repeated calls with the same value do
    // nothing.
    if (std::exchange(shown_, shown) == shown) return;
    if (!shown) {
        Describer::HideFor(Object());
    } else if (const auto window = Describer::MainWindow()) {
        window->Show(content_);
        window->SetPos(Object(), kHoverOffset);
    }
}

} // namespace Game::Cards::Skill
