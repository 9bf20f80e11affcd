// Saves damaged in the ways that a disk, an editor or another version of the game damages them, made by a seeded
// generator from real saves of each kind: the run, the user's settings and the paintings. The next start must neither
// crash nor hang; a file that it takes must give a run or a menu without an error, and one that it refuses must be kept
// byte for byte and outlive the saves that follow. MIREFOLD_DAMAGED_SAVES sets the number of cases, which are the same
// for every count: a short run checks the first of them.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "drive/GameState.h"
#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "game/cards/CardData.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/MapConfigSO.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using Pointer = StateJson::json_pointer;

// Shared by the three kinds of save in turn, which gives each a hundred cases.
constexpr int kShortRun = 300;
// The run stops after this many failing cases, so one broken rule does not flood the output.
constexpr int kMostFailures = 10;

NAMED_ENUM(SaveKind, run, user, paintings);

// Damages JSON text: cuts it short, or changes some of its values and members.
class Damager {
public:
    explicit Damager(unsigned seed) : random_(seed) {}

    // The damaged text, and what was done to it.
    std::pair<std::string, std::string> Damage(const std::string& text) {
        // One case in five is cut. The length runs from 0 to one less than the size, so at least
        // one byte is lost and the result may be empty; the cut counts bytes and can split a
        // Chinese character.
        if (Chance(0.2)) {
            const std::size_t length = Below(text.size());
            return {text.substr(0, length), fmt::format("cut to {} of {} bytes", length, text.size())};
        }
        StateJson document = StateJson::parse(text);
        std::string done;
        // Usually one change; three times in ten the number is drawn from one to three. Each
        // change works on the document as the previous one left it, so a later one can hit a value
        // that an earlier one put there.
        for (int count = Chance(0.3) ? 1 + static_cast<int>(Below(3)) : 1; count > 0; --count) {
            done += (done.empty() ? "" : "; ") + DamageOnce(document);
        }
        return {document.dump(), done};
    }

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    // Both ends are included, hence the minus one. The count must be at least 1, since 0 - 1 wraps
    // round to the largest size.
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    // The values of the document that are of that kind; the document itself among them when `withRoot`.
    static std::vector<Pointer> Find(const StateJson& document, bool (*kind)(const StateJson&), bool withRoot = false) {
        std::vector<Pointer> found;
        // A lambda cannot name itself, so it is handed itself as the first argument. A container
        // comes before its contents: for {"a": [5]} the paths are /a and then /a/0, with the empty
        // path of the root in front when it is wanted.
        const auto walk = [&](const auto& self, const StateJson& value, const Pointer& at) -> void {
            if (kind(value) && (withRoot || !at.empty())) found.push_back(at);
            if (value.is_object()) {
                for (const auto& [key, member] : value.items()) self(self, member, at / key);
            } else if (value.is_array()) {
                for (std::size_t index = 0; index < value.size(); ++index) self(self, value[index], at / index);
            }
        };
        walk(walk, document, Pointer());
        return found;
    }

    std::string DamageOnce(StateJson& document) {
        // The five kinds are equally likely, but one that finds nothing to work on passes the case
        // to another: a document without strings gets an unknown member instead of an unknown
        // name.
        switch (Below(5)) {
            case 0: return WrongType(document);
            case 1: return Missing(document);
            case 2: return Number(document);
            case 3: return UnknownName(document);
            default: return UnknownMember(document);
        }
    }

    std::string WrongType(StateJson& document) {
        const std::vector<StateJson> values = {"文字",
                                               7,
                                               -1,
                                               true,
                                               nullptr,
                                               StateJson::array(),
                                               StateJson::object(),
                                               StateJson::array({1, "a", nullptr}),
                                               0.5,
                                               StateJson{{"x", 1}}};
        // One time in twenty the root is among the candidates, so the whole document may turn into
        // a single value.
        const auto places = Find(document, [](const StateJson&) { return true; }, Chance(0.05));
        const Pointer& at = Pick(places);
        StateJson value = Pick(values);
        // A drawn value of the type already there would not be a wrong type, so it is exchanged: a
        // string becomes the number 3, anything else the text "3".
        if (value.type() == document[at].type()) value = document[at].is_string() ? StateJson(3) : StateJson("3");
        document[at] = value;
        return fmt::format("{} became {}", at.to_string(), value.dump());
    }

