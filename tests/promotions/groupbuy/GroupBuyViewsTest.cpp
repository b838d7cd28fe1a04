// The group-buy goods page's countdown label, picture pager, rows and graphic details, outside the screen.

#include "src/promotions/groupbuy/TLGoodsTimeCell.h"
#include "src/promotions/groupbuy/TLGroupGoodsDetailCell.h"
#include "src/promotions/groupbuy/TLGroupSubDetailVC.h"
#include "src/promotions/groupbuy/TLGroupTimeView.h"
#include "src/promotions/groupbuy/TLPageControlGoodDetailView0.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailDianPuCell.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailPingJiaCell.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailShuLiangCell.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailSongZhiCell.h"
#include "src/promotions/groupbuy/TLTuanGouDetailFuWuCell.h"
#include "src/promotions/groupbuy/TLTuanGouDetailShuXingCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Counts the calls instead of noting that one came, so a test can tell a single state change from
// a repeated one.
class GroupStateChanges : public NSObject, public GroupStateChangedDelegate {
    TULO_OBJECT(GroupStateChanges, NSObject)
public:
    void didGroupStateChanged() override { ++count; }
    int count { 0 };
};

// The label is returned unstarted, with its text not yet settled: a test may still take background
// time off it before calling start(). Without a listener no delegate is set at all.
Ref<TLGroupTimeView> groupCountdown(const Json& data, const Ref<GroupStateChanges>& listener = nullptr)
{
    auto label = std::make_shared<TLGroupTimeView>();
    label->initWithFrame(CGRectMake(0, 0, 280, 20));
    label->setDataDict(GroupBuySupport::makeDict(data));
    if (listener)
        label->setDelegate(std::static_pointer_cast<GroupStateChangedDelegate>(listener));
    return label;
}

template <class Cell> Ref<Cell> makeGroupCell()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    return cell;
}

// One letter per UTF-16 unit: "r" for red 239/48/48, "g" for grey 132/137/139, "." for anything else.
std::string groupColourPattern(const TLBLabel& label)
{
    // Null when the label holds no attributed text; every unit then falls through to '.', the mark
    // for a colour that was not set on the range.
    auto text = label.attributedText();
    std::string pattern;
    // attributeAtIndex counts in UTF-16 units, so the loop must do the same: a byte count of the
    // UTF-8 text would run past the end, as one Chinese character takes three bytes but one unit.
    for (size_t index = 0; index < Text::utf16Length(label.text()); ++index) {
        auto colour
            = text ? text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>() : nullptr;
        double red = 0, green = 0, blue = 0, alpha = 0;
        // A unit without a colour still adds its dot, so the position in the pattern stays the
        // position in the text.
        if (!colour || !colour->getRed(&red, &green, &blue, &alpha)) {
            pattern += '.';
            continue;
        }
        // The components are fractions of one. Rounding brings back the whole number, where a
        // plain cast could turn 239 / 255 * 255 into 238. The red component alone tells the two
        // colours apart, 239 against 132.
        int r = static_cast<int>(std::lround(red * 255));
        pattern += r == 239 ? 'r' : r == 132 ? 'g' : '.';
    }
    return pattern;
}

}

TEST(TLGroupTimeView, TextsByStateAndTime)
{
    struct Row {
        Json data;
        std::string text;
    };
    // 90061 seconds are 86400 + 3600 + 60 + 1, hence one day and 01:01:01. On sale, exactly three
    // days (259200) switch to the short "3天以上", while one second less is still counted out. Before
    // the start there is no such cut: 400000 is shown as four days and 15:06:40. Numbers and
    // numeric strings are both accepted, a negative or missing time gives a fixed text, and state
    // 2 shows nothing.
    const Row rows[] = {
        { { { "saleState", 0 }, { "toBeginTime", 90061 } }, "距离开团：1天01:01:01" },
        { { { "saleState", "1" }, { "ramainTime", "59" } }, "剩余0天00:00:59" },
        { { { "saleState", 1 }, { "ramainTime", 259200 } }, "剩余3天以上" },
        { { { "saleState", 1 }, { "ramainTime", 259199 } }, "剩余2天23:59:59" },
        { { { "saleState", 0 }, { "toBeginTime", 400000 } }, "距离开团：4天15:06:40" },
        { { { "saleState", 1 }, { "ramainTime", -5 } }, "在售中" },
        { { { "saleState", 0 } }, "尚未开始" },
        { { { "saleState", 2 }, { "ramainTime", 100 } }, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.data.dump());
        auto label = groupCountdown(row.data);
        // The text is expected straight after start(), without moving the clock, so the first
        // drawing must not wait for a timer.
        label->start();
        EXPECT_EQ(label->text(), row.text);
        label->stopTimers();
    }
}

