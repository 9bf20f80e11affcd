/*
 * Follows a run from outside: each call of Watch adds one fixed step of game time, then compares
 * the game with what it saw the call before, and counts what changed. A new room, a new turn or
 * the end of the run takes a snapshot, which also feeds the digest and restarts the clock for
 * progress. The two checks throw when those clocks run too long, and Summarise turns the counts
 * and the last snapshot into the report.
 */
#include "drive/play/RunRecord.h"

#include "drive/FreezeWatch.h"
#include "drive/GameSession.h"
#include "engine/Engine.h"
#include "framework/event/EventMgr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GameProgressManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/events/GameEventMgr.h"
#include "game/events/GameEventPanel.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr int kMaxTurns = 60;
// In one room, or in one turn of a battle.
constexpr double kMaxStaySeconds = 300;
constexpr std::uint64_t kDigestPrime = 0x100000001b3;

} // namespace

RunRecord::~RunRecord() {
    // Takes off the same pairs of object and method that Watch added, so that no event calls a
    // record that is gone.
    EventMgr::RemoveListener<GameEventMessage::OnCardUsed>({this, &RunRecord::OnCardUsed});
    EventMgr::RemoveListener<GameEventMessage::OnCardMerged>({this, &RunRecord::OnCardMerged});
}

void RunRecord::Watch() {
    seconds_ += Engine::kFixedStep;
    // Noted before the early return below, so that waiting outside a run is measured as well.
    if (GameSession::CanAct()) couldActAt_ = seconds_;
    // The exchange hands back the old value, so the listeners are added on the first call only.
    if (!std::exchange(listening_, true)) {
        EventMgr::AddListener<GameEventMessage::OnCardUsed>({this, &RunRecord::OnCardUsed});
        EventMgr::AddListener<GameEventMessage::OnCardMerged>({this, &RunRecord::OnCardMerged});
    }
    const auto run = RogueManager::Instance();
    // Once there is an outcome the record is closed: time still runs, but nothing more is watched.
    if (!run || !outcome_.empty()) return;
    WatchHabits(*run);
    WatchRoom(*run);
    WatchBattle(*run);
    WatchEvent();
    // Comes last, so that the final frame's battle and event are recorded before the outcome
    // closes the record.
    if (run->IsRunOver()) {
        outcome_ = run->IsGameLose() ? "lost" : "won";
        TakeState();
    }
}

void RunRecord::WatchRoom(const RogueManager& run) {
    const auto& room = SceneSwitcher::Instance()->CurrentScene();
    // Goes on only in the first frame of a new room, and not once the run is over.
    if (!room || room == room_ || run.IsRunOver()) return;
    room_ = room;
    moneyInRoom_ = run.player->data->Money();
    sanityInRoom_ = run.player->data->Health();
    const SceneType type = SceneSwitcher::Instance()->CurrentSceneType();
    FreezeWatch::Note("room", EnumName(type));
    if (type == SceneType::Store) ++habits_.storeVisits;
    if (type == SceneType::Fire) ++habits_.campVisits;
    TakeState();
}

// Money that goes in a store was spent there, and sanity that comes back at a camp was slept for.
void RunRecord::WatchHabits(const RogueManager& run) {
    if (const auto battle = BattleManager::Instance(); battle && battle->Progress()) {
        const bool playerPhase = battle->IsPlayerPhase();
        if (playerPhase) {
            // Kept from the last frame of the player's phase, because by the time the phase is
            // seen to have ended the sun and the hand may have changed.
            sunInPhase_ = battle->GetSunCount();
            const auto payable = [](const Ref<CardDriver>& card) {
                return card->IsAbleToDisplay() && card->Data().CardClass != CardClass::Status;
            };
            const auto& hand = battle->DeckMgr ? battle->DeckMgr->handManager : nullptr;
            couldPayInPhase_ = hand && std::ranges::any_of(hand->Drivers(), payable);
        }
        // True only in the frame where the phase has just ended. With 3 sun in the last frame of
        // the phase, the next one adds one turn ended and 3 sun left.
        if (std::exchange(wasPlayerPhase_, playerPhase) && !playerPhase) {
            ++habits_.turnsEnded;
            habits_.sunLeft += sunInPhase_;
            if (sunInPhase_ > 0) ++habits_.turnsWithSunLeft;
            if (sunInPhase_ > 0 && couldPayInPhase_) ++habits_.turnsPassedOnACard;
        }
    } else {
        // Leaving a battle in the middle of the player's phase does not count as ending a turn.
        wasPlayerPhase_ = false;
    }
    const SceneType type = SceneSwitcher::Instance()->CurrentSceneType();
    const int money = run.player->data->Money();
    const int sanity = run.player->data->Health();
    // Compared with the frame before, as both values are renewed below: money going 100, 70, 70,
    // 50 makes two spends.
    if (type == SceneType::Store && money < moneyInRoom_) ++habits_.storeSpends;
    if (type == SceneType::Fire && sanity > sanityInRoom_) ++habits_.rests;
    moneyInRoom_ = money;
    sanityInRoom_ = sanity;
}

void RunRecord::OnCardUsed(Shared<GameEventMessage::OnCardUsed> message) {
    if (!message->usedCard) return;
    if (message->usedCard->cardData->IsCreature()) {
        ++habits_.creaturesPlayed;
    } else if (message->usedCard->cardData->CardClass == CardClass::Skill) {
        ++habits_.skillsPlayed;
    }
}

