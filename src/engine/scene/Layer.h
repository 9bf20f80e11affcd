/*
 * Packs a set of layers into 32 bits, one for each layer, so that membership is a single AND.
 */
#pragma once
// The layers by which ray casts tell scene objects apart.

#include <cstdint>
#include <initializer_list>

enum class Layer : std::uint8_t { Default, UI, Grid, Card, Desktop, MapNode, StoreItem };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits_(Bit(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= Bit(layer);
    }
    static constexpr LayerMask All() {
        LayerMask mask;
        // Sets the bits that no layer uses yet as well.
        mask.bits_ = ~0U;
        return mask;
    }

    constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }

private:
    // UI is 1 and Card is 3, so {UI, Card} gives 2 + 8 = 10.
    static constexpr std::uint32_t Bit(Layer layer) { return 1U << static_cast<int>(layer); }

    std::uint32_t bits_ = 0;
};
