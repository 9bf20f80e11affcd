#pragma once
// What the skills of one card share during its turn.

struct SkillExecuteContext {
    // Set by a skill to end the card's turn.
    bool ShouldBreak = false;
    bool IsExecuteOver = false;
};
