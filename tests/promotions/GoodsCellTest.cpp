/*
 * Checks the goods cell of the channel list: how sale state, page type and saved reminder shape
 * its labels and button, and what a tap on that button does. The fixture places one cell directly
 * in the root screen's view, without a table, so the tests set page type, index path and callbacks
 * by hand. A test usually builds an item with goods(), passes it to handleModel and reads the
 * result back as short strings. Reminders and local notifications live outside the cell, which is
 * why tests clear them and compare them separately.
 */
#include "src/promotions/channel/TLCQGListCell.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILocalNotification.h"

#include <cmath>

namespace {

// Milliseconds since 1970 of a moment that many seconds from now, as the channel's replies write it.
std::string millisecondsFromNow(double seconds)
{
    // Rounded, not cut, to whole milliseconds: with the clock at 1000.5, an offset of 3600 gives
    // "4600500".
    return std::to_string(static_cast<long long>(std::llround((Clock::now() + seconds) * 1000)));
}

// The text has to match the format, as the parsed date is dereferenced directly.
NSDate localDate(const std::string& text)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return *formatter.dateFromString(text);
}

class GoodsCellTest : public ChannelScreenTest {
protected:
    void SetUp() override
    {
        ChannelScreenTest::SetUp();
        // A logged-in user is the starting point; the test for a logged-out user clears the flag
        // itself.
        HomeBackEndTest::logIn("u1", "N");
        // Scheduled notifications belong to the shared application and not to the cell, so
        // leftovers would show up in notifications().
        UIApplication::sharedApplication()->cancelAllLocalNotifications();
        cell = std::make_shared<TLCQGListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLCQGListCell");
        cell->rootVC = root;
        cell->timeState = "即将开始";
        cell->setFrame(CGRectMake(0, 0, 320, 120));
        root->view()->addSubview(cell);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->cancelAllLocalNotifications();
        ChannelScreenTest::TearDown();
    }

    // The reminder key is the item ID "R1", and 5 of 20 pieces remain. The sale lasts two hours,
    // so the default start of 3600 s gives an end 10800 s from now. One hour is also far enough
    // ahead for a reminder to be accepted.
    Ref<TLMGoodsListItem> goods(long long state, double startFromNow = 3600)
    {
        auto item = channelTestGoods("R1", "S1");
        item->goodsId = "G1";
        item->isBBC = "Y";
        auto& price = *item->goodsBean->priceBean;
        price.rushBuyState = state;
        price.remainNum = 5;
        price.totalNum = 20;
        price.skuOriginalPrice = "19.90";
        price.startDate = millisecondsFromNow(startFromNow);
        price.endDate = millisecondsFromNow(startFromNow + 7200);
        return item;
    }

    std::string button() const { return cell->btnAction->titleForState(UIControlState::Normal); }
    // A hidden label reads "-", so a test can tell it from a visible label with empty text.
    std::string disc() const { return cell->lableStatus->isHidden() ? "-" : cell->lableStatus->text(); }
    std::string stock() const
    {
        // Label and bar are reported separately: "- no bar" means that both are hidden.
        return (cell->lableStoreNum->isHidden() ? "-" : cell->lableStoreNum->text())
            + (cell->progressView->isHidden() ? " no bar" : "");
    }

    std::vector<std::string> notifications() const
    {
        std::vector<std::string> found;
        for (auto& note : UIApplication::sharedApplication()->scheduledLocalNotifications()) {
            // Whole seconds from the test clock's now until the notification fires, or -1 if it
            // has no fire date.
            double in = note->fireDate ? note->fireDate->timeIntervalSince1970() - Clock::now() : -1;
            found.push_back(std::to_string(std::lround(in)) + " " + note->alertBody);
        }
        return found;
    }

    std::vector<std::string> toasts()
    {
        // Queued work runs first, so that a toast it puts up is already in the window when the
        // search starts.
        drain();
        std::vector<std::string> found;
        for (auto& toast : UIDriver::findAllByClass(window, "TLToast"))
            for (auto& text : UIDriver::visibleTexts(toast))
                found.push_back(text);
        return found;
    }

    void tapButton()
    {
        // The handler is called directly, so layout and hit testing play no part in the result.
        cell->btnClick(*cell->btnAction);
        drain();
    }

    Ref<TLCQGListCell> cell;
};

}

