/*
 * Turns dialog text into a table of alternative sequences by key. Parse feeds the lines in order
 * to a Reader, which remembers the current key's list, its camera option and the brace depth. A
 * header line selects the key, an opening brace that reaches the sequence depth adds an
 * alternative, and plain lines at that depth become sentences of the newest one.
 */
#include "game/dialog/DialogDSLParser.h"

#include "engine/core/Strings.h"

namespace {

constexpr auto kNowhere = std::string_view::npos;
// Depth 1 is a key's block.
constexpr int kSequenceDepth = 2;
constexpr std::string_view kClipTag = "SpecialAudio";

std::string_view Strip(std::string_view text, char letter) {
    while (text.starts_with(letter)) text.remove_prefix(1);
    while (text.ends_with(letter)) text.remove_suffix(1);
    return text;
}

void ReadClipTag(std::string_view tag, SpeakSentence& sentence) {
    // The first opening and the last closing parenthesis count, so a clip name may hold some of
    // its own: SpecialAudio("hit(2)") gives hit(2).
    const auto open = tag.find('(');
    const auto close = tag.rfind(')');
    if (open == kNowhere || close == kNowhere || close < open) return;
    std::string_view name = Trim(tag.substr(open + 1, close - open - 1));
    // The length check keeps a single quote mark from counting as both ends.
    if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) name = name.substr(1, name.size() - 2);
    sentence.specialAudioIndex = name;
}

void ReadTag(std::string_view tag, SpeakSentence& sentence) {
    // Only the start is compared, because the clip's name follows in parentheses. A tag shorter
    // than this is compared whole.
    if (EqualsIgnoreCase(tag.substr(0, kClipTag.size()), kClipTag)) {
        ReadClipTag(tag, sentence);
    } else if (EqualsIgnoreCase(tag, "Mute")) {
        sentence.mute = true;
    } else if (const auto number = ParseInt(tag)) {
        sentence.emotion = static_cast<EmotionType>(*number);
    } else {
        // An unknown name means normal, and it replaces an emotion set by an earlier tag of the
        // same line.
        sentence.emotion = EnumFromName<EmotionType>(tag).value_or(EmotionType::normal);
    }
}

// Takes what stands between the first two quote marks and drops the rest, so "Hi" there gives Hi.
// A line without quote marks is taken whole, and one with a single mark loses it if it stands at
// either end.
std::string_view ContentOf(std::string_view line) {
    const auto first = line.find('"');
    if (first == kNowhere) return line;
    const auto second = line.find('"', first + 1);
    return second == kNowhere ? Strip(line, '"') : line.substr(first + 1, second - first - 1);
}

SpeakSentence ReadSentence(std::string_view line) {
    SpeakSentence sentence;
    while (line.starts_with('[')) {
        const auto close = line.find(']');
        // An unclosed bracket ends the tags and stays part of the content.
        if (close == kNowhere) break;
        ReadTag(Trim(line.substr(1, close - 1)), sentence);
        // Trimmed again, so that spaces may stand between tags: [Mute] [2] "Hi" sets mute, then
        // emotion 2, and leaves Hi.
        line = Trim(line.substr(close + 1));
    }
    sentence.content = ContentOf(line);
    return sentence;
}

class Reader {
public:
    void ReadLine(std::string_view line) {
        // Without a comment find gives npos, and substr then keeps the whole line.
        line = Trim(line.substr(0, line.find("//")));
        if (line.empty() || line.starts_with('#')) return;
        if (line.starts_with('@')) {
            ReadHeader(Trim(line.substr(1)));
        } else if (!list_) {
            return;
        } else if (line.find_first_of("{}") != kNowhere) {
            // A line with a brace is read for its braces alone; other text on it is dropped.
            ReadBraces(line);
        } else if (depth_ == kSequenceDepth) {
            // There is a last element here, because this depth is first reached by an opening
            // brace, which adds one.
            list_->back()->sequenceList.push_back(ReadSentence(line));
        }
    }

    DialogTable table;

private:
    void ReadHeader(std::string_view header) {
        auto words = Split(header, ' ');
        // Repeated spaces leave empty words, which are neither key nor option.
        std::erase(words, "");
        // Starts afresh, so a block left open under one key does not spoil the next.
        depth_ = 0;
        // The key is entered even if no sequence follows, and a key that appears again adds to its
        // earlier list. The pointer stays good as the table grows, since a map does not move its
        // elements.
        list_ = words.empty() ? nullptr : &table[std::string(words.front())];
        focus_ = list_ && DialogDSLParser::ParseFocusCameraOption({words.begin() + 1, words.end()});
    }

    void ReadBraces(std::string_view line) {
        for (const char letter : line) {
            // A surplus closing brace is ignored, so the depth never falls below 0.
            if (letter == '}' && depth_ > 0) --depth_;
            // In { { } { } } the depth runs 1, 2, 1, 2, 1, 0 and reaches 2 twice, which makes two
            // alternatives.
            if (letter == '{' && ++depth_ == kSequenceDepth) {
                list_->push_back(MakeShared<OponentSpeakSequence>());
                list_->back()->ShouldFocusCamera = focus_;
            }
        }
    }

    DialogTable::mapped_type* list_ = nullptr;
    bool focus_ = false;
    int depth_ = 0;
};

} // namespace

DialogTable DialogDSLParser::Parse(std::string_view text) {
    // A line end of \r\n becomes two breaks, and ReadLine passes over the empty line between them.
    const std::string lines = ReplaceAll(text, "\r", "\n");
    Reader reader;
    for (const std::string_view line : Split(lines, '\n')) reader.ReadLine(line);
    return std::move(reader.table);
}

// The first focusCamera option with the value true or false decides, in any letter case and with
// commas around it, as in "FocusCamera=True,". Any other value is passed over, and without a
// usable one the answer is false.
bool DialogDSLParser::ParseFocusCameraOption(const std::vector<std::string_view>& options) {
    for (const std::string_view word : options) {
        const std::string_view option = Strip(Trim(word), ',');
        const auto equals = option.find('=');
        if (equals == kNowhere || !EqualsIgnoreCase(Trim(option.substr(0, equals)), "focusCamera")) continue;
        const std::string value = ToLower(Trim(option.substr(equals + 1)));
        if (value == "true" || value == "false") return value == "true";
    }
    return false;
}
