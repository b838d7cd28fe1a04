// The finance pages' banner block (entrance grid, badges, ticker), the section header, the category strip, the
// product row and the figures band.

#include "src/finance/centre/TLCJRAdMessageLoopView.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLCJRCategaryV.h"
#include "src/finance/centre/TLCJRHeadView.h"
#include "src/finance/centre/TLCJRLiCaiInfCell.h"
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/TLFJRLiCaiInfView.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills the entrance through toSelf from reply-shaped JSON, so tests exercise the same field names
// the model reads. Left out, the promotions are an empty array.
Ref<TLMJREntrance> gridEntrance(const std::string& code, const Json& promotions = Json::array())
{
    auto made = std::make_shared<TLMJREntrance>();
    made->toSelf({ { "menuCode", code }, { "menuName", "入口" + code }, { "promoList", promotions } });
    return made;
}

// Picks the grid items out of the block's direct subviews and keeps subview order. Callers rely on
// that order: front() stands for the first entrance and back() for the last one shown.
std::vector<Ref<TLCJROptionView>> items(TLCJRAdView& block)
{
    std::vector<Ref<TLCJROptionView>> found;
    for (auto& subview : block.subviews())
        if (auto item = std::dynamic_pointer_cast<TLCJROptionView>(subview))
            found.push_back(item);
    return found;
}

// The ticker's rows as "tag:title", top to bottom.
std::vector<std::string> rows(const TLCJRAdMessageLoopView& ticker)
{
    // Joining tag and title in one string lets a single comparison check the order of the rows,
    // their text and the message index each row carries.
    std::vector<std::string> shown;
    for (auto& row : ticker.maryBtnMessage)
        shown.push_back(std::to_string(row->tag) + ":" + row->titleForState(UIControlState::Normal));
    return shown;
}

// A screen that hears the row cell's callbacks.
class BannerRowOwner : public SBViewController, public TLDJRPackageCellOwner {
    TULO_OBJECT(BannerRowOwner, SBViewController)
public:
    void btnJRPackageBuy(const NSIndexPath& indexPath) override
    {
        // Only the section is recorded, so a test has to put its distinguishing number there and
        // not in the row.
        heard.push_back("buy " + std::to_string(indexPath.section()));
    }
    void timeEndUpdatePackageInf(const NSIndexPath& indexPath) override
    {
        heard.push_back("started " + std::to_string(indexPath.section()));
    }
    // Both callbacks append to this one list, so a test can check the order between a countdown
    // ending and a purchase as well as the calls themselves.
    std::vector<std::string> heard;
};

}

TEST(TLCJRAdView, TheGridTakesTenEntrancesInTwoRowsOrFiveInOne)
{
    struct Row {
        int count;
        // Items expected on screen, which can be fewer than the entrances given: 7 entrances show
        // 6 and 12 show 10.
        size_t items;
        double itemWidth;
        double lastItemY;
        double height;
    };
    // At a width of 320 the banner is 114 points high. Three entrances then start at 114 + 12 =
    // 126 and the block ends at 126 + 69 + 0.5 = 195.5. A second row sits 76 lower, at 202, and
    // the block ends at 271.5.
    const double banner = 320.0 * 114 / 320;
    // Without messages the block ends at the line.
    for (auto row : std::vector<Row> { { 3, 3, 320.0 / 3, banner + 12, banner + 12 + 69 + 0.5 },
             { 7, 6, 320.0 / 3, banner + 12 + 76, banner + 12 + 145 + 0.5 },
             { 12, 10, 64, banner + 12 + 76, banner + 12 + 145 + 0.5 }, { 0, 0, 0, 0, banner + 0.5 } }) {
        SCOPED_TRACE(row.count);
        auto block = std::make_shared<TLCJRAdView>();
        // The frame starts with almost no height because the block works out its own from its
        // content. The height checked below is therefore the block's result and not the one passed
        // in.
        block->initWithFrame(CGRect { 0, 0, 320, 0.0001 }, nullptr);
        auto image = std::make_shared<TLMJRADImgMod>();
        block->setAryUrls({ image });
        std::vector<Ref<TLMJREntrance>> entrances;
        for (int i = 0; i < row.count; ++i)
            entrances.push_back(gridEntrance(std::to_string(10 + i)));
        block->setAryEntrance(entrances);
        block->setAryMessages({});
        auto shown = items(*block);
        ASSERT_EQ(shown.size(), row.items);
        // With no entrances there is no last item to read, and row.items - 1 would wrap round
        // because it is unsigned. The block's height and the hidden ticker are still checked for
        // that row.
        if (!shown.empty()) {
            EXPECT_DOUBLE_EQ(shown.back()->frame().size.width, row.itemWidth);
            EXPECT_DOUBLE_EQ(shown.back()->frame().origin.y, row.lastItemY);
            EXPECT_EQ(shown.back()->intIndex, static_cast<long>(row.items - 1));
        }
        EXPECT_DOUBLE_EQ(block->frame().size.height, row.height);
        EXPECT_TRUE(block->viewMessages->isHidden());
    }
}

