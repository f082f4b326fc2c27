/*
 * Checks text from its markup to its final size on screen. ParseRichText turns a string into
 * styled characters, TextLayout breaks those into lines, and Label picks the largest font size at
 * which the lines fit its box. The first tests call the parser and the layout directly; the later
 * ones build nodes from JSON and read the label's answers. Most changes are read back at once,
 * without a frame between, so a label must work out its size and lines when asked. Only a box
 * resized by a fitter and a running tween need frames.
 */
#include "platform/ui/label.h"

#include <gmock/gmock.h>

#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;
using LabelTest = UiTest;

TEST(RichTextTest, TagsStyleTheirRunAndAnythingElseIsText) {
    // Six characters come out: é, b, c, d, the sprite, and one replacement character for the lone
    // lead byte at the end, which starts a UTF-8 sequence that never finishes.
    const auto text = ParseRichText("é<color=#ff000080>b<color=blue><s>c</s></color>d</color><sprite=2>\xC3");
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0].code, U'é');
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, Vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(text[2].color, Vec4(0, 0, 1, 1));
    EXPECT_TRUE(text[2].struck);
    // Closing the inner colour brings back the outer one, so colours have to be kept as a stack.
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_FALSE(text[3].struck);
    EXPECT_EQ(text[4].sprite, 2);
    EXPECT_EQ(text[5].code, 0xFFFDu);

    // A colour with two digits is no valid tag and stays as text, while closing tags vanish even
    // where nothing is open. A lone "<" stays too.
    EXPECT_EQ(StripTags("1 < 2 <s>a</s> <color=#12>b</color></color> <"), "1 < 2 a <color=#12>b <");
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
    // Gives the number of characters on each line. The font size is 1, so widths are in ems, and a
    // width of 0.1 forces a break wherever one is allowed.
    const auto breakUp = [](std::string_view source, float width) {
        const auto text = ParseRichText(source);
        const TextLayout layout(text, GlyphAtlas::Current().font(), width, 1);
        std::vector<std::size_t> lengths;
        for (const TextLayout::Line& line : layout.lines()) lengths.push_back(line.end - line.begin);
        return lengths;
    };
    using testing::ElementsAre;
    // Spaces at a break belong to neither line: 7 + 2 spaces + 5 make up the 14 characters.
    EXPECT_THAT(breakUp("one two  three", 4.5f), ElementsAre(7, 5));
    EXPECT_THAT(breakUp("a\n\nb", 10), ElementsAre(1, 0, 1));
    // A word wider than the line is left whole and sticks out.
    EXPECT_THAT(breakUp("unbreakable", 1), ElementsAre(11));
    // The lines are "Bravo !", "-50 Zoo-" and "Tag": a mark after a space stays with its word, a
    // minus stays with its number, and a hyphen inside a word allows a break after it.
    EXPECT_THAT(breakUp("Bravo ! -50 Zoo-Tag", 0.1f), ElementsAre(7, 8, 3));
    // Chinese text has no spaces and may break between characters, so four of one em each fill the
    // first line.
    EXPECT_THAT(breakUp("动物园开门了", 4), ElementsAre(4, 2));

    // A number goes with the word that it counts, or with the one before it at the end.
    EXPECT_THAT(breakUp("Win 4 levels", 0.1f), ElementsAre(3, 8));
    EXPECT_THAT(breakUp("Gagne 12,450 pièces d’or", 0.1f), ElementsAre(5, 13, 4));
    EXPECT_THAT(breakUp("Zeit 11:59:44\nLevel 12", 0.1f), ElementsAre(13, 8));
    // A last word alone takes the one before along when both fit ("one two  three" does not), but only where the line
    // before keeps two words: a word alone in the middle reads worse than one at the end, and four words on three
    // lines leave two alone whichever way they break.
    EXPECT_THAT(breakUp("Mostra dois pares de uma vez", 13), ElementsAre(20, 7));
    EXPECT_THAT(breakUp("Build or upgrade once", 6), ElementsAre(8, 7, 4));
    EXPECT_THAT(breakUp("Remove dois tipos de obstáculo", 7), ElementsAre(11, 8, 9));
    // Moving "es" down to "gratis!" would leave "entrada" alone in the middle, so the last word
    // stays by itself.
    EXPECT_THAT(breakUp("¡Con un pase, la entrada es gratis!", 7.7f), ElementsAre(16, 10, 7));
    EXPECT_THAT(breakUp("Abra o zoo 2 vezes", 7), ElementsAre(10, 7));
}

