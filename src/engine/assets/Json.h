#pragma once
// A JSON value that owns its children. It keeps the heavy parser out of every other file.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text that is no JSON, or JSON of the wrong shape. The text names the line or the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a document may ask of the memory as it is read, for text that anyone may have written. Each bound is checked
// before the value that passes it is kept, so a document past one costs no more than the text and what is within it.
struct JsonLimits {
    // Of every kind, the containers included: each costs the size of a Json and more, however short it is written.
    std::size_t maxValues = std::numeric_limits<std::size_t>::max();
    // Of one array or object.
    std::size_t maxElements = std::numeric_limits<std::size_t>::max();
    // Of one text or member name, in bytes as written; measured before the parser gathers it.
    std::size_t maxTextBytes = std::numeric_limits<std::size_t>::max();
};

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Builds the value as it is read, with no other copy of the document beside it.
    static Json Parse(std::string_view source, const JsonLimits& limits = {});
    // Indented.
    std::string Dump() const;
    // The same text, handed over piece by piece, so that a large document is never held whole as text.
    void Write(const std::function<void(std::string_view)>& out) const;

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
    // In a value made to be written, a text that is the Base64 of these bytes. It is made only as it is written out,
    // a piece at a time, so that a large picture is never held as text beside its bytes.
    std::shared_ptr<const std::vector<unsigned char>> bytes;
};
