#pragma once
// Work on the tags of a rich text.

#include <string>
#include <string_view>

struct RichTextUtils {
    static std::string StripRichText(std::string_view text);
    // The colours of descriptions are inks, chosen for a card's paper. This makes the dark ones read on a dark ground.
    static std::string LightenInks(std::string text);
};
