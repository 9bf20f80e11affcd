#pragma once
// A skill and usages of the battle tests' own, which write down when they run.

#include <string>
#include <vector>

#include "support/Battle.h"

class ProbedBattle : public Battle {
public:
    // What the probes have done, in order.
    static inline std::vector<std::string> trace;
    // How long an entrance takes, and an effect that lingers.
    static inline float entranceSeconds = 0;
    static constexpr float kLingerSeconds = 20;

protected:
    ProbedBattle();

    // The card then writes its name whenever it acts.
    static Unit Named(const std::string& name, const Unit& unit);
    // One more skill (two at most), which writes "ENTRANCE enters" and, entranceSeconds later, "ENTRANCE is in" as the
    // card enters the board.
    static Unit Entering(const Unit& unit, const std::string& entrance);
    // A skill card with one of the usages of Probe.cpp.
    Unit ProbeCard(const std::string& usageClass, const Stats& stats = {});
};
