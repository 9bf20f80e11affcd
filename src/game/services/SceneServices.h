#pragma once
// The service components that every scene needs.

// Adds the scene's own command and sound-effect managers and, the first time, the game and music managers that outlive
// it. Call it first in a scene's builder.
void BuildSceneServices();