void RunRecord::OnCardMerged(Shared<GameEventMessage::OnCardMerged> message) {
    if (message->isInBattle) ++habits_.merges;
}

void RunRecord::WatchBattle(const RogueManager& run) {
    const auto battle = BattleManager::Instance();
    if (!battle || !battle->Progress()) return;
    const int sanity = run.player->data->Health();
    if (battle != battle_) {
        // A battle that was left before its first turn and then continued is still one battle.
        const std::string& name = battle->Config()->name;
        // Here turn_ still belongs to the battle before, so it must be read ahead of its reset. A
        // battle left on turn 0 has its entry replaced; one left on turn 3 keeps it, and the new
        // try gets another.
        if (!battles_.empty() && battles_.back().name == name && turn_ == 0) battles_.pop_back();
        battles_.push_back({.name = name, .sanityBefore = sanity});
        battle_ = battle;
        turn_ = 0;
        FreezeWatch::Note("battle", name);
        FreezeWatch::Note("turn", 0);
    }
    const int turn = battle->Progress()->CurrentTurnNum();
    // Overwritten every frame, so what stays is the value from the last frame of the battle.
    battles_.back().sanityAfter = sanity;
    // The game counts turns from 0, so turn 4 is the fifth. A turn is included only once the
    // player's phase has been seen in it.
    if (battle->IsPlayerPhase()) battles_.back().turns = turn + 1;
    // A new battle has just set turn_ to 0, so its first turn takes no state here; the change to
    // turn 1 does.
    if (std::exchange(turn_, turn) != turn) {
        FreezeWatch::Note("turn", turn);
        TakeState();
    }
}

// An event shown on the map is among the shown ids once its panel opens; only an option closes the panel again. A
// panel that opens for an event already met, as after a commission's painting, is no new one.
void RunRecord::WatchEvent() {
    const auto panel = GameEventPanel::Instance();
    const auto events = GameEventMgr::Instance();
    if (!panel || !events) return;
    if (!panel->IsOpen()) {
        // An event counts as met when its panel closes, not when it opens.
        if (!openEvent_.empty()) eventsMet_.insert(std::exchange(openEvent_, ""));
        return;
    }
    if (!openEvent_.empty()) return;
    for (const std::string& id : events->CaptureShownLuaEventIds()) {
        // If several shown ids are new, the last one stands. If none is, openEvent_ stays empty
        // and closing the panel adds nothing.
        if (!eventsMet_.contains(id)) openEvent_ = id;
    }
}

void RunRecord::TakeState() {
    progressAt_ = seconds_;
    lastState_ = ReadGameState();
    // The digest carries on from state to state, so the same states in another order generally
    // give another value. The bytes are unsigned so that those above 127 are not widened with
    // their sign, and the product simply wraps at 64 bits.
    for (const unsigned char byte : lastState_.dump()) digest_ = (digest_ ^ byte) * kDigestPrime;
}

void RunRecord::CheckResponsive() const {
    // Measures from the last frame in which the player could act, while CheckProgress below also
    // catches a run that accepts input but gets nowhere.
    if (seconds_ - couldActAt_ < GameSession::kStallSeconds) return;
    throw DriveError("nothing to do for a minute, under the input handle '" + MyInput::CurrentHandleName() + "'");
}

void RunRecord::CheckProgress() const {
    if (turn_ >= kMaxTurns) throw DriveError(fmt::format("a battle has gone on for {} turns", turn_));
    // The clock restarts with every snapshot: after one at 400 seconds, the limit is reached at
    // 700.
    if (seconds_ - progressAt_ < kMaxStaySeconds) return;
    throw DriveError("found no way on, under the input handle '" + MyInput::CurrentHandleName() + "'");
}

void RunRecord::Summarise(StateJson& summary, StateJson& details) const {
    summary["chapter"] = lastState_.value("chapter", 0);
    summary["last_battle"] = battles_.empty() ? "" : battles_.back().name;
    summary["events"] = eventsMet_.size();
    summary["game_s"] = std::lround(seconds_);
    // Padded to 16 digits, so that digests can be compared as text.
    summary["digest"] = fmt::format("{:016x}", digest_);
    details["battles"] = StateJson::array();
    for (const Battle& battle : battles_) {
        details["battles"].push_back({{"name", battle.name},
                                      {"turns", battle.turns},
                                      {"sanity_lost", battle.sanityBefore - battle.sanityAfter}});
    }
    details["habits"] = {{"turns_ended", habits_.turnsEnded},
                         {"sun_left", habits_.sunLeft},
                         {"turns_with_sun_left", habits_.turnsWithSunLeft},
                         {"turns_passed_on_a_card", habits_.turnsPassedOnACard},
                         {"creatures_played", habits_.creaturesPlayed},
                         {"skills_played", habits_.skillsPlayed},
                         {"merges", habits_.merges},
                         {"store_visits", habits_.storeVisits},
                         {"store_spends", habits_.storeSpends},
                         {"camp_visits", habits_.campVisits},
                         {"rests", habits_.rests}};
    for (const char* key : {"room", "sanity", "money", "deck", "relics"})
        details[key] = lastState_.value(key, StateJson());
}
