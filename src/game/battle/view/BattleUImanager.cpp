/*
 * Builds the whole display in code and then only reacts: the battle pushes sun, waves and turns
 * into it through the setters. Build creates the canvas and its group first, because every later
 * part hangs below them, and the setters rely on the parts it stored. Nothing here holds game
 * values; texts and flags show what was last passed in. The one thing worked out each frame is the
 * place of the wave indicator, which LateUpdate derives from the board's far corners.
 */
#include "game/battle/view/BattleUImanager.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GridManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/card_ui/description/UIInfo.h"
#include "game/card_ui/hud/NextTurnEnemyIndicatorUI.h"
#include "game/card_ui/hud/PileButton.h"
#include "game/card_ui/hud/WaveFlagUI.h"
#include "game/effects/AnimatedText.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/ObjectPool.h"

namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kBannerSeconds = 1;
constexpr float kBannerFadeSeconds = 0.15f;
constexpr float kTokenSeconds = 0.6f;
constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashSeconds = 0.2f;

constexpr Vec2 kPileSize{44, 44};
constexpr Vec2 kTokenSize{30, 30};
constexpr float kIncomingHeight = 64;

constexpr const char* kSunHelp =
    "阳光：打出卡牌要花费阳光。\n斜线前是现有的阳光，斜线后是每回合的收入。\n"
    "结束回合时，没用完的阳光会清空。";

} // namespace

Ref<BattleUImanager> BattleUImanager::Build(const Ref<SceneObject>& room, const DeckManager& deck) {
    const auto root = Canvas::Create("BattleHud", CanvasOrder::kRoom, room)->Object();
    const auto hud = root->Add<BattleUImanager>();
    hud->canvasGroup_ = root->Add<CanvasGroup>();
    hud->canvasGroup_->alpha = 0;
    hud->nextTurnEnemyIndicatorUI =
        NextTurnEnemyIndicatorUI::Build(root, At(Anchor::kBottom, {}, {0, kIncomingHeight}));
    hud->flagUI_ = WaveFlagUI::Build(root, At(Anchor::kTopRight, {-14, -44}, {116, 28}));
    // A maximum of zero hides the flag until a real count arrives. This needs flagUI_, so it comes
    // after the flag is built.
    hud->SetWaveProgress(0, 0);
    const std::array piles{
        std::pair(
            CardTweenPanel::DrawPilePos,
            PileButton::Build(root, "DrawPile", "抽牌堆", At(Anchor::kBottomLeft, {10, 8}, kPileSize), deck.drawPile)),
        std::pair(CardTweenPanel::DiscardPilePos,
                  PileButton::Build(root, "DiscardPile", "弃牌堆", At(Anchor::kBottomRight, {-22, 8}, kPileSize),
                                    deck.discardPile)),
        std::pair(CardTweenPanel::ExhaustPilePos,
                  PileButton::Build(root, "ExhaustPile", "消耗堆", At(Anchor::kBottomRight, {-78, 8}, kPileSize),
                                    deck.exhaustPile)),
    };
    // The flights' anchors are fixed points; the buttons stand where the window's shape puts them.
    if (const auto flights = CardTweenPanel::Instance()) {
        // Cards fly to wherever these buttons stand. Without a tween panel the step is skipped and
        // the buttons work on their own.
        for (const auto& [anchor, button] : piles) flights->SetPileButton(anchor, button->Object());
    }
    hud->BuildSunCounter();
    hud->BuildEndTurn();
    hud->BuildBanner();
    return hud;
}

void BattleUImanager::BuildSunCounter() {
    const auto counter = Kit::Group(Object(), "Sun", At(Anchor::kBottomLeft, {4, 62}, {64, 78}));
    counter->Object()->Add<UIInfo>(kSunHelp);
    sunIcon_ = Kit::Icon(counter, "Sun", At(Anchor::kTop, {}, {56, 56}))->Object();
    const auto plaque = Kit::Panel(counter, "SunCount", At(Anchor::kBottom, {}, {62, 28}), Kit::Skin::Dark);
    // Empty until the first SetSunCountText, which writes for example 2/3 for two suns in hand and
    // an income of three.
    sunCountText_ = Kit::Label(plaque, "", Fill(2), FontSize::kHeading, Palette::kSun)->Object()->Add<AnimatedText>();
}

void BattleUImanager::BuildEndTurn() {
    const auto group = Kit::Group(Object(), "EndTurnGroup", At(Anchor::kBottomRight, {-10, 60}, {124, 68}));
    // The battle is looked up at the click, so the button keeps no reference to it.
    Kit::Button(group, "EndTurn", "结束回合", At(Anchor::kTop, {}, {124, 40}),
                [] { BattleManager::Instance()->EndMyTurn(); });
    Kit::Caption(group, "空格：结束回合\n滚轮：切换视角", At(Anchor::kBottom, {}, {124, 27}), FontSize::kSmallest);
    // The group is kept rather than the button, so the caption with the key hints appears and
    // disappears together with it.
    endTurnButton_ = group->Object();
    endTurnButton_->SetActive(false);
}

