/*
 * Turns a borrowed JSON value into C++ values, or throws an error that tells where the value
 * stands. The typed readers go through Expect, which checks the kind and otherwise calls Fail,
 * where the path is put before the message. Elements and Child pass the rules on with a longer
 * path.
 */
#include "engine/assets/JsonField.h"

#include <cmath>
#include <limits>

#include "engine/core/Strings.h"

bool JsonField::AsBool() const { return Expect(Json::Kind::Bool, "true or false").flag; }

int JsonField::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = Expect(Json::Kind::Number, "a whole number").number;
    // Tested before the cast, which is undefined for a double outside int's range: 2.5 fails the
    // first test, 2147483648 the last.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        Fail("expected a whole number of 32 bits");
    }
    return static_cast<int>(number);
}

double JsonField::AsNumber() const { return Expect(Json::Kind::Number, "a number").number; }

const std::string& JsonField::AsString() const { return Expect(Json::Kind::String, "a text").text; }

int JsonField::AsEnum(const EnumTable& table) const {
    const bool isNumber = Is(Json::Kind::Number);
    const std::string text = isNumber ? std::to_string(AsInt()) : AsString();
    if (const auto* member = table.Find(text)) return member->value;
    const auto number = ParseInt(text);
    // Under lenient rules a number that the table lacks is returned as it is, so a caller may get
    // a value without a name.
    if (!number || (IsStrict() && !table.Find(*number))) Fail(fmt::format("'{}' is no {}", text, table.TypeName()));
    return *number;
}

std::vector<JsonField> JsonField::Elements() const {
    std::vector<JsonField> elements;
    for (const Json& item : Expect(Json::Kind::Array, "a list").items) {
        elements.emplace_back(item, rules_, fmt::format("{}[{}]", path_, elements.size()));
    }
    return elements;
}

const std::vector<std::string>& JsonField::Keys() const { return Expect(Json::Kind::Object, "an object").keys; }

JsonField JsonField::Child(std::string_view key, const Json& value) const {
    // At the root the path is empty, and the key then stands without a leading dot.
    return {value, rules_, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key)};
}

void JsonField::Fail(std::string_view problem) const {
    throw JsonError(path_.empty() ? std::string(problem) : fmt::format("{}: {}", path_, problem));
}

const Json& JsonField::Expect(Json::Kind kind, std::string_view description) const {
    if (!Is(kind)) Fail(fmt::format("expected {}", description));
    return *value_;
}
