/*
 * Starts the game as a child process again and again, kills it with SIGKILL and checks what is
 * left in its save folder. RunKills drives one Killer; each round spawns the game, follows the
 * folder through inotify, kills at a drawn moment and then opens a GameSession in this very
 * process on the same folder. The record known_ ties the steps together: Note updates it from the
 * folder's events, CheckFiles compares it with the disk and CheckCounts reads the run save from
 * it. The checks gather in faults_, which a round empties at its start and hands over in its
 * report.
 */
#include "drive/Kills.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "engine/assets/AssetIndex.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/dialog/NPCDialogManager.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/GameSceneManager.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/sketch/CustomCardArtDatabase.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A name with this ending counts as a draft: kills at a save are aimed at it, and one still there
// after the next start is a fault.
constexpr const char* kDraftEnding = ".tmp";
constexpr const char* kAsideMark = ".unreadable-";
// A timed kill comes within this many seconds of the start, which itself takes about one.
constexpr double kLongestLife = 6;
// A kill at a save waits for one of the first few writes, and then a moment longer.
constexpr int kMostWrites = 6;
// The pause after the chosen event is drawn from 0 to 2 ms, so kills spread over the moments that
// follow it.
constexpr int kMostDelayMicros = 2000;
// A game that has not written the chosen save by then is killed anyway.
constexpr double kLongestWait = 40;
// IN_MOVED_TO marks a finished save, IN_MOVED_FROM and IN_DELETE its disappearance. The others
// time the kill on a draft, and IN_CREATE and IN_MODIFY also reveal a save written in place.
constexpr std::uint32_t kWatched = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

// The moments of a write at which a kill at a save is aimed.
constexpr std::uint32_t kStages[] = {IN_CREATE, IN_MODIFY, IN_CLOSE_WRITE};