TEST(TLCJRAdView, TheMineIconAndBlankBadgesBelongToTheTwoRowGrid)
{
    // The promotion text is two spaces, so it is blank without being empty. That separates a grid
    // which keeps such a badge from one which drops it.
    auto blank = Json::array({ { { "menuPromo", "  " }, { "markColor", "#FF0000" } } });
    for (size_t count : { 3u, 6u }) {
        SCOPED_TRACE(count);
        auto block = std::make_shared<TLCJRAdView>();
        block->initWithFrame(CGRect { 0, 0, 320, 0.0001 }, nullptr);
        // The entrance with the blank badge goes in first, and the fillers added after it have no
        // promotions, so front() below is the item under test.
        std::vector<Ref<TLMJREntrance>> entrances { gridEntrance("38", blank) };
        while (entrances.size() < count)
            entrances.push_back(gridEntrance("13"));
        block->setAryEntrance(entrances);
        auto first = items(*block).front();
        // The same two-space text gives six spaces in a grid of six and an empty string in a grid
        // of three.
        EXPECT_EQ(first->strCXInf, count == 6 ? "      " : "");
    }
}

TEST(FinanceReplyColours, AColourTheReplyLeavesOutOrBreaksKeepsTheViewsOwn)
{
    // Each view's own colour when the reply names none: the grid badge's dark words, the attribute tag's red ground
    // and the activity tag's orange. A text that is not six hex digits once read as black (or, cut short, as some
    // other colour), turning the tag's white words unreadable.
    struct Case {
        // Held as Json rather than as a string so that null can be one of the cases.
        Json text;
        bool named;
    };
    // A colour counts when it is exactly six hex digits in either case, with or without a leading
    // # or 0x. Three-digit shorthand, eight digits and trailing letters all fall back to the
    // view's own colour.
    const std::vector<Case> cases {
        { "#3399ff", true },
        { "3399FF", true },
        { "0x3399ff", true },
        { "", false },
        { nullptr, false },
        { "not a colour", false },
        { "#39f", false },
        { "3399ffzz", false },
        { "ff3399ff", false },
    };
    // The same colour as the named cases: 0x33 / 255 is 0.2, 0x99 / 255 is 0.6 and 0xff is 1.
    auto given = UIColor::colorWithRed(0x33 / 255.0, 0x99 / 255.0, 1, 1);
    auto owner = std::make_shared<BannerRowOwner>();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text.dump());
        // Compares the colours by value, since the view makes its own colour object. A failed
        // ASSERT_TRUE returns from this lambda only, which avoids the null dereference but lets
        // the rest of the test go on.
        auto expect = [&](const Ref<UIColor>& shown, const Ref<UIColor>& own) {
            ASSERT_TRUE(shown);
            EXPECT_EQ(*shown, test.named ? *given : *own);
        };

        auto block = std::make_shared<TLCJRAdView>();
        block->initWithFrame(CGRect { 0, 0, 320, 0.0001 }, nullptr);
        block->setAryEntrance(
            { gridEntrance("13", Json::array({ { { "menuPromo", "日赚" }, { "markColor", test.text } } })) });
        auto badge = items(*block).front()->labCXInf;
        ASSERT_TRUE(badge);
        // The badge uses one colour for both its words and its border, so a fallback has to reach
        // both.
        expect(badge->textColor(), UIColor::blackColor());
        expect(badge->layer()->borderColor, UIColor::blackColor());

        auto cell = std::make_shared<TLCJRLiCaiInfCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row", owner);
        auto product = std::make_shared<TLMJRPackageInf>();
        // One attribute and one activity give exactly two tags. The attribute's colour comes from
        // an array beside packageAttr, while the activity carries its colour in its own object.
        product->toSelf(
            { { "packageNo", "N1" }, { "packageType", "020" }, { "packageStat", "05" }, { "packageNm", "短名" },
                { "packageAttr", { "热销" } }, { "packageFsAttrColor", Json::array({ test.text }) },
                { "activityPackageTitle", { { { "atShortName", "加息" }, { "atColor", test.text } } } },
                { "soldPro", "0" }, { "soldProUnit", "%" } });
        cell->setModPackage(product);
        auto tags = cell->viewYHTags->subviews();
        ASSERT_EQ(tags.size(), 2u);
        // The attribute tag comes first and takes the colour as its ground. The activity tag
        // follows and takes it for its words and border.
        expect(tags[0]->backgroundColor(), UIColor::colorWithRed(1, 0, 0, 1));
        auto activity = std::dynamic_pointer_cast<TLBLabel>(tags[1]);
        ASSERT_TRUE(activity);
        expect(activity->textColor(), UIColor::colorWithRed(1, 165 / 255.0, 0, 1));
        expect(activity->layer()->borderColor, UIColor::colorWithRed(1, 165 / 255.0, 0, 1));
    }
}

