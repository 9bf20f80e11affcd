/*
 * Runs each registered tour, or just the one asked for, in a game session of its own and saves its
 * pictures in the folder.
 */
#include "drive/shots/Shots.h"

#include <filesystem>

void RunShots(const std::string& folder, const SessionOptions& options, const std::string& only) {
    if (!only.empty() && !Registry<Tour>::Find(only)) throw DriveError("there is no tour named " + only);
    std::filesystem::create_directories(folder);
    for (const Tour* tour : Registry<Tour>::All()) {
        if (!only.empty() && tour->name != only) continue;
        GameSession game(options);
        try {
            tour->visit(game, [&](const std::string& name) {
                game.Shot(fmt::format("{}/{}_{}.png", folder, tour->name, name));
            });
        } catch (const DriveError& error) {
            // Names the tour, since a message such as "no lightning" does not tell where it arose.
            // The first failure ends the whole run.
            throw DriveError(fmt::format("tour {}: {}", tour->name, error.what()));
        }
    }
}
