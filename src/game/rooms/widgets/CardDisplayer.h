#pragma once
// A paged grid of cards on the table. A click takes a card out of the grid and hands it to the room. It keeps a copy
// of the list and owns the card objects of the page, which are named "Card_" and their index in the list.

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"

class Button3D;
class CardForDisplay;
class RoomHint;
class WorldText;

class CardDisplayer final : public Component {
public:
    using CardList = std::vector<Shared<Card>>;
    using CardAction = Callback<void(Ref<CardForDisplay>)>;

    static constexpr int RowCount = 2;
    static constexpr int CountPerRow = 4;
    static constexpr int kCountPerPage = RowCount * CountPerRow;
    static constexpr Vec2 Space{0.155f, 0.212f};

    // The grid is centred on `position`. Tips are written into `tipText`.
    static Ref<CardDisplayer> Build(const Ref<SceneObject>& parent, Vec3 position, Ref<RoomHint> tipText);

    // Without input the cards take no clicks, and turning the pages is up to the room.
    void Display(CardList cards, std::string tip, bool disableInput = false);
    void Clear();
    // The clicked object lasts until the end of the frame.
    void SetCardSelectEvent(CardAction action) { action_ = std::move(action); }

    int MaxPage() const;
    int CurrentPage() const { return currentPage_; }
    void ShowFirstPage() { ShowPage(0); }
    void ShowPage(int page);
    void ShowNextPage() { TurnPage(1); }
    void ShowPrePage() { TurnPage(-1); }
    // As ShowPage, without dealing the cards one by one.
    void UpdatePage(int page);

    void PopCard(const Ref<CardForDisplay>& card);
    void ReturnCard(const Ref<CardForDisplay>& card);
    // Flies a taken card home, returns it and destroys the object. None is fine. If another list is shown by then,
    // that list stays as it is.
    void FlyBack(const Ref<CardForDisplay>& card);
    Vec3 GetCardPositionForIndex(int index) const;

    // A taken card leaves none in its place.
    const CardList& Cards() const { return cards_; }

private:
    void TurnPage(int step);
    void Place(int index);
    void ClearDrivers();
    void RefreshPager();
    void OnCardClick(Ref<CardForDisplay> card);
    Routine PlayDisplayAnimation();

    Ref<Button3D> prePageButton_;
    Ref<Button3D> nextPageButton_;
    Ref<WorldText> pageText_;
    Ref<RoomHint> tipText_;

    CardList cards_;
    std::vector<Ref<CardForDisplay>> drivers_;
    RoutineHandle animationCoroutine_;
    CardAction action_;
    // Counts the lists shown, so that a card in flight can tell whether its own is still there.
    int listVersion_ = 0;
    int currentPage_ = 0;
    bool isInputDisabled_ = false;
};
