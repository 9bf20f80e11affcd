#pragma once
// Turns records into JSON and back from one list of their fields. Include it in source files only; a record's header
// just declares `class JsonRecord;` and `void Fields(JsonRecord& json);`:
//
//   void Wave::Fields(JsonRecord& json) {
//       json("col", col);
//       json("enemies", enemies);
//   }
//
// A field may be a bool, int, float, string, colour, enumeration, record, Shared<Definition>, or a vector, optional,
// Shared or map of those. Fields are read in the order listed, and a missing or null member keeps its default.

#include <map>
#include <optional>

#include "engine/assets/Definitions.h"
#include "engine/assets/JsonField.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"

// Specialise it, with `static void Read(const JsonField&, T&)` and `static Json Write(const T&)`, for a type whose JSON
// form is no plain list of fields.
template <class T>
struct JsonCodec;

template <class T>
void FromJson(const JsonField& field, T& value) {
    JsonCodec<T>::Read(field, value);
}

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

class JsonRecord {
public:
    explicit JsonRecord(const JsonField& source) : source_(&source), unread_(source.Keys()) {}
    explicit JsonRecord(Json& target) : target_(&target) {}

    bool IsReading() const { return source_ != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!IsReading()) {
            target_->AddMember(std::string(key), ToJson(value));
        } else if (const auto member = Take(key)) {
            FromJson(*member, value);
        }
    }
    // The full name of a picture, sound or text, which is noted in Definitions::Mentions.
    void Asset(std::string_view key, std::string& name, AssetKind kind);
    void Assets(std::string_view key, std::vector<std::string>& names, AssetKind kind);
    // Bytes, as Base64 text; null when there are none. They are shared with the value written, which makes the text
    // only as it is written out, so a save copies no picture.
    void Bytes(std::string_view key, Shared<const std::vector<unsigned char>>& bytes);

    // Ends the reading: under strict rules a member that no field took is an error.
    void Finish() const;

private:
    std::optional<JsonField> Take(std::string_view key);

    const JsonField* source_ = nullptr;
    std::vector<std::string> unread_;
    Json* target_ = nullptr;
};

template <>
struct JsonCodec<bool> {
    static void Read(const JsonField& field, bool& value) { value = field.AsBool(); }
    static Json Write(bool value) { return {.kind = Json::Kind::Bool, .flag = value}; }
};

template <>
struct JsonCodec<int> {
    static void Read(const JsonField& field, int& value) { value = field.AsInt(); }
    static Json Write(int value) { return {.kind = Json::Kind::Number, .number = static_cast<double>(value)}; }
};

template <>
struct JsonCodec<float> {
    static void Read(const JsonField& field, float& value);
    static Json Write(float value) { return {.kind = Json::Kind::Number, .number = value}; }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonField& field, std::string& value) { value = field.AsString(); }
    static Json Write(const std::string& value) { return {.kind = Json::Kind::String, .text = value}; }
};

template <>
struct JsonCodec<Color> {
    static void Read(const JsonField& field, Color& value);
    static Json Write(Color value) { return ToJson("#" + value.ToHex()); }
};

// Written as its number, which a renaming does not change.
template <NamedEnum E>
struct JsonCodec<E> {
    static void Read(const JsonField& field, E& value) { value = static_cast<E>(field.AsEnum(DescribeEnum(value))); }
    static Json Write(E value) { return ToJson(static_cast<int>(value)); }
};

template <class T>
    requires requires(T record, JsonRecord json) { record.Fields(json); }
struct JsonCodec<T> {
    static void Read(const JsonField& field, T& record) {
        JsonRecord json(field);
        record.Fields(json);
        json.Finish();
    }
    static Json Write(const T& record) {
        Json object{.kind = Json::Kind::Object};
        JsonRecord json(object);
        const_cast<T&>(record).Fields(json); // a writing JsonRecord changes nothing
        return object;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const JsonField& field, std::vector<T>& list) {
        list.clear();
        for (const JsonField& element : field.Elements()) FromJson(element, list.emplace_back());
    }
    static Json Write(const std::vector<T>& list) {
        Json array{.kind = Json::Kind::Array};
        for (const T& item : list) array.items.push_back(ToJson(item));
        return array;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonField& field, std::optional<T>& value) {
        value = field.Is(Json::Kind::Null) ? std::nullopt : std::optional(T());
        if (value) FromJson(field, *value);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<Shared<T>> {
    static void Read(const JsonField& field, Shared<T>& value) {
        value = field.Is(Json::Kind::Null) && !field.IsStrict() ? nullptr : MakeShared<T>();
        if (value) FromJson(field, *value);
    }
    static Json Write(const Shared<T>& value) { return value ? ToJson(*value) : Json(); }
};

// A reference to another definition, by its bare name.
template <std::derived_from<Definition> T>
struct JsonCodec<Shared<T>> {
    static void Read(const JsonField& field, Shared<T>& value) {
        const std::string& name = field.AsString();
        try {
            value = Definitions::Find<T>(name);
        } catch (const AssetError& error) {
            // Said from this side too, so that whoever reads only this file's line learns why it failed.
            field.Fail(fmt::format("'{}' does not load ({})", name, error.what()));
        }
        if (!value) field.Fail(fmt::format("there is no '{}' in {}", name, T::kFolder));
    }
    static Json Write(const Shared<T>& value) { return value ? ToJson(value->name) : Json(); }
};

// An object whose member names are the keys: texts, or enumerations by name.
template <class Map, class Key>
struct JsonMapCodec {
    static void Read(const JsonField& field, Map& map) {
        map.clear();
        for (const std::string& name : field.Keys()) {
            Key key{};
            FromJson(field.Child(name, ToJson(name)), key);
            FromJson(field.Child(name, *field.Value().Find(name)), map[key]);
        }
    }
    static Json Write(const Map& map) {
        Json object{.kind = Json::Kind::Object};
        for (const auto& [key, value] : map) object.AddMember(fmt::format("{}", key), ToJson(value));
        return object;
    }
};

template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> : JsonMapCodec<OrderedMap<Key, Value>, Key> {};

template <class Key, class Value>
struct JsonCodec<std::map<Key, Value>> : JsonMapCodec<std::map<Key, Value>, Key> {};
