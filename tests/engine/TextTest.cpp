/*
 * Lays out texts and checks where lines break, how far the size shrinks, which tags act and
 * whether each character has a glyph. Set hands the text to the layout, and the tests then read
 * its pieces, either directly or through Shown, which turns them back into one string. A later Set
 * replaces the text of the one before, so each check belongs to the latest call.
 */
#include <gmock/gmock.h>

#include "EngineTest.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    // With size and smallestSize both 40 the text cannot shrink, so a test sees the breaks alone.
    // The empty default box does not break lines.
    void Set(const std::string& text, Vec2 box = {}, const TextStyle& style = {.size = 40, .smallestSize = 40}) {
        layout.Set(text, style, Rect::Around({}, box));
    }

    /// The characters as they are shown, with "|" between the lines and "@" for a picture.
    std::u32string Shown() const {
        std::u32string shown;
        // Needs at least one piece, since front() of an empty layout is undefined.
        float baseline = layout.Pieces().front().pen.y;
        for (const auto& piece : layout.Pieces()) {
            // The exchange stores the new baseline and gives back the old one, so the bar is added
            // once for each change of height, before the first character of the new line.
            if (std::exchange(baseline, piece.pen.y) != piece.pen.y) shown += '|';
            if (piece.code != '\n') shown += piece.picture ? '@' : piece.code;
        }
        return shown;
    }

    TextLayout layout;
};

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    // Four Japanese characters fit into 170, as in the fourth case. In the last one the full stop
    // would then start a line alone, which is not allowed, so the character before it moves down
    // with it. Korean breaks at spaces only, and a space stays at the end of its line.
    const struct {
        const char* text;
        float width;
        std::u32string shown;
    } cases[] = {
        {"Kill the common enemies", 330, U"Kill the common |enemies"},
        {"Kill\nany bosses", 900, U"Kill|any bosses"},
        {"이전 지역점수 돌파", 170, U"이전 |지역점수 |돌파"},
        {"敵が基地を構築中", 170, U"敵が基地|を構築中"},
        {"また来た。", 170, U"また来|た。"},
    };
    for (const auto& [text, width, shown] : cases) {
        Set(text, {width, 400});
        EXPECT_EQ(Shown(), shown) << text;
        EXPECT_TRUE(layout.Fits()) << text;
    }
}

TEST_F(TextTest, TextShrinksBeforeAWordIsCutButStaysReadable) {
    const TextStyle style{.size = 60, .smallestSize = 20};
    Set("Resurrection", {200, 400}, style);
    EXPECT_EQ(Shown(), U"Resurrection");
    EXPECT_TRUE(layout.Fits());
    // The lower bound shows that the text shrinks no further than it must, and the extra 0.1
    // leaves room for rounding.
    EXPECT_THAT(layout.Size().x, testing::AllOf(testing::Gt(180), testing::Le(200.1f)));

    Set("Resurrection", {60, 30}, style);
    EXPECT_FALSE(layout.Fits());
    EXPECT_EQ(layout.Pieces().front().size, 20);
}

TEST_F(TextTest, KnownTagsActAndOtherBracketsAreShown) {
    Set("<sprite=3><color=#FF0000>a</color><size=50%>b</size><Rank> <");
    // Has to stop the test on failure, because the indices below count on these pieces: 0 is the
    // picture, 1 the a, 2 the b and 3 the bracket of the unknown tag.
    ASSERT_EQ(Shown(), U"@ab<Rank> <");
    const auto pieces = layout.Pieces();
    EXPECT_EQ(pieces[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(pieces[2].color);
    // 50% of the style's 40 is 20, and the closing tag brings back 40 for the next piece.
    EXPECT_EQ(pieces[2].size, 20);
    EXPECT_EQ(pieces[3].size, 40);

    Set("<sprite=999><b>", {}, {.size = 40, .smallestSize = 40, .readsTags = false});
    EXPECT_EQ(Shown(), U"<sprite=999><b>") << "a text from outside the game";
}

TEST_F(TextTest, EveryTranslatedTextHasItsGlyphsInAnyFont) {
    for (const char* file : {"text/korean.toml", "text/japanese.toml"}) {
        for (const Data& row : Assets::Table(file).Items()) {
            Set(row.Key() + row.Text());
            EXPECT_TRUE(layout.HasEveryGlyph()) << file << ": " << row.Key();
        }
    }
    // A rune that the fonts lack shows that HasEveryGlyph can also say no, without which the loop
    // above would prove little.
    Set("\u16A0");
    EXPECT_FALSE(layout.HasEveryGlyph());
}

// A player's name or a folder may be written in any of these, and is shown in either weight.
TEST_F(TextTest, LatinGreekAndCyrillicNamesHaveEveryGlyph) {
    const char* names[] = {"José Müller Łódź", "Çağrı Ğüzel Şeyma",   "Ǆemal Ǯ Ș ș ɏ",
                           "Ωμέγα Ψυχή ΐ ϗ",   "Жанна Пожарская Ѐ ӿ", "Ĳsbrand ŉ ſ"};
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::ExtraBold}) {
        for (const char* name : names) {
            Set(name, {}, {.size = 40, .weight = weight, .smallestSize = 40});
            EXPECT_TRUE(layout.HasEveryGlyph()) << name;
        }
    }
}

TEST_F(TextTest, ACharacterThatNoTypefaceHasIsShownAsAMark) {
    Set("\u16A0b");
    const Typeface::Glyph* mark = FindGlyph(GlyphTable::kNoGlyph, Font::Latin, FontWeight::Bold).glyph;
    // The mark is read through this pointer below, so a missing one must end the test here.
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(layout.Pieces()[0].found.glyph, mark);
    EXPECT_EQ(layout.Pieces()[0].advance, mark->advance);
    EXPECT_GT(layout.Pieces()[1].pen.x, layout.Pieces()[0].pen.x);
    EXPECT_FALSE(layout.HasEveryGlyph()) << "the mark is no glyph of the text's";
}

}  // namespace
}  // namespace engine
