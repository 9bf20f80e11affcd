#pragma once
// Gives a script its globals: `Bridge`, with the operations of EventEffectBridge, and `CardType`, `ItemType` and
// `SceneType`, in which an unknown name is an error. Its `math.random` draws from the run's stream for event effects,
// as the bridge does, so that a continued run rolls the same; it cannot be reseeded.

class LuaSandbox;

void PublishBridge(const LuaSandbox& lua);
