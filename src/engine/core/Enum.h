#pragma once
// Enumerations that know their names at run time, from one list:
//   NAMED_ENUM(CardRarity, Normal, Rare, Epic = 2);
// Use it at namespace scope, with plain decimal numbers as values. Such values print by name through fmt.

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                                \
    enum class Name : int;                                                   \
    [[maybe_unused]] inline const EnumTable& DescribeEnum(Name /*unused*/) { \
        static const EnumTable table(#Name, #__VA_ARGS__);                   \
        return table;                                                        \
    }                                                                        \
    enum class Name : int { __VA_ARGS__ }

// The members of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Member>& Members() const { return members_; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;

private:
    std::string_view typeName_;
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

// The member's name, or its number when it is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* member = DescribeEnum(value).Find(static_cast<int>(value));
    return member ? std::string(member->name) : std::to_string(static_cast<int>(value));
}

// Case-sensitive.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto* member = DescribeEnum(E{}).Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(int number) {
    return DescribeEnum(E{}).Find(number) ? std::optional(static_cast<E>(number)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

template <NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        auto out = context.out();
        for (const char letter : EnumName(value)) *out++ = letter;
        return out;
    }
};
