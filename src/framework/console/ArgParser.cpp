/*
 * Converts words to typed values in parameter order. ParseArgs picks the typed word or the
 * default, Parse converts it by type, and an empty result becomes an exception whose text
 * GetUserFriendlyError completes.
 */
#include "framework/console/ArgParser.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/console/AdviseNode.h"

namespace Quillon::SimpleConsole {
namespace {

std::optional<Argument> ParseBool(std::string_view word) {
    if (EqualsIgnoreCase(word, "true") || word == "1") return true;
    if (EqualsIgnoreCase(word, "false") || word == "0") return false;
    return std::nullopt;
}

// A number that is no member is refused, so that no command meets an undefined card, relic or room.
std::optional<Argument> ParseEnum(const EnumTable& table, std::string_view word) {
    for (const auto& member : table.Members()) {
        // A word matches by name in any letter case, or by number. Either way the number is
        // returned, which is what Command::Unpack reads for an enumeration.
        if (EqualsIgnoreCase(member.name, word) || ParseInt(word) == member.value) return member.value;
    }
    return std::nullopt;
}

std::optional<Argument> Parse(std::string_view word, const Parameter& parameter) {
    switch (parameter.type) {
        case ParameterType::Boolean: return ParseBool(word);
        case ParameterType::Int32: return ParseInt(word);
        case ParameterType::Single: return ParseFloat(word);
        case ParameterType::Enumeration: return ParseEnum(*parameter.members, word);
        case ParameterType::String: break;
    }
    return std::string(word);
}

std::string GetUserFriendlyError(const Parameter& parameter) {
    if (parameter.members) return fmt::format("必须是 {} 之一", fmt::join(AdviseNode::For(parameter).Candidates, ", "));
    constexpr const char* kTypeNames[] = {"Boolean", "Int32", "Single", "String"};
    // The names follow the order of ParameterType, so Single, at index 2, gives "Single". An
    // enumeration has already returned through its members.
    return fmt::format("需要 {} 类型", kTypeNames[static_cast<int>(parameter.type)]);
}

} // namespace

Arguments ArgParser::ParseArgs(std::span<const std::string_view> words, const std::vector<Parameter>& parameters) {
    Arguments arguments;
    for (const Parameter& parameter : parameters) {
        // Each pass adds one argument or throws, so the size is also the index of the current
        // word. For the words "" and "3", the first parameter takes its default and the second
        // gets "3".
        const bool given = arguments.size() < words.size() && !words[arguments.size()].empty();
        if (!given && !parameter.defaultValue)
            throw std::invalid_argument("错误：缺少必要参数 '" + parameter.name + "'");
        const auto value = Parse(given ? words[arguments.size()] : *parameter.defaultValue, parameter);
        if (!value)
            throw std::invalid_argument("参数 '" + parameter.name + "' 错误: " + GetUserFriendlyError(parameter));
        arguments.push_back(*value);
    }
    return arguments;
}

} // namespace Quillon::SimpleConsole
