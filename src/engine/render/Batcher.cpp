#include "engine/render/Batcher.h"

void Batcher::Add(int command, const BatchKey& key, Rect screenArea) {
    const auto touches = [&screenArea](const Rect& other) {
        return screenArea.x < other.x + other.width && other.x < screenArea.x + screenArea.width &&
               screenArea.y < other.y + other.height && other.y < screenArea.y + screenArea.height;
    };
    Batch* home = nullptr;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->key == key) home = &*batch;
        if (std::ranges::any_of(batch->areas, touches)) break;
    }
    if (!home) home = &batches_.emplace_back(Batch{key});
    home->commands.push_back(command);
    home->areas.push_back(screenArea);
}
