/*
 * Reads and writes the fields that need more than the plain codec call, and keeps account of the
 * members read. While reading, Take strikes each requested key off the unread list, and Finish,
 * called after the last field, complains of what remains. While writing, members are appended to
 * the target instead.
 */
#include "engine/assets/JsonRecord.h"

#include <limits>

#include "engine/assets/Base64.h"

void JsonRecord::Asset(std::string_view key, std::string& name, AssetKind kind) {
    (*this)(key, name);
    // Only the path is wanted here, so Child gets an empty value; both temporaries last until the
    // statement ends.
    if (IsReading() && !name.empty()) Definitions::Mention(source_->Child(key, Json()).Path(), name, kind);
}

void JsonRecord::Assets(std::string_view key, std::vector<std::string>& names, AssetKind kind) {
    (*this)(key, names);
    if (!IsReading()) return;
    for (const std::string& name : names) Definitions::Mention(source_->Child(key, Json()).Path(), name, kind);
}

void JsonRecord::Bytes(std::string_view key, Shared<const std::vector<unsigned char>>& bytes) {
    if (!IsReading()) {
        const bool none = !bytes || bytes->empty();
        // Absent or empty bytes become null, which Take treats as missing, so reading that back
        // leaves the field as it was.
        target_->AddMember(std::string(key), none ? Json() : Json{.kind = Json::Kind::String, .bytes = bytes});
    } else if (const auto member = Take(key)) {
        // A value made to be written, read back as it is, holds the bytes themselves.
        if (member->Value().bytes) {
            bytes = member->Value().bytes;
            return;
        }
        auto decoded = Base64::Decode(member->AsString());
        if (!decoded) member->Fail("expected Base64 text");
        bytes = MakeShared<const std::vector<unsigned char>>(std::move(*decoded));
    }
}

void JsonRecord::Finish() const {
    if (source_->IsStrict() && !unread_.empty()) source_->Child(unread_.front(), Json()).Fail("unknown member");
}

std::optional<JsonField> JsonRecord::Take(std::string_view key) {
    // Struck off before the null test, so that a member written as null still counts as known in
    // Finish.
    std::erase(unread_, key);
    const Json* value = source_->Value().Find(key);
    if (!value || value->kind == Json::Kind::Null) return std::nullopt;
    return source_->Child(key, *value);
}

void JsonCodec<float>::Read(const JsonField& field, float& value) {
    // Compared as a double, since converting one beyond float's range is undefined: 1e39 fails
    // here, 3e38 passes.
    if (std::abs(field.AsNumber()) > std::numeric_limits<float>::max()) field.Fail("the number is too large");
    value = static_cast<float>(field.AsNumber());
}

void JsonCodec<Color>::Read(const JsonField& field, Color& value) {
    const auto color = Color::Parse(field.AsString());
    if (!color) field.Fail("expected a colour such as #rrggbb");
    value = *color;
}
