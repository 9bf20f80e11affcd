#pragma once
// Gives a script its globals: `Bridge`, with the operations of EventEffectBridge, and `CardType`, `ItemType` and
// `SceneType`, in which an unknown name is an error.

class LuaSandbox;

void PublishBridge(const LuaSandbox& lua);
