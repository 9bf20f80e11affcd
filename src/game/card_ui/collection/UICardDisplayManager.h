#pragma once
// The overlay that shows a list of cards or relics in a scrolling grid: to browse, or as the pick dialog. It keeps a
// copy of the caller's list, and holds the input handle "UI" while it is open.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/card_ui/collection/CardSelection.h"
#include "game/services/BaseMonoManager.h"

enum class ItemType : int;
struct CollectionPanel;

class UICardDisplayManager final : public BaseMonoManager<UICardDisplayManager> {
public:
    enum class SortType { Default, ByType, ByRarity };

    using CardList = std::vector<Shared<Card>>;
    using SortResolver = std::function<CardList(CardList)>;
    using CardClick = Callback<void(Ref<UICardDriver>)>;

    // One entry of the filter drop-down. Without a predicate it shows everything.
    template <class Item>
    struct FilterOption {
        std::string Label;
        std::function<bool(const Item&)> Predicate;
    };
    using CustomActiveOption = FilterOption<Shared<Card>>;
    using CustomRelicActiveOption = FilterOption<ItemType>;

    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    static Ref<UICardDisplayManager> Build();

    // Returns at once. The callbacks run after the panel has closed; a routine can wait instead:
    //   const auto selection = panel->OpenForSelection(cards, nullptr);
    //   co_await selection->Ended();   // then read selection->picks
    // With fewer cards than `minPick`, picking them all is enough.
    Shared<CardSelection> OpenForSelection(CardList cards, Callback<void(const CardList&)> onConfirmed,
                                           SortType sortType = SortType::Default, int minPick = 1,
                                           int maxPick = kNoLimit, std::string customHint = "",
                                           bool allowManualCancel = false, Action onCanceled = nullptr);
    // Without a click action, a click opens the card's merge formulas.
    void Display(CardList cards, SortType sortType = SortType::Default, SortResolver defaultSortResolver = nullptr,
                 CardClick onNormalClicked = nullptr, std::string displayHint = "",
                 std::vector<CustomActiveOption> customActives = {});
    void DisplayRelics(std::vector<ItemType> relics, SortType sortType = SortType::ByRarity,
                       std::string displayHint = "", std::vector<CustomRelicActiveOption> customActives = {});
    // Names what is being shown, until the next display.
    void SetTitle(const std::string& title);

    // Ignored during a selection that cannot be cancelled.
    void Exit();
    void OnConfirmSelectionClicked() { TryCompleteSelection(); }
    void TryCompleteSelection();
    void Resort(SortType sortType);
    void ApplyCustomActive(int index);
    void SetCustomActive(std::vector<CustomActiveOption> options);
    // After the data of the shown cards has changed.
    void RefreshDisplayedCards();
    // While a window with a cross of its own stands over this one, this one's cross is hidden in its place.
    void SetCloseCovered(bool covered);

    bool IsOpen() const;
    // The running selection, or none.
    const Shared<CardSelection>& Selection() const { return shown_.selection; }
    // Filtered and sorted.
    const CardList& DisplayList() const;

    void Update() override;
    void OnDestroy() override;

private:
    // Everything that lasts for one display.
    struct Shown {
        bool relicMode = false;
        CardList cards;
        std::vector<ItemType> relics;
        std::vector<CustomActiveOption> cardFilters;
        std::vector<CustomRelicActiveOption> relicFilters;
        SortType sortType = SortType::Default;
        SortResolver defaultSort;
        CardClick onClick;
        std::string hint;
        Shared<CardSelection> selection;
        Callback<void(const CardList&)> onConfirmed;
        Action onCanceled;
        bool allowManualCancel = false;
    };

    void Open(Shown shown, const std::string& title);
    Shown Close(CardSelection::Outcome outcome);
    Shown Leave(CardSelection::Outcome outcome);
    void ListFilters();
    void ShowFromTop();
    void Rebuild();
    void RefreshChrome();
    void OnCellClicked(const Ref<UICardDriver>& cell);

    Shared<CollectionPanel> panel_;
    Shown shown_;
};
