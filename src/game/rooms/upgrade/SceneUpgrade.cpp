/*
 * Runs one visit to the campfire, from building the scene to leaving after a single action.
 * OnEnter rolls the upgrade on offer and fills the three tiles, and each tile starts its own path.
 * Upgrading opens the picking table, where Back still returns to the tiles until OnConfirm closes
 * the room and plays the change. Sleeping closes the room at once, while removing a card can be
 * called off until a card is picked. Each action, once carried out, ends in Exit.
 */
#include "game/rooms/upgrade/SceneUpgrade.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/Card.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/effects/FloatTextUI.h"
#include "game/effects/widgets/Kit.h"
#include "game/rooms/upgrade/SleepPanel.h"
#include "game/rooms/upgrade/UpgradeContent.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/rooms/widgets/UpgradeOptionElement.h"
#include "game/run/Props.h"
#include "game/run/RogueManager.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"
#include "game/services/sound/SoundAt.h"

namespace {

// The focus camera outranks the choosing one, which keeps its priority through the close-up, so
// lowering the focus brings the view back to the table.
constexpr int kChoosingPriority = 101;
constexpr int kFocusPriority = 200;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCameraSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;
constexpr Color kEmber = Color::Hex(0xff9a4a);
constexpr Vec3 kCampInMiddle{0, 0, 0};
// While a card is chosen the camp stands behind the slot.
constexpr Vec3 kCampAside{0.36f, 0, 0.115f};
constexpr float kCampAsideScale = 0.62f;
// The close-up looks a little past the card, so that the camp behind it shows whole below the room's heading.
constexpr float kFocusPastCard = 0.12f;
constexpr float kFocusDistance = 0.8f;

std::string ActionText(const char* name, const std::string& effect) {
    return fmt::format("<size=135%><b>{}</b></size>\n{}", name, effect);
}

} // namespace

REGISTER_ROOM(SceneType::Fire, &SceneUpgrade::Build);

void SceneUpgrade::Build(const Ref<SceneObject>& root) {
    const auto room = root->Add<SceneUpgrade>();
    room->Furnish({.mat = "Upgrade",
                   .title = "篝火",
                   .light = kEmber,
                   .props = {{"Gravestone", {-0.52f, 0.16f}, 0.11f}, {"Mushrooms", {0.48f, -0.12f}, 0.07f}},
                   .view = {.distance = 1.08f, .pitch = 54}});
    room->upgradeCamera_ = room->AddCamera({});
    room->upgradeFocusCamera_ = room->AddCamera(
        {.target = PickingTable::kSlotPosition + kForward * kFocusPastCard, .distance = kFocusDistance});
    room->BuildCamp();

    room->upgradeSystem_ = PickingTable::Build(room->ground, room->hint_, "升级");
    room->upgradeSystem_.confirmButton->OnClick.Add({room, &SceneUpgrade::OnConfirm});
    // A child of the picking table, so it shows and hides with it; OnEnter fills in the text.
    room->tipText_ =
        TableParts::Tag(room->upgradeSystem_.root, "", PickingTable::kSlotPosition + Vec3(0, 0.002f, 0.135f), 0.26f);
    room->upgradeSystem_.root->SetActive(false);

    room->BuildActions();
    room->leaveButton_ = room->AddLeaveButton()->Object();
    room->cancelButton_ = room->AddBackButton("Back", "返回", {room, &SceneUpgrade::CancleUpgrade})->Object();
    room->cancelButton_->SetActive(false);
    room->sleepPanel_ = SleepPanel::Build(root);
}

