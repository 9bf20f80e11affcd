#pragma once
// One value of a JSON document that is being read, with the path that leads to it, so that every complaint names its
// field. It borrows the document.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Enum.h"

// Hand-written assets are read strictly: a member or an enumeration number that nobody knows is a mistake. Saves are
// read leniently, so that they outlive a version of the game.
enum class JsonRules { Strict, Lenient };

class JsonField {
public:
    JsonField(const Json& value, JsonRules rules, std::string path = "")
        : value_(&value), rules_(rules), path_(std::move(path)) {}

    const Json& Value() const { return *value_; }
    const std::string& Path() const { return path_; }
    bool IsStrict() const { return rules_ == JsonRules::Strict; }
    bool Is(Json::Kind kind) const { return value_->kind == kind; }

    // Each throws JsonError when the value is something else.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::string& AsString() const;
    // By name or by number.
    int AsEnum(const EnumTable& table) const;
    std::vector<JsonField> Elements() const;
    const std::vector<std::string>& Keys() const;

    // Another value that is reported as this object's member `key`.
    JsonField Child(std::string_view key, const Json& value) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json& Expect(Json::Kind kind, std::string_view description) const;

    const Json* value_;
    JsonRules rules_;
    std::string path_;
};