void BattleUImanager::BuildBanner() {
    const auto banner = Kit::Panel(Object(), "EnemyTurn", At({0, 30}, {240, 58}), Kit::Skin::Plaque);
    Kit::Label(banner, "敌方回合", Fill(6), FontSize::kTitle, Palette::kPaper);
    enemyTurnStartUI_ = banner->Object()->Add<CanvasGroup>();
    enemyTurnStartUI_->alpha = 0;
    // The banner stays active while transparent, so it must let the pointer through or it would
    // block clicks on the board beneath.
    enemyTurnStartUI_->blocksRaycasts = false;
}

void BattleUImanager::SetSunCountText(int currentSunCount, int maxSunCount) {
    sunCountText_->ChangeText(fmt::format("{}/{}", currentSunCount, maxSunCount));
}

void BattleUImanager::FlySunToken(Vec3 from) {
    // Static, so every token comes from one recipe and the pool can hand finished tokens out
    // again.
    static const ObjectTemplate recipe{
        "SunToken", [](const Ref<SceneObject>& root) { Kit::Icon(RectOf(root), "Sun", At(Vec2(0), kTokenSize)); }};
    const auto token = ObjectPool::Instance()->GetObject(recipe);
    token->SetParent(Object(), false);
    // The world point becomes a canvas point, the same space as the target below, so the flight
    // crosses the screen regardless of the camera.
    token->SetPosition(Vec3(Canvas::WorldToCanvas(from), 0));
    // The icon's centre is read once at the start; a window resized during the flight does not
    // redirect the token. On arrival the token goes back to the pool instead of being destroyed.
    TweenMove(token, Vec3(RectOf(sunIcon_)->CanvasRect().Center(), 0), kTokenSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([token] { ObjectPool::Instance()->PushObject(token); });
}

void BattleUImanager::SunCountTextFlash() {
    sunCountText_->Flash(Colors::kRed, kFlashInSeconds, kFlashSeconds, kFlashSeconds);
}

void BattleUImanager::SetWaveProgress(int restWave, int maxWave) {
    flagUI_->Object()->SetActive(maxWave > 0);
    // A maximum of zero never reaches the flag, so it has no empty range to show.
    if (maxWave > 0) flagUI_->SetProcess(restWave, maxWave);
}

void BattleUImanager::SetEndTurnButton(bool isAble) { endTurnButton_->SetActive(isAble); }

void BattleUImanager::FadeEnterOrQuit(bool isActive) {
    // Entering starts from transparent every time. Quitting fades from the present alpha, so a
    // half-finished entry does not jump to full first.
    if (isActive) canvasGroup_->alpha = 0;
    // Takes effect at once, not after the fade: a display on its way out no longer accepts clicks.
    canvasGroup_->interactable = isActive;
    TweenFade(canvasGroup_, isActive ? 1 : 0, kFadeSeconds);
}

void BattleUImanager::ShowEnemyTurnStartUI() {
    // Fades in over 0.15 seconds, holds, and starts fading out at 1 - 0.15 = 0.85, so the banner
    // is gone after exactly one second.
    Tween::Sequence(enemyTurnStartUI_)
        .Append(TweenFade(enemyTurnStartUI_, 1, kBannerFadeSeconds))
        .Insert(kBannerSeconds - kBannerFadeSeconds, TweenFade(enemyTurnStartUI_, 0, kBannerFadeSeconds));
}

// One step after the camera, so LateUpdate projects with this frame's view; running earlier would
// leave the indicator a frame behind a moving camera.
int BattleUImanager::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void BattleUImanager::LateUpdate() {
    const auto board = GridManager::Instance();
    // Without a board or before its cells exist there are no corners to ask for.
    if (!board || board->grids.empty()) return;
    const CanvasProjection toCanvas = Canvas::WorldProjection();
    const auto farEdgeOf = [&board, &toCanvas](int col) {
        // The last row is the farthest from the player. Half a cell's length moves from the cell's
        // centre to its far edge: 0.105 for a length of 0.21.
        return toCanvas(board->GetGrid(board->Length - 1, col)->Position() + kForward * board->gridLength / 2.f);
    };
    nextTurnEnemyIndicatorUI->StandOver(farEdgeOf(0), farEdgeOf(board->Width - 1));
}

// Stops a fade that is still running when the display is switched off.
void BattleUImanager::OnDisable() { Tween::KillAll(canvasGroup_); }