    std::string Missing(StateJson& document) {
        const auto places = Find(document, [](const StateJson&) { return true; });
        if (places.empty()) return WrongType(document);
        const Pointer at = Pick(places);
        // A value can only be removed through its parent. For /cards/3 that is /cards, and the
        // last part of the path is the key in an object or, turned into a number, the index in an
        // array; later elements of the array move up by one.
        StateJson& parent = document[at.parent_pointer()];
        if (parent.is_object()) {
            parent.erase(at.back());
        } else {
            parent.erase(std::stoul(at.back()));
        }
        return at.to_string() + " went missing";
    }

    std::string Number(StateJson& document) {
        // Many of these sit at the edge of an integer type: the smallest and largest 32-bit
        // values, their neighbours just outside written as floating point, and 65536, one past 16
        // bits. 1e300 fits no integer type, and the fractions stand where a whole number may be
        // expected.
        const std::vector<StateJson> numbers = {-1,
                                                -2,
                                                0,
                                                2'147'483'647,
                                                -2'147'483'648,
                                                2'147'483'648.0,
                                                -2'147'483'649.0,
                                                1'000'000'000,
                                                -1'000'000'000,
                                                99'999,
                                                1e300,
                                                -1e300,
                                                9.2e18,
                                                0.5,
                                                -0.25,
                                                65'536};
        const auto places = Find(document, [](const StateJson& value) { return value.is_number(); });
        if (places.empty()) return WrongType(document);
        const Pointer& at = Pick(places);
        document[at] = Pick(numbers);
        return fmt::format("{} became {}", at.to_string(), document[at].dump());
    }

    std::string UnknownName(StateJson& document) {
        // Names that no table should know, with a path that climbs out of its folder, a real name
        // with a trailing space, a very long one and digits given as text. The one with a zero
        // byte needs its length of 3, because the literal alone would end at the zero.
        const std::vector<std::string> names = {"",
                                                "Nobody",
                                                "没有这个",
                                                "../../../secret",
                                                "Sunflower ",
                                                std::string(5000, 'x'),
                                                std::string("a\0b", 3),
                                                "-1",
                                                "2147483648",
                                                "\u00ff\u00fe"};
        const auto places = Find(document, [](const StateJson& value) { return value.is_string(); });
        if (places.empty()) return UnknownMember(document);
        const Pointer& at = Pick(places);
        document[at] = Pick(names);
        // The report shows at most 40 characters, or the name of 5000 would fill it.
        return fmt::format("{} became {:.40}", at.to_string(), document[at].dump());
    }

    std::string UnknownMember(StateJson& document) {
        // The root counts here, since it can gain or rename a member like any other object.
        const auto places = Find(document, [](const StateJson& value) { return value.is_object(); }, true);
        if (places.empty()) return WrongType(document);
        const Pointer& at = Pick(places);
        StateJson& object = document[at];
        if (!object.empty() && Chance(0.5)) {
            // Renamed, as by a version that calls it otherwise.
            auto member = object.begin();
            std::advance(member, static_cast<long>(Below(object.size())));
            // Key and value are copied before the erase, which makes the iterator invalid.
            const std::string key = member.key();
            StateJson value = *member;
            object.erase(key);
            object[key + "Renamed"] = std::move(value);
            return fmt::format("{} was renamed", (at / key).to_string());
        }
        object["fromAnotherVersion"] = StateJson{{"count", -3}, {"names", {"x"}}};
        return at.to_string() + " gained a member";
    }

    // Every choice is drawn from this one generator, so the seed alone decides the damage. One
    // more or one fewer draw anywhere shifts all that follow it. The standard does not fix how the
    // distributions compute their results, so another standard library may give other cases for
    // the same seed.
    std::mt19937 random_;
};

int CaseCount() {
    const char* count = std::getenv("MIREFOLD_DAMAGED_SAVES");
    // Text that is not a number counts as 0, and the test then passes without running a case.
    return count ? std::atoi(count) : kShortRun;
}

class DamagedSaves : public GameTest {
protected:
    static fs::path Folder() { return SaveUtils::SaveRootPath(); }
    static std::string FileName(SaveKind kind) {
        switch (kind) {
            case SaveKind::run: return SaveManager::kFileName;
            case SaveKind::user: return UserSaveManager::SaveFileName;
            case SaveKind::paintings: return CustomCardArtDatabase::SaveFileName;
        }
        // Reached only by a value outside the enumeration.
        return "";
    }
    static std::string PathOf(SaveKind kind) { return SaveUtils::GetFilePath(FileName(kind)); }

