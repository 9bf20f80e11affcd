#pragma once
// A grid of canvas cards in a scroll view. Only the visible rows have cells, which it owns and reuses. A cell is named
// "Cell" and its index in the list.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardsFwd.h"

class ScrollView;

// Where the cells of a grid lie, measured down from the top of its content.
struct GridMetrics {
    Vec2 cell;
    Vec2 spacing;
    Edges padding;

    int Columns(float width) const;
    float ContentHeight(int count, int columns) const;
    // The first row that shows between two depths, and the one after the last.
    std::pair<int, int> VisibleRows(float top, float bottom) const;
};

class VirtualCardGrid final : public Component {
public:
    using CardList = std::vector<Shared<Card>>;

    explicit VirtualCardGrid(const Ref<ScrollView>& view) : view_(view) {}

    void SetCards(CardList cards);
    const CardList& Cards() const { return cards_; }
    void SetHighlighted(CardList cards);
    // Binds the visible cells to their cards again.
    void Redraw();
    // Destroys the cells.
    void Clear();

    void LateUpdate() override;

    Callback<void(Ref<UICardDriver>)> onClick;

private:
    struct Cell {
        Ref<UICardDriver> card;
        int index = -1;
    };

    // The part of the content that shows, measured down from its top.
    Rect Window() const;
    void Refresh();
    Cell& FreeCell();

    Ref<ScrollView> view_;
    CardList cards_;
    CardList highlighted_;
    std::vector<Cell> pool_;
    Rect refreshedFor_;
};
