#pragma once
// The last lines entered, which it owns, and a place among them for the arrow keys.

#include <string>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace Quillon::SimpleConsole {

class CommmandHistory {
public:
    // Blank lines and immediate repeats are not kept.
    void Add(const std::string& line) {
        if (Trim(line).empty()) return;
        if (historys.empty() || historys.back() != line) historys.push_back(line);
        if (Count(historys) > maxHistoryCount) historys.erase(historys.begin());
        Reset();
    }
    std::string MoveUp() { return MoveTo(currentPointer - 1); }
    // Empty past the newest line.
    std::string MoveDown() { return MoveTo(currentPointer + 1); }
    void Reset() { currentPointer = Count(historys); }

private:
    static constexpr int maxHistoryCount = 10;

    std::string MoveTo(int place) {
        currentPointer = std::clamp(place, 0, Count(historys));
        return currentPointer < Count(historys) ? historys[currentPointer] : "";
    }

    std::vector<std::string> historys;
    int currentPointer = 0;
};

} // namespace Quillon::SimpleConsole
