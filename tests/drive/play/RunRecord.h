#pragma once
// What happened in a run, noted frame by frame: its battles, the events met, its end, and a digest of the state at
// every turn end.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "drive/GameState.h"
#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "game/services/messages/GameEventMessage.h"

class BattleManager;
class RogueManager;
class SceneBase;

class RunRecord final : public Tracked {
public:
    ~RunRecord() override;

    void Watch();

    // "won", "lost", or empty while the run goes on.
    const std::string& Outcome() const { return outcome_; }
    double Seconds() const { return seconds_; }
    // Of the battle being fought, or of the last one.
    int Turn() const { return turn_; }
    // These two throw DriveError: when the game has left the player nothing to do for too long, and when a player who
    // is trying to get on does not.
    void CheckResponsive() const;
    void CheckProgress() const;

    void Summarise(StateJson& summary, StateJson& details) const;

private:
    struct Battle {
        std::string name;
        int sanityBefore = 0;
        int sanityAfter = 0;
        int turns = 0;
    };

    // How the player played: what it left unspent, what it played, bought and slept.
    struct Habits {
        int turnsEnded = 0;
        int sunLeft = 0;
        int turnsWithSunLeft = 0;
        // With sun left and a card in the hand that it would have paid for.
        int turnsPassedOnACard = 0;
        int creaturesPlayed = 0;
        int skillsPlayed = 0;
        int merges = 0;
        int storeVisits = 0;
        int storeSpends = 0;
        int campVisits = 0;
        int rests = 0;
    };

    void WatchRoom(const RogueManager& run);
    void WatchBattle(const RogueManager& run);
    void WatchEvent();
    void WatchHabits(const RogueManager& run);
    void TakeState();
    void OnCardUsed(Shared<GameEventMessage::OnCardUsed> message);
    void OnCardMerged(Shared<GameEventMessage::OnCardMerged> message);

    std::string outcome_;
    std::vector<Battle> battles_;
    // Those whose panel was closed by an option, and the one whose panel is open.
    std::set<std::string> eventsMet_;
    std::string openEvent_;
    StateJson lastState_ = StateJson::object();
    std::uint64_t digest_ = 0;
    Ref<SceneBase> room_;
    Ref<BattleManager> battle_;
    int turn_ = 0;
    Habits habits_;
    bool listening_ = false;
    bool wasPlayerPhase_ = false;
    int sunInPhase_ = 0;
    bool couldPayInPhase_ = false;
    int moneyInRoom_ = 0;
    int sanityInRoom_ = 0;
    double seconds_ = 0;
    double couldActAt_ = 0;
    double progressAt_ = 0;
};