TEST(TLGroupTimeView, RunningOutMovesTheStateOnAndTellsTheDelegateOnce)
{
    auto listener = std::make_shared<GroupStateChanges>();
    auto label = groupCountdown({ { "saleState", 0 }, { "toBeginTime", 3 } }, listener);
    label->start();
    // Started twice on purpose. If the second call added another pair of timers, the count would
    // fall by two a second and the text two seconds later would be wrong.
    label->start();
    EXPECT_EQ(label->text(), "距离开团：0天00:00:03");
    // The drawing timer fires before the one that counts the second.
    Clock::advance(2);
    EXPECT_EQ(label->text(), "距离开团：0天00:00:02") << "a second start keeps one count";
    // Drawing runs ahead of counting, so the end shows one tick late: after three seconds the
    // count has reached zero, but the drawing that finds it there comes with the fourth. The
    // delegate is therefore still uncalled here and called once after the next second.
    Clock::advance(1);
    EXPECT_EQ(listener->count, 0);
    Clock::advance(1);
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(label->text(), "剩余0天00:00:03") << "the new prefix with the old state's full time";
    // The label writes the new state into its own dictionary, as a string, although the state came
    // in as the number 0. Readers of dataDict have to cope with both forms.
    EXPECT_EQ((*label->dataDict)["saleState"], "1");
    EXPECT_FALSE(label->timer);
    // With its timer gone the label must stay quiet; a timer left running would find the time used
    // up again and call the delegate a second time.
    Clock::advance(5);
    EXPECT_EQ(listener->count, 1);
}

TEST(TLGroupTimeView, BackgroundPastTheRestChangesTheStateAtOnce)
{
    auto listener = std::make_shared<GroupStateChanges>();
    auto label = groupCountdown({ { "saleState", 1 }, { "ramainTime", 30 } }, listener);
    // 45 seconds in the background against 30 left puts the rest below zero before the label
    // starts. No clock step follows, so start() itself has to move state 1 on to "2" and call the
    // delegate.
    label->dealWithDataSubFromBackGround(45);
    label->start();
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ((*label->dataDict)["saleState"], "2");
    EXPECT_FALSE(label->timer) << "the label waits for new data";
}

TEST(TLGroupTimeView, TimersDoNotKeepTheLabel)
{
    auto label = groupCountdown({ { "saleState", 1 }, { "ramainTime", 100 } });
    label->start();
    WeakRef<TLGroupTimeView> weakLabel = label;
    // Drops the last strong reference while the timers are still scheduled. The clock then moves
    // on so that they come due: a timer that owned the label would keep weakLabel alive, and one
    // that used it unchecked would touch a freed object.
    label.reset();
    Clock::advance(2);
    EXPECT_TRUE(weakLabel.expired());
}

TEST(TLGoodsTimeCell, StoppingDropsTheLabelsTimers)
{
    auto cell = makeGroupCell<TLGoodsTimeCell>();
    // A plain controller has no "update" to answer with, which makes it the right owner for the
    // call below. The cell must hang in its view, so that there is a screen to be found from the
    // cell.
    auto screen = std::make_shared<UIViewController>();
    screen->view()->addSubview(cell);
    // A screen that does not answer "update" is left alone; the call is by name.
    cell->didGroupStateChanged();
    cell->timeLabel->setDataDict(GroupBuySupport::makeDict({ { "saleState", 1 }, { "ramainTime", 5 } }));
    cell->timeLabel->start();
    // Checked first, because the expectations after stopTimer() would also hold for a label that
    // never started.
    ASSERT_TRUE(cell->timeLabel->timer);
    cell->stopTimer();
    EXPECT_FALSE(cell->timeLabel->timer);
    // The label runs two timers, and both have to go; one left behind would keep firing for a cell
    // that has been stopped.
    EXPECT_FALSE(cell->timeLabel->pastTimer);
}

