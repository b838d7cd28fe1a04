// The group-buy channel's own views outside a screen: the sort bar, the category selector, the hot goods tile,
// the goods carousel, the activity grid tile and the floor cells.

#include "src/promotions/groupbuy/TLCTGSYTimer.h"
#include "src/promotions/groupbuy/TLFTGCategarySelect.h"
#include "src/promotions/groupbuy/TLFTGSYBaoKuanTuan.h"
#include "src/promotions/groupbuy/TLFTGSYGoodsCarousel.h"
#include "src/promotions/groupbuy/TLFTGSYSortBar.h"
#include "src/promotions/groupbuy/TLGroupGridsListView.h"
#include "src/promotions/groupbuy/TLGroupSYActiveCell.h"
#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"
#include "src/promotions/groupbuy/TLGroupSYJiRiBiTuanCell.h"
#include "src/promotions/groupbuy/TLGroupSYPinPaiTuanCell.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"
#include "src/ui/controls/TLBImageView.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/promotions/groupbuy/GroupAverView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopScrollViewExtended.h"

#include "platform/core/Text.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Builds the channel's views without a screen, feeds them models or taps, and reads back their
// frames, texts, colours and images. Taps go either through a view's handler or through the
// button's control event, and callbacks collect what the view reports. Goods come in two shapes,
// the content page's nested beans and the flat goods detail, and the hot tile has to show both.
// Application info, recorded analytics and the jump dispatcher are shared by the process, so the
// fixture resets them. The helpers here turn images and colours into values that compare easily.
std::string imageName(const Ref<UIImageView>& view)
{
    return view && view->image() ? view->image()->name() : std::string();
}

// A missing colour counts as no match, so a failed lookup fails the check instead of crashing the
// test. Colours are compared by value, not by object.
bool hasColour(const Ref<UIColor>& colour, int red, int green, int blue)
{
    return colour && *colour == *ControlStyle::rgbColor(red, green, blue);
}

// The same three entries that the channel home hands to its bar.
Json channelSorts()
{
    return Json::array({ { { "sortName", "默认" }, { "sortId", "0" } }, { { "sortName", "折扣" }, { "sortId", "2" } },
        { { "sortName", "时间" }, { "sortId", "5" } } });
}

// Prices and sale state sit two levels down, in the goods bean's price bean. The defaults describe
// goods on sale without an original price, and the fixed count of 8 is what the joined texts show.
Ref<TLMGoodsListItem> contentGoods(const std::string& itemId, const std::string& price,
    const std::string& original = "", long long saleState = 1, const std::string& isBBC = "Y")
{
    auto goods = std::make_shared<TLMGoodsListItem>();
    goods->itemId = itemId;
    goods->isBBC = isBBC;
    goods->goodsBean = std::make_shared<TLMGoodsBean>();
    goods->goodsBean->skuName = "好物" + itemId;
    goods->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
    goods->goodsBean->priceBean->skuGrouponBuyPrice = price;
    goods->goodsBean->priceBean->skuOriginalPrice = original;
    goods->goodsBean->priceBean->saleState = saleState;
    goods->goodsBean->priceBean->boughtNum = "8";
    return goods;
}

class GroupBuyChannelViews : public testing::Test {
protected:
    void SetUp() override
    {
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        RecordingAnalyticsKit::shared().resetForTesting();
        TLMTuanGouSYJump::resetForTesting();
    }
    void TearDown() override
    {
        TLBAppInfo::resetForTesting();
        TLMTuanGouSYJump::resetForTesting();
    }
};

// One report of the bar: the entry's name and the flag sent with it. The defaulted comparison lets
// whole sequences be compared at once.
struct SortReport {
    std::string name;
    bool flag;
    bool operator==(const SortReport&) const = default;
};

// The callback keeps a reference to the vector, so the vector has to outlive the bar; the tests
// declare it first for that reason.
Ref<TLFTGSYSortBar> sortBar(std::vector<SortReport>& reports)
{
    auto bar = std::make_shared<TLFTGSYSortBar>();
    bar->initWithFrame(CGRectMake(0, 0, 320, 35), channelSorts());
    bar->buttonClick = [&reports](const Json& entry, bool flag) {
        reports.push_back({ entry.value("sortName", ""), flag });
    };
    return bar;
}

}

