/*
 * Runs the collection view for browsing cards, browsing relics and picking cards. Display,
 * DisplayRelics and OpenForSelection pack their arguments into a Shown and pass it to Open, which
 * first ends whatever was running. Changes of filter or sort lead to Rebuild, which derives the
 * visible list afresh from the untouched source in shown_. On closing, shown_ is emptied before
 * the caller's callback runs, so the callback may open the next display. Routines that wait
 * instead watch the outcome written to the shared selection.
 */
#include "game/card_ui/collection/UICardDisplayManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/card_ui/collection/CollectionPanel.h"
#include "game/card_ui/collection/UIRelicDisplayItem.h"
#include "game/card_ui/collection/VirtualCardGrid.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/Card.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/run/ItemManager.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/input/MyInput.h"

namespace {

using Manager = UICardDisplayManager;
using Outcome = CardSelection::Outcome;
using SortType = Manager::SortType;

constexpr const char* kHandle = "UI";

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

template <class Option>
std::vector<std::string> LabelsOf(const std::vector<Option>& options) {
    std::vector<std::string> labels{"全部显示"};
    for (const Option& option : options) labels.push_back(IsBlank(option.Label) ? "未命名" : option.Label);
    return labels;
}

// Index 0 shows everything; the caller's options follow it.
template <class Item>
std::vector<Item> ApplyFilter(const std::vector<Item>& items, const std::vector<Manager::FilterOption<Item>>& options,
                              int index) {
    // With two options, index 2 uses options[1], while index 3 is out of range and shows
    // everything.
    if (index < 1 || index > Count(options) || !options[index - 1].Predicate) return items;
    return Filtered(items, [&](const Item& item) {
        // Absent cards are dropped before the predicate runs, so a card predicate need not test
        // for null. Without a filter they stay in the list.
        if constexpr (std::is_same_v<Item, Shared<Card>>) {
            if (!item) return false;
        }
        return options[index - 1].Predicate(item);
    });
}

// Absent cards go last.
void SortCards(Manager::CardList& cards, SortType sortType) {
    // The tuple compares field by field: absence, then rarity, then type. For ByType the rarity is
    // 0 for all, so the type decides; for ByRarity the type breaks ties, and a card without a
    // config counts as rarity 0. The sort is stable, so equal cards keep the caller's order.
    std::ranges::stable_sort(cards, {}, [sortType](const Shared<Card>& card) {
        if (!card) return std::tuple(true, 0, CardType{});
        const auto config = sortType == SortType::ByRarity ? card->Config() : nullptr;
        return std::tuple(false, config ? static_cast<int>(config->CardRarity) : 0, card->cardData->CardType);
    });
}

void SortRelics(std::vector<ItemType>& relics, SortType sortType) {
    // As with the cards, rarity counts only for ByRarity, and a relic without data has rarity 0.
    // The type settles the rest.
    std::ranges::stable_sort(relics, {}, [sortType](ItemType type) {
        const auto item = sortType == SortType::ByRarity ? ItemManager::GetItemData(type) : nullptr;
        return std::pair(item ? static_cast<int>(item->rarity) : 0, type);
    });
}

} // namespace

Ref<UICardDisplayManager> UICardDisplayManager::Build() {
    const auto object = SceneObject::Create("UICardDisplayManager");
    const auto manager = object->Add<Manager>();
    const auto panel = manager->panel_ = MakeShared<CollectionPanel>(object);
    panel->sortDropDown->onValueChanged.Add(
        {manager, [manager](int index) { manager->Resort(static_cast<SortType>(index)); }});
    panel->filterDropDown->onValueChanged.Add({manager, &Manager::ApplyCustomActive});
    panel->closeButton->onClick.Add({manager, &Manager::Exit});
    panel->confirmButton->onClick.Add({manager, &Manager::OnConfirmSelectionClicked});
    panel->cardGrid->onClick = {manager, &Manager::OnCellClicked};
    return manager;
}

Shared<CardSelection> UICardDisplayManager::OpenForSelection(CardList cards,
                                                             Callback<void(const CardList&)> onConfirmed,
                                                             SortType sortType, int minPick, int maxPick,
                                                             std::string customHint, bool allowManualCancel,
                                                             Action onCanceled) {
    // A caller that asks for more cards than it offers would leave the player no way out; then all of them will do, and
    // the hint asks for just that many.
    const int pickable = Count(cards) - static_cast<int>(std::ranges::count(cards, nullptr));
    // Absent cards do not count: two cards and a null with a minPick of 3 give bounds of 2 and 2.
    // An empty list gives 0 and 0, which can be confirmed without a pick.
    if (pickable < minPick) minPick = maxPick = pickable;
    const auto selection = MakeShared<CardSelection>(minPick, maxPick);
    // A blank hint must be replaced by the default one, because Open hides the footer when the
    // hint is blank, and the confirm button stands in that footer.
    Open({.cards = std::move(cards),
          .sortType = sortType,
          .hint = IsBlank(customHint) ? selection->DefaultHint() : std::move(customHint),
          .selection = selection,
          .onConfirmed = std::move(onConfirmed),
          .onCanceled = std::move(onCanceled),
          .allowManualCancel = allowManualCancel},
         "选择卡牌");
    // The caller shares this object with shown_, so it can still read the outcome and the picks
    // after shown_ has been emptied.
    return selection;
}

