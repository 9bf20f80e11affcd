#pragma once
// Starts the game in the current process, with or without a window.

// Runs the start-up phases and opens the menu. Throws AssetError when a definition is broken.
void LaunchGame();