TEST_F(GroupBuyChannelViews, SortBarPlacesThreeButtonsAndTheToggleOnANarrowScreen)
{
    std::vector<SortReport> reports;
    auto bar = sortBar(reports);
    ASSERT_EQ(bar->btnArray.size(), 3u);
    // The boxes are 80 wide but stand 60 and 80 apart, so the first one ends at 70 and overlaps
    // the second by 20 points.
    double xs[] = { -10, 50, 130 };
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(bar->btnArray[index]->frame().origin.x, xs[index]) << index;
        EXPECT_EQ(bar->btnArray[index]->frame().size.width, 80) << index;
    }
    // 225 + 95 = 320: the toggle ends at the right edge, 15 points after the third button's end at
    // 210.
    EXPECT_EQ(bar->btnZiYing->frame().origin.x, 225);
    EXPECT_EQ(bar->btnZiYing->frame().size.width, 95);
    // The default order never shows an arrow.
    EXPECT_TRUE(bar->btnArray[0]->imgvUpDown->isHidden());
    EXPECT_FALSE(bar->btnArray[1]->imgvUpDown->isHidden());
}

TEST_F(GroupBuyChannelViews, SortBarAlternatesADirectionAndResetsTheOthers)
{
    std::vector<SortReport> reports;
    auto bar = sortBar(reports);
    auto& discount = bar->btnArray[1];
    auto& time = bar->btnArray[2];
    std::vector<std::string> arrows;
    // The first tap on a direction reports up, and each further tap on the same button turns it
    // round.
    for (int tap = 0; tap < 3; ++tap) {
        bar->clickBtn(*discount);
        arrows.push_back(imageName(discount->imgvUpDown));
    }
    EXPECT_EQ(arrows,
        (std::vector<std::string> { "group_jiantou_arrow_up", "group_jiantou_arrow_down", "group_jiantou_arrow_up" }));
    EXPECT_TRUE(hasColour(discount->labTitle->textColor(), 239, 48, 48));
    // Choosing another order takes the red title and the arrow away from the previous one.
    bar->clickBtn(*time);
    EXPECT_TRUE(hasColour(discount->labTitle->textColor(), 102, 102, 102));
    EXPECT_EQ(imageName(discount->imgvUpDown), "group_jiantou_arrow_default");
    EXPECT_EQ(imageName(time->imgvUpDown), "group_jiantou_arrow_up");
    // "折扣" starts over from down, so its next tap reports up.
    bar->clickBtn(*discount);
    // The default order alternates its flag as well, although its arrow stays hidden.
    bar->clickBtn(*bar->btnArray[0]);
    bar->clickBtn(*bar->btnArray[0]);
    bar->clickBtn(*bar->btnZiYing);
    bar->clickBtn(*bar->btnZiYing);
    // The fifth report is the point of the sequence: "折扣" was last reported true before "时间" was
    // tapped, and without the reset it would come back as false.
    EXPECT_EQ(reports,
        (std::vector<SortReport> { { "折扣", true }, { "折扣", false }, { "折扣", true }, { "时间", true },
            { "折扣", true }, { "默认", true }, { "默认", false }, { "只看自营", true }, { "只看自营", false } }));
    // The toggle leaves the red title as it was.
    EXPECT_TRUE(hasColour(bar->btnArray[0]->labTitle->textColor(), 239, 48, 48));
    // The toggle's entry names its id "sortKey", unlike the three orders, which use "sortId".
    EXPECT_EQ(TLFTGSYSortBar::ziYingEntry(), (Json { { "sortKey", "01" }, { "sortName", "只看自营" } }));
}