// The default resolver orders the list only while the sort is Default; any other choice in the
// drop-down bypasses it.
void UICardDisplayManager::Display(CardList cards, SortType sortType, SortResolver defaultSortResolver,
                                   CardClick onNormalClicked, std::string displayHint,
                                   std::vector<CustomActiveOption> customActives) {
    Open({.cards = std::move(cards),
          .cardFilters = std::move(customActives),
          .sortType = sortType,
          .defaultSort = std::move(defaultSortResolver),
          .onClick = std::move(onNormalClicked),
          .hint = std::move(displayHint)},
         "卡牌");
}

void UICardDisplayManager::DisplayRelics(std::vector<ItemType> relics, SortType sortType, std::string displayHint,
                                         std::vector<CustomRelicActiveOption> customActives) {
    Open({.relicMode = true,
          .relics = std::move(relics),
          .relicFilters = std::move(customActives),
          .sortType = sortType,
          .hint = std::move(displayHint)},
         "遗物");
}

void UICardDisplayManager::SetTitle(const std::string& title) { panel_->title->SetText(title); }

bool UICardDisplayManager::IsOpen() const { return panel_->root->IsActiveSelf(); }

const Manager::CardList& UICardDisplayManager::DisplayList() const { return panel_->cardGrid->Cards(); }

void UICardDisplayManager::Open(Shown shown, const std::string& title) {
    // Must come before shown_ is overwritten. Otherwise the old selection would stay Open, and a
    // routine waiting for its end would never go on.
    Leave(Outcome::Replaced);
    shown_ = std::move(shown);
    MyInput::Handle(kHandle);
    SetTitle(title);
    panel_->Show();
    panel_->cardView->Object()->SetActive(!shown_.relicMode);
    panel_->relicView->Object()->SetActive(shown_.relicMode);
    panel_->sortDropDown->SetValue(static_cast<int>(shown_.sortType), false);
    // The same condition as in Exit, so the cross appears only when it would work.
    panel_->closeButton->Object()->SetActive(!shown_.selection || shown_.allowManualCancel);
    panel_->SetFooterShown(!IsBlank(shown_.hint));
    panel_->hint->SetText(shown_.hint);
    // Resets the filter to entry 0 before ShowFromTop, whose Rebuild reads it; the choice from the
    // last display must not carry over.
    ListFilters();
    ShowFromTop();
}

// Marks the selection, if there is one, and hands the finished display to the caller, leaving an
// empty one in shown_. The reference to the selection points into shown_, so it is of no use after
// the exchange.
Manager::Shown UICardDisplayManager::Leave(Outcome outcome) {
    if (const auto& selection = shown_.selection) {
        selection->outcome = outcome;
        if (outcome != Outcome::Confirmed) selection->picks.clear();
    }
    return std::exchange(shown_, {});
}

// Works through the canvas group and not the active flag, because Open uses that flag for whether
// the display may be cancelled. The two reasons for hiding the cross thus do not overwrite each
// other.
void UICardDisplayManager::SetCloseCovered(bool covered) {
    const auto group = panel_->closeButton->Object()->Get<CanvasGroup>();
    group->alpha = covered ? 0 : 1;
    group->blocksRaycasts = !covered;
}

// Leave comes last, so the panel is already hidden and the handle returned when the outcome
// changes.
Manager::Shown UICardDisplayManager::Close(Outcome outcome) {
    panel_->cardGrid->Clear();
    panel_->relicView->Content()->DestroyChildren();
    panel_->root->SetActive(false);
    Kit::PlaySound("ui_close");
    MyInput::ReturnHandle(kHandle);
    return Leave(outcome);
}

void UICardDisplayManager::Exit() {
    // Plain browsing ends here too, with no selection to mark. The Shown that Close returns lives
    // until the end of the statement, so the callback stays valid even if it opens a new display
    // and refills shown_.
    if (IsOpen() && (!shown_.selection || shown_.allowManualCancel)) Close(Outcome::Cancelled).onCanceled();
}

void UICardDisplayManager::TryCompleteSelection() {
    if (!shown_.selection || !shown_.selection->CanConfirm()) return;
    const Shown ended = Close(Outcome::Confirmed);
    // The local copy keeps the selection and its picks alive during the callback, whatever that
    // does to shown_.
    ended.onConfirmed(ended.selection->picks);
}

