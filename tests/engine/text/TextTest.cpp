/*
 * Checks text from the parsing of tags through line breaking and shrinking to the drawing of
 * glyphs and the letter-by-letter display. Most tests go through a WorldText label, while line
 * breaks are read straight from a TextLayout. The glyph atlas is shared by the whole run, so tests
 * of drawing need characters that have not been asked for before.
 */
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typewriter.h"
#include "engine/text/WorldText.h"
#include "support/EngineTest.h"

namespace {

using TextTest = EngineTest;
using testing::ElementsAre;

std::vector<std::string> Lines(std::string_view text, float widthInEms) {
    // At size 1 an em is one unit, so the width counts full-width characters.
    const TextLayout layout(text, {.size = 1}, {widthInEms, 100});
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        // A new pen height marks a new line; a line break belongs to the line it ends, so an empty
        // line comes out as "\n".
        if (i == 0 || layout.places[i].pen.y != layout.places[i - 1].pen.y) lines.emplace_back();
        lines.back() += ToUtf8(std::u32string(1, layout.characters[i].code));
    }
    return lines;
}

Ref<WorldText> Label(std::string text, Vec2 box, const TextStyle& style) {
    return SceneObject::Create("Label")->Add<WorldText>(std::move(text), box, style);
}

TEST_F(TextTest, LinesBreakAsChineseIsSet) {
    // The comma may not begin a line, so 三 moves down with it. Below, an opening bracket may not
    // end a line, a number is not split, and at width 1 the full stop overhangs instead of
    // standing alone.
    EXPECT_THAT(Lines("一二三，四五。", 3), ElementsAre("一二", "三，四", "五。"));
    EXPECT_THAT(Lines("一二（三）", 3), ElementsAre("一二", "（三）"));
    EXPECT_THAT(Lines("造成100点", 3), ElementsAre("造成", "100点"));
    EXPECT_THAT(Lines("一。二", 1), ElementsAre("一。", "二"));
    EXPECT_THAT(Lines("一\n\n二", 9), ElementsAre("一\n", "\n", "二"));
    EXPECT_GT(Lines("WWWWWWWWWW", 3).size(), 2U);
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagIsShown) {
    const auto text =
        RichText::Parse("<color=#ff0000>甲<color=blue><b><size=200%>乙</size></b></color>丙</color>丁</b>", {});
    // The last closing tag has nothing to close and is dropped without being shown, which leaves
    // four characters.
    ASSERT_EQ(text.size(), 4U);
    EXPECT_EQ(text[1].color, Colors::kBlue);
    EXPECT_TRUE(text[1].bold && text[1].scale == 2);
    EXPECT_EQ(text[2].color, Colors::kRed);
    EXPECT_TRUE(!text[2].bold && text[2].scale == 1);
    EXPECT_FALSE(text[3].color);
    for (const char* literal : {"give <int>", "1 < 2 > 0", "<size=big>", "<>", "> <"})
        EXPECT_EQ(ToUtf8(Label(literal, Vec2(0), {})->Characters()), literal);
}

TEST_F(TextTest, ATextShrinksOnlyAsFarAsItMustAndMay) {
    const auto label = Label("一二", {0.04f, 0.012f}, {.size = 0.01f, .minSize = 0.006f});
    EXPECT_EQ(label->FittedSize(), 0.01f);
    EXPECT_NEAR(label->CharacterRect(1).x, 0, 1e-6);
    label->SetText("一二三四五");
    // Five ems in a width of 0.04 allow at most 0.008, and the fitted size may lie a little below
    // that.
    EXPECT_NEAR(label->FittedSize(), 0.0078f, 0.0003f);
    label->SetText(std::string(200, 'W'));
    EXPECT_EQ(label->FittedSize(), 0.006f);
}

TEST_F(TextTest, TheFontKnowsWhatItLacks) {
    EXPECT_TRUE(Font::HasGlyph(U'沼'));
    EXPECT_FALSE(Font::HasGlyph(U'\U0010FFF0'));
}

// Rare characters that nothing else here draws: a glyph is drawn into the atlas once for the whole run.
std::vector<char32_t> FreshGlyphs(char32_t from, int count) {
    std::vector<char32_t> codes;
    // Codes the font lacks are skipped, so the result can reach past from + count. The font must
    // hold enough characters from there on, as nothing else ends the loop.
    for (char32_t code = from; std::ssize(codes) < count; ++code) {
        if (Font::HasGlyph(code)) codes.push_back(code);
    }
    return codes;
}

TEST_F(TextTest, ARationedFrameLeavesTheGlyphsItHasNoTimeForToLaterFrames) {
    const std::vector<char32_t> codes = FreshGlyphs(U'\u9E00', 200);
    const auto blanks = [&codes] {
        // Asking for a glyph is what draws it; one without a page has found no time left in this
        // frame.
        return std::ranges::count_if(codes, [](char32_t code) { return Font::Glyph(code).page == nullptr; });
    };
    std::vector<std::ptrdiff_t> left;
    // A frame that draws at least one glyph makes progress, so as many frames as glyphs are
    // enough.
    for (int frame = 0; frame < std::ssize(codes) && (left.empty() || left.back() > 0); ++frame) {
        Font::RationGlyphs();
        left.push_back(blanks());
        Font::EndRation();
    }
    ASSERT_GT(left.size(), 1u) << "a frame had time for every one of the glyphs";
    EXPECT_GT(left.front(), 0);
    EXPECT_LT(left.front(), std::ssize(codes)) << "a rationed frame drew no glyph";
    EXPECT_EQ(left.back(), 0);
    // The count may never rise again, as a glyph once drawn stays drawn.
    EXPECT_TRUE(std::ranges::is_sorted(left, std::greater<>()));
    // Measuring never waited, and a frame that must be whole draws every glyph at once.
    EXPECT_GT(Font::Advance(codes.back()), 0.5f);
    const std::vector<char32_t> more = FreshGlyphs(U'\u9F00', 50);
    EXPECT_TRUE(std::ranges::none_of(more, [](char32_t code) { return Font::Glyph(code).page == nullptr; }));
}

TEST_F(TextTest, TheTypewriterAnnouncesLettersButNotTagsOrWhatIsSkipped) {
    const auto label = Label("", Vec2(0), {});
    const auto typewriter = label->Object()->Add<Typewriter>();
    std::u32string heard;
    typewriter->onLetter.Add([&](char32_t letter) { heard += letter; });
    typewriter->ShowText("<b>你好</b>啊");
    EXPECT_TRUE(StepUntil([&] { return !typewriter->IsShowing(); }));
    typewriter->ShowText("再见了");
    Step();
    EXPECT_EQ(label->maxVisibleCharacters, 1);
    // Shows 见 and 了 without announcing them, so only 再 joins what was heard.
    typewriter->Skip();
    StepSeconds(1);
    EXPECT_EQ(ToUtf8(heard), "你好啊再");
    EXPECT_EQ(label->maxVisibleCharacters, TextBlock::kAllCharacters);
}

} // namespace
