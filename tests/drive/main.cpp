// mirefold-drive: test equipment that runs the real game headless. It fails on any logged error, stall or unmet
// command.

#include <fstream>
#include <iostream>
#include <ranges>

#include "drive/Arguments.h"
#include "drive/Bench.h"
#include "drive/Kills.h"
#include "drive/Listen.h"
#include "drive/Script.h"
#include "drive/play/Play.h"
#include "drive/shots/Shots.h"
#include "drive/validate/Validate.h"
#include "engine/assets/AssetIndex.h"
#include "engine/core/Log.h"

namespace {

// Printed to standard error after the message of a UsageError. It is kept by hand, so an option
// added to one of the functions below has to be added here as well.
constexpr const char* kUsage = R"(usage: mirefold-drive VERB [--assets DIR] ...
  validate
  script FILE|- [--seed N] [--saves DIR] [--size WxH] [--touch] [--room TYPE | --battle NAME]
  play --seeds A-B --policy skilled|random|monkey [--reload] [--touch] [--two-step] [--seconds N] [--size WxH]
       [--saves DIR [--continue]] [--check-frames N]
  kills COUNT [--seed N]
  shots DIR [--size WxH] [--only TOUR]
  listen --battle NAME [--seed N] [--music-volume N] [--sfx-volume N] [--battle-speed N] [--seconds N]
  bench [--window] [--size WxH] [--only SCREEN,...] | bench --sketch)";

// Takes the options that script, play, listen and shots share, so that each verb reads only its
// own afterwards. What is not given keeps the default of SessionOptions, except saves, which
// becomes an empty string. A size is split at the 'x': 1280x720 gives the pair 1280 and 720.
SessionOptions TakeSessionOptions(Arguments& arguments) {
    SessionOptions options;
    if (const auto seed = arguments.Option("--seed")) options.seed = Arguments::Number(*seed);
    if (const auto size = arguments.Option("--size")) options.size = Arguments::Pair(*size, 'x');
    options.saves = arguments.Option("--saves").value_or("");
    options.touch = arguments.Flag("--touch");
    return options;
}

// Gathers all its arguments and calls Finish before it touches the file or the game, as the other
// verbs do, so a bad command line ends the program before a session has been started.
void Script(Arguments& arguments) {
    const SessionOptions options = TakeSessionOptions(arguments);
    const auto room = arguments.Option("--room");
    const auto battle = arguments.Option("--battle");
    const std::string path = arguments.Word();
    arguments.Finish();

    // For "-" this tries to open a file of that name too, but the result is ignored: the check
    // below passes over it and the script is read from standard input.
    std::ifstream file(path);
    if (path != "-" && !file) throw DriveError("cannot read " + path);
    // Checked ahead of the session, so that a misspelt room costs no start of the game. The name
    // is looked up again below, where the optional is known to hold a value.
    if (room && !EnumFromName<SceneType>(*room)) throw DriveError("there is no room named " + *room);
    GameSession game(options);
    if (room) game.EnterRoom(*EnumFromName<SceneType>(*room));
    if (battle) game.EnterBattle(*battle);
    RunScript(game, path == "-" ? std::cin : file);
}

// False when a seed did not go well, which Run turns into a failing exit status. The seed in the
// session options does not matter here, since PlaySeeds sets it anew for each run.
bool Play(Arguments& arguments) {
    PlayOptions options{.session = TakeSessionOptions(arguments)};
    const auto seeds = arguments.Option("--seeds");
    // A missing policy is looked up as an empty name, so a missing and an unknown one both end in
    // the usage error below.
    const auto policy = EnumFromName<PolicyKind>(arguments.Option("--policy").value_or(""));
    options.reload = arguments.Flag("--reload");
    options.twoStep = arguments.Flag("--two-step");
    options.continueSaved = arguments.Flag("--continue");
    // Left at zero, this means no limit for the pilot's policies, while the monkey then gets a
    // limit of its own in PlayToTheEnd.
    if (const auto seconds = arguments.Option("--seconds")) options.maxSeconds = Arguments::Number(*seconds);
    if (const auto every = arguments.Option("--check-frames")) options.checkFrames = Arguments::Number(*every);
    arguments.Finish();
    if (!seeds || !policy) throw UsageError("play needs seeds and a policy");
    options.policy = *policy;
    // Both ends are played: 3-7 plays five seeds, and 4-4 plays one. A range such as 7-3 is
    // refused, as RunPlay would play nothing and still report success.
    const Vec2Int range = Arguments::Pair(*seeds, '-');
    if (range.x > range.y) throw UsageError("the first seed is above the last");
    return RunPlay(options, range.x, range.y);
}

