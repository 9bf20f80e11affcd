// Every character of every text is in the font, and every card or relic that a text refers to exists.

#include <ft2build.h>
#include FT_FREETYPE_H

#include "drive/validate/Validation.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/ItemType.h"

namespace {

// Serves both as the asset name that finds the font and as the file named in reports about it.
constexpr const char* kFont = "Font/Main";

template <class Enum>
void CheckReferences(Validation& validation, const std::string& file, std::string_view text) {
    // Doubled braces are literal in fmt, so the opening is a brace, the enum's type name and a
    // dot.
    const std::string opening = fmt::format("{{{}.", DescribeEnum(Enum{}).TypeName());
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening)) {
        // Dropping everything through the opening moves the search on and leaves the name at the
        // front. The name ends at a closing brace, a line break or the end of the text, so an
        // unclosed reference is checked too.
        text.remove_prefix(start + opening.size());
        const std::string_view name = text.substr(0, text.find_first_of("}\n"));
        if (!EnumFromName<Enum>(name)) validation.Report(file, fmt::format("{}{}}} refers to nothing", opening, name));
    }
}

void CheckText(Validation& validation, FT_Face font, const std::string& file, const std::string& text) {
    for (const char32_t letter : ToCodePoints(text)) {
        // Control characters such as line breaks need no glyph. FreeType answers 0 for a character
        // that the font does not map.
        if (letter < U' ' || FT_Get_Char_Index(font, letter) != 0) continue;
        validation.Report(file, fmt::format("the font has no '{}'", ToUtf8({&letter, 1})));
    }
    CheckReferences<CardType>(validation, file, text);
    CheckReferences<ItemType>(validation, file, text);
}

void CheckTexts(Validation& validation) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return validation.Report(kFont, "FreeType does not start");
    // Frees the face opened below as well, on every return from here on, since a FreeType library
    // takes its faces with it.
    const ScopeExit close([&] { FT_Done_FreeType(library); });
    FT_Face font = nullptr;
    const auto fontFile = AssetIndex::FindFile(kFont, AssetKind::Font);
    if (!fontFile || FT_New_Face(library, fontFile->c_str(), 0, &font) != 0) {
        return validation.Report(kFont, "is missing or no font");
    }

    for (const AssetKind kind : {AssetKind::Definition, AssetKind::Text}) {
        for (const std::string& name : AssetIndex::List("", kind)) {
            const std::string file = kind == AssetKind::Definition ? name + ".json" : name;
            CheckText(validation, font, file, *AssetIndex::ReadText(name, kind));
        }
    }
}
REGISTER_RULES(CheckTexts);

} // namespace
