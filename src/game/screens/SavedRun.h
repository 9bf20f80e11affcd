#pragma once
// The way back into a saved run, for the main menu and the settings window alike.

namespace SavedRun {

// Leaves the saved run in SceneDataBridge for the game scene to restore. When there is none, or it cannot be read, the
// player is told, the bridge is left alone and the answer is false.
bool HandOver();

} // namespace SavedRun