void Listen(Arguments& arguments) {
    ListenOptions options{.session = TakeSessionOptions(arguments)};
    const auto battle = arguments.Option("--battle");
    if (const auto volume = arguments.Option("--music-volume")) options.musicVolume = Arguments::Number(*volume);
    if (const auto volume = arguments.Option("--sfx-volume")) options.sfxVolume = Arguments::Number(*volume);
    if (const auto speed = arguments.Option("--battle-speed")) options.battleSpeed = Arguments::Number(*speed);
    if (const auto seconds = arguments.Option("--seconds")) options.maxSeconds = Arguments::Number(*seconds);
    arguments.Finish();
    if (!battle) throw UsageError("listen needs a battle");
    options.battle = *battle;
    RunListen(std::move(options));
}

void Shots(Arguments& arguments) {
    const SessionOptions options = TakeSessionOptions(arguments);
    const std::string only = arguments.Option("--only").value_or("");
    const std::string folder = arguments.Word();
    arguments.Finish();
    RunShots(folder, options, only);
}

// Sets the asset root before any verb runs, then hands the remaining arguments to the verb. Bad
// arguments leave as exceptions for main to print; a verb that ran but found something wrong
// returns a failing status.
int Run(Arguments arguments) {
    if (const auto assets = arguments.Option("--assets")) AssetIndex::SetRoot(*assets);
    const std::string verb = arguments.Word();
    if (verb == "script") {
        Script(arguments);
    } else if (verb == "play") {
        if (!Play(arguments)) return EXIT_FAILURE;
    } else if (verb == "listen") {
        Listen(arguments);
    } else if (verb == "kills") {
        const int seed = Arguments::Number(arguments.Option("--seed").value_or("1"));
        const int count = Arguments::Number(arguments.Word());
        arguments.Finish();
        if (!RunKills(count, seed)) return EXIT_FAILURE;
    } else if (verb == "shots") {
        Shots(arguments);
    } else if (verb == "bench") {
        // The other options are read with --sketch too, but only RunBench is given them.
        const bool sketch = arguments.Flag("--sketch");
        BenchOptions options{.window = arguments.Flag("--window")};
        if (const auto size = arguments.Option("--size")) options.size = Arguments::Pair(*size, 'x');
        // The string is named in the loop's own initialiser because the split only views it, and
        // it has to live as long as the loop. "a,,b" adds a and b, the empty piece being skipped,
        // and without --only the set stays empty.
        for (const auto only = arguments.Option("--only").value_or("");
             const auto screen : std::views::split(only, ','))
            if (!screen.empty()) options.only.emplace(screen.begin(), screen.end());
        arguments.Finish();
        if (!sketch) {
            RunBench(options);
        } else if (!RunSketchBench()) {
            return EXIT_FAILURE;
        }
    } else if (verb == "validate") {
        arguments.Finish();
        if (RunValidate() != 0) return EXIT_FAILURE;
    } else {
        throw UsageError("there is no verb " + verb);
    }
    // Errors logged in this process fail a verb that otherwise succeeded. Those of a play run are
    // logged in a forked worker, whose count never reaches this one, so they arrive through the
    // worker's exit status and the result of Play instead.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// The usage error is caught ahead of the general handler, since only a mistake in the command line
// calls for the usage text. Either way control falls through to the failing status at the end.
int main(int argc, char** argv) {
    try {
        return Run(Arguments({argv + 1, argv + argc}));
    } catch (const UsageError& error) {
        std::cerr << error.what() << '\n' << kUsage << '\n';
    } catch (const std::exception& error) {
        std::cerr << "mirefold-drive: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
