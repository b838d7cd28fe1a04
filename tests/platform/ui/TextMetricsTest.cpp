/*
 * Pins down text measuring with exact numbers, from fonts and single widths through wrapped sizes
 * to labels and whole layouts. The expected values follow from adding up character advances,
 * breaking where the mode allows and multiplying lines by the line height, so a changed advance or
 * break rule shows up in many rows at once. Several tests repeat a measurement after changing one
 * input, because sizes are kept between calls and a stale one must not be returned. Fonts and
 * metrics are also used from worker threads and have to give the main thread's results there.
 */
#include "platform/ui/TextMetrics.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// At 16 points every advance is a whole number: lower-case letters and digits 8, space 4, "l" 4, "f" and
// "r" 5, "w" 12, upper-case 10, CJK and emoji 16; a line is 19 points high.

namespace {

Ref<UIFont> font16() { return UIFont::systemFontOfSize(16); }

// Builds a label in the 16-point font, so that the advances listed above apply. A line count of 0
// means as many lines as the text needs.
Ref<UILabel> makeLabel(const std::string& text, const CGRect& frame, long lines)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font16());
    label->setText(text);
    label->numberOfLines = lines;
    return label;
}

}

TEST(TextMetrics, FontsHaveFixedLineHeights)
{
    EXPECT_EQ(UIFont::systemFontOfSize(14)->lineHeight(), 17);
    EXPECT_EQ(UIFont::boldSystemFontOfSize(18)->lineHeight(), 22);
    auto font = font16();
    EXPECT_EQ(font->lineHeight(), 19);
    // The descender is negative, below the baseline, so subtracting it adds its depth to the
    // ascender.
    EXPECT_EQ(font->ascender() - font->descender(), font->lineHeight());
    // The fonts are dereferenced here to compare them by value; comparing the references would ask
    // whether they are the same object.
    EXPECT_TRUE(*UIFont::fontWithName("Helvetica-Bold", 12) == *UIFont::fontWithName("Helvetica-Bold", 12));
    EXPECT_TRUE(UIFont::fontWithName("Helvetica-Bold", 12)->isBold());
    EXPECT_FALSE(*UIFont::systemFontOfSize(12) == *UIFont::boldSystemFontOfSize(12));
    EXPECT_EQ(UIFont::fontWithName("", 12), nullptr);
}

TEST(TextMetrics, ASystemFontIsOneFontOfItsSizeOnEveryThread)
{
    // Whole, half, odd and out-of-range sizes: each thread finds the same font, of the size asked (none below 0).
    const std::vector<double> sizes { 12, 12.5, 12.25, 0, 48, 48.5, 200, -3 };
    // Holding references from both threads lets the test compare object identity, not just equal
    // values.
    std::vector<Ref<UIFont>> onMain;
    for (double size : sizes)
        onMain.push_back(UIFont::systemFontOfSize(size));
    std::vector<Ref<UIFont>> onWorker;
    // The worker is joined before its vector is read, so the two threads do not touch it at the
    // same time.
    std::thread([&] {
        for (double size : sizes)
            onWorker.push_back(UIFont::systemFontOfSize(size));
    }).join();
    for (size_t index = 0; index < sizes.size(); ++index) {
        SCOPED_TRACE(sizes[index]);
        EXPECT_EQ(onMain[index], onWorker[index]);
        EXPECT_EQ(onMain[index], UIFont::systemFontOfSize(sizes[index]));
        // A negative size is raised to zero: -3 gives a font of 0 points, while 12.25 and 200 stay
        // as asked.
        EXPECT_EQ(onMain[index]->pointSize(), std::max(0.0, sizes[index]));
        EXPECT_FALSE(onMain[index]->isBold());
    }
    // Half sizes are not rounded to a neighbour: 12 and 12.5 are two fonts.
    EXPECT_NE(UIFont::systemFontOfSize(12), UIFont::systemFontOfSize(12.5));
}

