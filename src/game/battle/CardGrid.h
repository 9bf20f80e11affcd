#pragma once
// One cell of the board. It refers to the card standing on it but does not own it; a card's TargetGrid is the cell
// whose occupant it is, as long as every change goes through SetCard and RemoveCard.

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/GameEnums.h"
#include "game/services/messages/GameEventMessage.h"

class CellView;
struct GridCover;

// Watches who arrives on a cell and who leaves it. Either callback may be empty.
struct GridMark {
    using Watcher = Callback<void(Ref<CardDriver>)>;
    Watcher OnCardAdd;
    Watcher OnCardRemove;
};

class CardGrid final : public Component {
public:
    // A dead card occupies its cell until it is removed.
    bool IsEmpty() const { return !currentCard_; }
    Ref<CardDriver> GetCardDriver() const { return currentCard_; }
    Vec3 Position() const;

    // The card changes cell at once, evicting any occupant; the messages follow over the next frames.
    // `isImmediately` drops it from above instead of sliding it over.
    void SetCard(Ref<CardDriver> driver, bool isImmediately = false, bool triggerOnCardDisplayEvent = true,
                 OnCardDisplayPlacementType placementType = OnCardDisplayPlacementType::Normal);
    void RemoveCard();
    // True while a placement still has messages to send.
    bool IsPlacing() const { return placing_ > 0; }

    // A name that is already taken keeps its callbacks.
    void AddGridMark(const std::string& markName, GridMark::Watcher onAdd, GridMark::Watcher onRemove);
    void RemoveGridMark(const std::string& markName);

    void SetCover(GridCoverType type);
    void SetCover(const GridCover& cover);
    bool IsWaterEffectEnabled() const { return isWaterEffected_; }
    void SetWaterEffectEnabled(bool enabled);
    void ApplyWaterEffect(bool isEnable);

    void ShowLine(bool isActive);
    void ChangeLineColor(Color color);
    void SetLineAnimation(const std::string& animationName);
    // Direction 1 points up the lane, -1 down.
    void ShowAttackRange(bool isActive, int direction = 1);

    int Row = 0;
    int Col = 0;
    GridType gridType = GridType::UnPlantable;
    Ref<CellView> view;

private:
    Routine SetCardCouroutine(Ref<CardDriver> driver, bool isImmediately, bool triggerOnCardDisplayEvent,
                              OnCardDisplayPlacementType placementType);
    void MoveOntoCell(const Ref<SceneObject>& object, bool isImmediately);
    void NotifyMarks(GridMark::Watcher GridMark::* watcher, const Ref<CardDriver>& driver);

    bool isWaterEffected_ = false;
    int placing_ = 0;
    Ref<CardDriver> currentCard_;
    OrderedMap<std::string, GridMark> cardMarks_;
};
