#pragma once
// A console command: a name of one or more words, and the function that it calls. Register one beside its function,
// naming the parameters and giving any defaults as they would be typed:
//   REGISTER_COMMAND("draw", BattleCmds::DrawCard, {"count", "1"});
// The registry owns the commands.

#include <functional>
#include <optional>
#include <variant>

#include "engine/core/Enum.h"
#include "framework/registry/Registry.h"

#define REGISTER_COMMAND(name, function, ...)                         \
    REGISTER_AT_START(Registry<Quillon::SimpleConsole::Command>::Add( \
        Quillon::SimpleConsole::Command::Make(name, #function, function, {__VA_ARGS__})))

namespace Quillon::SimpleConsole {

enum class ParameterType { Boolean, Int32, Single, String, Enumeration };

struct Parameter {
    std::string name;
    std::optional<std::string> defaultValue;
    ParameterType type{};
    // Only for an enumeration.
    const EnumTable* members = nullptr;
};

// An enumeration's value is its number.
using Argument = std::variant<bool, int, float, std::string>;
using Arguments = std::vector<Argument>;

struct Command {
    template <class... Types>
    static Command Make(std::string name, std::string operation, void (*function)(Types...),
                        std::vector<Parameter> parameters) {
        [[maybe_unused]] std::size_t next = 0;
        (Describe<std::decay_t<Types>>(parameters.at(next++)), ...);
        const auto call = [function](const Arguments& arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                function(Unpack<std::decay_t<Types>>(arguments[Index])...);
            }(std::index_sequence_for<Types...>());
        };
        return {std::move(name), std::move(operation), std::move(parameters), call};
    }

    std::string name;
    // "BattleCmds::DrawCard"
    std::string operation;
    std::vector<Parameter> parameters;
    std::function<void(const Arguments&)> call;

private:
    template <class T>
    static void Describe(Parameter& parameter) {
        if constexpr (NamedEnum<T>) {
            parameter.type = ParameterType::Enumeration;
            parameter.members = &DescribeEnum(T{});
        } else {
            // The plain types are declared in the order of Argument's alternatives.
            parameter.type = static_cast<ParameterType>(Argument(T{}).index());
        }
    }

    template <class T>
    static T Unpack(const Argument& argument) {
        return static_cast<T>(std::get<std::conditional_t<NamedEnum<T>, int, T>>(argument));
    }
};

} // namespace Quillon::SimpleConsole
