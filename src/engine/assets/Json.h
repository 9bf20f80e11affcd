#pragma once
// A JSON value that owns its children. It keeps the heavy parser out of every other file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text that is no JSON, or JSON of the wrong shape. The text names the line or the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    static Json Parse(std::string_view source);
    // Indented.
    std::string Dump() const;

    // An object's member, or null.
    const Json* Find(std::string_view key) const;
    void AddMember(std::string key, Json value);

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    // An array's elements, or an object's values beside their `keys`, in written order.
    std::vector<Json> items;
    std::vector<std::string> keys;
};