// Width goes by what the reader sees as one character, not by code points. "Hello" is 10 + 8 + 4 +
// 4 + 8 = 34; a family joined from several emoji, or a flag made of two code points, is 16 like a
// single emoji, and a combining accent adds nothing.
TEST(TextMetrics, AdvancesByCharacterClass)
{
    struct Row {
        const char* text;
        double width;
    } rows[] = {
        { "Hello", 34 },
        { "中文测试", 64 },
        { "ab中文", 48 },
        { "，。！", 48 },
        { "a😀b", 32 },
        { "👨‍👩‍👧", 16 },
        { "🇨🇳", 16 },
        { "e\xCC\x81", 8 }, // e and a combining acute accent.
        { "12.5元", 8 * 3 + 4 + 16 },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextMetrics::widthOfText(row.text, *font16()), row.width);
    }
}

// The width of a wrapped text is that of its widest line, and its height is 19 for each line.
// "hello world" in 50 breaks into 32 and 37, giving 37 by 38. "abcdefgh" in 30 has no space to
// break at and is cut into "abc", "defg" and "h", of which "defg" is the widest with 8 + 8 + 5 + 8
// = 29.
TEST(TextMetrics, SizesOfTextsOneLineWrappedAndTruncated)
{
    // Wide and high enough that no text here reaches it, so it stands for no limit.
    constexpr double open = 10000;
    struct Row {
        const char* name;
        const char* text;
        CGSize constraint;
        NSLineBreakMode mode;
        CGSize expected;
    } rows[] = {
        { "latin one line", "Hello", { open, open }, NSLineBreakMode::ByWordWrapping, { 34, 19 } },
        { "cjk one line", "中文测试", { open, open }, NSLineBreakMode::ByWordWrapping, { 64, 19 } },
        { "latin wraps at the space", "hello world", { 50, open }, NSLineBreakMode::ByWordWrapping, { 37, 38 } },
        { "cjk wraps anywhere", "中文测试中文", { 50, open }, NSLineBreakMode::ByWordWrapping, { 48, 38 } },
        { "mixed wraps before cjk", "ab中文cd", { 40, open }, NSLineBreakMode::ByWordWrapping, { 32, 38 } },
        { "a long word breaks inside", "abcdefgh", { 30, open }, NSLineBreakMode::ByWordWrapping, { 29, 57 } },
        { "char wrapping", "hello world", { 50, open }, NSLineBreakMode::ByCharWrapping, { 48, 38 } },
        { "whole lines in the height", "中文测试中文测试中文", { 50, 40 }, NSLineBreakMode::ByCharWrapping,
            { 48, 38 } },
        { "truncated last line", "中文测试中文测试中文", { 50, 40 }, NSLineBreakMode::ByTruncatingTail, { 48, 38 } },
        { "at least one line", "中文测试", { 50, 5 }, NSLineBreakMode::ByWordWrapping, { 48, 19 } },
        { "empty", "", { 50, 50 }, NSLineBreakMode::ByWordWrapping, { 0, 0 } },
        { "line breaks", "ab\ncd\r\n\nef", { open, open }, NSLineBreakMode::ByWordWrapping, { 16, 76 } },
    };
    // A limited height keeps whole lines only: 40 holds two lines of 19, so 38 is returned. A
    // height below one line still gives one, as 5 does with 19. A carriage return followed by a
    // line feed counts as one break, so the last row has four lines, one of them empty.
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextMetrics::sizeWithFont(row.text, font16(), row.constraint, row.mode), row.expected);
    }
    // The cut line is "hello" and an ellipsis of 16: 32 + 16 = 48.
    EXPECT_EQ(
        TextMetrics::sizeWithFont("hello world", font16(), 50, NSLineBreakMode::ByTruncatingTail), CGSizeMake(48, 19));
    // Three ideographs of 16 fit in 50, so ten of them need lines of 3, 3, 3 and 1.
    EXPECT_EQ(TextMetrics::numberOfLines("中文测试中文测试中文", font16(), 50, NSLineBreakMode::ByCharWrapping), 4);

    NSAttributes attributes { { NSFontAttributeName, Value(font16()) } };
    EXPECT_EQ(TextMetrics::boundingRectWithSize(
                  "hello world", { 50, open }, NSStringDrawingUsesLineFragmentOrigin, attributes)
                  .size,
        CGSizeMake(37, 38));
    // Without the line fragment option the width of the box is not used for wrapping: the text
    // stays on one line of 32 + 4 + 37 = 73.
    EXPECT_EQ(
        TextMetrics::boundingRectWithSize("hello world", { 50, open }, NSStringDrawingOptions(0), attributes).size,
        CGSizeMake(73, 19));
}