// Everything hangs on `camp_`, so ShowUpgradeSystem can move and shrink the whole camp as one.
void SceneUpgrade::BuildCamp() {
    camp_ = ground->CreateChild("Camp", kCampInMiddle);
    Props::Cutout(camp_, "Campfire", Vec3(0), 0.13f);
    Props::Cutout(camp_, "Kettle", {0.23f, 0, 0.03f}, 0.11f);
    Props::Cutout(camp_, "BedRoll", {-0.25f, 0, 0.04f}, 0.075f);
    const auto flame = Props::Cutout(camp_, "Fire", {0, 0.04f, 0.025f}, 0.16f)->GetInChildren<SpriteRenderer>();
    flame->material.lighting = 0;
    flame->sortingOrder = 1;
    TweenScale(flame->Object(), Vec3(0.93f, 1.08f, 1), 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetAmbient();
    RoomEffects::Motes(camp_, "Spark", {0, 0.1f, 0.07f}, {0.08f, 0.02f}, kEmber, 9);
}

void SceneUpgrade::BuildActions() {
    constexpr Vec2 kTileSize{168, 130};
    // Three tiles of 168 and two gaps of 16 need 536 of the row's 560.
    const auto row = Kit::Row(canvas_, At(Anchor::kBottom, {0, 50}, {560, kTileSize.y}), {.spacing = 16})->Object();
    canvasGroup_ = row->Add<CanvasGroup>();
    canvasGroup_->alpha = 0;
    upgradeButton_ = UpgradeOptionElement::Build(row, "Upgrade", kTileSize);
    sleepButton_ = UpgradeOptionElement::Build(row, "Sleep", kTileSize);
    deleteButton_ = UpgradeOptionElement::Build(row, "Remove", kTileSize);
}

Routine SceneUpgrade::OnBeginEnter() {
    RogueManager::Instance()->SaveCurrent(SceneType::Fire);
    return {};
}

void SceneUpgrade::OnEnter() {
    const auto random = RunSeedManager::CreateRandom(RunRandomStreamKeys::Upgrade);
    // One roll holds for the whole visit. It must come before the tiles can be used, as
    // StartUpgrade reads `selectedUpgradeContent_` without a check.
    selectedUpgradeContent_ = &UpgradeContent::ForRoll(random->Range(0, UpgradeContent::TotalWeight()));
    const std::string tip = selectedUpgradeContent_->UpgradeTip;
    tipText_->SetText(tip);

    // Uses the same sum as the sleep itself, so the tile promises what is given: health 70 of 100
    // would rest to 120, is capped at 100 and shows 30.
    const int healing = SleepPanel::RestedHealth() - RunPlayer().data->Health();
    upgradeButton_->Init("Image/Props/Whetstone", ActionText("升级", "一张植物牌永久\n" + tip),
                         {this, &SceneUpgrade::StartUpgrade});
    sleepButton_->Init("Image/Props/BedRoll",
                       ActionText("休息", healing > 0 ? fmt::format("回复{}点理智", healing) : "理智已满"),
                       {this, &SceneUpgrade::StartSleep});
    deleteButton_->Init("Image/Props/Shears", ActionText("删除", "从牌库中删除一张牌"),
                        {this, &SceneUpgrade::StartDelete});
    // Asks only for plants in the deck, not for upgradable ones. If none can take this upgrade,
    // the table opens empty with a message and Back leads out.
    upgradeButton_->button->SetInteractable(!DeckCreatures().empty());
    deleteButton_->button->SetInteractable(!RunPlayer().GetCards().empty());
    TableRoom::OnEnter();
    ShowUI();
}

// The panel is only ever faded, so the later of two fades decides.
void SceneUpgrade::ShowUI() {
    canvasGroup_->interactable = canvasGroup_->blocksRaycasts = true;
    TweenFade(canvasGroup_, 1, kFadeSeconds);
    SetHint("在篝火旁，你只来得及做一件事");
}

// Input stops at once, not when the fade ends, so no second tile can be clicked meanwhile.
void SceneUpgrade::HideUI() {
    canvasGroup_->interactable = canvasGroup_->blocksRaycasts = false;
    TweenFade(canvasGroup_, 0, kFadeSeconds);
    SetHint("");
}

// Switches between the tiles' view and the picking table in both directions. Back and the leave
// button trade places, so only one of them is on show.
void SceneUpgrade::ShowUpgradeSystem(bool shown) {
    upgradeSystem_.root->SetActive(shown);
    upgradeCamera_->SetPriority(shown ? kChoosingPriority : kIdlePriority);
    cancelButton_->SetActive(shown);
    leaveButton_->SetActive(!shown);
    TweenLocalMove(camp_, shown ? kCampAside : kCampInMiddle, kCameraSeconds);
    TweenScale(camp_, shown ? kCampAsideScale : 1, kCameraSeconds);
}

void SceneUpgrade::StartUpgrade() {
    HideUI();
    ShowUpgradeSystem(true);
    // The filter is the rolled upgrade's own test, so only cards that it can change are offered.
    const auto cards = Filtered(
        DeckCreatures(), [this](const Shared<Card>& card) { return selectedUpgradeContent_->CanUpgrade(*card); });
    upgradeSystem_.displayer->Display(cards, cards.empty() ? "所有植物牌都已经升级过了" : "选择一张卡牌进行升级");
}

void SceneUpgrade::CancleUpgrade() {
    // After a confirm the Upgrade routine is still using the chosen card, so the table must not be
    // cleared.
    if (IsClosed()) return;
    upgradeSystem_.slot->Clear();
    upgradeSystem_.displayer->Clear();
    ShowUpgradeSystem(false);
    ShowUI();
}

void SceneUpgrade::OnConfirm() {
    if (IsClosed()) return;
    const auto card = upgradeSystem_.RequireCard();
    // Without a card the room stays open and the choice goes on.
    if (!card) return;
    // Closed before the routine starts, so another confirm or Back does nothing from here on.
    Close();
    upgradeSystem_.EndChoice();
    // The same text rises from the card during the close-up.
    tipText_->Object()->SetActive(false);
    SetHint("");
    StartRoutine(Upgrade(card));
}

// Takes the card by value, so the routine's frame keeps its own Ref across the waits, which add up
// to 0.5 + 1 + 0.5 = 2 seconds.
Routine SceneUpgrade::Upgrade(Ref<CardForDisplay> card) {
    upgradeFocusCamera_->SetPriority(kFocusPriority);
    co_await Seconds(kCameraSeconds);

    PlayRandomSoundAt("upgrade", card->Object()->Position());
    RoomEffects::Sparkle(ground, card->Object()->Position(), kEmber);
    card->cardView->Shake();
    card->cardView->Flash(Colors::kGreen, 0.1f, 0.2f, 0.2f);
    selectedUpgradeContent_->OnUpgrade(*card->card);
    // The tip rises from the card's top edge, so that the changed card stays in view under it.
    ShowFloatText(card->Object()->CreateChild("Tip", kForward * (CardView::kLength / 2)),
                  selectedUpgradeContent_->UpgradeTip, "#FFFFFF");
    // Has to follow OnUpgrade, so that the view redraws the changed card.
    card->cardView->RefreshView();
    co_await Seconds(kAdmireSeconds);

    upgradeFocusCamera_->SetPriority(kIdlePriority);
    // Lets the camera travel back to the table before the room ends.
    co_await Seconds(kCameraSeconds);
    Exit();
}

void SceneUpgrade::StartSleep() {
    if (!IsClosed()) StartRoutine(Sleep());
}

Routine SceneUpgrade::Sleep() {
    Close();
    HideUI();
    co_await sleepPanel_->Sleep(camp_->Position() + Vec3(0, 0.1f, 0.025f));
    Exit();
}

void SceneUpgrade::StartDelete() {
    // The room is not closed while a card is being picked for removal, so the tiles' own state
    // tells whether an action is under way.
    if (canvasGroup_->interactable) StartRoutine(DeleteCoroutine());
}

Routine SceneUpgrade::DeleteCoroutine() {
    const auto dialog = UICardDisplayManager::Instance();
    if (!dialog) co_return;
    HideUI();
    const auto selection = dialog->OpenForSelection(DeckCards(), nullptr, UICardDisplayManager::SortType::ByType, 1, 1,
                                                    "请选择一张要删除的卡牌", true);
    co_await selection->Ended();
    // No pick means the choice was called off: the tiles come back and another action can still be
    // taken.
    if (selection->picks.empty()) co_return ShowUI();
    RunPlayer().Inventory()->RemoveCardsByReference({selection->picks.front()->cardData});
    Exit();
}
