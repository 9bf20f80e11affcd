#pragma once
// Suggestion lists that commands give for their own parameters. It owns the providers for the life of the process.

#include "framework/console/AdviseNode.h"

namespace Quillon::SimpleConsole {

class CommandParameterHintRegistry {
public:
    using Provider = std::function<Words()>;

    // `operation` is the function as its command was registered with it: "BattleCmds::OpenEventById".
    static void Register(const std::string& operation, int parameterIndex, Provider provider) {
        if (provider && parameterIndex >= 0) Providers[{operation, parameterIndex}] = std::move(provider);
    }

    // Empty without a provider, and when the provider fails.
    static Words GetCandidates(const std::string& operation, int parameterIndex) {
        const auto provider = Providers.find({operation, parameterIndex});
        try {
            return provider == Providers.end() ? Words() : provider->second();
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    static inline std::map<std::pair<std::string, int>, Provider> Providers;
};

} // namespace Quillon::SimpleConsole
