#include "engine/assets/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/Base64.h"
#include "engine/core/Lists.h"

namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;
constexpr std::size_t kIndent = 2;
constexpr double kLargestExactInteger = 0x1p53;
// Pieces of text are gathered up to this before they are handed on, so that a writer is not called for every comma.
constexpr std::size_t kWriteChunkBytes = std::size_t{64} << 10;
// Bytes are written as Base64 in pieces of this many, whole groups of three.
constexpr std::size_t kBytesPerPiece = std::size_t{48} << 10;

// The longest text or member name in the source, in bytes as written. The parser gathers a text whole before anyone
// sees it, in a buffer that doubles as it grows, so a bound on texts must be kept before it starts.
std::size_t LongestText(std::string_view source) {
    std::size_t longest = 0;
    std::size_t at = source.find('"');
    while (at != std::string_view::npos) {
        const std::size_t start = at + 1;
        std::size_t end = start;
        for (;;) {
            end = source.find_first_of("\"\\", end);
            if (end == std::string_view::npos || source[end] == '"') break;
            end += 2;
        }
        if (end == std::string_view::npos) return std::max(longest, source.size() - start);
        longest = std::max(longest, end - start);
        at = source.find('"', end + 1);
    }
    return longest;
}

// The parser's own error code, in brackets, means nothing to the reader.
std::string WithoutCode(std::string_view what) { return std::string(what.substr(what.find(' ') + 1)); }

// Follows the parser's events and builds the value from them, one piece at a time, so that no second tree of the
// document stands beside this one. A member written twice in one object, which the parser would quietly let the last
// one win, is refused, and its text names it as a field's problem does: "Attribute.Step: is written twice".
class Builder {
public:
    explicit Builder(const JsonLimits& limits) : limits_(limits) {}

    Json Take() { return std::move(root_); }

