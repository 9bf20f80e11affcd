#pragma once
// Starts the game in the current process, with or without a window.

// Throws AssetError when the asset folder cannot be read or holds no definitions, as an empty one.
void RequireAssets();
// Runs the start-up phases and opens the menu. Throws AssetError when a definition is broken.
// Throws std::runtime_error, saying so, when another process holds the save folder.
void LaunchGame();