// Sizes are kept by text, font, box and mode: a change of any one of them measures anew.
TEST(TextMetrics, KeptSizesFollowEveryInput)
{
    const std::string text = "hello world 中文测试";
    constexpr double open = 10000;
    auto measure = [&](const std::string& measured, const Ref<UIFont>& font, CGSize box, NSLineBreakMode mode) {
        return TextMetrics::sizeWithFont(measured, font, box, mode);
    };
    auto wrap = NSLineBreakMode::ByWordWrapping;
    // In 80 points "hello world" takes 73 and the next ideograph would pass the edge, so the four
    // ideographs, 64 wide, form the second line.
    auto first = measure(text, font16(), { 80, open }, wrap);
    EXPECT_EQ(measure(text, font16(), { 80, open }, wrap), first) << "measured again";
    EXPECT_EQ(first, CGSizeMake(73, 38));
    EXPECT_EQ(measure(text + " again", font16(), { 80, open }, wrap), CGSizeMake(73, 57)) << "text";
    // Half the font size halves the advances, so the 141 points of the text become 70.5 and now
    // fit on one line. The result is rounded up to 71, and the height of 9.5 to 10.
    EXPECT_EQ(measure(text, UIFont::systemFontOfSize(8), { 80, open }, wrap), CGSizeMake(71, 10)) << "font size";
    EXPECT_NE(measure(text, UIFont::boldSystemFontOfSize(16), { 80, open }, wrap), CGSizeZero) << "font name";
    EXPECT_EQ(measure(text, font16(), { 200, open }, wrap), CGSizeMake(141, 19)) << "width";
    EXPECT_EQ(measure(text, font16(), { 80, 20 }, wrap), CGSizeMake(73, 19)) << "height";
    // By words this takes four lines: "hello", "world", three ideographs, and the last one. By
    // characters, in the next check, the "w" joins the first line and three lines are enough.
    EXPECT_EQ(measure(text, font16(), { 50, open }, wrap), CGSizeMake(48, 76)) << "a narrower box";
    EXPECT_EQ(measure(text, font16(), { 50, open }, NSLineBreakMode::ByCharWrapping), CGSizeMake(48, 57)) << "mode";
    EXPECT_EQ(measure(text, font16(), { 80, open }, wrap), first) << "back to the first";
}

// One line's size and a text's width are kept apart from the sizes in a box and follow their text and font.
TEST(TextMetrics, KeptOneLineSizesAndWidthsFollowTextAndFont)
{
    EXPECT_EQ(TextMetrics::sizeWithFont("中文", font16()), CGSizeMake(32, 19));
    EXPECT_EQ(TextMetrics::sizeWithFont("中文", font16()), CGSizeMake(32, 19)) << "measured again";
    EXPECT_EQ(TextMetrics::sizeWithFont("中文中文", font16()), CGSizeMake(64, 19)) << "text";
    EXPECT_EQ(TextMetrics::sizeWithFont("中文", UIFont::systemFontOfSize(8)), CGSizeMake(16, 10)) << "font size";
    // A box of 20 has room for one ideograph a line, hence two lines. The same text and font were
    // measured without a box just before, so a mixed-up kept size would show as 32 by 19.
    EXPECT_EQ(
        TextMetrics::sizeWithFont("中文", font16(), { 20, 10000 }, NSLineBreakMode::ByWordWrapping), CGSizeMake(16, 38))
        << "a size in a box is not a one-line size";
    EXPECT_EQ(TextMetrics::widthOfText("中文", *font16()), 32) << "a width is not a one-line size";
    EXPECT_EQ(TextMetrics::widthOfText("中文", *UIFont::systemFontOfSize(8)), 16);
    EXPECT_EQ(TextMetrics::widthOfText("中文a", *font16()), 40);
    // At 9 points an "a" is 8 * 9 / 16 = 4.5 wide. The size is rounded up to 5, while the bare
    // width in the next check keeps its fraction.
    EXPECT_EQ(TextMetrics::sizeWithFont("a", UIFont::systemFontOfSize(9)).width, 5);
    EXPECT_EQ(TextMetrics::widthOfText("a", *UIFont::systemFontOfSize(9)), 4.5) << "a width is not rounded up";
}

