/*
 * Reads tagged text from left to right with a pen, a StyledCharacter that holds the style in
 * force. Each code point of plain text becomes a copy of the pen. An opening tag saves the value
 * it replaces on a stack for its own kind, and the closing tag takes it back, so tags of different
 * kinds may overlap without nesting properly. Whatever is not understood as a tag is written out
 * as text.
 */
#include "engine/text/RichText.h"

#include <map>
#include <utility>

#include "engine/core/Strings.h"

namespace {

// Stands in the text for a picture. It lies above the space, so line breaking does not take it for
// a blank.
constexpr char32_t kPictureCode = U'\uFFFC';
constexpr float kLargestScale = 20;

// Open and Close both ask here, so they agree on the names. Null means that the tag is no on-off
// style.
bool StyledCharacter::* FlagOf(std::string_view tag) {
    if (tag == "b") return &StyledCharacter::bold;
    if (tag == "i") return &StyledCharacter::italic;
    if (tag == "u") return &StyledCharacter::underline;
    if (tag == "s") return &StyledCharacter::struck;
    if (tag == "rainb") return &StyledCharacter::rainbow;
    return nullptr;
}

template <class T>
void Restore(T& value, std::vector<T>& earlier) {
    // A closing tag without an opening one changes nothing.
    if (earlier.empty()) return;
    value = earlier.back();
    earlier.pop_back();
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style_(style) { pen_.bold = style.bold; }

    // A tag runs from the first '>' back to the nearest '<' before it, so in "a<3 <b>x" the text
    // "a<3 " is written and only "b" is obeyed. What follows the last '>' is written after the
    // loop, as is the whole text when the style is not rich.
    void Read(std::string_view text) {
        while (style_.rich) {
            const std::size_t close = text.find('>');
            if (close == std::string_view::npos) break;
            const std::size_t open = std::min(text.rfind('<', close), close);
            Write(text.substr(0, open));
            // Without a '<', open equals close and the length below would wrap round, so that case
            // must be tested first.
            if (open == close || !Obey(text.substr(open + 1, close - open - 1)))
                Write(text.substr(open, close - open + 1));
            text.remove_prefix(close + 1);
        }
        Write(text);
    }

    std::vector<StyledCharacter> characters;

private:
    void Write(std::string_view plain) {
        for (const char32_t code : ToCodePoints(plain)) {
            pen_.code = code;
            characters.push_back(pen_);
        }
    }

    // False for something that is no tag of ours.
    bool Obey(std::string_view tag) {
        if (tag.starts_with('/')) return Close(ToLower(tag.substr(1)));
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return Open(ToLower(tag));
        std::string_view value = Trim(tag.substr(equals + 1));
        // The length test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return Open(ToLower(tag.substr(0, equals)), value);
    }

    bool Open(const std::string& name) {
        if (name == "br") {
            Write("\n");
            return true;
        }
        const auto flag = FlagOf(name);
        if (!flag) return false;
        // Saved even if the flag was already set, so two <b> need two </b>.
        flags_[name].push_back(std::exchange(pen_.*flag, true));
        return true;
    }

    bool Open(const std::string& name, std::string_view value) {
        if (name == "color") {
            // A value that cannot be parsed saves nothing and returns false, which leaves the tag
            // visible.
            const std::optional<Color> color = Color::Parse(value);
            if (color) colors_.push_back(std::exchange(pen_.color, color));
            return color.has_value();
        }
        if (name == "alpha" && value.starts_with('#')) {
            // Borrows the colour parser by adding a black in front: "#80" becomes "#00000080", an
            // alpha of about 0.5.
            const std::optional<Color> color = Color::Parse("#000000" + std::string(value.substr(1)));
            if (color) alphas_.push_back(std::exchange(pen_.alpha, color->a));
            return color.has_value();
        }
        if (name == "size") {
            const std::optional<float> scale = ScaleOf(value);
            // A relative size can come out below zero, as -20 does at a base size of 14; it is
            // held at 0.
            if (scale) scales_.push_back(std::exchange(pen_.scale, std::clamp(*scale, 0.f, kLargestScale)));
            return scale.has_value();
        }
        if (name == "sprite") {
            pen_.code = kPictureCode;
            characters.push_back(pen_);
            // Set on the finished character and not on the pen, or the text after it would be
            // pictures too.
            characters.back().picture = value;
            return true;
        }
        return false;
    }

    // True even if there was nothing to go back to, so a stray closing tag vanishes instead of
    // being shown.
    bool Close(const std::string& name) {
        if (const auto flag = FlagOf(name)) {
            Restore(pen_.*flag, flags_[name]);
        } else if (name == "color") {
            Restore(pen_.color, colors_);
        } else if (name == "alpha") {
            Restore(pen_.alpha, alphas_);
        } else if (name == "size") {
            Restore(pen_.scale, scales_);
        } else {
            return false;
        }
        return true;
    }

    std::optional<float> ScaleOf(std::string_view value) const {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
        // The size is a divisor below, and a value that is not finite would spoil every later
        // length.
        if (!number || !std::isfinite(*number) || style_.size <= 0) return std::nullopt;
        if (percent) return *number / 100;
        // A sign makes the number a change to the base size. At size 28, "14" gives 0.5 and "-7"
        // gives 1 - 0.25 = 0.75.
        const bool relative = value.starts_with('+') || value.starts_with('-');
        return (relative ? 1.f : 0.f) + *number / style_.size;
    }

    // A reference, so the style must outlive the parser.
    const TextStyle& style_;
    StyledCharacter pen_;
    // What each closing tag goes back to.
    std::vector<std::optional<Color>> colors_;
    std::vector<float> alphas_;
    std::vector<float> scales_;
    std::map<std::string, std::vector<bool>> flags_;
};

} // namespace

std::vector<StyledCharacter> RichText::Parse(std::string_view text, const TextStyle& style) {
    Parser parser(style);
    parser.Read(text);
    // A member of a local object is not moved on return unless asked.
    return std::move(parser.characters);
}