TEST(TLCJROptionView, ABadgeStaysInsideItsItem)
{
    struct Row {
        const char* text;
        double itemWidth;
        // A negative value means the position isn't checked, as with the short text, where only
        // the right-hand limit matters.
        double badgeX;
    };
    for (auto row : std::vector<Row> { { "新", 107, -1 }, { "  很长很长的促销文字  ", 64, 0 } }) {
        SCOPED_TRACE(row.text);
        auto item = std::make_shared<TLCJROptionView>();
        item->initItemViewWithFrame(CGRect { 0, 0, row.itemWidth, 64 }, nullptr, "入口", 0, {});
        item->setStrCXInf(row.text);
        auto badge = item->labCXInf->frame();
        // The badge must end at least 2 points before the item's right edge; the 0.001 allows for
        // rounding. The long text in a 64-point item fills the room: x is 0, the width 62 and the
        // right edge 62.
        EXPECT_LE(CGRectGetMaxX(badge) + 2, row.itemWidth + 0.001);
        if (row.badgeX >= 0) {
            EXPECT_DOUBLE_EQ(badge.origin.x, row.badgeX);
            EXPECT_DOUBLE_EQ(badge.size.width, row.itemWidth - 2);
        }
    }
}

TEST(TLCJRAdMessageLoopView, MessagesComeInOrderEveryThreeSeconds)
{
    auto ticker = std::make_shared<TLCJRAdMessageLoopView>();
    ticker->initWithFrame(CGRect { 0, 0, 268, 38 });
    std::vector<std::optional<std::string>> words { "甲", "乙", "甲" };
    ticker->setAryData(words);
    // The middle row shows the first message; equal texts carry the highest index.
    EXPECT_EQ(rows(*ticker), (std::vector<std::string> { "2:甲", "2:甲", "1:乙" }));
    // The ticker holds its timer weakly. The strong reference kept here lasts to the end of the
    // test, so when lock() comes back empty further down, the ticker has dropped its own reference
    // and the timer has not merely been destroyed.
    auto timer = ticker->timer.lock();
    ASSERT_TRUE(timer);
    // 3.5 seconds passes one three-second interval and stops short of the second, so the ticker
    // moves on exactly once.
    Clock::advance(3.5);
    EXPECT_EQ(ticker->maryBtnMessage[1]->titleForState(UIControlState::Normal), "乙");
    // The same list again changes nothing; one message stops the timer.
    ticker->setAryData(words);
    // The same timer object must still be there: a restart on equal data would put off the next
    // message each time the list is set again.
    EXPECT_EQ(ticker->timer.lock(), timer);
    // The single message is also an absent one, so this covers a missing text as well as a list
    // too short to rotate. The scroll position must go back to 0.
    ticker->setAryData({ std::nullopt });
    EXPECT_FALSE(ticker->timer.lock());
    EXPECT_EQ(ticker->scrollView->contentOffset().y, 0);
    ticker->setAryData(words);
    EXPECT_TRUE(ticker->timer.lock());
    ticker->setAryData({});
    EXPECT_FALSE(ticker->timer.lock()) << "an empty list stops the ticker";

    // A ticker that goes away takes its timer with it.
    ticker->setAryData(words);
    // Only a weak reference is taken, so the test itself doesn't keep the timer alive once the
    // ticker is gone.
    WeakRef<NSTimer> running = ticker->timer.lock();
    ticker.reset();
    Clock::advance(3.5);
    auto left = running.lock();
    // Either outcome will do: the timer has been destroyed, or something still holds it but it has
    // been invalidated and can't fire again.
    EXPECT_TRUE(!left || !left->isValid());
}