// A file that exists but cannot be read gives nullopt just as an absent one does.
std::optional<std::string> ReadIfPresent(const fs::path& path) {
    try {
        return Files::Read(path.string());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An empty content reads "0 bytes" and an absent one "none", so a fault's text keeps the two
// apart.
std::string Describe(const std::optional<std::string>& content) {
    return content ? fmt::format("{} bytes", content->size()) : "none";
}

// mkdtemp replaces the six X in the string itself, so the path holds the real name only after the
// call.
std::string MakeFolder() {
    std::string path = fs::temp_directory_path() / "mirefold-kills-XXXXXX";
    if (!mkdtemp(path.data())) throw DriveError("cannot make a save folder");
    return path;
}

// A game that plays on, continuing what is saved, with what it says in a file.
pid_t SpawnGame(const std::string& folder, int seed, const std::string& log) {
    // The child runs the same executable as this process, whatever the current directory is.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // The seeds are given as a range of one: seed 1003 becomes "1003-1003".
    std::vector<std::string> words = {self,         "play",     "--seeds",         fmt::format("{0}-{0}", seed),
                                      "--policy",   "skilled",  "--saves",         folder,
                                      "--continue", "--assets", AssetIndex::Root()};
    // These pointers lead into the strings of words, which must not change or move before execv.
    // The null at the end tells execv where the list stops.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw DriveError("cannot start a game");
    if (pid == 0) {
        // A group of its own, so that a kill reaches the worker that plays the game too.
        setpgid(0, 0);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = open("/dev/null", O_WRONLY);
        // The child's standard output is dropped, which keeps it out of the reports printed here;
        // its standard error goes to the log that CheckLog reads.
        dup2(none, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers or
        // flushing the stream buffers that fork copied from the parent.
        _exit(127);
    }
    // This is also the group's id once the child has run setpgid. Until then there is no such
    // group, and KillGroup falls back on the single process.
    return pid;
}

// Kills the game and its worker at once.
bool KillGroup(pid_t game) { return kill(-game, SIGKILL) == 0 || kill(game, SIGKILL) == 0; }

// The worker dies a moment after the game it plays; until then it holds the save folder's lock, and the next start
// would be turned away as a second copy.
void AwaitLockFree(const fs::path& saves) {
    constexpr auto kLongest = std::chrono::seconds(10);
    const auto began = Clock::now();
    const int lock = open((saves / ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    // Without a lock file there is no lock to wait for.
    if (lock < 0) return;
    // Getting the lock proves that nobody else holds it. After ten seconds the wait ends all the
    // same, and the next start has to show whether the folder is free.
    while (flock(lock, LOCK_EX | LOCK_NB) != 0 && Clock::now() - began < kLongest) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Closing the descriptor gives up the lock just taken, which would otherwise turn the next
    // start away.
    close(lock);
}

// A copy of what an inotify_event says, since the buffer it was read into is used again.
struct Event {
    std::uint32_t mask = 0;
    std::string name;
};

// Empties the queue without blocking: the descriptor is non-blocking, so read returns -1 once
// nothing is waiting, and that ends the loop.
std::vector<Event> ReadEvents(int watch) {
    std::vector<Event> events;
    alignas(inotify_event) char buffer[1 << 16];
    for (;;) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        if (length <= 0) return events;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // The name is padded with nulls, which the conversion from a C string drops. An event
            // about the folder itself has no name.
            events.push_back({event->mask, event->len > 0 ? std::string(event->name) : ""});
            // Events vary in length: a header of 16 bytes with a len of 16 puts the next one 32
            // bytes further on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// Keeps one save folder for its whole life, so what one round leaves on the disk is what the next
// one starts from.
class Killer {
public:
    explicit Killer(int seed) : random_(seed), seed_(seed), folder_(MakeFolder()), saves_(fs::path(folder_) / "Saves") {
        fs::create_directories(saves_);
        for (const char* name :
             {SaveManager::kFileName, UserSaveManager::SaveFileName, CustomCardArtDatabase::SaveFileName}) {
            names_.push_back(std::string(name) + ".json");
        }
        // The folder must exist before it can be watched, so this follows create_directories.
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ < 0 || inotify_add_watch(watch_, saves_.c_str(), kWatched) < 0) {
            throw DriveError("cannot watch the save folder");
        }
    }
    ~Killer() {
        close(watch_);
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // One start, and a kill; then the next start, which must continue from what is on the disk.
    StateJson Round(int number) {
        StateJson report{{"round", number}};
        faults_.clear();
        // What the disk holds now is the baseline for this round.
        for (const std::string& name : names_) known_[name] = ReadIfPresent(saves_ / name);
        // Throws away the events left by the previous round's restart, so that only the child's
        // doings are judged.
        ReadEvents(watch_);

        // Odd rounds aim at a save, even ones go by the clock. Both kinds draw all the values
        // below, so a round's kind does not shift the random numbers of later rounds.
        const bool atSave = number % 2 == 1;
        const double killAfter = std::uniform_real_distribution(0.05, kLongestLife)(random_);
        const int write = std::uniform_int_distribution(1, kMostWrites)(random_);
        const std::uint32_t stage = kStages[std::uniform_int_distribution(0, 2)(random_)];
        const int delay = std::uniform_int_distribution(0, kMostDelayMicros)(random_);
        const std::string log = folder_ + "/game.log";
        const auto started = Clock::now();
        // Each round gets a seed of its own: seed 3 in round 7 plays 3007.
        const pid_t game = SpawnGame(folder_, seed_ * 1000 + number, log);

        int writes = 0;
        bool killed = false;
        int status = 0;
        std::string killedIn;
        while (!killed) {
            pollfd ready{watch_, POLLIN, 0};
            // Waits at most 2 ms, so the clock and the child's own exit are looked at even while
            // the folder is quiet.
            poll(&ready, 1, 2);
            for (const Event& event : ReadEvents(watch_)) {
                // Comes before the filter below, because finished saves must be recorded in timed
                // rounds and after the kill too.
                Note(event);
                if (!atSave || killed || !event.name.ends_with(kDraftEnding)) continue;
                if (event.mask & IN_CREATE) ++writes;
                // With write 3 and stage IN_CLOSE_WRITE, the third draft's creation raises the
                // counter to 3, and the kill follows when a draft is closed while it stands there.
                if (writes == write && (event.mask & stage)) {
                    std::this_thread::sleep_for(std::chrono::microseconds(delay));
                    killed = KillGroup(game);
                    killedIn = event.name;
                }
            }
            const double age = std::chrono::duration<double>(Clock::now() - started).count();
            // A round aimed at a save that reaches the 40 seconds is reported as "timed", since
            // killedIn stays empty.
            if (!killed && age >= (atSave ? kLongestWait : killAfter)) killed = KillGroup(game);
            // The game ended by itself, and waitpid has already collected its status for the
            // report.
            if (!killed && waitpid(game, &status, WNOHANG) == game) break;
            if (killed) {
                waitpid(game, &status, 0);
                AwaitLockFree(saves_);
                report["after_s"] = std::round(age * 1000) / 1000;
            }
        }
        // A rename may have happened between the last read and the death. Without its event,
        // known_ would hold the older version and CheckFiles would report a good save as a fault.
        for (const Event& event : ReadEvents(watch_)) Note(event);

        report["kill"] = !killed ? "none" : !killedIn.empty() ? "at_save" : "timed";
        if (!killedIn.empty()) report["writing"] = killedIn;
        // A game ended by a signal that did not come from here has no exit code and gives -1.
        if (!killed) report["status"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        CheckLog(log);
        // The draft and the files must be looked at before StartAgain, which runs the game on this
        // folder and may change both.
        report["draft_left"] = DraftLeft();
        CheckFiles();
        report["continued"] = StartAgain(number);
        if (DraftLeft()) faults_.push_back("a draft outlived the next start");
        report["faults"] = faults_;
        return report;
    }

private:
    // What the game did to the folder. Each save must appear whole, by a rename, and nothing may be set aside.
    void Note(const Event& event) {
        if (event.name.find(kAsideMark) != std::string::npos && (event.mask & (IN_CREATE | IN_MOVED_TO))) {
            faults_.push_back(event.name + " was set aside as unreadable");
        }
        if (!known_.contains(event.name)) return;
        // The file is read when the event is handled, so a later rename may already show; that
        // one's own event then reads it again.
        if (event.mask & IN_MOVED_TO) known_[event.name] = ReadIfPresent(saves_ / event.name);
        if (event.mask & (IN_DELETE | IN_MOVED_FROM)) known_[event.name] = std::nullopt;
        if (event.mask & (IN_CREATE | IN_MODIFY)) faults_.push_back(event.name + " was written in place");
    }

    void CheckLog(const std::string& log) {
        std::ifstream said(log);
        for (std::string line; std::getline(said, line);) {
            if (line.starts_with("error: ") || line.starts_with("mirefold-drive: "))
                faults_.push_back("the killed game said " + line);
        }
    }

    bool DraftLeft() const {
        for (const auto& entry : fs::directory_iterator(saves_)) {
            if (entry.path().string().ends_with(kDraftEnding)) return true;
        }
        return false;
    }

    // Each file holds the last version that was written whole.
    void CheckFiles() {
        for (const std::string& name : names_) {
            const auto content = ReadIfPresent(saves_ / name);
            // Two absent files are equal, so a save that was never made is no fault.
            if (content != known_[name]) {
                faults_.push_back(fmt::format("{} holds {}, not the last whole save of {}", name, Describe(content),
                                              Describe(known_[name])));
            }
        }
    }

    // The next start holds at least the dialog counts that the last whole run save carried, even when the kill came
    // before the user save followed it.
    void CheckCounts() {
        const auto& run = known_[std::string(SaveManager::kFileName) + ".json"];
        if (!run) return;
        // With exceptions off, broken text gives a discarded value instead of a throw.
        const StateJson saved = StateJson::parse(*run, nullptr, false);
        if (saved.is_discarded() || !saved.contains("npcDialogTriggerCounts")) return;
        std::map<std::pair<std::string, std::string>, int> held;
        for (const auto& npc : NPCDialogManager::ToSaveData().entries) {
            for (const auto& count : npc.eventCounts) held[{npc.npcId, count.eventTypeName}] = count.triggerCount;
        }
        for (const auto& npc : saved["npcDialogTriggerCounts"].value("entries", StateJson::array())) {
            for (const auto& count : npc.value("eventCounts", StateJson::array())) {
                const std::pair key{npc.value("npcId", ""), count.value("eventTypeName", "")};
                // A key missing from held is created as 0, so a saved count of 2 with no entry in
                // the game is a loss. A higher count than the saved one is accepted.
                if (held[key] < count.value("triggerCount", 0)) {
                    faults_.push_back(fmt::format("the next start lost {}'s count of {}", key.first, key.second));
                }
            }
        }
    }

    // The next start, which goes on from the run that was saved.
    bool StartAgain(int number) {
        // The count covers this whole process, earlier rounds included, so only its growth tells
        // about this start.
        const int errorsBefore = Log::ErrorCount();
        bool continued = false;
        try {
            GameSession game({.seed = number, .saves = folder_});
            // The counts are compared before the click on Continue, so that play cannot change
            // them first.
            CheckCounts();
            // Without a saved run there is nothing to continue: the result is false, but no fault
            // is added.
            if (SaveManager::Exists()) {
                game.ClickWhenShown("Continue");
                continued = game.WaitUntil([] {
                    return RogueManager::Instance() && !GameSceneManager::IsLoadPending() &&
                           Scene::ActiveName() == SceneNames::kMain;
                });
                if (!continued) faults_.push_back("the saved run does not continue");
                game.Idle();
            }
        } catch (const DriveError& error) {
            faults_.push_back(fmt::format("the next start failed: {}", error.what()));
        }
        if (Log::ErrorCount() > errorsBefore) faults_.push_back("the next start logged an error");
        for (const auto& entry : fs::directory_iterator(saves_)) {
            if (entry.path().filename().string().find(kAsideMark) != std::string::npos) {
                faults_.push_back(entry.path().filename().string() + " is set aside");
                // Removed once reported, or each later round would report it again.
                fs::remove(entry.path());
            }
        }
        return continued;
    }

    std::mt19937 random_;
    int seed_;
    // Must stay declared before saves_, whose initialiser reads it.
    std::string folder_;
    fs::path saves_;
    std::vector<std::string> names_;
    // The last whole content of each save, keyed by its name with ".json"; nullopt while there is
    // none.
    std::map<std::string, std::optional<std::string>> known_;
    std::vector<std::string> faults_;
    int watch_ = -1;
};

} // namespace

bool RunKills(int count, int seed) {
    Log::SetPrintLevel(LogLevel::Error);
    Killer killer(seed);
    int kills = 0;
    int atSave = 0;
    int midWrite = 0;
    int continued = 0;
    int faults = 0;
    // A round in which the game ended by itself is printed but not counted, so there can be more
    // rounds than kills.
    for (int round = 1; kills < count; ++round) {
        const StateJson report = killer.Round(round);
        std::cout << report.dump() << std::endl;
        if (report["kill"] == "none") continue;
        ++kills;
        atSave += report["kill"] == "at_save";
        midWrite += report["draft_left"].get<bool>();
        continued += report["continued"].get<bool>();
        faults += static_cast<int>(report["faults"].size());
    }
    const StateJson summary{
        {"kills", kills}, {"at_save", atSave}, {"draft_left", midWrite}, {"continued", continued}, {"faults", faults}};
    std::cout << summary.dump() << std::endl;
    return faults == 0;
}