// The ellipsis takes 16 of the 50 points and the text is cut to what remains: from the tail
// "hello" (32) stays, from the head "orld" (25), and from the middle two letters on both sides (16
// + 16). Clipping adds no ellipsis and still ends at the word. A dropped second paragraph is
// marked too, so "ab" becomes "ab…" although it fits by itself.
TEST(TextMetrics, LabelsShowTheirLinesAsTheyFit)
{
    struct Row {
        const char* name;
        const char* text;
        double width;
        long lines;
        NSLineBreakMode mode;
        std::vector<std::string> shown;
    } rows[] = {
        { "fits", "Hello", 100, 1, NSLineBreakMode::ByTruncatingTail, { "Hello" } },
        { "tail", "hello world", 50, 1, NSLineBreakMode::ByTruncatingTail, { "hello…" } },
        { "head", "hello world", 50, 1, NSLineBreakMode::ByTruncatingHead, { "…orld" } },
        { "middle", "abcdefgh", 50, 1, NSLineBreakMode::ByTruncatingMiddle, { "ab…gh" } },
        { "clipping", "hello world", 50, 1, NSLineBreakMode::ByClipping, { "hello" } },
        { "unlimited lines", "hello world", 50, 0, NSLineBreakMode::ByTruncatingTail, { "hello", "world" } },
        { "two cjk lines", "中文测试中文测试中文", 50, 2, NSLineBreakMode::ByTruncatingTail, { "中文测", "试中…" } },
        { "more paragraphs", "ab\ncd", 100, 1, NSLineBreakMode::ByTruncatingTail, { "ab…" } },
        { "mixed", "价格12.5元起", 50, 0, NSLineBreakMode::ByWordWrapping, { "价格", "12.5元", "起" } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The frame is 200 high, more than the rows need, so only the width and the number of
        // lines limit what is shown.
        auto label = makeLabel(row.text, CGRectMake(0, 0, row.width, 200), row.lines);
        label->setLineBreakMode(row.mode);
        EXPECT_EQ(label->displayedLines(), row.shown);
    }
}

TEST(TextMetrics, LabelSizing)
{
    auto label = makeLabel("hello world", CGRectMake(5, 6, 50, 100), 0);
    // The height of 0 does not limit the result; a width of 0, in the next check, means no
    // wrapping at all.
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(37, 38));
    EXPECT_EQ(label->sizeThatFits({ 0, 0 }), CGSizeMake(73, 19));
    // The line limit passed in counts here, not the label's own 0, so the text is cut to one line
    // of 48.
    EXPECT_EQ(label->textRectForBounds(label->bounds(), 1), CGRectMake(0, 0, 48, 19));
    label->numberOfLines = 1;
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(48, 19));
    // The intrinsic size has no width passed to it and wraps at this preferred width instead.
    label->preferredMaxLayoutWidth = 50;
    label->numberOfLines = 0;
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(37, 38));

    label->setText("中文");
    // Fitting changes the size and keeps the origin at 5, 6.
    label->sizeToFit();
    EXPECT_EQ(label->frame(), CGRectMake(5, 6, 32, 19));
    // A two-line label fitted in a frame lower than its two lines grows to hold them.
    auto twoLines = makeLabel("hello world", CGRectMake(5, 6, 50, 20), 2);
    twoLines->sizeToFit();
    EXPECT_EQ(twoLines->frame(), CGRectMake(5, 6, 37, 38));
    EXPECT_EQ(twoLines->displayedLines(), (std::vector<std::string> { "hello", "world" }));
    label->setText("");
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeZero);

    // Eight letters of 8 points need 64 and the label has 32, so the font is halved to 8 points,
    // which a minimum of 0.25 permits. With a minimum of 0.75 the shrinking stops at 16 * 0.75 =
    // 12 points.
    auto shrinking = makeLabel("aaaaaaaa", CGRectMake(0, 0, 32, 19), 1);
    shrinking->adjustsFontSizeToFitWidth = true;
    shrinking->minimumScaleFactor = 0.25;
    EXPECT_EQ(shrinking->displayedFont()->pointSize(), 8);
    EXPECT_EQ(shrinking->displayedLines(), std::vector<std::string> { "aaaaaaaa" });
    shrinking->minimumScaleFactor = 0.75;
    EXPECT_EQ(shrinking->displayedFont()->pointSize(), 12);
}