TEST(TLPageControlGoodDetailView0, CounterPlaceholderAndNearestPage)
{
    auto pager = std::make_shared<TLPageControlGoodDetailView0>();
    pager->initWithFrame(CGRectMake(0, 0, 320, 235));
    auto placeholder = pager->viewWithTag(TLPageControlGoodDetailView0::placeholderTag);
    ASSERT_TRUE(placeholder);
    // An empty list is a valid input: the counter reads zero of zero and the placeholder stays in
    // sight, since there is no picture to cover it.
    pager->scrollViewInit({}, 0);
    EXPECT_EQ(pager->page->text(), "0 \u2215 0");
    EXPECT_FALSE(placeholder->isHidden());

    std::vector<Ref<UIView>> pages;
    // The two heights show how pages are placed vertically. Both results fit a page centred in 225
    // points: (225 - 235) / 2 = -5 for the tall one and (225 - 215) / 2 = 5 for the others.
    for (double height : { 235.0, 215.0, 215.0 }) {
        auto page = std::make_shared<UIView>();
        page->initWithFrame(CGRectMake(0, 0, 320, height));
        pages.push_back(page);
    }
    pager->scrollViewInit({ pages[0] }, 0);
    EXPECT_EQ(pager->page->text(), "1 \u2215 1");
    EXPECT_TRUE(placeholder->isHidden());
    // The right edge stays 10 points inside the 320-point pager, so a longer counter text may not
    // push it outwards.
    EXPECT_EQ(CGRectGetMaxX(pager->page->frame()), 310) << "the counter grows to the left";
    EXPECT_EQ(pages[0]->frame().origin.y, -5);

    pager->scrollViewInit(pages, 0);
    EXPECT_EQ(pages[1]->frame().origin.y, 5);
    // Pages stand side by side at their index times the pager's width, 2 * 320 = 640, and carry
    // the index as their tag.
    EXPECT_EQ(pages[2]->frame().origin.x, 640);
    EXPECT_EQ(pages[2]->tag, 2);
    // The nearest page wins: 170 / 320 is 0.53, which rounds to index 1 and shows as 2.
    pager->mainView_->setContentOffset(CGPointMake(170, 0));
    pager->scrollViewDidEndDragging(*pager->mainView_, false);
    EXPECT_EQ(pager->page->text(), "2 \u2215 3") << "past half a page counts the next one";
    pager->mainView_->setContentOffset(CGPointMake(470, 0));
    // The true says that the strip will go on moving after the finger lifts, so the offset is not
    // final yet. The count is taken in scrollViewDidEndDecelerating, where 470 / 320 = 1.47 still
    // rounds to index 1 and 490 / 320 = 1.53 to index 2.
    pager->scrollViewDidEndDragging(*pager->mainView_, true);
    EXPECT_EQ(pager->page->text(), "2 \u2215 3") << "a flick counts once the strip stops";
    pager->scrollViewDidEndDecelerating(*pager->mainView_);
    EXPECT_EQ(pager->page->text(), "2 \u2215 3");
    pager->mainView_->setContentOffset(CGPointMake(490, 0));
    pager->scrollViewDidEndDecelerating(*pager->mainView_);
    EXPECT_EQ(pager->page->text(), "3 \u2215 3");
}

