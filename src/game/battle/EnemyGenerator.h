#pragma once
// The enemies still to come: it owns one queue of cards for each lane and the wave that is shown in advance, and brings
// that wave onto the entry row at every turn end.

#include <deque>
#include <vector>

#include "game/cards/CardsFwd.h"
#include "game/services/BaseMonoManager.h"
#include "game/services/definitions/BattleConfig.h"

class NextTurnEnemyIndicatorUI;
class VirtualCamera;

class EnemyGenerator final : public BaseMonoManager<EnemyGenerator> {
public:
    // A column and the enemy that enters it, which may be none.
    using Wave = std::vector<std::pair<int, Shared<Card>>>;

    void OnEnable() override;
    void OnDisable() override;

    // Queues one wave behind the others. The first set listed for a column counts.
    void EnqueueData(const std::vector<BattleConfig::CardSet>& cardSets);
    // Takes the next wave out of the queues and shows it.
    void RefreshNextList();
    const Wave& NextList() const { return nextList_; }
    void GenerateEnemyByAccurateCardSet(const std::vector<BattleConfig::AcurateCardSet>& cardSets);
    // Whether any enemy is queued behind the shown wave, and whether any is queued or shown.
    bool HasBufferCard() const;
    bool HasUpcomingEnemyCard() const;

    static void ApplyExtra(const Shared<Card>& card, int extraHealth, int extraDamage);
    // Kills a living friendly card on that cell.
    static Routine ClearFriendlyOccupantIfNeededCoroutine(int row, int col);

    Ref<VirtualCamera> cardDisplayCamera;
    Ref<NextTurnEnemyIndicatorUI> indicatorUI;

private:
    Routine DisplayNext();
    Routine GenerateEnemyCoroutine(Wave wave);
    void ShowNextIndicator();

    std::vector<std::deque<Shared<Card>>> cardBuffer_;
    Wave nextList_;
};