TEST_F(GroupBuyChannelViews, SortBarShowsAKeptState)
{
    std::vector<SortReport> reports;
    auto bar = sortBar(reports);
    // This tap leaves "时间" at up, so without a reset the next tap would report false.
    bar->clickBtn(*bar->btnArray[2]);
    // 5 picks the button whose sortId is "5", 1 shows its arrow up, and true selects the toggle.
    bar->recordLastStatusWithSortByClause(5, 1, true);
    EXPECT_TRUE(hasColour(bar->btnArray[2]->labTitle->textColor(), 239, 48, 48));
    EXPECT_EQ(imageName(bar->btnArray[2]->imgvUpDown), "group_jiantou_arrow_up");
    EXPECT_TRUE(hasColour(bar->btnArray[0]->labTitle->textColor(), 102, 102, 102));
    EXPECT_TRUE(hasColour(bar->btnArray[1]->labTitle->textColor(), 102, 102, 102));
    EXPECT_TRUE(bar->btnZiYing->isSelected());
    // The kept state resets the direction: the next tap on "时间" reports up again.
    bar->clickBtn(*bar->btnArray[2]);
    EXPECT_EQ(reports.back(), (SortReport { "时间", true }));

    // No entry has the id 7, so no title turns red, and the one marked before loses its colour.
    bar->recordLastStatusWithSortByClause(7, 0, false);
    for (auto& button : bar->btnArray)
        EXPECT_TRUE(hasColour(button->labTitle->textColor(), 102, 102, 102));
    EXPECT_FALSE(bar->btnZiYing->isSelected());
}

TEST_F(GroupBuyChannelViews, SelectorWithOneTitleShowsARedButtonAndNoBar)
{
    // With a single title there is nothing to scroll, so a plain button takes the bar's place, but
    // the arrow and the panel still work.
    auto select = TLFTGCategarySelect::categaryViewWithFrame(CGRectMake(0, 64, 320, 45), { "团购首页" }, 109, 0);
    EXPECT_EQ(select->categaryBar, nullptr);
    ASSERT_TRUE(select->singleTitleButton);
    EXPECT_EQ(select->singleTitleButton->frame(), CGRectMake(20, 0, 60, 45));
    EXPECT_TRUE(hasColour(select->singleTitleButton->titleColorForState(UIControlState::Normal), 239, 48, 48));
    select->showCataryView(*select->arrowButton);
    EXPECT_TRUE(select->isPanelOpen());
    // The view starts at y 64 and grows to the bottom of the 568 point high screen while the panel
    // is open: 568 - 64 = 504. Closing has to bring it back to 45.
    EXPECT_EQ(select->frame().size.height, 568 - 64);
    EXPECT_EQ(select->panelButtons().size(), 1u);
    select->singleTitleButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(select->isPanelOpen());
    EXPECT_EQ(select->frame().size.height, 45);

    // Without titles the view is still created, but with no size and no content, so a caller gets
    // an object rather than null.
    auto empty = TLFTGCategarySelect::categaryViewWithFrame(CGRectMake(0, 64, 320, 45), {}, 109, 0);
    EXPECT_EQ(empty->frame(), CGRectZero);
    EXPECT_TRUE(empty->subviews().empty());
}