TEST(TLGroupGoodsDetailCell, RegularPriceSloganAndNameHeight)
{
    // The price is judged as text, not as an amount: once spaces and the currency sign are out of
    // the way, a lone "0" or nothing at all means absent, whereas "¥0.00" counts as a price and is
    // shown.
    EXPECT_TRUE(TLGroupGoodsDetailCell::isRegularPriceAbsent("¥ 0 "));
    EXPECT_TRUE(TLGroupGoodsDetailCell::isRegularPriceAbsent(" 0"));
    EXPECT_TRUE(TLGroupGoodsDetailCell::isRegularPriceAbsent(""));
    EXPECT_FALSE(TLGroupGoodsDetailCell::isRegularPriceAbsent("¥0.00"));

    auto cell = makeGroupCell<TLGroupGoodsDetailCell>();
    // An absent regular price has to take its caption and the line through it along, otherwise
    // these two would stand beside nothing. The slogan comes with markup, which is stripped before
    // it is shown.
    cell->setGoodsInfoDict({ { "skuName", "短名" }, { "ad", "<b>纯棉</b>舒适" }, { "skuGrouponPriceDesc", "¥79.00" },
        { "skuOriginalPriceDesc", "¥ 0 " } });
    EXPECT_EQ(cell->goodsAd->text(), "纯棉舒适");
    EXPECT_FALSE(cell->goodsAd->isHidden());
    EXPECT_TRUE(cell->goodsOldPrice->isHidden());
    EXPECT_TRUE(cell->regularPriceCaption->isHidden());
    EXPECT_TRUE(cell->line->isHidden());
    EXPECT_EQ(cell->goodsName->frame().size.height, 17);

    // Filling the same cell again stands for reuse by the table. This dictionary has no "ad", so
    // the slogan of the first fill must disappear, and the price hidden before must come back
    // together with its line.
    cell->setGoodsInfoDict({ { "skuName", std::string(60, 'W') + "纯棉休闲T恤纯棉休闲T恤纯棉休闲T恤纯棉休闲T恤" },
        { "skuOriginalPriceDesc", "¥0.00" } });
    EXPECT_EQ(cell->goodsName->frame().size.height, 36) << "a name taller than 33 points is laid out 36 high";
    EXPECT_TRUE(cell->goodsAd->isHidden());
    EXPECT_FALSE(cell->goodsOldPrice->isHidden());
    EXPECT_EQ(cell->line->frame().origin.x, cell->goodsOldPrice->frame().origin.x);
}

TEST(TLTuanGouDetailShuXingCell, StepperTable)
{
    struct Row {
        Json dictionary;
        long long maxCount;
        std::string field;
        bool minus;
        bool plus;
    };
    // The maximum is the smaller of stock and limit, 5 and 3 giving 3, but not less than one, even
    // when either of them is zero. The quantity is then brought into the range from one to that
    // maximum: "5" becomes 3, "-4" and a missing count become 1. Minus is on above one and plus
    // below the maximum, so with a maximum of one both are off.
    const Row rows[] = {
        { { { "stockNum", "5" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "3" } }, 3, "3", true, false },
        { { { "stockNum", "0" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "1" } }, 1, "1", false, false },
        { { { "stockNum", "10" }, { "everyoneLimitBuyNum", 0 }, { "buyCount", "1" } }, 1, "1", false, false },
        { { { "stockNum", "5" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "5" } }, 3, "3", true, false },
        { { { "stockNum", "5" }, { "everyoneLimitBuyNum", 3 } }, 3, "1", false, true },
        // A stock or a count below one is never shown as the quantity: one, with buying off.
        { { { "stockNum", "-2" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "-2" } }, 1, "1", false, false },
        { { { "stockNum", "5" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "-4" } }, 3, "1", false, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dictionary.dump());
        auto cell = makeGroupCell<TLTuanGouDetailShuXingCell>();
        std::vector<long long> reported;
        auto dictionary = row.dictionary;
        dictionary["onlyShowCount"] = "Y";
        cell->setShuXingDict(dictionary);
        // The callback goes in after the fill, and the list has to stay empty: setting it must not
        // report the quantity already shown.
        cell->setGoodsCountChange([&](long long count) { reported.push_back(count); });
        EXPECT_EQ(cell->maxCount, row.maxCount);
        EXPECT_EQ(cell->tField->text(), row.field);
        // The buttons are found by tag, 99999 for minus and 10000 for plus. A missing view or one
        // that is no control gives null here, which the assertion below catches before either is
        // used.
        auto minus = std::dynamic_pointer_cast<UIControl>(cell->contentView()->viewWithTag(99999));
        auto plus = std::dynamic_pointer_cast<UIControl>(cell->contentView()->viewWithTag(10000));
        ASSERT_TRUE(minus && plus);
        EXPECT_EQ(minus->isEnabled(), row.minus);
        EXPECT_EQ(plus->isEnabled(), row.plus);
        EXPECT_TRUE(reported.empty());
        EXPECT_TRUE(cell->contentView()->viewWithTag(1002));
    }
    auto cell = makeGroupCell<TLTuanGouDetailShuXingCell>();
    std::vector<long long> reported;
    cell->setShuXingDict(
        { { "onlyShowCount", "Y" }, { "stockNum", "5" }, { "everyoneLimitBuyNum", 3 }, { "buyCount", "3" } });
    cell->setGoodsCountChange([&](long long count) { reported.push_back(count); });
    auto plus = std::dynamic_pointer_cast<UIControl>(cell->contentView()->viewWithTag(10000));
    // From 3 the presses give 2 and 1, and the third changes nothing. Adding then gives 2 and 3,
    // and again the third press is ignored at the maximum. Six presses thus leave four reports, as
    // this cell keeps silent when the quantity does not change.
    cell->decreaseBtnClick(*plus);
    EXPECT_TRUE(plus->isEnabled()) << "minus re-enables plus";
    cell->decreaseBtnClick(*plus);
    cell->decreaseBtnClick(*plus);
    EXPECT_EQ(cell->tField->text(), "1") << "never below one";
    cell->addGoodBtnClick(*plus);
    cell->addGoodBtnClick(*plus);
    cell->addGoodBtnClick(*plus);
    EXPECT_EQ(reported, (std::vector<long long> { 2, 1, 2, 3 }));
}

