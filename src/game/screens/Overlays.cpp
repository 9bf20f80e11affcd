/*
 * Creates the panels that lie over a scene, in an order that lets later ones be wired to earlier
 * ones. BuildForRun starts from the shared set, then hangs the top bar's buttons on the panels
 * they open and gives the flight animations their targets on the status display.
 */
#include "game/screens/Overlays.h"

#include "game/card_ui/CardTweenPanel.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/card_ui/formula/MergeDetectPanel.h"
#include "game/card_ui/formula/MergeFormulaPanel.h"
#include "game/card_ui/hover/HoverUI.h"
#include "game/card_ui/hud/PlayerStatuUIRenderer.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/DeathPanel.h"
#include "game/effects/FloatTextUI.h"
#include "game/effects/MoneyTweenAnimation.h"
#include "game/effects/PopTextPanel.h"
#include "game/effects/TextNumberRollEffect.h"
#include "game/effects/widgets/Kit.h"
#include "game/screens/atlas/AtlasUI.h"
#include "game/sketch/DrawBoardMgr.h"

namespace Overlays {

namespace {

constexpr float kTopButtonSize = 28;
// Buttons 28 wide at a pitch of 33 stand 5 apart. Place 1 has its offset at -6 - 33 = -39 and
// place 3 at -105, each further left of the corner.
constexpr float kTopButtonPitch = 33;

// Place 0, in the corner, is the settings button's.
void AddTopButton(const Ref<Canvas>& bar, int place, const std::string& name, const std::string& icon,
                  const std::string& help, Action onClick) {
    const Vec2 offset(-6 - static_cast<float>(place) * kTopButtonPitch, -4);
    const auto button =
        Kit::IconButton(bar, name, icon, At(Anchor::kTopRight, offset, Vec2(kTopButtonSize)), std::move(onClick));
    button->Object()->Add<UIInfo>(help);
}

} // namespace

Ref<AtlasUI> BuildShared() {
    Describer::Build();
    UICardDisplayManager::Build();
    MergeFormulaPanel::Build();
    ConfirmUI::Build();
    PopTextPanel::Build();
    return AtlasUI::Build();
}

// The atlas comes first because its button needs it as a target; the formula and sketch panels are
// built right in the calls that add their buttons.
Ref<PlayerStatuUIRenderer> BuildForRun() {
    const auto atlas = BuildShared();
    const auto bar = Canvas::Create("TopBar", CanvasOrder::kTopBar);
    const auto status = PlayerStatuUIRenderer::Build(bar->Object());
    AddTopButton(bar, 1, "AtlasButton", "Atlas", "图鉴", {atlas, &AtlasUI::OpenSelector});
    AddTopButton(bar, 2, "FormulaButton", "Merge", "查看融合配方",
                 {MergeDetectPanel::Build(), &MergeDetectPanel::StartDetect});
    AddTopButton(bar, 3, "SketchButton", "Brush", "绘制卡图",
                 {SketchBoard::DrawBoardMgr::Build(), &SketchBoard::DrawBoardMgr::OpenCardDisplayer});

    Game::UI::HoverUI::Build();
    FloatTextUI::Build();
    // The cards' and coins' animations are given the deck button and the money text, so the status
    // display has to exist before them.
    CardTweenPanel::Build(status->deckButton);
    MoneyTweenAnimation::Build(status->moneyText->Object());
    DeathPanel::Build();
    return status;
}

} // namespace Overlays