TEST(TLCJRHeadView, TheYieldSentenceAndTheHelpKinds)
{
    auto header = std::make_shared<TLCJRHeadView>();
    header->init();
    header->setStrTitle("预约理财");
    header->setSYL("7.2", "%");
    EXPECT_EQ(header->strDesc, "年化收益率高达7.2%");
    ASSERT_TRUE(header->labDesc);
    // An empty figure removes the label altogether, even though a unit is still passed, so no
    // sentence is left with a gap in it.
    header->setSYL("", "%");
    EXPECT_FALSE(header->labDesc);
    // Kinds 6 and 8 hide the arrow image and widen the button to 120; kind 7 shows the image with
    // a width of 100. A new header for each kind keeps one layout from affecting the next.
    for (long long kind : { 6, 8, 7 }) {
        auto shown = std::make_shared<TLCJRHeadView>();
        shown->init();
        shown->setEnumJRJump(kind);
        EXPECT_EQ(shown->imgvMore->isHidden(), kind != 7);
        EXPECT_DOUBLE_EQ(shown->btnMore->frame().size.width, kind == 7 ? 100 : 120);
    }
}

TEST(TLCJRLiCaiInfCell, EachStateShowsItsWordOrStamp)
{
    struct Row {
        const char* state;
        const char* word;
        bool ringShown;
    };
    auto owner = std::make_shared<BannerRowOwner>();
    // One cell serves all the rows, as it would in a scrolling table. The last row, an unknown
    // state, follows two stamped ones, so it also checks that the stamp goes and the ring comes
    // back.
    auto cell = std::make_shared<TLCJRLiCaiInfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row", owner);
    for (auto row :
        std::vector<Row> { { "05", "立即投资", true }, { "A1", "还有机会", true }, { "04", "即将开始", true },
            { "B1", "未满到期", true }, { "06", "", false }, { "09", "", false }, { "77", "", true } }) {
        SCOPED_TRACE(row.state);
        auto product = std::make_shared<TLMJRPackageInf>();
        product->toSelf({ { "packageNo", "N1" }, { "packageType", "060" }, { "packageStat", row.state },
            { "soldPro", "45.5" }, { "soldProUnit", "%" } });
        cell->setModPackage(product);
        EXPECT_EQ(cell->progressV->isHidden(), !row.ringShown);
        // Ring and stamp exclude each other: the stamp's view exists only while the ring is
        // hidden. An unknown state such as "77" keeps the ring, with an empty word.
        EXPECT_EQ(static_cast<bool>(cell->imgvState), !row.ringShown);
        if (row.ringShown) {
            EXPECT_EQ(cell->progressV->labState->text(), row.word);
        }
        EXPECT_TRUE(cell->labMark->isHidden()) << "a family outside the four shows no mark";
    }
}