TEST(TLTuanGouDetailShuXingCell, AttributeModeTrimsAndCountsZeroAsOne)
{
    auto cell = makeGroupCell<TLTuanGouDetailShuXingCell>();
    // With a count in the dictionary the attributes are trimmed and the count is appended, zero
    // being shown as one.
    cell->setShuXingDict({ { "onlyShowCount", "N" }, { "currentSkuAttributes", "  黑色 M " }, { "buyCount", "0" } });
    EXPECT_EQ(cell->attribute1->text(), "已选:");
    EXPECT_EQ(cell->attribute2->text(), "黑色 M 1个");
    // Without a count the text is passed through untouched, spaces included.
    cell->setShuXingDict({ { "onlyShowCount", "N" }, { "currentSkuAttributes", " 白色 " } });
    EXPECT_EQ(cell->attribute2->text(), " 白色 ");
}

TEST(TLTGGoodsDetailShuLiangCell, StepsWithinTheMaximum)
{
    auto cell = makeGroupCell<TLTGGoodsDetailShuLiangCell>();
    std::vector<long long> reported;
    cell->setGoodsNumCountChange([&](long long count) { reported.push_back(count); });
    cell->setShuLiangMDict({ { "goodsMaxCount", "4" }, { "buyCount", "3" }, { "stockNumDesc", "库存5件" } });
    EXPECT_EQ(cell->kunCunDesc->text(), "库存5件");
    // From 3 of 4 this press reaches the maximum and switches plus off. The next call comes in
    // directly, past the disabled button, and must leave the quantity at 4 while still reporting
    // it.
    cell->addGoodBtnClick(*cell->addGoodBtn);
    EXPECT_FALSE(cell->addGoodBtn->isEnabled());
    cell->addGoodBtnClick(*cell->addGoodBtn);
    cell->decreaseBtnClick(*cell->decreaseBtn);
    EXPECT_TRUE(cell->addGoodBtn->isEnabled());
    // A refill replaces the quantity, here 3 by 2, so the next minus reports 1. Filling itself
    // adds nothing to the reports.
    cell->setShuLiangMDict({ { "goodsMaxCount", "4" }, { "buyCount", "2" } });
    cell->decreaseBtnClick(*cell->decreaseBtn);
    EXPECT_FALSE(cell->decreaseBtn->isEnabled());
    EXPECT_EQ(reported, (std::vector<long long> { 4, 4, 3, 1 })) << "each press reports, also an unchanged count";
    EXPECT_EQ(cell->kunCunDesc->text(), "库存5件") << "a missing stock text leaves the old one";

    // A maximum of zero leaves no room for any step: the field falls back to one instead of the 7
    // asked for, and both buttons are off.
    cell->setShuLiangMDict({ { "goodsMaxCount", "0" }, { "buyCount", "7" } });
    EXPECT_EQ(cell->tField->text(), "1");
    EXPECT_FALSE(cell->decreaseBtn->isEnabled());
    EXPECT_FALSE(cell->addGoodBtn->isEnabled());
}