    // A refused file is recognised by the mark in its name alone, whichever kind of save it came
    // from.
    static std::vector<std::string> SetAside() {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".unreadable-") != std::string::npos) files.push_back(entry.path().string());
        }
        return files;
    }

    // Real saves of each kind, made by playing: the run in each room that saves, the settings changed and the
    // speakers heard, and two paintings.
    void MakeSoundSaves() {
        StartRun();
        const auto run = RogueManager::Instance();
        run->MarkEventNodePassed();
        run->GetRandomCardDatas(CardAccess::Creature, 5);
        for (const SceneType room : {SceneType::OverWorld, SceneType::Store, SceneType::Fire, SceneType::Lake,
                                     SceneType::CardOption, SceneType::Chest, SceneType::Battle}) {
            // A battle needs an enemy to be named, so it takes the first of the map's weak ones.
            if (room == SceneType::Battle) {
                game.EnterBattle(run->currentMapConfig->WeakEnemyPool.front()->name);
            } else {
                game.EnterRoom(room);
            }
            // Read after each room because the next one writes to the same file. This gives seven
            // different run saves to start from.
            sound_[SaveKind::run].push_back(Files::Read(PathOf(SaveKind::run)));
        }
        UserSaveManager::Update([](UserSaveData& user) {
            user.tutorialCompleted = true;
            // Filled lists matter: the damage can only fall on values that are present, so empty
            // ones would leave the nested names and counts untested.
            user.npcDialogTriggerCounts.entries.push_back({"沼", {{"OnPlayerWin", 2}, {"OnPlayerLose", 1}}});
            user.intSettings = {{GameSettings::kClickTypeKey, 0}, {"music_volume", 3}, {"battle_speed", 2}};
        });
        sound_[SaveKind::user].push_back(Files::Read(PathOf(SaveKind::user)));
        CustomCardArtDatabase::AddCandidate(CardType::Sunflower, Image(3, 2, {200, 0, 0, 255}));
        const auto second = CustomCardArtDatabase::AddCandidate(CardType::Sunflower, Image(2, 2, {0, 90, 0, 255}));
        CustomCardArtDatabase::SetCurrentIndex(CardType::Sunflower, second);
        sound_[SaveKind::paintings].push_back(Files::Read(PathOf(SaveKind::paintings)));
        // Playing must leave no errors behind, since Check counts those it finds as the doing of
        // the damaged file.
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    }

    // The next start, on a save folder that holds the damaged file alone. True when the file was taken.
    bool StartOn(SaveKind kind, const std::string& damaged) {
        // Clears away what earlier cases set aside as well, so that SetAside speaks of this case
        // alone.
        fs::remove_all(Folder());
        Files::Replace(PathOf(kind), damaged);
        game.Restart();
        CustomCardArtDatabase::LoadCustomCardArt(true);
        game.Idle();
        if (kind == SaveKind::paintings) {
            // Asks for the pictures of every card type, so that damage inside a painting shows up
            // here and not only damage to the list of them.
            for (const CardType type : EnumValues<CardType>()) {
                CustomCardArtDatabase::GetSprites(type);
                CustomCardArtDatabase::GetDefaultSprite(type);
            }
        }
        // The settings and paintings have no button that loads them. They count as taken if the
        // file is still in its place and nothing was set aside.
        if (kind != SaveKind::run) return !fs::exists(PathOf(kind)) ? false : SetAside().empty();
        game.Click("Continue");
        game.WaitUntil([] { return !GameSceneManager::IsLoadPending(); });
        // A run save is read on Continue; if no run exists once the loading is over, the file was
        // refused.
        if (!RogueManager::Instance()) return false;
        game.SkipDialog();
        return true;
    }

    // What the case broke, if anything.
    std::vector<std::string> Check(SaveKind kind, const std::string& damaged) {
        std::vector<std::string> faults;
        bool taken = false;
        try {
            // If this throws, the case stays marked as not taken and also goes through the checks
            // for a refused file, so one failure may list several faults.
            taken = StartOn(kind, damaged);
        } catch (const DriveError& error) {
            faults.push_back(std::string("the start did not come to rest: ") + error.what());
        }
        const std::vector<std::string> errors = TakeErrors();
        const std::vector<std::string> aside = SetAside();
        if (taken) {
            for (const std::string& error : errors) faults.push_back("a taken save gave the error " + error);
            return faults;
        }
        // A refusal must be reported exactly once, as a failed load; silence is as much a fault as
        // a second error.
        if (errors.size() != 1 || !errors[0].starts_with("Load failed: ")) {
            faults.push_back(fmt::format("a refused save gave the errors {}", fmt::join(errors, " | ")));
        }
        // The count is tested first, so aside[0] is read only when there is exactly one file. The
        // early return keeps that true for the check below.
        if (aside.size() != 1 || Files::Read(aside[0]) != damaged) {
            faults.push_back(fmt::format("the refused file was not kept as it was: {}", fmt::join(aside, ", ")));
            return faults;
        }
        // The next save goes to a file of its own.
        if (!SaveUtils::Save(FileName(kind), UserSaveData{}) || Files::Read(aside[0]) != damaged) {
            faults.push_back("the next save did not leave the refused file alone");
        }
        return faults;
    }

    std::map<SaveKind, std::vector<std::string>> sound_;
};

