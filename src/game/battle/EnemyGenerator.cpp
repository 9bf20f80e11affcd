/*
 * Each wave passes through two stages. EnqueueData adds one slot to every lane's queue, and
 * RefreshNextList moves the front slots into `nextList_`. When the battle-end event runs
 * DisplayNext, that list is brought onto the board and the next one is taken. A null slot means
 * that the lane gets no enemy in that wave, which keeps the queues in step with each other.
 */
#include "game/battle/EnemyGenerator.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/VirtualCamera.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/GridManager.h"
#include "game/card_ui/hud/NextTurnEnemyIndicatorUI.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/sound/SoundAt.h"

namespace {

constexpr int kCameraPriority = 200;
constexpr const char* kInputHandle = "DisplayEnemy";
constexpr float kBeforeWaveSeconds = 0.2f;
constexpr float kPerEnemySeconds = 0.3f;
constexpr float kAfterWaveSeconds = 0.6f;

bool HasRealEnemyCard(const EnemyGenerator::Wave& wave) {
    return std::ranges::any_of(wave, [](const auto& entry) { return entry.second != nullptr; });
}

Shared<Card> MakeEnemy(CardType type, int extraHealth, int extraDamage) {
    auto card = CardFactory::CreateCard(type, true);
    EnemyGenerator::ApplyExtra(card, extraHealth, extraDamage);
    return card;
}

} // namespace

void EnemyGenerator::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &EnemyGenerator::DisplayNext});
}

void EnemyGenerator::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>({this, &EnemyGenerator::DisplayNext});
}

// Health is read before the maximum is raised and written after it. A card at 3 of 5 with an extra
// health of 2 is therefore set to 5 of 7.
void EnemyGenerator::ApplyExtra(const Shared<Card>& card, int extraHealth, int extraDamage) {
    if (!card || !card->cardData) return;
    CardData& data = *card->cardData;
    const int health = data.Health();
    data.MaxHealth += extraHealth;
    data.SetHealth(health + extraHealth);
    data.ActualDamage += extraDamage;
}

void EnemyGenerator::EnqueueData(const std::vector<BattleConfig::CardSet>& cardSets) {
    // The board must have its width by now, as there is one queue per column. With a width of 3
    // and a single set for column 1, columns 0 and 2 receive null. A set whose column lies off the
    // board is never looked up.
    cardBuffer_.resize(GridManager::Instance()->Width);
    for (int col = 0; col < Count(cardBuffer_); ++col) {
        const auto set = std::ranges::find(cardSets, col, &BattleConfig::CardSet::col);
        cardBuffer_[col].push_back(set == cardSets.end() ? nullptr
                                                         : MakeEnemy(set->type, set->extraHealth, set->extraDamage));
    }
}

void EnemyGenerator::RefreshNextList() {
    nextList_.clear();
    for (int col = 0; col < Count(cardBuffer_); ++col) {
        if (cardBuffer_[col].empty()) continue;
        nextList_.emplace_back(col, std::move(cardBuffer_[col].front()));
        cardBuffer_[col].pop_front();
    }
    ShowNextIndicator();
}

void EnemyGenerator::ShowNextIndicator() {
    if (!indicatorUI) {
        Log::Warning("NextTurnEnemyIndicatorUI not found");
    } else if (HasRealEnemyCard(nextList_)) {
        indicatorUI->SetNextTurnEnemyCards(nextList_);
    } else {
        indicatorUI->Clear();
    }
}

bool EnemyGenerator::HasBufferCard() const {
    // Fewer nulls than slots means that a real card is queued: {null, card} gives 1 < 2, while
    // {null, null} and an empty queue give no.
    const auto holdsCard = [](const auto& queue) { return std::ranges::count(queue, nullptr) < Count(queue); };
    return std::ranges::any_of(cardBuffer_, holdsCard);
}

bool EnemyGenerator::HasUpcomingEnemyCard() const { return HasRealEnemyCard(nextList_) || HasBufferCard(); }

Routine EnemyGenerator::DisplayNext() {
    cardDisplayCamera->SetPriority(kCameraPriority);
    MyInput::Handle(kInputHandle);
    // The guard also gives back the camera and the input if the routine is destroyed halfway. The
    // camera may be gone by then, hence the test.
    const ScopeExit done([this] {
        if (cardDisplayCamera) cardDisplayCamera->SetPriority(0);
        MyInput::ReturnHandle(kInputHandle);
    });
    // The refresh has to follow the spawning, because a card that finds no place returns to its
    // queue and must be picked up again for the next wave.
    co_await GenerateEnemyCoroutine(nextList_);
    RefreshNextList();
}

Routine EnemyGenerator::GenerateEnemyCoroutine(Wave wave) {
    // Only a list without entries skips the pauses. A wave of nulls still waits 0.2 + 0.6 seconds.
    if (wave.empty()) co_return;
    co_await Seconds(kBeforeWaveSeconds);
    for (const auto& [col, card] : wave) {
        if (!card) continue;
        co_await ClearFriendlyOccupantIfNeededCoroutine(GridManager::Instance()->Length - 1, col);
        if (const auto placed = CardFactory::CreateCardAtReadyGrid(card, col, true)) {
            PlayRandomSoundAt("tap", placed->Position());
            co_await Seconds(kPerEnemySeconds);
        } else {
            // The blocked card goes ahead of its lane's later waves. If A is blocked while B and C
            // are queued, the lane becomes A, B, C, so B and C each come one wave later.
            cardBuffer_[col].push_front(card);
        }
    }
    co_await Seconds(kAfterWaveSeconds);
}

Routine EnemyGenerator::ClearFriendlyOccupantIfNeededCoroutine(int row, int col) {
    const auto cell = GridManager::Instance()->GetGrid(row, col);
    const Ref<CardDriver> occupant = cell ? cell->GetCardDriver() : nullptr;
    // A living enemy is left standing, and so is a card that is already dead. The death is
    // awaited, so the caller tries to place its enemy only afterwards.
    if (occupant && !occupant->IsDead() && !occupant->IsEnemy()) {
        co_await occupant->OnDeadCoroutine(nullptr);
    }
}

void EnemyGenerator::GenerateEnemyByAccurateCardSet(const std::vector<BattleConfig::AcurateCardSet>& cardSets) {
    for (const auto& set : cardSets) {
        const auto card = MakeEnemy(set.cardType, set.extraHealth, set.extraDamage);
        // An enemy that cannot be placed here is logged and dropped. Unlike one from a wave, it
        // does not enter a queue.
        if (CardFactory::CreateCardAtGrid(card, set.row, set.col, true, OnCardDisplayPlacementType::Normal)) continue;
        Log::Warning("Initial enemy spawn blocked by occupied grid. cardType:{}, row:{}, col:{}", set.cardType, set.row,
                     set.col);
    }
}