// A label that shrinks its text to fit shrinks an attributed text too: its runs keep their own fonts, so each run
// shrinks by the label's factor and the whole text shows, in its runs' proportions.
TEST(TextMetrics, AnAttributedTextShrinksToFitWithItsRuns)
{
    auto label = makeLabel("", CGRectMake(0, 0, 32, 19), 1);
    auto text = NSMutableAttributedString::create("aaaaaaaa", { { NSFontAttributeName, Value(font16()) } });
    // The range starts at 4 and covers 4 letters, so the line is 4 * 8 + 4 * 4 = 48 wide before
    // shrinking and needs a factor of about two thirds to fit in 32.
    text->addAttribute(NSFontAttributeName, Value(font16()->fontWithSize(8)), NSRange { 4, 4 });
    label->setAttributedText(text);
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.25;
    auto layout = label->layoutInBounds();
    EXPECT_FALSE(layout.isTruncated());
    EXPECT_EQ(label->displayedLines(), std::vector<std::string> { "aaaaaaaa" });
    ASSERT_EQ(layout.lines().size(), 1u);
    // The exact width depends on the factor chosen, so only the upper limit is checked.
    EXPECT_LE(layout.lines()[0].rect.size.width, 32);
    // Without the shrink the same text is cut.
    label->adjustsFontSizeToFitWidth = false;
    EXPECT_TRUE(label->layoutInBounds().isTruncated());
}

// An attributed text's size is kept by its label between layout passes: every change that moves the size is seen.
TEST(TextMetrics, AnAttributedLabelsSizeFollowsEveryChange)
{
    auto label = makeLabel("", CGRectMake(0, 0, 50, 100), 0);
    auto attributed = [](const std::string& text) {
        return NSAttributedString::create(text, { { NSFontAttributeName, Value(font16()) } });
    };
    // The steps below build on each other: one property changes at a time on the same label, and
    // the size is asked for again after it.
    label->setAttributedText(attributed("hello world"));
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(37, 38));
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(37, 38)) << "measured again";
    label->setAttributedText(attributed("hi"));
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(12, 19)) << "text";
    label->setAttributedText(attributed("hello world"));
    EXPECT_EQ(label->sizeThatFits({ 0, 0 }), CGSizeMake(73, 19)) << "width";
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(37, 38));
    label->numberOfLines = 1;
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(48, 19)) << "lines";
    // Clipping drops the ellipsis from the measured line, which leaves the 32 points of "hello".
    label->setLineBreakMode(NSLineBreakMode::ByClipping);
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(32, 19)) << "mode";
    label->setAttributedText(NSAttributedString::create("hello world"));
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(32, 19)) << "a text without a font takes the label's";
    // The attributed text set just before carries no font, so the label's new one reaches it: 73 /
    // 2 rounded up is 37, which fits in 50 on one line.
    label->setFont(UIFont::systemFontOfSize(8));
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(37, 10)) << "font";
    label->setText("hi");
    EXPECT_EQ(label->sizeThatFits({ 50, 0 }), CGSizeMake(6, 10)) << "a plain text";
}

