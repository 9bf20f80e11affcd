#include "engine/assets/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Lists.h"

namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;
constexpr int kIndent = 2;
constexpr double kLargestExactInteger = 0x1p53;

Json FromParsed(const Parsed& value) {
    if (value.is_boolean()) return {.kind = Json::Kind::Bool, .flag = value.get<bool>()};
    if (value.is_number()) return {.kind = Json::Kind::Number, .number = value.get<double>()};
    if (value.is_string()) return {.kind = Json::Kind::String, .text = value.get<std::string>()};
    if (value.is_null()) return {};

    Json json{.kind = value.is_array() ? Json::Kind::Array : Json::Kind::Object};
    if (value.is_object()) json.keys.reserve(value.size());
    json.items.reserve(value.size());
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (value.is_object()) json.keys.push_back(item.key());
        json.items.push_back(FromParsed(*item));
    }
    return json;
}

Parsed ToParsed(const Json& json) {
    switch (json.kind) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return json.flag;
        case Json::Kind::String: return json.text;
        case Json::Kind::Number: {
            const bool whole = json.number == std::trunc(json.number) && std::abs(json.number) < kLargestExactInteger;
            return whole ? Parsed(static_cast<std::int64_t>(json.number)) : Parsed(json.number);
        }
        case Json::Kind::Array: {
            Parsed array = Parsed::array();
            array.get_ref<Parsed::array_t&>().reserve(json.items.size());
            for (const Json& item : json.items) array.push_back(ToParsed(item));
            return array;
        }
        case Json::Kind::Object: {
            Parsed object = Parsed::object();
            // Room for every member at once: a growing object copies all that it holds, its keys being constant.
            object.get_ref<Parsed::object_t&>().reserve(json.keys.size());
            for (std::size_t i = 0; i < json.keys.size(); ++i) object[json.keys[i]] = ToParsed(json.items[i]);
            return object;
        }
    }
    return nullptr;
}

// Follows the parse to find a member written twice in one object, which the parser would quietly let the last one win.
// Its text names the member as a field's problem does: "Attribute.Step: is written twice".
class RepeatWatch {
public:
    bool operator()(int depth, Parsed::parse_event_t event, const Parsed& parsed) {
        using Event = Parsed::parse_event_t;
        if (depth > kMaxDepth) throw JsonError("nested too deeply");
        switch (event) {
            case Event::object_start: Enter(true); break;
            case Event::array_start: Enter(false); break;
            case Event::object_end:
            case Event::array_end: open_.pop_back(); break;
            case Event::value: CountElement(); break;
            case Event::key: {
                Level& object = open_.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second) throw JsonError(Path() + ": is written twice");
                break;
            }
        }
        return true;
    }

private:
    struct Level {
        bool isObject = false;
        std::set<std::string> keys;
        std::string key;
        int index = -1;
    };

    void Enter(bool isObject) {
        CountElement();
        open_.push_back({.isObject = isObject});
    }
    void CountElement() {
        if (!open_.empty() && !open_.back().isObject) ++open_.back().index;
    }
    std::string Path() const {
        std::string path;
        for (const Level& level : open_) {
            if (level.isObject) {
                path += (path.empty() ? "" : ".") + level.key;
            } else {
                path += "[" + std::to_string(level.index) + "]";
            }
        }
        return path;
    }

    std::vector<Level> open_;
};

} // namespace

Json Json::Parse(std::string_view source) {
    RepeatWatch watch;
    try {
        return FromParsed(Parsed::parse(source, [&watch](int depth, Parsed::parse_event_t event, Parsed& parsed) {
            return watch(depth, event, parsed);
        }));
    } catch (const Parsed::exception& error) {
        // The parser's own error code, in brackets, means nothing to the reader.
        const std::string_view what = error.what();
        throw JsonError(std::string(what.substr(what.find(' ') + 1)));
    }
}

std::string Json::Dump() const { return ToParsed(*this).dump(kIndent, ' ', false, Parsed::error_handler_t::replace); }

const Json* Json::Find(std::string_view key) const {
    const int index = IndexOf(keys, key);
    return index < 0 ? nullptr : &items[index];
}

void Json::AddMember(std::string key, Json value) {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
}
