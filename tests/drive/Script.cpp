/*
 * Carries out a text of commands on a GameSession, line by line. RunScript passes each line that
 * is not blank or a comment to RunCommand, which takes the first word as the command and pulls the
 * arguments from the same stream through the Read helpers. A bad argument raises DriveError, which
 * RunScript throws again with the line's number and text, so the first failure ends the script.
 */
#include "drive/Script.h"

#include <istream>
#include <sstream>

#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "engine/core/Strings.h"

namespace {

std::string ReadWord(std::istream& words) {
    std::string word;
    if (!(words >> word)) throw DriveError("an argument is missing");
    return word;
}

// Keeps the spaces inside the text and drops those before it. With nothing left on the line it
// returns an empty string, not an error.
std::string ReadRest(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

float ReadNumber(std::istream& words) {
    const auto number = ParseFloat(ReadWord(words));
    if (!number) throw DriveError("a number is expected");
    return *number;
}

Vec2 ReadPoint(std::istream& words) {
    const std::string first = ReadWord(words);
    const auto x = ParseFloat(first);
    // A first word that is no number is taken as an object's name, and no second word is read.
    if (!x) return GameSession::PointOf(first);
    // Scripts count Y from the top, the game from the bottom: in a window 720 high, 20 becomes
    // 700.
    return {*x, static_cast<float>(Screen::Height()) - ReadNumber(words)};
}

Key ReadKey(std::istream& words) {
    const auto key = KeyFromName(ReadWord(words));
    if (!key) throw DriveError("there is no such key");
    return *key;
}

void PrintState() {
    StateJson state = ReadGameState();
    state["clickable"] = GameSession::Clickable();
    fmt::print("{}\n", state.dump());
}

// Turns Y back as ReadPoint turned it, so the printed pair can be used in a script.
void PrintPoint(Vec2 point) { fmt::print("{} {}\n", RoundToInt(point.x), Screen::Height() - RoundToInt(point.y)); }

void RunCommand(GameSession& game, std::istream& words) {
    const std::string command = ReadWord(words);
    if (command == "click") return game.Click(ReadPoint(words));
    if (command == "rclick") return game.Click(ReadPoint(words), kRightButton);
    if (command == "hover") return game.Hover(ReadPoint(words));
    if (command == "key") return game.Press(ReadKey(words));
    if (command == "type") return game.Type(ReadRest(words));
    if (command == "scroll") return game.Scroll(ReadNumber(words));
    if (command == "console") return game.Console(ReadRest(words));
    if (command == "wait") return game.Wait(ReadNumber(words));
    if (command == "idle") return game.Idle();
    if (command == "shot") return game.Shot(ReadRest(words));
    if (command == "where") return PrintPoint(ReadPoint(words));
    if (command == "state") return PrintState();
    if (command != "drag") throw DriveError("there is no such command");
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // and both points come from one stream.
    const Vec2 from = ReadPoint(words);
    game.Drag(from, ReadPoint(words));
}

} // namespace

void RunScript(GameSession& game, std::istream& script) {
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        std::istringstream words(line);
        try {
            RunCommand(game, words);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}