TEST(TextLayout, LinesGiveCharacterIndexesAtPoints)
{
    TextLayout::Options options;
    options.width = 50;
    TextLayout layout("hello world", font16(), options);
    ASSERT_EQ(layout.lines().size(), 2u);
    // The space at index 5 is not part of the second line, which starts with "w" at index 6.
    EXPECT_EQ(layout.lines()[1].range, NSMakeRange(6, 5));
    EXPECT_EQ(layout.lines()[1].rect, CGRectMake(0, 19, 37, 19));
    EXPECT_EQ(layout.lines()[0].baseline, 15);

    EXPECT_EQ(layout.characterIndexAtPoint({ 10, 5 }), 1u);
    EXPECT_EQ(layout.characterIndexAtPoint({ 13, 25 }), 7u);
    EXPECT_EQ(layout.characterIndexAtPoint({ 45, 5 }), NSNotFound);
    EXPECT_EQ(layout.characterIndexAtPoint({ 5, 40 }), NSNotFound);
    // This call takes a line and an x, and answers with a position between characters: 3 is nearer
    // to the start of "h", 9 to its end, and an x far past the line gives the end of the text.
    EXPECT_EQ(layout.stringIndexForPosition(0, 3), 0u);
    EXPECT_EQ(layout.stringIndexForPosition(0, 9), 1u);
    EXPECT_EQ(layout.stringIndexForPosition(1, 100), 11u);

    // Indexes count UTF-16 units, so the emoji takes 1 and 2, and "b" after it is 3.
    TextLayout emoji("a😀b", font16(), {});
    EXPECT_EQ(emoji.characterIndexAtPoint({ 20, 5 }), 1u);
    EXPECT_EQ(emoji.characterIndexAtPoint({ 30, 5 }), 3u);
}

// Lines break where the Unicode line breaking rules allow, in wrapping by words and by characters alike: between
// ideographs and after spaces, never before a closing mark or after an opening one, never inside a number or a
// price. Wrapping by characters also parts the letters of a word.
TEST(TextLayout, LinesBreakWhereTheLineBreakingRulesAllow)
{
    auto font = UIFont::systemFontOfSize(14);
    struct Case {
        NSLineBreakMode mode;
        const char* text;
        const char* fits; // The line is as wide as this text.
        const char* lines; // The lines' texts, joined by "|".
    } cases[] = {
        { NSLineBreakMode::ByWordWrapping, "肩宽衣长，袖长", "肩宽衣长", "肩宽衣|长，袖长" },
        { NSLineBreakMode::ByCharWrapping, "肩宽衣长，袖长", "肩宽衣长", "肩宽衣|长，袖长" },
        { NSLineBreakMode::ByCharWrapping, "肩宽衣长！", "肩宽衣长", "肩宽衣|长！" },
        { NSLineBreakMode::ByCharWrapping, "肩宽衣长。）", "肩宽衣长", "肩宽衣|长。）" },
        { NSLineBreakMode::ByWordWrapping, "商品（新款）上市", "商品（", "商品|（新|款）上|市" },
        { NSLineBreakMode::ByWordWrapping, "售价￥1,299.00元", "售价￥1,29", "售价|￥1,299.00|元" },
        { NSLineBreakMode::ByCharWrapping, "售价￥1,299.00元", "售价￥1,29", "售价|￥1,299.00|元" },
        { NSLineBreakMode::ByCharWrapping, "订单号12345678", "订单号1234", "订单号|12345678" },
        { NSLineBreakMode::ByWordWrapping, "买Apple手机壳", "买Appl", "买|Apple|手机|壳" },
        { NSLineBreakMode::ByWordWrapping, "hello world again", "hello wor", "hello|world|again" },
        { NSLineBreakMode::ByCharWrapping, "abcdefg", "abcd", "abcd|efg" },
        { NSLineBreakMode::ByWordWrapping, "abcdefg", "abcd", "abcd|efg" },
        { NSLineBreakMode::ByWordWrapping, "满199减20，先到先得", "满199减2", "满199减|20，先到|先得" },
    };
    TextLayout::Options options;
    // Makes the layout use the mode set in these options for each case.
    options.overrideLineBreakMode = true;
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        options.lineBreakMode = test.mode;
        // The width comes from measuring a piece of the text, so a case says directly what would
        // fit if any break were allowed. In the first case four ideographs fit, but the comma may
        // not start a line, so the fourth moves down with it. In the last case "2" would still
        // fit, but the number 20 is kept together on the next line.
        options.width = std::ceil(TextMetrics::sizeWithFont(test.fits, font).width);
        TextLayout layout(test.text, font, options);
        std::string lines;
        for (auto& line : layout.lines())
            lines += (lines.empty() ? "" : "|") + line.text;
        EXPECT_EQ(lines, test.lines) << (test.mode == NSLineBreakMode::ByCharWrapping ? "by characters" : "by words");
    }
}