TEST(TLCJRLiCaiInfCell, TagsAreCappedAndTheCountdownEndOpensTheProduct)
{
    auto owner = std::make_shared<BannerRowOwner>();
    auto cell = std::make_shared<TLCJRLiCaiInfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row", owner);
    // Row 0, section 3: the owner records the section, so the 3 is what appears in the list at the
    // end.
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 3));
    auto product = std::make_shared<TLMJRPackageInf>();
    product->toSelf({ { "packageNo", "N1" }, { "packageType", "020" }, { "packageStat", "04" },
        { "packageNm", "一个名字很长很长很长很长的理财产品" },
        { "packageAttr", { "这是一个非常非常非常非常长的标签文字" } }, { "soldPro", "0" }, { "soldProUnit", "%" } });
    cell->setModPackage(product);
    ASSERT_EQ(cell->viewYHTags->subviews().size(), 1u);
    EXPECT_LE(cell->viewYHTags->subviews()[0]->frame().size.width, TLCJRLiCaiInfCell::tagWidthCap + 5);
    EXPECT_EQ(cell->labMark->text(), "投");

    // A countdown that is still running changes the text only; the owner hears nothing until it
    // reaches zero.
    cell->setStrTimeHas("00:09:59");
    EXPECT_EQ(cell->progressV->labContent->text(), "00:09:59");
    EXPECT_TRUE(owner->heard.empty());
    cell->setStrTimeHas("00:00:00");
    // The cell changes the product object it was given, from "04" to "05", so whoever shares that
    // object sees the product as open too.
    EXPECT_EQ(product->packageStat, "05");
    EXPECT_EQ(cell->progressV->labState->text(), "立即投资");
    cell->btnPackageToBuy();
    // The owner hears of the countdown's end once and before the purchase, both with the cell's
    // section.
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "started 3", "buy 3" }));
}

TEST(TLCJRLiCaiInfCell, AReusedCellReplacesItsTags)
{
    auto owner = std::make_shared<BannerRowOwner>();
    auto cell = std::make_shared<TLCJRLiCaiInfCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row", owner);
    auto product = std::make_shared<TLMJRPackageInf>();
    product->toSelf({ { "packageNo", "N1" }, { "packageType", "020" }, { "packageStat", "05" }, { "packageNm", "短名" },
        { "packageAttr", { "新手" } }, { "activityPackageTitle", { { { "atShortName", "加息" } } } },
        { "soldPro", "0" }, { "soldProUnit", "%" } });
    // Setting the same product three times must leave two tags each time. If the old tags stayed,
    // the count would grow to 4 and then 6.
    for (int shown = 0; shown < 3; ++shown) {
        cell->setModPackage(product);
        ASSERT_EQ(cell->viewYHTags->subviews().size(), 2u);
    }
}

namespace {

// A screen that hears the strip's selection.
class StripOwner : public SBViewController, public TLDJRCategryDelegate {
    TULO_OBJECT(StripOwner, SBViewController)
public:
    void btnCategrySelectedWithIndex(long index) override { heard.push_back(index); }
    std::vector<long> heard;
};

std::vector<Ref<UIButton>> buttons(size_t count, double width)
{
    std::vector<Ref<UIButton>> made;
    for (size_t i = 0; i < count; ++i) {
        auto button = std::make_shared<UIButton>();
        // Each button starts at x = 0, so any other x seen later was set by the strip.
        button->initWithFrame(CGRect { 0, 5, width, 30 });
        made.push_back(button);
    }
    return made;
}

}