    // The parser's interface, named as it calls them.
    bool null() { return Place({}) != nullptr; }
    bool boolean(bool value) { return Place({.kind = Json::Kind::Bool, .flag = value}) != nullptr; }
    bool number_integer(Parsed::number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(Parsed::number_unsigned_t value) { return Number(static_cast<double>(value)); }
    bool number_float(Parsed::number_float_t value, const Parsed::string_t& /*written*/) { return Number(value); }
    bool string(Parsed::string_t& value) {
        return Place({.kind = Json::Kind::String, .text = std::move(value)}) != nullptr;
    }
    // Only the binary formats have these, which are never read here.
    bool binary(Parsed::binary_t& /*value*/) { return Place({}) != nullptr; }
    bool start_object(std::size_t /*elements*/) { return Open(Json::Kind::Object); }
    bool start_array(std::size_t /*elements*/) { return Open(Json::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Parsed::string_t& name) {
        if (open_.size() > kMaxDepth) throw JsonError("nested too deeply");
        Level& object = open_.back();
        RequireRoom(*object.value);
        if (!object.keys.insert(name).second) {
            object.key = name;
            throw JsonError(PathOf(open_.size()) + ": is written twice");
        }
        object.key = name;
        object.value->keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        throw JsonError(WithoutCode(error.what()));
    }

private:
    struct Level {
        Json* value = nullptr;
        std::set<std::string> keys;
        std::string key;
        int index = -1;
    };

    bool Number(double value) { return Place({.kind = Json::Kind::Number, .number = value}) != nullptr; }

    bool Open(Json::Kind kind) {
        Json* container = Place({.kind = kind});
        open_.push_back({.value = container});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // Where the next value goes: the top, an array's next element or the member whose name was just read.
    Json* Place(Json value) {
        if (open_.size() > kMaxDepth) throw JsonError("nested too deeply");
        if (++values_ > limits_.maxValues) throw JsonError(fmt::format("holds more than {} values", limits_.maxValues));
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = open_.back();
        if (level.value->kind == Json::Kind::Array) {
            RequireRoom(*level.value);
            ++level.index;
        }
        // Only the innermost open container grows, so the pointers to those around it stay good.
        level.value->items.push_back(std::move(value));
        return &level.value->items.back();
    }

    void RequireRoom(const Json& container) const {
        if (container.items.size() < limits_.maxElements) return;
        const std::string path = PathOf(open_.size() - 1);
        throw JsonError(
            fmt::format("{}: holds more than {} elements", path.empty() ? "the top" : path, limits_.maxElements));
    }

    // The path to the value inside the outermost `depth` open containers.
    std::string PathOf(std::size_t depth) const {
        std::string path;
        for (std::size_t i = 0; i < depth; ++i) {
            const Level& level = open_[i];
            if (level.value->kind == Json::Kind::Object) {
                path += (path.empty() ? "" : ".") + level.key;
            } else {
                path += "[" + std::to_string(level.index) + "]";
            }
        }
        return path;
    }

    JsonLimits limits_;
    Json root_;
    std::vector<Level> open_;
    std::size_t values_ = 0;
};

Parsed ToScalar(const Json& json) {
    switch (json.kind) {
        case Json::Kind::Bool: return json.flag;
        case Json::Kind::String: return json.text;
        case Json::Kind::Number: {
            const bool whole = json.number == std::trunc(json.number) && std::abs(json.number) < kLargestExactInteger;
            return whole ? Parsed(static_cast<std::int64_t>(json.number)) : Parsed(json.number);
        }
        default: return nullptr;
    }
}

// Writes as the parser's library dumps a document with an indent of two, texts and numbers by the library itself, so
// that a file reads as it always has; but a value at a time, never as a second tree of the whole.
class Writer {
public:
    explicit Writer(const std::function<void(std::string_view)>& out) : out_(out) {}

    void Value(const Json& json, int depth) {
        const bool isObject = json.kind == Json::Kind::Object;
        if (json.kind == Json::Kind::String && json.bytes) return PutBase64(*json.bytes);
        if (!isObject && json.kind != Json::Kind::Array) return Put(Scalar(ToScalar(json)));
        if (json.items.empty()) return Put(isObject ? "{}" : "[]");
        Put(isObject ? "{\n" : "[\n");
        for (std::size_t i = 0; i < json.items.size(); ++i) {
            Indent(depth + 1);
            if (isObject) {
                Put(Scalar(json.keys[i]));
                Put(": ");
            }
            Value(json.items[i], depth + 1);
            Put(i + 1 < json.items.size() ? ",\n" : "\n");
        }
        Indent(depth);
        Put(isObject ? "}" : "]");
    }

    void Flush() {
        if (!buffer_.empty()) out_(buffer_);
        buffer_.clear();
    }

private:
    static std::string Scalar(const Parsed& value) {
        return value.dump(-1, ' ', false, Parsed::error_handler_t::replace);
    }

    // Base64 needs no escapes.
    void PutBase64(std::span<const unsigned char> bytes) {
        Put("\"");
        for (std::size_t at = 0; at < bytes.size(); at += kBytesPerPiece)
            Put(Base64::Encode(bytes.subspan(at, std::min(kBytesPerPiece, bytes.size() - at))));
        Put("\"");
    }
    void Indent(int depth) { buffer_.append(static_cast<std::size_t>(depth) * kIndent, ' '); }
    void Put(std::string_view piece) {
        if (buffer_.size() + piece.size() > kWriteChunkBytes) {
            Flush();
            // A long text goes straight on rather than through the buffer.
            if (piece.size() > kWriteChunkBytes) return out_(piece);
        }
        buffer_ += piece;
    }

    const std::function<void(std::string_view)>& out_;
    std::string buffer_;
};

} // namespace

Json Json::Parse(std::string_view source, const JsonLimits& limits) {
    if (limits.maxTextBytes < source.size() && LongestText(source) > limits.maxTextBytes) {
        throw JsonError(fmt::format("holds a text longer than {} bytes", limits.maxTextBytes));
    }
    Builder builder(limits);
    try {
        Parsed::sax_parse(source, &builder);
    } catch (const Parsed::exception& error) {
        throw JsonError(WithoutCode(error.what()));
    }
    return builder.Take();
}

std::string Json::Dump() const {
    std::string text;
    Write([&text](std::string_view piece) { text += piece; });
    return text;
}

void Json::Write(const std::function<void(std::string_view)>& out) const {
    Writer writer(out);
    writer.Value(*this, 0);
    writer.Flush();
}

const Json* Json::Find(std::string_view key) const {
    const int index = IndexOf(keys, key);
    return index < 0 ? nullptr : &items[index];
}

void Json::AddMember(std::string key, Json value) {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
}