TEST_F(LabelTest, LabelsOfOneSizeShrinkTogetherWhereTheirGroupSharesIt) {
    // Only "short" and "long" share a size: both ask for 60 and may shrink. "long" sits one node
    // deeper, so the row must look below its direct children. "fixed" refuses to shrink and
    // "price" asks for another size, so both keep their own.
    const auto row = Build(R"({'Rect':{'size':[1100,100]}, 'Row':{'spacing':10, 'sameTextSize':true}, 'children':[
        {'name':'short', 'Rect':{'size':[300,60]}, 'Label':{'text':'Play', 'size':60}},
        {'Rect':{'size':[300,60]}, 'children':[
            {'name':'long', 'Rect':{'size':[300,60]}, 'Label':{'text':'Einstellungen', 'size':60}}]},
        {'name':'fixed', 'Rect':{'size':[300,60]}, 'Label':{'text':'Go', 'size':60, 'shrink':false}},
        {'name':'price', 'Rect':{'size':[120,40]}, 'Label':{'text':'600', 'size':40}}]})");
    const auto size = [&](std::string_view name) { return Find<Label>(name)->fittedFontSize(); };
    EXPECT_LT(size("long"), 50);
    EXPECT_EQ(size("short"), size("long"));
    EXPECT_EQ(size("fixed"), 60);
    EXPECT_EQ(size("price"), 40);

    // The group must also grow back. No frame runs here, so a new text in one label has to make
    // the other's size out of date at once.
    Find<Label>("long")->SetText("Stop");
    EXPECT_EQ(size("short"), 60);

    Find<Label>("long")->SetText("Einstellungen");
    // With sharing off "short" ignores its neighbour, although "long" is too wide for 60 again.
    row->Get<HorizontalLayoutGroup>()->SetSharesTextSize(false);
    EXPECT_EQ(size("short"), 60);
}

TEST_F(LabelTest, LabelsOfOneSizeShrinkTogetherBelowATextSizeGroup) {
    // Here the two labels have different parents, and the group above both joins them without
    // laying anything out. "hidden" has a box of only 60 units, so counting it would pull the
    // others down to 30, the least that a label of 60 shrinks to.
    Build(R"({'Rect':{'size':[1100,400]}, 'TextSizeGroup':{}, 'children':[
        {'Rect':{'pos':[-300,0], 'size':[300,60]}, 'children':[
            {'name':'short', 'Rect':{'size':[300,60]}, 'Label':{'text':'Play', 'size':60}}]},
        {'Rect':{'pos':[300,0], 'size':[300,60]}, 'children':[
            {'name':'long', 'Rect':{'size':[300,60]}, 'Label':{'text':'Einstellungen', 'size':60}},
            {'name':'hidden', 'active':false, 'Rect':{'size':[60,60]}, 'Label':{'text':'Einstellungen', 'size':60}}]},
        {'name':'other', 'Rect':{'pos':[0,-100], 'size':[300,40]}, 'Label':{'text':'Go', 'size':40}}]})");
    const auto size = [&](std::string_view name) { return Find<Label>(name)->fittedFontSize(); };
    EXPECT_LT(size("long"), 50);
    EXPECT_GT(size("long"), 30) << "a label that is not shown takes no part";
    EXPECT_EQ(size("short"), size("long"));
    EXPECT_EQ(size("other"), 40);
}

