// Every relic beside every creature, and every two creatures side by side, alone and beside a relic, fight three turns
// of a shipped battle: no reaction of one to another may freeze a frame, log an error or keep a turn from ending. Each
// test run plays a spread sample; tests/pairing-sweep.sh plays them all.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "game/battle/BattleManager.h"
#include "game/battle/GameProgressManager.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/cards/CardFactory.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "support/GameTest.h"

namespace {

constexpr int kPairingTurns = 3;
// Game seconds from ending a turn to the next: enough for a full board's turn many times over.
constexpr float kTurnGameSeconds = 120;
// Real seconds after which a battle counts as frozen, which only a frame that never ends could take.
constexpr auto kFrozenAfter = std::chrono::seconds(60);
// Every so many pairings are played in each test run.
constexpr std::size_t kSampleStride = 97;
// The full sweep is split up, so that its parts can run side by side.
constexpr int kSweepParts = 6;

struct Pairing {
    std::optional<ItemType> relic;
    CardType first{};
    std::optional<CardType> second;
};

std::ostream& operator<<(std::ostream& out, const Pairing& pairing) {
    out << (pairing.relic ? EnumName(*pairing.relic) : "no relic") << " + " << EnumName(pairing.first);
    if (pairing.second) out << " + " << EnumName(*pairing.second);
    return out;
}

// Ends the process, naming the battle, when one runs past the limit: a frame that never ends cannot be stopped
// from within.
class FreezeWatch {
public:
    FreezeWatch() : thread_([this] { Watch(); }) {}
    FreezeWatch(const FreezeWatch&) = delete;
    FreezeWatch& operator=(const FreezeWatch&) = delete;
    ~FreezeWatch() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Begin(std::string battle) {
        const std::scoped_lock lock(mutex_);
        battle_ = std::move(battle);
        since_ = std::chrono::steady_clock::now();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (!battle_.empty() && std::chrono::steady_clock::now() - since_ > kFrozenAfter) {
                std::cerr << "frozen: " << battle_ << std::endl;
                std::_Exit(EXIT_FAILURE);
            }
            wake_.wait_for(lock, std::chrono::seconds(1));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string battle_;
    std::chrono::steady_clock::time_point since_;
    bool done_ = false;
    std::thread thread_;
};

class PairingSweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<Pairing> Pairings() {
        std::vector<CardType> creatures;
        for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
            if (config->CardClass == CardClass::Creature) creatures.push_back(type);
        }
        std::vector<Pairing> pairings;
        for (const ItemType relic : EnumValues<ItemType>()) {
            for (const CardType creature : creatures) pairings.push_back({relic, creature, std::nullopt});
        }
        // Each two once alone, and once more beside one of the relics in turn.
        const auto relics = EnumValues<ItemType>();
        std::size_t next = 0;
        for (auto first = creatures.begin(); first != creatures.end(); ++first) {
            for (auto second = first + 1; second != creatures.end(); ++second) {
                pairings.push_back({std::nullopt, *first, *second});
                pairings.push_back({relics[next++ % relics.size()], *first, *second});
            }
        }
        return pairings;
    }

    void Fight(const Pairing& pairing) {
        SCOPED_TRACE(testing::Message() << pairing);
        watch_.Begin(testing::PrintToString(pairing));
        StartRun();
        if (pairing.relic) Gain(*pairing.relic);
        game.EnterBattle("court_weak_1");
        ASSERT_TRUE(CardFactory::CreateCardAtGrid(pairing.first, 1, 0, false));
        if (pairing.second) ASSERT_TRUE(CardFactory::CreateCardAtGrid(*pairing.second, 1, 1, false));
        for (int turn = 1; turn <= kPairingTurns && IsFighting(); ++turn) {
            ASSERT_TRUE(game.ListenUntil([] { return BattleManager::Instance()->IsPlayerPhase(); }, kTurnGameSeconds))
                << "turn " << turn << " never came to the player";
            BattleManager::Instance()->EndMyTurnForce();
            game.Step();
            ASSERT_TRUE(game.ListenUntil([] { return !IsFighting() || BattleManager::Instance()->IsPlayerPhase(); },
                                         kTurnGameSeconds))
                << "turn " << turn << " never ended";
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        ++fought_;
    }

    std::size_t fought_ = 0;

private:
    static bool IsFighting() {
        const auto battle = BattleManager::Instance();
        return battle && battle->Progress() && !battle->Progress()->IsGameEnd();
    }

    // Takes as few cards as a relic's dialog allows, but at least one.
    void Gain(ItemType relic) {
        RogueManager::Instance()->player->AddItem(relic);
        const auto dialog = UICardDisplayManager::Instance();
        const auto selection = dialog->Selection();
        if (!selection) return;
        for (const auto& card : dialog->DisplayList()) {
            selection->Toggle(card);
            if (selection->CanConfirm()) break;
        }
        dialog->TryCompleteSelection();
        game.Step();
    }

    FreezeWatch watch_;
};

TEST_F(PairingSweep, ASpreadSampleFightsThreeTurnsEach) {
    const auto pairings = Pairings();
    for (std::size_t i = 0; i < pairings.size(); i += kSampleStride) Fight(pairings[i]);
    EXPECT_GT(fought_, 100U);
}

using PairingSweepInFull = PairingSweep;

TEST_P(PairingSweepInFull, DISABLED_EveryPairingFightsThreeTurns) {
    const auto pairings = Pairings();
    for (std::size_t i = GetParam(); i < pairings.size(); i += kSweepParts) Fight(pairings[i]);
    std::cout << "pairings fought: " << fought_ << " of " << pairings.size() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Parts, PairingSweepInFull, testing::Range(0, kSweepParts));

} // namespace