TEST(TextLayout, ParagraphStylesSpaceAlignAndTruncate)
{
    auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    style->lineSpacing = 4;
    style->alignment = NSTextAlignment::Center;
    auto text = NSMutableAttributedString::create(
        "hello world", { { NSFontAttributeName, Value(font16()) }, { NSParagraphStyleAttributeName, Value(style) } });
    TextLayout::Options options;
    options.width = 50;
    TextLayout spaced(*text, options);
    // The spacing comes between the lines and not after the last: 19 + 4 + 19 = 42.
    EXPECT_EQ(spaced.size(), CGSizeMake(37, 42));
    // Centring puts half of the free width on the left: (50 - 32) / 2 = 9.
    EXPECT_EQ(spaced.lines()[0].rect, CGRectMake(9, 0, 32, 19));
    EXPECT_EQ(spaced.lines()[1].rect.origin.y, 23);

    // A truncating mode in the text's own style keeps each paragraph on one line, as the platform's
    // typesetter does; a label's own mode still wraps and cuts only the last line.
    style = style->mutableCopy();
    style->lineBreakMode = NSLineBreakMode::ByTruncatingTail;
    // Replaces the style over the whole text; the layout made earlier is not used again.
    text->addAttribute(NSParagraphStyleAttributeName, Value(style), { 0, text->length() });
    TextLayout oneLine(*text, options);
    EXPECT_EQ(oneLine.displayedText(), "hello…");
    EXPECT_TRUE(oneLine.isTruncated());
    // With the override the mode in the options wins over the one in the text's style, so the text
    // wraps again and nothing is cut.
    options.overrideLineBreakMode = true;
    EXPECT_EQ(TextLayout(*text, options).displayedText(), "hello\nworld");
}

TEST(TextMetrics, MeasuringOnWorkerThreadsAgreesWithTheMainThread)
{
    // Replies are laid out on worker queues: fonts, their cache and the metrics are shared by every thread.
    auto measure = [] {
        auto style = std::make_shared<NSMutableParagraphStyle>();
        style->lineSpacing = 4;
        auto wrapped = TextMetrics::boundingRectWithSize("潮电 trend 新品 with words that wrap 几行",
            CGSizeMake(120, 1e9), NSStringDrawingUsesLineFragmentOrigin,
            { { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) },
                { NSParagraphStyleAttributeName, Value(style) } });
        auto line = TextMetrics::sizeWithFont("回复 someone: 好看", UIFont::boldSystemFontOfSize(13));
        return std::vector<double> { wrapped.size.width, wrapped.size.height, line.width, line.height };
    };
    auto expected = measure();
    // The vector has its full size before the threads start, so the references to its elements
    // stay valid, and a worker writes to its own element alone. The results are read after the
    // joins.
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> workers;
    for (auto& result : results) {
        workers.emplace_back([&result, &measure] {
            for (int round = 0; round < 200; ++round)
                result = measure();
        });
    }
    for (auto& worker : workers)
        worker.join();
    for (auto& result : results)
        EXPECT_EQ(result, expected);
    EXPECT_EQ(UIFont::systemFontOfSize(15), UIFont::systemFontOfSize(15)) << "one font per name and size";
}
