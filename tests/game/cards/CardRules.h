#pragma once
// The battle fixture with a few skills and buffs of the card tests' own:
//   "Witness"  writes its hooks into `trace`
//   "Spikes"   answers every hit with 1 damage
//   "Might"    a helpful buff that adds its layers to the attack; "Heirloom" is a mergeable asset of its class
//   "Rot"      a debuff that refuses layers while its card has armour

#include <string>
#include <vector>

#include "game/cards/Rules.h"
#include "support/Battle.h"

class CardRules : public Battle {
public:
    static inline std::vector<std::string> trace;

protected:
    CardRules();

    static Shared<CardSkillSO> DefineSkill(const std::string& name, const std::string& className,
                                           const std::string& description = "");
    // Writes `line` into the trace for every such message.
    template <class Message>
    void Trace(std::string line) {
        EventMgr::AddListener<Message>({this, [line] { trace.push_back(line); }});
    }
};