TEST_F(DamagedSaves, NeitherCrashNorHangAndLoseNoFile) {
    MakeSoundSaves();
    std::map<SaveKind, std::pair<int, int>> takenAndRefused;
    int failures = 0;
    const int count = CaseCount();
    for (int number = 0; number < count && failures < kMostFailures; ++number) {
        // The kinds take turns, and every third case moves on to the next original of its kind.
        // Case 24 is a run save, and 24 / 3 = 8, modulo seven originals, picks the second one, the
        // store. Nothing depends on earlier cases, so a reported number can be repeated from its
        // seed.
        const auto kind = static_cast<SaveKind>(number % 3);
        Damager damager(static_cast<unsigned>(number));
        const auto& sound = sound_[kind];
        const std::string& original = sound[static_cast<std::size_t>(number / 3) % sound.size()];
        const auto [damaged, done] = damager.Damage(original);
        const std::vector<std::string> faults = Check(kind, damaged);
        const bool refused = !SetAside().empty();
        // Counted by the file set aside and not by what Check found, so failing cases are in the
        // tally too.
        ++(refused ? takenAndRefused[kind].second : takenAndRefused[kind].first);
        if (!faults.empty()) {
            ++failures;
            ADD_FAILURE() << fmt::format("case {}, the {} save, {}: {}", number, EnumName(kind), done,
                                         fmt::join(faults, "; "));
        }
    }
    for (const auto& [kind, counts] : takenAndRefused) {
        std::cout << fmt::format("{} saves: {} taken, {} refused\n", EnumName(kind), counts.first, counts.second);
    }
}

} // namespace