TEST_F(GroupBuyChannelViews, SelectorPanelSizesWrapsAndMarksTheCurrentTitle)
{
    // The long third title needs more than the usual width, and seven titles are enough to fill
    // more than one row.
    std::vector<std::string> titles
        = { "团购首页", "服饰", "家居日用家居日用家居日用", "美食特产", "数码", "母婴玩具", "运动户外" };
    auto select = TLFTGCategarySelect::categaryViewWithFrame(CGRectMake(0, 64, 320, 45), titles, 109, 0);
    auto buttons = select->panelButtons();
    ASSERT_EQ(buttons.size(), titles.size());
    EXPECT_EQ(buttons[1]->frame().size.width, 64);
    // The expected width is measured with the same font and limits instead of being written as a
    // number, so the check follows the text measuring in use.
    auto font = UIFont::systemFontOfSize(14);
    double longWidth
        = TLBUITools::getTextFrameWithText(titles[2], font, CGSizeMake(320, 2000), NSLineBreakMode::ByWordWrapping)
              .width;
    EXPECT_EQ(buttons[2]->frame().size.width, longWidth + 14);
    // Every button keeps the margin at the right edge; a button that would not starts a row 43 points lower at m.
    double y = 15;
    for (size_t index = 0; index < buttons.size(); ++index) {
        auto frame = buttons[index]->frame();
        EXPECT_LE(CGRectGetMaxX(frame) + 10, 320) << index;
        if (frame.origin.y != y) {
            EXPECT_EQ(frame.origin.y, y + 43) << index;
            EXPECT_EQ(frame.origin.x, 10) << index;
            y = frame.origin.y;
        }
        // Each button carries its title index as a parameter, which is how a tap is traced back to
        // its title.
        EXPECT_EQ(buttons[index]->mdicParam().value("index", -1LL), static_cast<long long>(index));
    }
    // Makes sure a wrap took place at all; with one row the checks inside the loop would prove
    // nothing about it.
    EXPECT_GT(y, 15);

    // The pages moved to title 3 meanwhile: opening marks it, not the one tapped last.
    select->automaticScrollDivider(3);
    // The buttons fetched before opening are checked afterwards, so the panel has to keep them and
    // only change their state.
    select->showCataryView(*select->arrowButton);
    for (size_t index = 0; index < buttons.size(); ++index)
        EXPECT_EQ(buttons[index]->isSelected(), index == 3) << index;

    std::vector<long long> tapped;
    select->blockButtonClick = [&](TLBButton& button) { tapped.push_back(button.mdicParam().value("index", -1LL)); };
    // One tap has three effects: the callback gets the button, the selected index moves, and the
    // panel closes.
    buttons[5]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(tapped, (std::vector<long long> { 5 }));
    EXPECT_EQ(select->intSelectedIndex, 5);
    EXPECT_FALSE(select->isPanelOpen());
}

TEST_F(GroupBuyChannelViews, HotTileShowsTagsBadgesAndPricesOfEitherKind)
{
    auto tile = std::make_shared<TLFTGSYBaoKuanTuan>();
    tile->initWithFrame(CGRectMake(0, 0, 160, 261));
    // The two models mark the tag the opposite way: here isBBC "N" shows it, while the goods
    // detail below shows it for isBbc 1.
    tile->setModel(contentGoods("I1", "59.00", "0.00", 0, "N"));
    EXPECT_FALSE(tile->imaVziYing->isHidden());
    // The leading spaces keep the start of the name clear of the tag drawn over it.
    EXPECT_EQ(tile->lableText->text(), "           好物I1");
    EXPECT_EQ(tile->lablePrice->text(), "¥ 59.00");
    // Sale state 0 is written in the date label, not in the status badge that states 2 and 3 use.
    EXPECT_EQ(tile->lableDate->text(), " 未开始");
    EXPECT_FALSE(tile->lableDate->isHidden());
    // A zero list price counts as none; the joined count moves under the price.
    EXPECT_TRUE(tile->labOriginPrice->isHidden());
    EXPECT_EQ(tile->labBuyNum->frame().origin.x, 8);
    EXPECT_EQ(tile->labBuyNum->text(), "8人参团");

    struct Case {
        long long isBbc;
        long long saleState;
        const char* listPrice;
        bool tag;
        const char* badge;
        bool listShown;
    };
    // The first list price is zero once the sign and the spaces are left aside, so it is hidden
    // like an empty one. State 2 reads as sold out and state 3 as ended, while state 1 has no
    // badge.
    for (const auto& row : { Case { 1, 2, " ¥0 ", true, "已抢光", false },
             Case { 0, 3, "¥ 99.00", false, "已结束", true }, Case { 0, 1, "", false, "", false } }) {
        auto goods = std::make_shared<TLMTGGoodsDetail>();
        goods->isBbc = row.isBbc;
        goods->saleState = row.saleState;
        goods->skuOriginalPriceDesc = row.listPrice;
        goods->skuGrouponBuyPriceDesc = "¥ 30.00";
        auto item = std::make_shared<TLFTGSYBaoKuanTuan>();
        item->initWithFrame(CGRectMake(0, 0, 160, 261));
        item->setModel(goods);
        SCOPED_TRACE(row.saleState);
        // The tile notes which kind of model it was given; the goods detail sets 1.
        EXPECT_EQ(item->cellType, 1);
        EXPECT_EQ(!item->imaVziYing->isHidden(), row.tag);
        EXPECT_EQ(item->lableStatus->isHidden(), std::string(row.badge).empty());
        // A badge goes together with a grey price.
        if (!std::string(row.badge).empty()) {
            EXPECT_EQ(item->lableStatus->text(), row.badge);
            EXPECT_TRUE(hasColour(item->lablePrice->textColor(), 153, 153, 153));
        }
        EXPECT_EQ(!item->labOriginPrice->isHidden(), row.listShown);
    }
}