TEST_F(LabelTest, ShrinksUntilItFitsAndThenReportsOverflow) {
    const auto label = Build("{'Rect':{'size':[300,60]}, 'Label':{'text':'Play', 'size':60}}")->Get<Label>();
    EXPECT_EQ(label->fittedFontSize(), 60);

    label->SetText("Einstellungen");
    EXPECT_LT(label->fittedFontSize(), 50);
    // The box is one line of 60 high and the word has no place to break, so shrinking is the only
    // way to fit.
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_FALSE(label->overflows());

    label->SetText("Far more words than any size could ever fit in there");
    // Shrinking stops at half of the asked size, here 30 of 60. From there on the label keeps that
    // size and reports the overflow.
    EXPECT_EQ(label->fittedFontSize(), 30);
    EXPECT_TRUE(label->overflows());

    // A larger box must undo both the shrinking and the overflow, so a resize counts as a change
    // just as a new text does.
    label->rectTransform()->SetSize({900, 300});
    EXPECT_EQ(label->fittedFontSize(), 60);
    EXPECT_FALSE(label->overflows());
}

TEST_F(LabelTest, AFittedLabelNeitherWrapsNorShrinksBelowItsGreatestWidth) {
    // The box is made from the text, so a fitted width even slightly under the text's own would
    // show here as a second line or a smaller size.
    const auto label = Build(R"({'Label':{'text':'12,450 gold', 'size':37},
                                 'SizeFitter':{'horizontal':true, 'vertical':true, 'max':[400,1000]}})")
                           ->Get<Label>();
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->fittedFontSize(), 37);

    label->SetText("A longer text that needs a second line");
    // The fitter resizes the box in the layout pass, so the new width is there only after a frame.
    RunFrames();
    // The text is wider than 400, so the width stops at the maximum and the height grows for a
    // second line instead of the font shrinking.
    EXPECT_EQ(label->rectTransform()->width(), 400);
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_EQ(label->fittedFontSize(), 37);
}

TEST_F(LabelTest, TellsWhereItsLettersAreAsItIsAligned) {
    const auto label = Build("{'Rect':{'size':[400,100]}, 'Label':{'text':'Play', 'size':40}}")->Get<Label>();
    const Rect frame = label->rectTransform()->rect();
    const Rect centred = label->textRect();
    EXPECT_EQ(centred.height, 40);
    // The width depends on the font, so only loose bounds are given. They still tell the ink of
    // four letters from the 400 units of the box.
    EXPECT_GT(centred.width, 40);
    EXPECT_LT(centred.width, 200);
    EXPECT_NEAR(centred.center().x, frame.center().x, 0.01f);
    EXPECT_NEAR(centred.center().y, frame.center().y, 0.01f);

    label->SetAlignment(Alignment::TopLeft);
    EXPECT_EQ(label->textRect().min().x, frame.min().x);
    // The y axis points up, so the top of the text is its greatest y.
    EXPECT_EQ(label->textRect().max().y, frame.max().y);
    label->SetAlignment(Alignment::BottomRight);
    EXPECT_EQ(label->textRect().max().x, frame.max().x);
    EXPECT_EQ(label->textRect().min().y, frame.min().y);
    // Aligning moves the text and must not change its measure.
    EXPECT_EQ(label->textRect().size(), centred.size());
}

TEST_F(LabelTest, AScrambleRollsOnlyDigitsAndEndsOnTheText) {
    const auto label = Build("{'Label':{'text':'7'}}")->Get<Label>();
    const std::string target = "<color=#102030>12,450</color>";
    TweenScramble(*this, label, target, 0.6f);
    RunSeconds(0.3);
    // Halfway through, the first two of the five digits have settled and the last three still
    // roll. The tag and the comma must stay whole in every step, or the markup would show as text.
    EXPECT_THAT(label->text(), testing::MatchesRegex("<color=#102030>12,[0-9]{3}</color>"));
    EXPECT_NE(label->text(), target);
    // Brings the time to 0.7 seconds, past the end at 0.6, where the exact target must stand.
    RunSeconds(0.4);
    EXPECT_EQ(label->text(), target);
}

}  // namespace
}  // namespace Testing
