#pragma once
// Plays a run through the screen, one step at a time, and leaves every decision to a policy. It remembers nothing
// between steps, so it can take over wherever the game has been left.

class GameSession;
class Policy;

class Pilot {
public:
    Pilot(GameSession& game, Policy& policy) : game_(game), policy_(policy) {}

    // Does the next thing, or else waits a moment.
    void Act();
    // Clicks through a speech. False when nobody is speaking.
    static bool HearOutSpeaker(GameSession& game);

private:
    bool TryAct();
    bool PickCards();
    bool Paint();
    bool ScrollToCell(int index);

    GameSession& game_;
    Policy& policy_;
};