TEST(TLCJRCategaryV, ButtonsShareTheWidthOrScrollAndTheSpecialOneKeepsTheSelection)
{
    struct Row {
        size_t count;
        double width;
        // The expected x of the second button, or -1 where there is no second button to check. For
        // 4 × 60 it is 80, a gap of 20 rather than 40/3, so the row takes 4 × 60 + 3 × 20 = 300
        // points and has to scroll within 280. For 3 × 40 it is 40 + 80 = 120, which fits.
        double secondX;
        bool scrolls;
    };
    // The strip's buttons have 280 points: 4 × 60 leave gaps of 40/3; 3 × 40 leave 80.
    for (auto row : std::vector<Row> { { 4, 60, 80, true }, { 3, 40, 120, false }, { 1, 300, -1, true },
             { 1, 40, -1, false }, { 0, 40, -1, false } }) {
        SCOPED_TRACE(std::to_string(row.count) + " × " + std::to_string(row.width));
        auto strip = std::make_shared<TLCJRCategaryV>();
        strip->initWithFrame(CGRect { 0, 0, 320, 40 }, nullptr);
        auto made = buttons(row.count, row.width);
        strip->setAryBtns(made);
        EXPECT_EQ(strip->scrolMain->scrollEnabled, row.scrolls);
        if (!made.empty()) {
            EXPECT_DOUBLE_EQ(made[0]->frame().origin.x, 0);
            // The first button is selected as soon as the buttons are set, and the mark takes that
            // button's width.
            EXPECT_TRUE(made[0]->isSelected());
            EXPECT_DOUBLE_EQ(strip->vMark->frame().size.width, row.width);
        }
        if (row.secondX >= 0) {
            EXPECT_DOUBLE_EQ(made[1]->frame().origin.x, row.secondX);
        }
    }

    auto owner = std::make_shared<StripOwner>();
    auto strip = std::make_shared<TLCJRCategaryV>();
    strip->initWithFrame(CGRect { 0, 0, 320, 40 }, owner);
    auto made = buttons(3, 40);
    strip->setAryBtns(made);
    std::vector<long long> special;
    strip->setNumSpecialBtnIndex(2);
    strip->setBlockSpecalBtnClickEvent([&special](UIButton& button) { special.push_back(button.tag); });
    strip->btnCategryClick(*made[1]);
    // A second tap on the selected button must not reach the owner again, so the list below holds
    // a single 1. It also shows that the initial selection of button 0 isn't reported.
    strip->btnCategryClick(*made[1]);
    strip->btnCategryClick(*made[2]);
    EXPECT_EQ(owner->heard, (std::vector<long> { 1 }));
    // The special button goes to the block instead of the owner, and the block sees the button's
    // tag, 1202 for index 2. The selection stays on button 1.
    EXPECT_EQ(special, (std::vector<long long> { 1202 }));
    EXPECT_TRUE(made[1]->isSelected());
    EXPECT_FALSE(made[0]->isSelected());
}

TEST(TLFJRLiCaiInfView, BlankFiguresShowDashes)
{
    auto band = std::make_shared<TLFJRLiCaiInfView>();
    band->initWithFrame(CGRect { 0, 0, 320, 90 });
    band->setStrMyLiCaiMoney("12,345.67");
    // Spaces alone count as blank, just like the empty string below, and both become dashes.
    band->setStrAllSY("  ");
    band->setStrYQSY("");
    EXPECT_EQ(band->labBillBalanceAndProfit->text(), "12,345.67");
    EXPECT_EQ(band->labTotalProfit->text(), "--");
    EXPECT_EQ(band->labYQSY->text(), "--");
    // The divider is 39 points high and centred in the band: (90 - 39) / 2 = 25.5.
    EXPECT_DOUBLE_EQ(band->viewVertical1->frame().origin.y, (90 - 39) / 2.0);
}
