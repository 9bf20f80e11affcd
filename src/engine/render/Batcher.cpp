/*
 * Walks back from the newest batch and puts the command into the earliest one with an equal key
 * that it can reach.
 */
#include "engine/render/Batcher.h"

void Batcher::Add(int command, const BatchKey& key, Rect screenArea, bool inAnyOrder) {
    const Rect area = inAnyOrder ? Rect{} : screenArea;
    const auto touches = [&area](const Rect& other) {
        return area.x < other.x + other.width && other.x < area.x + area.width && area.y < other.y + other.height &&
               other.y < area.y + area.height;
    };
    Batch* home = nullptr;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->key == key) home = &*batch;
        // Tested after the key, since a touched batch can still take the command, behind what it
        // covers.
        if (std::ranges::any_of(batch->areas, touches)) break;
    }
    if (!home) home = &batches_.emplace_back(Batch{key});
    home->commands.push_back(command);
    home->bounds.push_back(screenArea);
    home->areas.push_back(area);
}
