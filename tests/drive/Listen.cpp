/*
 * Plays one battle in real time with the sound device open and prints what happens on the board,
 * stamped in seconds since the device opened. RunListen first sets the wanted volumes and speed
 * through the settings window and restarts the game, then enters the battle and lets a Pilot act
 * until the battle ends or time runs out. Meanwhile a Watcher hooked to the session's onFrame
 * compares the board with its previous look and turns the differences into lines.
 */
#include "drive/Listen.h"

#include <chrono>

#include "drive/play/Pilot.h"
#include "drive/play/skilled/SkilledPolicy.h"
#include "engine/audio/Audio.h"
#include "engine/core/Lists.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/screens/settings/GameSettingBinder.h"

namespace {

using Clock = std::chrono::steady_clock;

// After the battle, for the last sounds to ring out.
constexpr float kRingOutSeconds = 3;
// The cloud that a dead card leaves as it falls to ash.
constexpr std::string_view kAshCloud = "Smoke";

// Sets a number with the settings window's arrows, as a player would.
void SetSetting(GameSession& game, const std::string& key, int value) {
    const auto binder = GameSettingBinder::Instance();
    if (!binder) throw DriveError("there are no settings");
    // Each pass clicks one arrow towards the value and reads the setting again. A value that the
    // arrows step over or cannot reach ends in the error after 21 clicks instead of looping for
    // ever.
    for (int clicks = 0; binder->GetIntValue(key) != value; ++clicks) {
        if (clicks > 20) throw DriveError(fmt::format("{} cannot be set to {}", key, value));
        game.Click(key + (binder->GetIntValue(key) > value ? "_Left" : "_Right"));
    }
}

// Finds events by difference alone: it keeps the figures of the last look and needs no word from
// the battle code.
class Watcher {
public:
    explicit Watcher(Clock::time_point opened) : opened_(opened) {}

    // Compares the board and the scene with the last frame's.
    void Look() {
        const double seconds = std::chrono::duration<double>(Clock::now() - opened_).count();
        Board board;
        // Without a grid the board is simply empty.
        if (const auto grid = GridManager::Instance()) {
            for (const auto& driver : grid->GetAllCardDrivers()) {
                if (driver) board.emplace_back(driver, SeenOf(*driver));
            }
        }
        for (const auto& [driver, now] : board) {
            const auto before = Find(board_, driver);
            if (before == board_.end()) {
                // The first look only records the board.
                if (looked_) Say(seconds, now.enemy ? "enter" : "plant", now.type);
            } else if (now.health + now.armor < before->second.health + before->second.armor) {
                // Health and armour are added up: 5 + 2 falling to 5 + 0 is a hit, while a loss in
                // one that the other makes up for is not.
                Say(seconds, "hit", now.type);
            }
        }
        // Now the cards that have left the board. One that left without dying gives no line.
        for (const auto& [driver, before] : board_) {
            // Still there: the dead are destroyed only when their animation is over.
            if (Find(board, driver) != board.end() || !driver || !driver->IsDead()) continue;
            // The killing blow can take a card off the board before it is looked at again, so its
            // loss is measured here and the hit is printed ahead of the death.
            const Seen last = SeenOf(*driver);
            if (last.health + last.armor < before.health + before.armor) Say(seconds, "hit", before.type);
            Say(seconds, "death", before.type);
        }
        board_ = std::move(board);
        looked_ = true;

        // Destroyed clouds are dropped, and the living ones stay listed so that each is announced
        // only once.
        std::erase_if(clouds_, [](const Ref<SceneObject>& cloud) { return !cloud; });
        for (const auto& root : Scene::Roots()) {
            if (root->name != kAshCloud || !root->Get<ParticleSystem>()) continue;
            if (std::ranges::any_of(clouds_, [&](const auto& cloud) { return cloud.Get() == root.get(); })) continue;
            clouds_.emplace_back(root);
            Say(seconds, "ash", "");
        }
    }

private:
    // The figures are copied, because the driver's own data will have moved on by the next look.
    struct Seen {
        int health = 0, armor = 0;
        bool enemy = false;
        std::string type;
    };
    static Seen SeenOf(const CardDriver& driver) {
        const CardData& data = driver.Data();
        return {data.Health(), data.Defence(), data.IsEnemy, std::string(EnumName(data.CardType))};
    }
    // Known by identity: a card made in a frame may take the memory of one destroyed in it.
    using Board = std::vector<std::pair<Ref<CardDriver>, Seen>>;
    static Board::const_iterator Find(const Board& board, const Ref<CardDriver>& driver) {
        return std::ranges::find(board, driver, &Board::value_type::first);
    }
    static void Say(double seconds, std::string_view what, std::string_view type) {
        fmt::print("{:.3f} {}{}{}\n", seconds, what, type.empty() ? "" : " ", type);
        // Flushed at once, so a reader at the other end of a pipe gets the line when it happens.
        std::fflush(stdout);
    }

    Clock::time_point opened_;
    Board board_;
    std::vector<Ref<SceneObject>> clouds_;
    // What stood on the board when the battle began came without a sound.
    bool looked_ = false;
};

// A missing run or SceneSwitcher counts as over too, so the loop in RunListen cannot go on without
// a battle.
bool IsBattleOver() {
    const auto run = RogueManager::Instance();
    const auto rooms = SceneSwitcher::Instance();
    return !run || run->IsRunOver() || !rooms || rooms->CurrentSceneType() != SceneType::Battle;
}

} // namespace

void RunListen(ListenOptions options) {
    Audio::Open();
    if (!Audio::IsOpen()) throw DriveError("there is no sound device");
    // Taken right after the device opens; the printed times count from here.
    const Clock::time_point opened = Clock::now();
    // Overrides whatever the caller set, since the sounds must keep to the clock.
    options.session.realTime = true;
    std::string outcome = "stopped";
    {
        GameSession game(options.session);
        if (options.musicVolume || options.sfxVolume || options.battleSpeed) {
            game.ClickWhenShown("Settings");
            if (options.musicVolume) SetSetting(game, "music_volume", *options.musicVolume);
            if (options.sfxVolume) SetSetting(game, "sfx_volume", *options.sfxVolume);
            if (options.battleSpeed) SetSetting(game, "battle_time_scale", *options.battleSpeed);
            game.ClickWhenShown("SettingClose");
            // The game starts again with what was saved, as when a player comes back to it.
            game.Restart();
        }
        fmt::print("{:.3f} ready\n", std::chrono::duration<double>(Clock::now() - opened).count());
        game.EnterBattle(options.battle);
        Watcher watcher(opened);
        game.onFrame = [&watcher] { watcher.Look(); };
        SkilledPolicy policy(options.session.seed);
        Pilot pilot(game, policy);
        const Clock::time_point began = Clock::now();
        while (!IsBattleOver() && std::chrono::duration<float>(Clock::now() - began).count() < options.maxSeconds) {
            pilot.Act();
        }
        if (IsBattleOver()) {
            const auto run = RogueManager::Instance();
            // An ended battle counts as won unless a run still exists and says it is lost.
            // "stopped" stays when the time ran out first.
            outcome = run && run->IsGameLose() ? "lost" : "won";
        }
        game.Wait(kRingOutSeconds);
    }
    // The session lives in the block above, so it is destroyed before the device is closed.
    Audio::Close();
    fmt::print("end {}\n", outcome);
}
