#pragma once
// Suggestion lists that commands give for their own parameters. It owns the providers for the life of the process.

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/console/AdviseNode.h"

namespace Quillon::SimpleConsole {

class CommandParameterHintRegistry {
public:
    using Provider = std::function<Words()>;

    // `operation` is the function as its command was registered with it: "BattleCmds::OpenEventById". A later provider
    // for the same parameter replaces the earlier one.
    static void Register(const std::string& operation, int parameterIndex, Provider provider) {
        if (operation.empty() || parameterIndex < 0 || !provider) return;
        Providers[BuildKey(operation, parameterIndex)] = std::move(provider);
    }

    // Empty without a provider, and when the provider fails.
    static Words GetCandidates(const std::string& operation, int parameterIndex) {
        if (operation.empty() || parameterIndex < 0) return {};
        const auto provider = Providers.find(BuildKey(operation, parameterIndex));
        try {
            return provider == Providers.end() ? Words() : provider->second();
        } catch (const std::exception&) {
            return {};
        }
    }

    // "BattleCmds.OpenEventById:0": the class, the function and the parameter's place.
    static std::string BuildKey(const std::string& operation, int parameterIndex) {
        return fmt::format("{}:{}", ReplaceAll(operation, "::", "."), parameterIndex);
    }

private:
    static inline std::map<std::string, Provider> Providers;
};

} // namespace Quillon::SimpleConsole