void UICardDisplayManager::Resort(SortType sortType) {
    shown_.sortType = sortType;
    // Code can call this as well as the drop-down, so the drop-down is brought into line.
    panel_->sortDropDown->SetValue(static_cast<int>(sortType), false);
    ShowFromTop();
}

void UICardDisplayManager::ApplyCustomActive(int index) {
    panel_->filterDropDown->SetValue(index, false);
    ShowFromTop();
}

// Returns the filter to entry 0 but calls Rebuild and not ShowFromTop, so the picks survive. Relic
// displays ignore it.
void UICardDisplayManager::SetCustomActive(std::vector<CustomActiveOption> options) {
    if (shown_.relicMode) return;
    shown_.cardFilters = std::move(options);
    ListFilters();
    Rebuild();
}

// Relic cells take their name and icon once, when built, so they are built again. Cards are only
// bound again: their order and filtering stay as they were, even if the changed data would now
// give another result.
void UICardDisplayManager::RefreshDisplayedCards() {
    if (shown_.relicMode) {
        Rebuild();
    } else {
        panel_->cardGrid->Redraw();
    }
}

void UICardDisplayManager::ListFilters() {
    auto labels = shown_.relicMode ? LabelsOf(shown_.relicFilters) : LabelsOf(shown_.cardFilters);
    // A lone entry that shows everything offers no choice, so the drop-down is hidden.
    panel_->filterDropDown->Object()->SetActive(labels.size() > 1);
    panel_->filterDropDown->SetOptions(std::move(labels));
    panel_->filterDropDown->SetValue(0, false);
}

// A new order drops every pick.
void UICardDisplayManager::ShowFromTop() {
    if (shown_.selection) shown_.selection->picks.clear();
    (shown_.relicMode ? panel_->relicView : panel_->cardView)->ScrollToTop();
    Rebuild();
}

void UICardDisplayManager::Rebuild() {
    const int filter = panel_->filterDropDown->Value();
    // Filtering and sorting work on copies, so a later change of filter can bring back what this
    // one leaves out.
    CardList cards = ApplyFilter(shown_.cards, shown_.cardFilters, filter);
    std::vector<ItemType> relics = ApplyFilter(shown_.relics, shown_.relicFilters, filter);
    if (shown_.sortType != SortType::Default) {
        SortCards(cards, shown_.sortType);
        SortRelics(relics, shown_.sortType);
    } else if (shown_.defaultSort) {
        cards = shown_.defaultSort(std::move(cards));
    }

    // A display fills only one of the two lists, so the sum is the size of that one. In relic mode
    // the card grid below receives an empty list.
    const int count = Count(cards) + Count(relics);
    panel_->count->SetText(fmt::format("{} {}", count, shown_.relicMode ? "件" : "张"));
    panel_->emptyNote->Object()->SetActive(count == 0);
    panel_->cardGrid->SetCards(std::move(cards));
    panel_->relicView->Content()->DestroyChildren();
    for (const ItemType relic : relics) UIRelicDisplayItem::Build(panel_->relicView->Content(), relic);
    // Comes after SetCards, which binds cells using the previous highlights; this replaces them
    // with the current picks.
    RefreshChrome();
}

void UICardDisplayManager::RefreshChrome() {
    const auto& selection = shown_.selection;
    panel_->cardGrid->SetHighlighted(selection ? selection->picks : CardList());
    panel_->tally->SetText(selection ? selection->Tally() : "");
    panel_->confirmButton->Object()->SetActive(selection != nullptr);
    panel_->confirmButton->SetInteractable(selection && selection->CanConfirm());
}

// A running selection takes the click first, then the caller's action, and only then the merge
// formulas, with a sound if those do not open.
void UICardDisplayManager::OnCellClicked(const Ref<UICardDriver>& cell) {
    if (shown_.selection) {
        if (shown_.selection->Toggle(cell->card)) cell->PlaySelectionEnteredBounce();
        // Needed even when nothing was picked, since the click may have removed a card and changed
        // the tally and the confirm button.
        RefreshChrome();
    } else if (shown_.onClick) {
        shown_.onClick(cell);
    } else if (!MergeFormulaTargetUtility::TryOpen(cell)) {
        Kit::PlaySound("ui_deny");
    }
}

void UICardDisplayManager::Update() {
    // The key is asked for only while the panel is open. During a selection that cannot be
    // cancelled it is still asked for, but Exit then does nothing.
    if (IsOpen() && EscapeKey::Take(this, kHandle)) Exit();
}

void UICardDisplayManager::OnDestroy() {
    // Ends a running selection so that its waiters go on. Close is not used, as it would work on
    // panel objects that belong to the object being destroyed.
    Leave(Outcome::Replaced);
    MyInput::ReturnHandle(kHandle);
}
