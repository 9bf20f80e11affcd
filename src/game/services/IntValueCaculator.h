#pragma once
// A modifier stack: it turns a base number into its current value by running it through keyed passes, which it owns.
// A key holds one pass, so no source stacks with itself.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct IntValueCaculator {
    class IntValueCaculater {
    public:
        enum class PassMode { Custom, Add, Multiply, Override };

        struct PassInfo {
            int Execute(int value) const;

            std::string Key;
            // Lower runs first; ties go by key.
            int Priority = 0;
            PassMode Mode = PassMode::Custom;
            int AddValue = 0;
            float MultiplyValue = 1;
            int OverrideValue = 0;
            // A pass may outlive whatever added it, so it must own what it reads.
            std::function<int(int)> Operation;
        };

        // Both replace the pass of the same key, and throw for an empty key.
        void AddPass(std::string key, int priority, std::function<int(int)> op);
        void UpsertPass(PassInfo passInfo);
        void RemovePass(std::string_view key);
        void ClearPass() { orderedPasses.clear(); }

        // Never clamps.
        int GetResult(int origin) const;
        int Count() const { return static_cast<int>(orderedPasses.size()); }
        const std::vector<PassInfo>& Passes() const { return orderedPasses; }
        // Negative when `a` runs first.
        static int ComparePass(const PassInfo& a, const PassInfo& b);

    private:
        std::vector<PassInfo> orderedPasses;
    };
};

using IntValueCaculater = IntValueCaculator::IntValueCaculater;