// One cell runs through the whole table, as a reused cell would, so each row also checks that the
// row before leaves nothing wrong behind. The number in the stock line is remainNum. On sale, the
// wording depends on the page type: "仅剩5件" on type 0 but "限量5件" on type 3.
TEST_F(GoodsCellTest, TheSaleStateDecidesTheDiscTheButtonAndTheStockLine)
{
    struct Case {
        const char* name;
        long long state;
        long long pageType;
        bool hasReminder;
        std::string disc;
        std::string button; // Its title and background.
        std::string stock;
    };
    const Case cases[] = {
        { "coming", 0, 0, false, "-", "提醒我 btn_22_normal", "限量5件" },
        { "coming, reminded", 0, 0, true, "-", "取消提醒 btn_60_normal", "限量5件" },
        { "on sale", 1, 0, false, "-", "马上抢 btn_20_normal", "仅剩5件" },
        { "on sale, reminders screen", 1, 3, false, "-", "马上抢 btn_20_normal", "限量5件" },
        { "sold out", 2, 2, false, "已抢光", "看相似 btn_10_normal", "抢光了" },
        { "ended", 3, 0, false, "已结束", "看相似 btn_10_normal", "- no bar" },
        { "unknown after sold out", 9, 0, false, "已抢光", "看相似 btn_10_normal", "仅剩5件" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The reminder store outlives the row, so the entry is removed explicitly where a row
        // expects none.
        if (row.hasReminder)
            TLFQGTools::saveNeedRemindData({ { "goodsId", "G1" } }, "R1");
        else
            TLFQGTools::removeNeedRemindDataForKey("R1");
        // The row before leaves the cell in the ended state, so it is first made sold out. State 9
        // then keeps the disc and button of the sold-out state, while the stock line changes from
        // "抢光了" to "仅剩5件".
        if (row.state == 9)
            cell->handleModel(goods(2));
        cell->pageType = row.pageType;
        cell->handleModel(goods(row.state));
        EXPECT_EQ(disc(), row.disc);
        // A button without a background reads "none", so a row fails on the comparison instead of
        // dereferencing null.
        auto background = cell->btnAction->backgroundImageForState(UIControlState::Normal);
        EXPECT_EQ(button() + " " + (background ? background->name() : "none"), row.button);
        EXPECT_EQ(stock(), row.stock);
    }
    cell->handleModel(goods(0));
    // Selected directly, with no reminder saved for R1 at this point, so the title colour follows
    // from this call alone.
    cell->setRemindBtnSelected(true);
    EXPECT_TRUE(
        *cell->btnAction->titleColorForState(UIControlState::Normal) == *TLBExtension::tlColorWithHexString("13c240"));
    // The bar shows the share still left: 5 of 20 is 25 percent. The share sold would be 75.
    EXPECT_NEAR(cell->progressView->currentProgress(), 25, 1e-9);
    auto ended = goods(3);
    cell->handleModel(ended);
    // For an ended sale the price starts at the same height as the button.
    EXPECT_DOUBLE_EQ(cell->lablePrice->frame().origin.y, cell->btnAction->frame().origin.y);
}

// The words for tomorrow and the day after are used only while both days lie in the same month of
// the Chinese calendar. From 28 February to 1 March 2026 that holds, so the result is "明天09:00".
// Three days ahead, or across a Chinese month's end, the date is written out, and a start on the
// same day shows the time alone.
TEST_F(GoodsCellTest, TheStartIsWrittenInTheChineseCalendarsMonth)
{
    struct Case {
        const char* now;
        const char* start;
        const char* expected;
    };
    const Case cases[] = {
        { "2026-03-10 08:00:00", "2026-03-10 20:30:00", "20:30" },
        { "2026-03-10 08:00:00", "2026-03-11 09:00:00", "明天09:00" },
        { "2026-03-10 08:00:00", "2026-03-12 09:00:00", "后天09:00" },
        { "2026-03-10 08:00:00", "2026-03-13 09:00:00", "03-13 09:00" },
        // The Chinese new year begins on 17 February 2026: tomorrow lies in another month.
        { "2026-02-16 08:00:00", "2026-02-17 09:00:00", "02-17 09:00" },
        // A Gregorian month's end alone changes nothing.
        { "2026-02-28 08:00:00", "2026-03-01 09:00:00", "明天09:00" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.start);
        // getDate is given just the start and takes today from the clock, so the clock is set for
        // each row.
        Clock::useManual(localDate(row.now).timeIntervalSince1970());
        EXPECT_EQ(TLCQGListCell::getDate(row.start), row.expected);
    }
    Clock::useManual(localDate("2026-03-10 08:00:00").timeIntervalSince1970());
    // On page type 3 a coming sale shows its start time, and the stock line and bar are hidden. On
    // type 0 the same state shows "限量5件".
    cell->pageType = 3;
    auto coming = goods(0);
    // Date text replaces the milliseconds that goods() writes; the cell takes both forms.
    coming->goodsBean->priceBean->startDate = "2026-03-11 09:00:00";
    cell->handleModel(coming);
    EXPECT_EQ(cell->lableTime->text(), "明天09:00准时开抢");
    EXPECT_FALSE(cell->lableTime->isHidden());
    EXPECT_EQ(stock(), "- no bar");
}

// The bound is strict: 301 s is accepted and 300 s is refused. The start 501 s in the past shows
// that the sign counts, since a check on the bare distance would accept it.
TEST_F(GoodsCellTest, AReminderIsSavedOnlyWhenTheStartIsMoreThanFiveMinutesAway)
{
    struct Case {
        const char* name;
        double startFromNow;
        bool saved;
    };
    const Case cases[] = { { "301 s ahead", 301, true }, { "300 s ahead", 300, false }, { "501 s past", -501, false } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts without reminder, notification or toast. An old toast would break the
        // count of one below, and an old reminder would turn the tap into a cancellation.
        TLFQGTools::removeNeedRemindDataForKey("R1");
        UIApplication::sharedApplication()->cancelAllLocalNotifications();
        for (auto& toast : UIDriver::findAllByClass(window, "TLToast"))
            toast->removeFromSuperview();
        // Handled after the reminder is removed, because the cell reads the store here to choose
        // between "提醒我" and "取消提醒".
        cell->handleModel(goods(0, row.startFromNow));
        tapButton();
        EXPECT_EQ(TLFQGTools::hasAddRemind("R1"), row.saved);
        auto shown = toasts();
        // Stops the test if no toast was found, as shown[0] is read next.
        ASSERT_EQ(shown.size(), 1u);
        // Twelve bytes are four Chinese characters of three UTF-8 bytes each, so just the start of
        // the toast is compared.
        EXPECT_EQ(shown[0].substr(0, 12), row.saved ? "设置成功" : "设置失败");
        EXPECT_EQ(button(), row.saved ? "取消提醒" : "提醒我");
        // The notification fires 300 s before the start: 301 - 300 leaves 1 s.
        if (row.saved)
            EXPECT_EQ(notifications(), (std::vector<std::string> { "1 您关注的[名S1]商品即将开售，快来抢购吧!" }));
        else
            EXPECT_EQ(notifications(), std::vector<std::string> {});
    }
    // The last row was refused, so R1 must be absent. The store itself may be null when it holds
    // nothing.
    auto record = TLFQGTools::getMyRemindCacheData();
    EXPECT_TRUE(!record || !record->contains("R1"));
}

// The first tap saves the reminder and schedules its notification, and the second undoes both. The
// saved record is compared as a whole, so a field added to it or dropped from it fails here.
TEST_F(GoodsCellTest, TheSavedRecordHasTheShapeOfAGoodsEntryAndCancellingRemovesBoth)
{
    cell->handleModel(goods(0, 3600));
    // Row 4 is set by hand as there is no table. It has to come back exactly once over both taps,
    // which ties blockBtnClicked to the cancellation.
    cell->setIndexPath(NSIndexPath(0, 4));
    std::vector<long> dropped;
    cell->blockBtnClicked = [&](const NSIndexPath& path) { dropped.push_back(path.row()); };
    tapButton();
    auto reminders = TLFQGTools::getMyRemindCacheData();
    ASSERT_TRUE(reminders && reminders->contains("R1"));
    // A copy, so erasing the save time, which is not compared, leaves the stored reminder alone.
    auto record = (*reminders)["R1"];
    record.erase("saveTimeInterval");
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    // The milliseconds have become local date text, with the end at 3600 + 7200 = 10800 s.
    // limitNum and saleNum were not set by goods() and are written as 0, while the original price
    // is not part of the record.
    EXPECT_EQ(record,
        (Json { { "goodsId", "G1" }, { "isBBC", "Y" },
            { "goodsBean",
                { { "skuID", "S1" }, { "productID", "PS1" }, { "skuName", "名S1" }, { "skuThumbImgUrl", "i.png" },
                    { "priceBean",
                        { { "rushBuyItemId", "R1" }, { "skuRushBuyPrice", "9.90" }, { "limitNum", 0 },
                            { "remainNum", 5 }, { "rushBuyState", 0 }, { "saleNum", 0 }, { "totalNum", 20 },
                            { "startDate", formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(3600)) },
                            { "endDate",
                                formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(10800)) } } } } } }));
    auto tracked = takeLog();
    ASSERT_FALSE(tracked.empty());
    EXPECT_EQ(tracked.back(), "track 抢购:首页:精品速抢:开抢倒计时:提醒我 ;S1;;;;eVar50=抢购");

    // The cell now shows the cancel title, so the same handler takes the other path.
    tapButton();
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1"));
    EXPECT_EQ(notifications(), std::vector<std::string> {});
    EXPECT_EQ(button(), "提醒我");
    EXPECT_EQ(dropped, (std::vector<long> { 4 }));
    Clock::advance(0.1);
    // Searched for among the toasts and not compared with the full list, since the toast from
    // saving may still be in the window.
    auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "提醒已取消"), shown.end());
}