TEST_F(GroupBuyChannelViews, HotTileColoursTheRemainingTimeAndEnds)
{
    auto tile = std::make_shared<TLFTGSYBaoKuanTuan>();
    tile->initWithFrame(CGRectMake(0, 0, 160, 261));
    tile->setModel(contentGoods("I1", "59.00"));
    auto orange = ControlStyle::rgbColor(255, 128, 0);
    // Collects the orange parts of the date text in order, so a test can see exactly which digits
    // were coloured.
    auto orangeRuns = [&] {
        std::vector<std::string> runs;
        auto text = tile->lableDate->attributedText();
        // A label without attributed text has no coloured parts, which is a valid result here.
        if (!text)
            return runs;
        auto plain = text->string();
        // Ranges count UTF-16 units, whereas the size of the UTF-8 string counts bytes, and each
        // Chinese character takes several of those.
        size_t length = Text::utf16Length(plain);
        for (size_t index = 0; index < length;) {
            NSRange range;
            // The call also fills the range with the extent of this colour, so the loop can jump
            // from run to run.
            auto colour = text->attributeAtIndex(NSForegroundColorAttributeName, index, &range).objectAs<UIColor>();
            if (colour && *colour == *orange)
                runs.push_back(Text::substringWithRange(plain, range));
            // Moves on by at least one unit, so an empty range cannot keep the loop in place.
            index = std::max(index + 1, NSMaxRange(range));
        }
        return runs;
    };
    struct Case {
        long long seconds;
        std::vector<std::string> runs;
    };
    // Days have one coloured number: 90061 seconds round up to 2. Below a day there are three, as
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The units between them stay uncoloured.
    for (const auto& row : { Case { 90061, { "2" } }, Case { 86400, { "1" } }, Case { 3725, { "01", "02", "05" } } }) {
        tile->updateLableDate(TLCTGSYTimer::timeText(row.seconds));
        EXPECT_EQ(orangeRuns(), row.runs) << row.seconds;
        EXPECT_FALSE(tile->lableDate->isHidden());
        EXPECT_TRUE(hasColour(tile->lablePrice->textColor(), 239, 48, 48));
    }
    // The text for zero is the ended text, not a time. The tile recognises it, hides the date,
    // shows the badge and greys the price, here with a lighter grey than a sale state of 3 gives.
    tile->updateLableDate(TLCTGSYTimer::timeText(0));
    EXPECT_TRUE(tile->lableDate->isHidden());
    EXPECT_EQ(tile->lableStatus->text(), "已结束");
    EXPECT_TRUE(*tile->lablePrice->textColor() == *UIColor::colorWithRed(200 / 255.0, 199 / 255.0, 204 / 255.0, 1));
    // A text of no known shape colours nothing and never reaches past its end.
    tile->setDateColor(" 剩余时间：天");
    tile->setDateColor(" 剩余时间：1时");
}