TEST(TLTGGoodsDetailSongZhiCell, AreaTextsAndStockColours)
{
    struct Row {
        const char* province;
        const char* city;
        const char* district;
        const char* text;
    };
    // A city that merely repeats its province, as 北京市 does 北京, is left out, while 深圳市 under 广东
    // stays. An empty district adds no trailing separator.
    const Row rows[] = {
        { "北京", "北京市", "朝阳区", "北京＞朝阳区" },
        { "广东", "深圳市", "南山区", "广东＞深圳市＞南山区" },
        { "重庆", "重庆市", "", "重庆" },
    };
    for (const auto& row : rows) {
        auto area = std::make_shared<TLAddressModel>();
        area->setLevel(1, "1", row.province);
        area->setLevel(2, "2", row.city);
        area->setLevel(3, "3", row.district);
        EXPECT_EQ(TLTGGoodsDetailSongZhiCell::areaText(area), row.text);
    }
    EXPECT_EQ(TLTGGoodsDetailSongZhiCell::areaText(nullptr), "暂无地址");

    auto cell = makeGroupCell<TLTGGoodsDetailSongZhiCell>();
    TLTGGoodsDetailSongZhiCell::AddressDict dictionary;
    dictionary.texts = { { "stockStateDesc", "有货" }, { "expDeliveryTime", "明天送达" } };
    cell->setAddressDict(dictionary);
    EXPECT_EQ(cell->kucunLable->text(), "此区域 有货  明天送达");
    // The stock state keeps the label's own red.
    EXPECT_EQ(groupColourPattern(*cell->kucunLable), "gggg....gggg");
    dictionary.texts = { { "expDeliveryTime", "明天送达" } };
    // Without a stock state the lead-in goes too, but the two spaces before the delivery time
    // remain.
    cell->setAddressDict(dictionary);
    EXPECT_EQ(cell->kucunLable->text(), "  明天送达");
}

TEST(TLTuanGouDetailFuWuCell, IconsWrapAtThreeHundredPoints)
{
    auto cell = makeGroupCell<TLTuanGouDetailFuWuCell>();
    Json services = Json::array();
    // Five icons of one type are one more than fits on a line. Type 7 has no icon and type 0 has
    // one, so seven services leave six icon views.
    for (int index = 0; index < 5; ++index)
        services.push_back({ { "serviceType", 1 } });
    services.push_back({ { "serviceType", 7 } });
    services.push_back({ { "serviceType", 0 } });
    cell->setFuWuDict({ { "supportService", services } });
    std::vector<CGPoint> origins;
    // The content view holds other views as well, so the icons are picked out by their tag range,
    // in the order in which they were added.
    for (const auto& view : cell->contentView()->subviews()) {
        if (view->tag >= TLTuanGouDetailFuWuCell::iconTagBase && view->tag <= TLTuanGouDetailFuWuCell::iconTagBase + 2)
            origins.push_back(view->frame().origin);
    }
    // The free-shipping icon is 60 × 20 points: four fit on a line.
    ASSERT_EQ(origins.size(), 6u);
    // Each icon takes 65 points, its own 60 and a gap of 5: 20, 85, 150, 215. A fifth at 280 would
    // end at 340, beyond 300, so it starts again at 20, one line of 25 points lower.
    EXPECT_EQ(origins[3].x, 215);
    EXPECT_EQ(origins[4].x, 20);
    EXPECT_EQ(origins[4].y, origins[0].y + 25);
    EXPECT_EQ(origins[5].x, 20 + 65 + 5) << "a type without an icon still moves on by 5";
    cell->setFuWuDict({ { "freightLH", "由Tulo发货" } });
    for (const auto& view : cell->contentView()->subviews())
        EXPECT_FALSE(
            view->tag >= TLTuanGouDetailFuWuCell::iconTagBase && view->tag <= TLTuanGouDetailFuWuCell::iconTagBase + 2)
            << "icons of an earlier fill go";
}