// The tap leads to the login sheet and to nothing else. After the login the cell merely calls
// blockLoginSuccess, so the user has to tap again to get the reminder.
TEST_F(GoodsCellTest, ALoggedOutUserGetsTheLoginSheetAndNothingIsTracked)
{
    TLFBaseUserInfo::shared()->isLogined = false;
    cell->handleModel(goods(0, 3600));
    std::vector<std::string> loggedIn;
    cell->blockLoginSuccess = [&] { loggedIn.push_back("reload"); };
    tapButton();
    UIViewController::finishTransitionsInFlight();
    auto sheet = navigation->presentedViewController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(sheet)) << "the login sheet in its own stack";
    // rfind with position 0 matches only at the start of the line, so a "track" further inside
    // would not count. An empty log passes.
    for (auto& line : takeLog())
        EXPECT_EQ(line.rfind("track", 0), std::string::npos) << line;
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1"));
    // Sends the cell the login-success message by its selector, without going through the sheet.
    cell->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    EXPECT_EQ(loggedIn, (std::vector<std::string> { "reload" }));
    EXPECT_FALSE(TLFQGTools::hasAddRemind("R1")) << "a login does not set the reminder";
}

TEST_F(GoodsCellTest, TheNameTheTagAndTheListPrice)
{
    auto item = goods(1);
    // "N" shows the tag image, and the name gets leading spaces to make room for it. With "Y" the
    // image goes and the name stands without the spaces.
    item->isBBC = "N";
    cell->handleModel(item);
    EXPECT_FALSE(cell->imaVziYing->isHidden());
    EXPECT_EQ(cell->lableTitle->text(), "          名S1");
    item->isBBC = "Y";
    item->goodsBean->skuName = std::string(60, 'W');
    cell->handleModel(item);
    EXPECT_TRUE(cell->imaVziYing->isHidden());
    EXPECT_EQ(cell->lableTitle->text(), std::string(60, 'W'));
    EXPECT_DOUBLE_EQ(cell->lableTitle->frame().size.height, 32);
    // Both ways of writing zero and an empty price hide the label together with its line.
    for (const char* price : { "0", "0.00", "" }) {
        SCOPED_TRACE(price);
        item->goodsBean->priceBean->skuOriginalPrice = price;
        cell->handleModel(item);
        EXPECT_TRUE(cell->lableOriginPrice->isHidden());
        EXPECT_TRUE(cell->originPriceLine->isHidden());
    }
    // The same cell gets a real price again, so the hiding above must be undone when a cell is
    // reused.
    item->goodsBean->priceBean->skuOriginalPrice = "19.90";
    cell->handleModel(item);
    EXPECT_FALSE(cell->lableOriginPrice->isHidden());
    EXPECT_EQ(cell->lableOriginPrice->text(), "￥19.90");
}

// Names are measured in UTF-16 units with a limit of eight. Seven characters and an emoji make 7 +
// 2 = 9 units, so the name is shortened, and the emoji is dropped whole because a cut after eight
// units would split it. Percent escapes are decoded, but "100%纯棉" has no valid escape and stays as
// it is.
TEST_F(GoodsCellTest, TheNotificationShortensLongNamesWholeCharactersOnly)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        { "八个字的商品名称", "八个字的商品名称" },
        { "九个字的商品名称啊", "九个字的商品名称..." },
        { "七个字的商品名😀", "七个字的商品名..." },
        { "a%20b", "a b" },
        { "100%纯棉", "100%纯棉" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TLCQGListCell::remindBody(row.name), "您关注的[" + row.shown + "]商品即将开售，快来抢购吧!");
    }
}
