#pragma once
// What happened in a run, noted frame by frame: its battles, the events met, its end, and a digest of the state at
// every turn end.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "drive/GameState.h"
#include "engine/core/Ref.h"

class BattleManager;
class RogueManager;
class SceneBase;

class RunRecord {
public:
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

    void WatchRoom(const RogueManager& run);
    void WatchBattle(const RogueManager& run);
    void WatchEvent();
    void TakeState();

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
    double seconds_ = 0;
    double couldActAt_ = 0;
    double progressAt_ = 0;
};