TEST_F(GroupBuyChannelViews, CarouselDoublesTwoGoodsAndReportsTheGoodsIndex)
{
    auto carousel = std::make_shared<TLFTGSYGoodsCarousel>();
    carousel->initWithFrame(CGRectMake(0, 0, 320, 145));
    std::vector<std::pair<long, std::string>> taps;
    carousel->viewClickedBlock = [&](long index, const std::string& itemId) { taps.emplace_back(index, itemId); };
    carousel->setMaryGoodsCarouselGoodsList({ contentGoods("A", "9.90", "19.90"), contentGoods("B", "5.00") });
    // Two goods are laid out twice so that the loop has enough views to turn, but the page control
    // still counts the goods and not the views.
    EXPECT_EQ(carousel->loopView->aryFourViews.size(), 4u);
    EXPECT_EQ(carousel->loopView->pageControl->numberOfPages(), 2);
    carousel->didClickPage(*carousel->loopView, 1);
    // View 3 is the second copy of B: 3 modulo 2 gives 1, the same index as view 1.
    carousel->didClickPage(*carousel->loopView, 3);
    EXPECT_EQ(taps, (std::vector<std::pair<long, std::string>> { { 1, "B" }, { 1, "B" } }));
    auto card = std::dynamic_pointer_cast<TLGoodsCarouseItemView>(carousel->loopView->aryFourViews[0]);
    ASSERT_TRUE(card);
    // The group price has the narrow sign and a space, the original price the wide sign and no
    // space, so the two texts are not interchangeable.
    EXPECT_EQ(card->labGoodPrice->text(), "¥ 9.90");
    EXPECT_EQ(card->labOriginPrice->text(), "￥19.90");
    EXPECT_FALSE(card->strikeLine->isHidden());
    // No original price: the joined count takes its place.
    auto second = std::dynamic_pointer_cast<TLGoodsCarouseItemView>(carousel->loopView->aryFourViews[1]);
    EXPECT_TRUE(second->labOriginPrice->isHidden());
    EXPECT_TRUE(second->separator->isHidden());
    EXPECT_EQ(second->labBuyNum->frame().origin.x, 108);
    EXPECT_EQ(second->labBuyNum->text(), "8人已参团");

    // One goods: its original price shows without the strike; an empty item id reports no tap.
    carousel->setMaryGoodsCarouselGoodsList({ contentGoods("", "9.90", "19.90") });
    auto only = std::dynamic_pointer_cast<TLGoodsCarouseItemView>(carousel->loopView->aryFourViews[0]);
    EXPECT_TRUE(only->isOneItem);
    EXPECT_FALSE(only->labOriginPrice->isHidden());
    EXPECT_TRUE(only->strikeLine->isHidden());
    carousel->didClickPage(*carousel->loopView, 0);
    // The count is still the two taps from before.
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GroupBuyChannelViews, GridTileShowsPricesInTheActivityColours)
{
    struct Case {
        const char* original;
        const char* group;
        const char* shownGroup;
        const char* shownOriginal; // "" when hidden.
    };
    // Prices are written with two decimals, 59.9 as 59.90. An original price equal to the group
    // price is hidden, as it shows no saving. A group price of 0 gives the text for no price and
    // hides the original price too, although 99 is valid.
    for (const auto& row : { Case { "99", "59.9", "¥ 59.90", "¥ 99.00" }, Case { "59.9", "59.9", "¥ 59.90", "" },
             Case { "99", "0", "暂无价格", "" } }) {
        SCOPED_TRACE(row.group);
        auto tile = std::make_shared<TLGroupGridsListView>();
        tile->initWithFrame(CGRectMake(0, 0, 145, 195),
            { { "salePromoItemId", "TG9" }, { "skuName", "好物" }, { "skuOriginalPrice", row.original },
                { "skuGrouponBuyPrice", row.group } },
            std::nullopt);
        // The tile's labels are reached through their tags, so the tags are part of what these
        // checks depend on.
        auto price = std::dynamic_pointer_cast<UILabel>(tile->viewWithTag(TLGroupGridsListView::groupPriceTag));
        auto original = std::dynamic_pointer_cast<UILabel>(tile->viewWithTag(TLGroupGridsListView::originalPriceTag));
        EXPECT_EQ(price->text(), row.shownGroup);
        EXPECT_EQ(original->isHidden(), std::string(row.shownOriginal).empty());
        if (!original->isHidden()) {
            EXPECT_EQ(original->text(), row.shownOriginal);
        }
        EXPECT_EQ(tile->goodsNo, "TG9");
        // Without activity colours: a red card, a white name and a yellow price, again after reuse.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(hasColour(tile->viewWithTag(TLGroupGridsListView::cardTag)->backgroundColor(), 239, 48, 48));
            EXPECT_TRUE(
                *std::dynamic_pointer_cast<UILabel>(tile->viewWithTag(TLGroupGridsListView::nameTag))->textColor()
                == *UIColor::whiteColor());
            EXPECT_TRUE(hasColour(price->textColor(), 255, 255, 0));
            tile->updateView();
        }
    }
    // A colour is read with or without the leading "#".
    auto tile = std::make_shared<TLGroupGridsListView>();
    tile->initWithFrame(CGRectMake(0, 0, 145, 195), { { "skuGrouponBuyPrice", "5" } },
        Json { { "goodsbgColor", "#0000ff" }, { "promPriceColor", "00ff00" } });
    EXPECT_TRUE(hasColour(tile->viewWithTag(TLGroupGridsListView::cardTag)->backgroundColor(), 0, 0, 255));
    EXPECT_TRUE(hasColour(
        std::dynamic_pointer_cast<UILabel>(tile->viewWithTag(TLGroupGridsListView::groupPriceTag))->textColor(), 0, 255,
        0));
    // A colour the activity leaves out or gives as no colour keeps the tile's own, not the conversion's black.
    EXPECT_TRUE(*std::dynamic_pointer_cast<UILabel>(tile->viewWithTag(TLGroupGridsListView::nameTag))->textColor()
        == *UIColor::whiteColor());
    // Text that is no colour must not reach the card; the price, which has no colour of its own in
    // this activity, stays yellow as well.
    auto broken = std::make_shared<TLGroupGridsListView>();
    broken->initWithFrame(CGRectMake(0, 0, 145, 195), { { "skuGrouponBuyPrice", "5" } },
        Json { { "bgColor", "not-a-colour" }, { "goodsbgColor", "not-a-colour" } });
    EXPECT_TRUE(hasColour(broken->viewWithTag(TLGroupGridsListView::cardTag)->backgroundColor(), 239, 48, 48));
    EXPECT_TRUE(hasColour(
        std::dynamic_pointer_cast<UILabel>(broken->viewWithTag(TLGroupGridsListView::groupPriceTag))->textColor(), 255,
        255, 0));
}

