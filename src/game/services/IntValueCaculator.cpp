/*
 * Folds a base number through a list of passes kept sorted by priority, then key. The sorting is
 * done on insertion, so GetResult only walks the list, giving each pass the result of the one
 * before. Order matters: from 4, adding 2 and then multiplying by 1.5 gives 9, the other way round
 * 8.
 */
#include "game/services/IntValueCaculator.h"

#include <stdexcept>

#include "engine/core/Math.h"

int IntValueCaculater::PassInfo::Execute(int value) const {
    switch (Mode) {
        case PassMode::Custom: break;
        // Unsigned arithmetic makes an overflow wrap instead of being undefined.
        case PassMode::Add: return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(AddValue));
        case PassMode::Multiply: return RoundToInt(MultiplyValue * static_cast<float>(value));
        case PassMode::Override: return OverrideValue;
    }
    // Reached by Custom alone; without an operation the value passes through unchanged.
    return Operation ? Operation(value) : value;
}

void IntValueCaculater::AddPass(std::string key, int priority, std::function<int(int)> op) {
    if (!op) throw std::invalid_argument("Pass op can not be null.");
    UpsertPass({.Key = std::move(key), .Priority = priority, .Operation = std::move(op)});
}

void IntValueCaculater::UpsertPass(PassInfo passInfo) {
    if (passInfo.Key.empty()) throw std::invalid_argument("Pass key can not be null or empty.");
    RemovePass(passInfo.Key);
    orderedPasses.push_back(std::move(passInfo));
    // Keys are unique by now, so no two passes compare equal and an unstable sort still gives one
    // definite order.
    std::ranges::sort(orderedPasses, [](const PassInfo& a, const PassInfo& b) { return ComparePass(a, b) < 0; });
}

void IntValueCaculater::RemovePass(std::string_view key) {
    const auto found = std::ranges::find(orderedPasses, key, &PassInfo::Key);
    if (found != orderedPasses.end()) orderedPasses.erase(found);
}

int IntValueCaculater::GetResult(int origin) const {
    for (const PassInfo& pass : orderedPasses) origin = pass.Execute(origin);
    return origin;
}

int IntValueCaculater::ComparePass(const PassInfo& a, const PassInfo& b) {
    if (a.Priority != b.Priority) return a.Priority < b.Priority ? -1 : 1;
    return a.Key.compare(b.Key);
}
