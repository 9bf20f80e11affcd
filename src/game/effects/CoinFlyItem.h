#pragma once
// One coin of a burst: it flies its object along an arc, on real time, shrinking and fading.

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CoinFlyItem final : public Component {
public:
    // In canvas units. The arc always bulges upward, and sideways by `sideOffset`.
    struct Flight {
        Vec2 start, end;
        float startScale, endScale;
        float duration;
        float arcHeight, sideOffset;
    };

    // Replaces a running flight.
    void Play(const Flight& flight, Callback<void(Ref<CoinFlyItem>)> onComplete);

private:
    Routine Fly(Flight flight, Callback<void(Ref<CoinFlyItem>)> onComplete);
};