TEST(TLTGGoodsDetailPingJiaCell, ReviewPanelBadgeAndRate)
{
    auto cell = makeGroupCell<TLTGGoodsDetailPingJiaCell>();
    // Forty wide letters are far more than fits, so the name's width has to stop at its limit of
    // 175 and the level picture keeps a fixed place behind it.
    Json newest = { { "userName", std::string(40, 'W') }, { "appraiseSummary", "好" } };
    cell->setPingJiaDict({ { "appraiseNum", "12" }, { "goodAppraiseNum", 97.6 }, { "newestGoodAppraise", newest } });
    EXPECT_FALSE(cell->pingjiaBackView->isHidden());
    EXPECT_EQ(cell->userName->frame().size.width, 175);
    EXPECT_EQ(cell->userLevelImgV->frame().origin.x, 237);
    // The rate is cut, not rounded: 97.6 gives 97.
    EXPECT_EQ(cell->haoPingDu->text(), "好评度：97%");
    EXPECT_EQ(cell->pingjiaCount->text(), "评价晒单（12）");
    EXPECT_EQ(groupColourPattern(*cell->pingjiaCount), "....gggg");
    // The count decides, not the review: with "0" the panel hides although a newest review is
    // still delivered.
    cell->setPingJiaDict({ { "appraiseNum", "0" }, { "newestGoodAppraise", newest } });
    EXPECT_TRUE(cell->pingjiaBackView->isHidden());
}

TEST(TLTGGoodsDetailDianPuCell, ScoresAsDeliveredAndStars)
{
    auto cell = makeGroupCell<TLTGGoodsDetailDianPuCell>();
    // Scores come as strings or as numbers. The string "4.5" is shown as it is, and the number
    // 4.70 prints without its trailing zero. The same 4.5 sets the width of the filled stars, four
    // and a half times the width of one.
    cell->setBbcShopInfoDict({ { "bbcShopName", "云川" }, { "shopLevel", "4.5" }, { "serviceScore", 4.70 },
        { "deliverySpeed", "4.8" }, { "shopType", 1 } });
    EXPECT_EQ(cell->dianPuScore->text(), "4.5");
    EXPECT_EQ(cell->serviceScore->text(), "4.7");
    EXPECT_EQ(cell->dianPuImgV->image() ? cell->dianPuImgV->image()->name() : "", "icon_FNShop");
    EXPECT_EQ(cell->star->showStar->frame().size.width, cell->star->width * 4.5);
}

TEST(TLGroupSubDetailVC, ViewportAfterTheFirstHeadOnly)
{
    EXPECT_EQ(TLGroupSubDetailVC::withViewport("<html><head></head><head>", 320),
        "<html><head><meta name=\"viewport\" content=\"width=750; initial-scale=0.410000; maximum-scale=1.0; "
        "user-scalable=yes\" /></head><head>");
    // The scale grows with the screen from 0.41 at 320 points: 0.41 * 375 / 320 = 0.480469 and
    // 0.41 * 414 / 320 = 0.530438, printed with six decimals.
    EXPECT_NE(TLGroupSubDetailVC::withViewport("<head>", 375).find("initial-scale=0.480469;"), std::string::npos);
    EXPECT_NE(TLGroupSubDetailVC::withViewport("<head>", 414).find("initial-scale=0.530438;"), std::string::npos);
    // A page without a head has no place for the tag and comes back unchanged.
    EXPECT_EQ(TLGroupSubDetailVC::withViewport("<body>没有头</body>", 320), "<body>没有头</body>");
}

TEST(TLGroupSubDetailVC, PagesFromTheSummary)
{
    struct Row {
        bool isIntroduction;
        Json reply;
        std::string shown;
        bool scales;
    };
    // The flag picks the field: "goodsDesc" for the introduction, "specifications" otherwise. An
    // empty or missing field gives the empty page, and the other field is not used in its place,
    // as the last row shows. Scaling to fit follows the flag and not the content.
    const Row rows[] = {
        { false, { { "specifications", "<head><table></table>" } }, "<head><table></table>", false },
        { true, { { "goodsDesc", "" } }, TLGroupSubDetailVC::emptyPage, true },
        { false, { { "goodsDesc", "<p>介绍</p>" } }, TLGroupSubDetailVC::emptyPage, false },
    };
    for (const auto& row : rows) {
        auto screen = std::make_shared<TLGroupSubDetailVC>();
        // Has to be set before showPage(), which depends on it for the field and for the scaling.
        screen->isGoodsIntroduce = row.isIntroduction;
        screen->showPage(row.reply);
        Clock::advance(0.1);
        ASSERT_TRUE(screen->introduceView);
        EXPECT_EQ(screen->introduceView->pageHTML(), row.shown);
        EXPECT_EQ(screen->introduceView->scalesPageToFit, row.scales);
    }
}
