/*
 * Decides from the state of the screen what a player would do next, and does it. TryAct goes
 * through what may have taken the input, from a speech to a card dialog, a sketch or an event, and
 * only then turns to the battle or the room. Card choices rest on the policy's ratings, with the
 * dialog scrolled until the wanted cell can be clicked. When nothing can be done, Act waits, so
 * that game time still passes.
 */
#include "drive/play/Pilot.h"

#include "drive/GameSession.h"
#include "drive/Sketching.h"
#include "drive/play/BattlePilot.h"
#include "drive/play/Controls.h"
#include "drive/play/Policy.h"
#include "drive/play/RoomPilot.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr float kPauseSeconds = 0.3f;
constexpr int kMaxSpeechClicks = 200;
constexpr int kMaxScrolls = 40;
constexpr std::string_view kCell = "Cell";
constexpr int kGroundColour = 3;
constexpr int kStrokeColour = 9;

// Looks for any of these words in the dialog's text, since the pilot goes by what is written there
// to tell giving up a card from gaining one.
bool AsksForACardToLose(const std::string& request) {
    return std::ranges::any_of(std::array{"删除", "移除", "消耗", "变化", "失去"},
                               [&](const char* word) { return request.find(word) != std::string::npos; });
}

} // namespace

void Pilot::Act() {
    if (!GameSession::CanAct() || !TryAct()) game_.Wait(kPauseSeconds);
}

bool Pilot::HearOutSpeaker(GameSession& game) {
    int clicks = 0;
    for (; MyInput::IsMatched("Dialog") && clicks < kMaxSpeechClicks; ++clicks) {
        // The settings window may have been opened over the speech: a player closes it first.
        const Controls controls(game);
        if (!controls.Use("DialogBox") && !controls.Use("SettingClose")) game.Wait(kPauseSeconds);
    }
    // Passes that only waited count towards the limit too, so a speech box that never appears ends
    // here as well.
    if (clicks == kMaxSpeechClicks) throw DriveError("a speech does not end");
    return clicks > 0;
}

bool Pilot::TryAct() {
    // Comes before the check for a run, so a speech is heard out even where there is none.
    if (HearOutSpeaker(game_)) return true;
    const auto run = RogueManager::Instance();
    if (!run) return false;
    if (run->IsRunOver()) return Controls(game_).Use("ClosingDone");
    if (MyInput::IsMatched("UI")) return PickCards();
    if (MyInput::IsMatched("Sketch")) return Paint();
    if (MyInput::IsMatched("event")) return RoomPilot(game_, policy_).ChooseOption("EventOption_");
    if (!MyInput::IsEnabled()) return false;
    const SceneType room = SceneSwitcher::Instance()->CurrentSceneType();
    return room == SceneType::Battle ? BattlePilot(game_, policy_).Act() : RoomPilot(game_, policy_).Act(room);
}

// A commission is taken up with a quick picture: a filled ground and a stroke across it.
bool Pilot::Paint() {
    const Controls controls(game_);
    if (!controls.Find("SketchCanvas")) return controls.Use("SketchCancel");
    FillWith(game_, kGroundColour, {0.5f, 0.5f});
    game_.Click(fmt::format("SketchColor{}", kStrokeColour));
    game_.Press(Key::Alpha1);
    DrawLine(game_, {{0.2f, 0.3f}, {0.5f, 0.7f}, {0.8f, 0.4f}});
    // The controls are looked up again, as the painting may have changed what can be clicked since
    // the first look.
    return Controls(game_).Use("SketchConfirm");
}

bool Pilot::PickCards() {
    const auto dialog = UICardDisplayManager::Instance();
    game_.Wait(kPauseSeconds);
    const auto selection = dialog ? dialog->Selection() : nullptr;
    // A dialog with no selection is only showing cards, so there is nothing to do but close it.
    if (!selection) return Controls(game_).Use("CollectionClose");

    const auto cards = dialog->DisplayList();
    const bool loses = AsksForACardToLose(TextOf(dialog->Object()));
    std::vector<std::pair<float, int>> ranking;
    // The sign is turned round when a card is to be lost. Ratings of 5 and -2 rank the first card
    // on top for a gain, but become -5 and 2 for a loss, so the second goes first.
    for (int i = 0; i < Count(cards); ++i) ranking.emplace_back((loses ? -1 : 1) * policy_.RateCard(*cards[i], 0), i);
    std::ranges::sort(ranking, std::greater());

    for (const auto& [rating, index] : ranking) {
        const int picked = Count(selection->picks);
        // Once something is picked, cards that are not worth it are taken only while the dialog
        // cannot yet be confirmed.
        if (picked > 0 && rating <= 0 && selection->CanConfirm()) break;
        // Skips cards that are already picked, which a step taking over a half-made choice may
        // find.
        if (Contains(selection->picks, cards[index]) || !ScrollToCell(index)) continue;
        Controls(game_).Use(fmt::format("{}{}", kCell, index));
        // Some picks close the dialog by themselves, and then there is nothing left to confirm.
        if (!selection->IsOpen()) return true;
        // The dialog is full: this pick was refused, or has taken the place of the best.
        if (Count(selection->picks) == picked) break;
    }
    return Controls(game_).Use("CollectionConfirm");
}

// By dragging, which a finger can do as well as a mouse.
bool Pilot::ScrollToCell(int index) {
    // False when the cell has not appeared after the last drag, or when no cells are shown at all.
    // The caller then passes on to the next card.
    for (int scrolls = 0; scrolls < kMaxScrolls; ++scrolls) {
        const Controls controls(game_);
        if (controls.Find(fmt::format("{}{}", kCell, index))) return true;
        const auto shown = controls.Numbered(kCell);
        if (shown.empty()) return false;
        // The first cell shown tells the direction. If it is Cell6, index 12 lies below and the
        // drag goes up; index 3 lies above and the drag goes down. In a window 720 high the middle
        // is at 360, so each drag covers 144.
        const bool below = index > ParseInt(shown.front().object->name.substr(kCell.size()));
        const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.f;
        game_.Drag(middle, middle + Vec2(0, (below ? 0.4f : -0.4f) * middle.y));
        game_.Wait(kPauseSeconds);
    }
    return false;
}