TEST_F(GroupBuyChannelViews, FloorCellsCutTheirListsAndKeepRowsThatDidNotChange)
{
    // Cells are made from the class name given as text, so the cast also checks that the name
    // leads to the right class.
    auto carouselCell = std::dynamic_pointer_cast<TLGroupSYJiRiBiTuanCell>(
        TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLGroupSYJiRiBiTuanCell", nullptr));
    ASSERT_TRUE(carouselCell);
    std::vector<Ref<NSObject>> nine;
    for (int k = 0; k < 9; ++k)
        nine.push_back(contentGoods("G" + std::to_string(k), "1.00"));
    // Nine goods are cut to the six that the carousel takes; the picture floor below cuts seven to
    // six in the same way.
    carouselCell->setModel(nine);
    EXPECT_EQ(carouselCell->goodsCarouselView->maryGoodsCarouselGoodsList.size(), 6u);

    auto photoCell = std::dynamic_pointer_cast<TLGroupSYPinPaiTuanCell>(
        TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLGroupSYPinPaiTuanCell", nullptr));
    std::vector<Ref<NSObject>> pictures;
    for (int k = 0; k < 7; ++k)
        pictures.push_back(std::make_shared<TLMImgListItem>());
    photoCell->setModel(pictures);
    EXPECT_EQ(photoCell->goodsFloorsView->aryDataList().size(), 6u);

    auto row = std::dynamic_pointer_cast<TLGroupSYBaoKuanTuanCell>(
        TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLGroupSYBaoKuanTuanCell", nullptr));
    std::vector<Ref<NSObject>> pair { contentGoods("A", "1.00"), contentGoods("B", "2.00") };
    row->setModel(pair);
    // A copy of the list, not a reference: it allows the comparison after the next call and keeps
    // the old tiles alive for the check of their superview.
    auto first = row->tiles;
    row->setModel(pair);
    // The same goods again keep the same tile objects, so an unchanged row is not built anew.
    EXPECT_EQ(row->tiles, first);
    row->setModel(std::vector<Ref<NSObject>> { contentGoods("C", "3.00") });
    ASSERT_EQ(row->tiles.size(), 1u);
    // The new tile is added to the content view, and the old ones must be taken off, or they would
    // stay visible beneath it.
    EXPECT_EQ(row->contentView()->subviews().back(), row->tiles[0]);
    for (const auto& tile : first)
        EXPECT_EQ(tile->superview(), nullptr);
    // Tile tags count from 1, not from 0.
    EXPECT_EQ(row->tiles[0]->tag, 1);
    // UILabel is an existing class but not one of these cells, so the factory gives null instead
    // of an object of the wrong kind.
    EXPECT_EQ(TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "UILabel", nullptr), nullptr);
}

TEST_F(GroupBuyChannelViews, PromotionsFloorFillsEmptyPlacesThatTakeNoTaps)
{
    auto cell = std::dynamic_pointer_cast<TLGroupSYActiveCell>(
        TLFTGSYBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLGroupSYActiveCell", nullptr));
    auto floor = std::make_shared<TLMPromsCMSTempletItem>();
    floor->bigSmallTemplet = std::make_shared<TLMBigSmallTemplet>();
    floor->bigSmallTemplet->bigImgList.clear();
    auto small = std::make_shared<TLMImgListItem>();
    small->itemId = "TG7";
    small->imageUrl = "https://m.example/small.png";
    // With no big picture and two small ones, the three places are an empty one, "TG7" and an item
    // without data.
    floor->bigSmallTemplet->smallImgList = { small, std::make_shared<TLMImgListItem>() };
    cell->prop27 = "团购:首页";
    cell->setModel(Ref<NSObject>(floor));
    ASSERT_EQ(cell->maryListItem.size(), 3u);
    // An empty place still hands the view an empty address, so the pictures after it keep their
    // positions.
    EXPECT_EQ(cell->templetView->imageList()[0].json()->get<std::string>(), "");
    EXPECT_EQ(cell->templetView->imageList()[1].json()->get<std::string>(), "https://m.example/small.png");
    auto floorTaps = [] {
        std::vector<std::string> taps;
        // Looks the key up first, because reading it with the index operator would add an empty
        // entry to the recorded call.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.data.count("prop17"))
                taps.push_back(call.data["prop17"]);
        return taps;
    };
    // Place 0 has no picture behind it, so the tap is dropped before any tracking is sent.
    cell->pictureClicked(0);
    EXPECT_TRUE(floorTaps().empty());
    // The first small picture is the second place: its tracking index is 2.
    cell->pictureClicked(1);
    // The text joins the cell's prop27, the floor's name and the place counted from 1, so index 1
    // is written as 2.
    EXPECT_EQ(floorTaps(), std::vector<std::string> { "团购首页:促销活动:2" });

    // A floor without small pictures: its big picture and two empty places.
    floor->bigSmallTemplet->smallImgList.clear();
    floor->bigSmallTemplet->bigImgList = { small };
    cell->setModel(Ref<NSObject>(floor));
    // Missing small pictures are filled up at the end, so the big picture stays at place 0 and the
    // total stays at three.
    ASSERT_EQ(cell->maryListItem.size(), 3u);
    EXPECT_TRUE(cell->maryListItem[0].objectAs<TLMImgListItem>());
    // A filler holds no picture item, and this is how it differs from an item whose fields are
    // merely empty.
    EXPECT_FALSE(cell->maryListItem[2].objectAs<TLMImgListItem>());
    // Any other model leaves the floor as it was.
    cell->setModel(std::vector<Ref<NSObject>>());
    EXPECT_EQ(cell->maryListItem.size(), 3u);
}
