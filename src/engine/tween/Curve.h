#pragma once
// A smooth curve through keys, read at a time. Outside its keys it holds the end values.

#include <vector>

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Curve() = default;
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
