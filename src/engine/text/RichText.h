#pragma once
// Turns tagged text into styled characters. TextBlock.h lists the tags.

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

struct StyledCharacter {
    char32_t code = 0;
    // As a multiple of the style's size.
    float scale = 1;
    // None takes the colour of the whole text.
    std::optional<Color> color;
    float alpha = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool struck = false;
    bool rainbow = false;
    // The asset name of an inline picture.
    std::string picture;
};

class RichText {
public:
    static std::vector<StyledCharacter> Parse(std::string_view text, const TextStyle& style);
};
