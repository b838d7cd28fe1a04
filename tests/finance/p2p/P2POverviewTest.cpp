// The P2P product overview: the layout and invest button of each sale state, the countdown to the sale start, the
// activities, facts and links, the invest check and the share sheet's body.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/p2p/TLFP2PFillOrderVC.h"
#include "src/finance/p2p/TLFP2PGaiShuVC.h"
#include "src/finance/p2p/TLFP2PGaiShuViews.h"
#include "src/finance/p2p/TLFP2PXiangQingVC.h"
#include "src/finance/p2p/TLMP2PGaiShuModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/ui/UIColor.h"

namespace {

// Writes the current time to the second, in the pattern that the countdown test passes to
// setBtnState along with it.
std::string nowText()
{
    NSDateFormatter format;
    format.setDateFormat("yyyyMMddHHmmss");
    return format.stringFromDate(NSDate::date());
}

// A footer by itself, without a screen and with an empty target: enough for tests that read the
// button and never tap it.
Ref<TLFP2PGaiShuFooterView> footer()
{
    auto made = std::make_shared<TLFP2PGaiShuFooterView>();
    made->initWithFrame(CGRect { 0, 0, 320, 53 });
    made->initFooterViewWithTarget({});
    return made;
}

// Joins the caption and the enabled flag, so one comparison covers both, as in "立即投资 on".
std::string buttonState(const TLBButton& button)
{
    return button.currentTitle() + (button.isEnabled() ? " on" : " off");
}

// open() shows a product by its number. openWith() makes up a product, and its callers switch to
// the loopback service first.
class P2POverviewTest : public P2PTest {
protected:
    Ref<TLFP2PGaiShuVC> open(const std::string& packageNo)
    {
        auto screen = std::make_shared<TLFP2PGaiShuVC>();
        screen->strPackageNo = packageNo;
        screen->prop27 = "理财列表";
        return show(screen);
    }
    // An overview of the loopback service with the fields given over a plain open product.
    Ref<TLFP2PGaiShuVC> openWith(const Json& fields)
    {
        Json data { { "packageNo", "P1" }, { "packageNm", "聚金盒1期" }, { "packageStat", "05" }, { "buyTime", "今天" },
            { "rateStartTm", "明天" }, { "returnType", "到期还本付息" } };
        // A given field replaces the default of the same name or is added to the rest, so {
        // "packageStat", "06" } turns the open product into a full one.
        for (auto& [key, value] : fields.items())
            data[key] = value;
        // The server time is passed apart from the product's data, as an argument of its own.
        answer("P200000002", data, { { "serverTime", nowText() } });
        return open("P1");
    }
    static long rows(TLFP2PGaiShuVC& screen, long section)
    {
        return screen.tableViewNumberOfRowsInSection(*screen.sbTableView, section);
    }
    // The -1 can match no expected height, so a row without a height fails the check.
    static double height(TLFP2PGaiShuVC& screen, long section, long row)
    {
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }
};

// Names count from 0, so with five activities the last is "活动4" and seeing "活动1" means that two
// are shown.
Json activities(int count, const std::string& shortName = "返现")
{
    Json list = Json::array();
    for (int index = 0; index < count; ++index)
        list.push_back(
            { { "atShortName", shortName }, { "atColor", "#FF9900" }, { "atName", "活动" + std::to_string(index) } });
    return list;
}

}

TEST_F(P2POverviewTest, EachSaleStateHasItsLayoutAndButton)
{
    useLoopbackService();
    struct Case {
        const char* state;
        long sections;
        const char* caption;
        const char* button;
    };
    // The amount caption does not follow from the section count: "04" has three sections like the
    // open states but the caption of the closed ones. "09" and the unlisted "X9" share the button
    // "已结束" yet differ in layout. "04" comes without seconds to go here, so its countdown stands
    // at zero.
    const Case cases[] {
        { "05", 3, "可投金额", "立即投资 on" },
        { "A1", 3, "可投金额", "还有机会 on" },
        { "B1", 3, "可投金额", "未满到期 off" },
        { "09", 3, "可投金额", "已结束 off" },
        { "04", 3, "项目总额", "即将开始 00:00:00 off" },
        { "06", 4, "项目总额", "已投满 off" },
        { "07", 4, "项目总额", "还款中 off" },
        { "08", 4, "项目总额", "已还款 off" },
        { "03", 4, "项目总额", "收益中 off" },
        { "X9", 4, "项目总额", "已结束 off" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto screen = openWith({ { "packageStat", c.state } });
        ASSERT_TRUE(screen->sbTableView);
        EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView), c.sections);
        EXPECT_EQ(screen->viewGaiShuHead->labKeTouJinE->text(), c.caption);
        // The strip goes with the three-section layout and is not built for the others.
        EXPECT_EQ(screen->viewGaiShuHead->viewHeadFooter != nullptr, c.sections == 3) << "the progress strip";
        EXPECT_EQ(buttonState(*screen->viewGaiShuFooter->btnTouZi), c.button);
        // An enabled button is not enough to open the order form: "A1" can be tapped too, but "05"
        // alone passes this check.
        EXPECT_EQ(TLFP2PGaiShuFooterView::isShowFillOrderPage(c.state), std::string(c.state) == "05");
        // Back to the root, so that the next state's screen does not pile up on this one.
        nav->popToRootViewControllerAnimated(false);
    }
}

// The product starts 125 seconds from now: 60 seconds leave 00:01:05, and 65 more reach zero,
// where the button changes by itself without another request from the test.
TEST_F(P2POverviewTest, APackageNotYetOnSaleCountsDownToARedInvestButton)
{
    auto screen = open("P2P20260012");
    // The reference stays valid because screen keeps the footer, and with it the button, until the
    // test ends.
    auto& button = *screen->viewGaiShuFooter->btnTouZi;
    EXPECT_EQ(buttonState(button), "即将开始 00:02:05 off");
    Clock::advance(60);
    EXPECT_EQ(buttonState(button), "即将开始 00:01:05 off");
    Clock::advance(65);
    EXPECT_EQ(buttonState(button), "立即投资 on");
    EXPECT_TRUE(button.backgroundColor()->isEqual(*UIColor::colorWithRed(1, 0, 0, 1)));
    // The timer must stop itself at zero; otherwise it would go on ticking behind a button that is
    // already open.
    EXPECT_FALSE(screen->viewGaiShuFooter->timer->isStart());

    // A check that still says "04" shows the start at zero and starts nothing.
    screen->viewGaiShuFooter->setBtnState("04");
    EXPECT_EQ(buttonState(button), "即将开始 00:00:00 off");
    // Lets time pass, so that a timer started by mistake would have had its chance to run.
    Clock::advance(5);
    EXPECT_FALSE(screen->viewGaiShuFooter->timer->isStart());
}

TEST(TLFP2PGaiShuFooterView, TheStartTimeCapsAtNinetyNineHoursAndCountsWithoutAReadableServerTime)
{
    // This test has no fixture, so it takes the clock in hand itself; without that, advance()
    // could not set the pace of the countdown.
    Clock::useManual();
    struct Case {
        const char* serverTime;
        const char* seconds;
        const char* before;
        const char* after;
    };
    // 360000 seconds are 100 hours and show as 99:00:00. 125 seconds show as 00:02:05, and ten
    // seconds later 115 are left, which is 00:01:55. A server time that cannot be parsed counts
    // down just like the current time.
    const Case cases[] {
        { "", "360000", "即将开始 99:00:00 off", "即将开始 99:00:00 off" },
        { "", "125", "即将开始 00:02:05 off", "即将开始 00:02:05 off" },
        { "not a time", "125", "即将开始 00:02:05 off", "即将开始 00:01:55 off" },
        { nullptr, "125", "即将开始 00:02:05 off", "即将开始 00:01:55 off" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serverTime ? c.serverTime : "now") + " " + c.seconds);
        auto bar = footer();
        // A null entry in the table means the current time, which is worked out here, right before
        // it is used.
        bar->setBtnState("04", c.serverTime ? c.serverTime : nowText(), "yyyyMMddHHmmss", c.seconds);
        EXPECT_EQ(buttonState(*bar->btnTouZi), c.before);
        Clock::advance(10);
        EXPECT_EQ(buttonState(*bar->btnTouZi), c.after);
    }
}

TEST_F(P2POverviewTest, FactsActivitiesAndMessagesShapeTheRows)
{
    useLoopbackService();
    struct Case {
        Json fields;
        long facts;
        const char* lastFact;
    };
    // Four facts are fixed, and the agency and the security mode each add one: 4, 5, 6. The
    // security mode comes last when it is there.
    const Case cases[] {
        { Json::object(), 4, "还款方式" },
        { { { "securityMode", "本息保障" } }, 5, "保障方式" },
        { { { "agencyName", "途洛担保" }, { "securityMode", "本息保障" } }, 6, "保障方式" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        auto screen = openWith(c.fields);
        EXPECT_EQ(rows(*screen, 2), c.facts);
        auto last = std::dynamic_pointer_cast<TLFP2PGaiShuCell>(
            screen->tableViewCellForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(c.facts - 1, 2)));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->labCellKey->text(), c.lastFact);
        // Missing messages and activities shrink their rows to almost nothing instead of removing
        // them, so the row numbers in section 0 stay the same.
        EXPECT_DOUBLE_EQ(height(*screen, 0, 0), 0.001) << "no messages";
        EXPECT_DOUBLE_EQ(height(*screen, 0, 1), 0.001) << "no activities";
        // The fallback of 1 makes a header without a height fail.
        EXPECT_LT(screen->tableViewHeightForHeaderInSection(*screen->sbTableView, 0).value_or(1), 0.001);
        nav->popToRootViewControllerAnimated(false);
    }

    // Sixty characters do not fit on one line of the repayment row, which grows from 44 to 54.
    auto longName = std::string(60, 'x');
    auto screen = openWith({ { "returnType", longName }, { "activityPackageTitle", activities(2) },
        { "packageActivityExplain", Json::array({ { { "aeShortName", "满千送券" } } }) } });
    EXPECT_DOUBLE_EQ(height(*screen, 2, 0), 44);
    EXPECT_DOUBLE_EQ(height(*screen, 2, 3), 54) << "a repayment text of two lines";
    EXPECT_DOUBLE_EQ(height(*screen, 0, 0), 44);
    EXPECT_DOUBLE_EQ(height(*screen, 0, 1), 19 + screen->backCellHeightWithCount(2));
    EXPECT_DOUBLE_EQ(screen->tableViewHeightForHeaderInSection(*screen->sbTableView, 0).value_or(0), 10);
    EXPECT_TRUE(showing("个").empty()) << "two activities need no count button";
    EXPECT_FALSE(shows("5个"));
    nav->popToRootViewControllerAnimated(false);

    // With five activities the row starts folded: two are shown, the height counts two, and a
    // button gives the total.
    screen = openWith({ { "activityPackageTitle", activities(5) } });
    EXPECT_TRUE(shows("5个"));
    EXPECT_TRUE(shows("活动1"));
    EXPECT_FALSE(shows("活动2"));
    EXPECT_DOUBLE_EQ(height(*screen, 0, 1), 19 + screen->backCellHeightWithCount(2));
    // Selecting the activities row unfolds it to all five, and the height then counts five. The
    // count button folds it again.
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    settle();
    EXPECT_TRUE(shows("活动4"));
    EXPECT_DOUBLE_EQ(height(*screen, 0, 1), 19 + screen->backCellHeightWithCount(5));
    ASSERT_TRUE(UIDriver::tapText(window, "5个"));
    settle();
    EXPECT_FALSE(shows("活动2"));
}

TEST_F(P2POverviewTest, TheDetailsAndTradeRecordsRowsOpenTheirPages)
{
    auto screen = open("P2P20260002");
    ASSERT_TRUE(UIDriver::tapText(window, "产品详情"));
    settle();
    auto details = std::dynamic_pointer_cast<TLFP2PXiangQingVC>(nav->topViewController());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->strPackageNo, "P2P20260002");
    // Returns to the overview, because the next text to tap is on that page.
    nav->popViewControllerAnimated(false);
    ASSERT_TRUE(UIDriver::tapText(window, "交易记录"));
    settle();
    // The page is checked by its class name, which needs no header of its type.
    EXPECT_STREQ(nav->topViewController()->className(), "TLFJROrderRecorderVC");
    EXPECT_TRUE(shows("投资人 / 投资时间"));
}

// A tap first sends a check, and its reply decides: the page opens the order form or redraws its
// own head and footer.
TEST_F(P2POverviewTest, OnlyAnOpenCheckOpensTheFillOrder)
{
    // Without a login the tap would bring up the login sheet instead of the check.
    logInAsDemo();
    auto lastChance = open("P2P20260003");
    EXPECT_EQ(buttonState(*lastChance->viewGaiShuFooter->btnTouZi), "还有机会 on");
    ASSERT_TRUE(UIDriver::tap(lastChance->viewGaiShuFooter->btnTouZi));
    settle();
    // The check finds the product sold out, so no page is pushed. The same reply updates the
    // button, the open amount and the progress, so all three must agree.
    EXPECT_EQ(nav->topViewController(), lastChance);
    EXPECT_EQ(buttonState(*lastChance->viewGaiShuFooter->btnTouZi), "已投满 off");
    EXPECT_EQ(lastChance->viewGaiShuHead->labKeTouJinEValue->text(), "0 元");
    EXPECT_EQ(lastChance->viewGaiShuHead->labJinDu->text(), "已投：100%");
    EXPECT_TRUE(shows("该产品已投满"));

    // The local variable hides the method of the same name, so this-> is needed to call the
    // method.
    auto open = this->open("P2P20260002");
    ASSERT_TRUE(UIDriver::tap(open->viewGaiShuFooter->btnTouZi));
    settle();
    auto fillOrder = std::dynamic_pointer_cast<TLFP2PFillOrderVC>(nav->topViewController());
    ASSERT_TRUE(fillOrder);
    EXPECT_EQ(fillOrder->strPackageNo + " " + fillOrder->prop27, "P2P20260002 P2P理财:聚金盒2期");
}

TEST_F(P2POverviewTest, AGuestIsAskedToLogInAndACheckWithoutAReplyChangesNothing)
{
    auto screen = open("P2P20260002");
    ASSERT_TRUE(UIDriver::tap(screen->viewGaiShuFooter->btnTouZi));
    settle();
    ASSERT_TRUE(screen->presentedViewController()) << "the login sheet";
    // Closing the sheet without logging in must not carry on to the check or the order form.
    screen->dismissViewControllerAnimated(false, nullptr);
    settle();
    EXPECT_EQ(nav->topViewController(), screen) << "nothing more than the sheet";

    logInAsDemo();
    // The host is changed after the overview has loaded, so just the check goes without a reply.
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", "http://127.0.0.1:9");
    ASSERT_TRUE(UIDriver::tap(screen->viewGaiShuFooter->btnTouZi));
    settle();
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
    // The button, the amount and the missing check model show that a failed check leaves the page
    // as it was, apart from the message.
    EXPECT_EQ(buttonState(*screen->viewGaiShuFooter->btnTouZi), "立即投资 on");
    EXPECT_EQ(screen->viewGaiShuHead->labKeTouJinEValue->text(), "69000.00 元");
    EXPECT_FALSE(screen->modelP2PGSTouZi);
}

TEST_F(P2POverviewTest, TheShareBodyAndTheRouteData)
{
    auto screen = open("P2P20260002");
    auto body = screen->shareBody();
    EXPECT_EQ(body["title"], "聚金盒2期");
    EXPECT_EQ(body["goodName"], "聚金盒2期");
    EXPECT_EQ(body["productId"], "P2P20260002");
    EXPECT_EQ(body["shareUrl"], "https://m.tulo.example/finance/p2p.html");
    // Finding the text at position 0 fixes how the message begins, with the product's rate and
    // smallest amount filled in. What follows the last words is left open.
    EXPECT_EQ(
        body["placeHolder"].get<std::string>().find("我在 @途洛在线 "
                                                    "发现这个东东不错~，快来看看吧！【年化8.5%，100元起投】https://"
                                                    "m.tulo.example/finance/p2p.html\r\n下载途洛在线iPhone客户端:"),
        0u);

    // The second entry has a null number, which must arrive as an empty text.
    for (const auto& [data, expected] : std::vector<std::pair<Json, std::string>> {
             { { { "strPackageNo", "P2P20260003" } }, "P2P20260003" }, { { { "strPackageNo", nullptr } }, "" } }) {
        auto made = std::dynamic_pointer_cast<TLFP2PGaiShuVC>(ClassRegistry::shared().create("TLFP2PGaiShuVC"));
        ASSERT_TRUE(made);
        // Starting from "unset" proves that the null really overwrites the field and is not
        // skipped.
        made->strPackageNo = "unset";
        // Creating the screen by class name and passing the data through the selector needs no
        // typed call to the screen's own method.
        made->performSelector("schemeData:dataWithURL:", { Value(data), Value() });
        EXPECT_EQ(made->strPackageNo, expected);
    }
}

TEST(TLFP2PGaiShuHeadView, AtMostTwoTagsUpToTheFirstEmptyOneAndOnlyThoseThatFit)
{
    auto head = std::make_shared<TLFP2PGaiShuHeadView>();
    head->initWithFrame(CGRect { 0, 0, 320, 211 });
    head->initHeadView();
    // Fixes the width that the tags must share, so the results depend on this frame and not on the
    // head's own layout.
    head->viewP2PTag->setFrame(CGRect { 0, 0, 100, 16 });
    // Sets new tags on the same head each time and lists what is shown, so tags left from an
    // earlier call would turn up in the text.
    auto shown = [&head](const Json& tags) {
        head->setPJTagViewWithArray(tags);
        std::string texts;
        for (auto& tag : head->viewP2PTag->subviews())
            texts += UIDriver::textOf(tag) + "|";
        return texts;
    };
    // The third tag is dropped because two is the limit.
    EXPECT_EQ(shown(Json::array({ "热销", "加息", "新手" })), "热销|加息|");
    // An empty tag ends the list, so the one after it is not shown although there is room.
    EXPECT_EQ(shown(Json::array({ "热销", "", "加息" })), "热销|");
    // A tag that is too wide does not end the list; the next one takes its place.
    EXPECT_EQ(shown(Json::array({ "这是一个放不下的很长标签", "加息" })), "加息|")
        << "a tag that does not fit is skipped";
    // A null list clears the tags set before.
    EXPECT_EQ(shown(Json()), "");
}

TEST_F(P2POverviewTest, AScreenOpenedWithoutANumberAsksWithAnEmptyOne)
{
    useLoopbackService();
    // The reply holds a state and nothing else, so the page also has to cope without a name or
    // amounts.
    answer("P200000002", { { "packageStat", "05" } });
    show(std::make_shared<TLFP2PGaiShuVC>());
    auto sentOverviews = sentOf("P200000002");
    ASSERT_EQ(sentOverviews.size(), 1u);
    // The missing number is sent as an empty field and not left out, and the request still goes
    // out exactly once.
    EXPECT_EQ(sentOverviews[0], (Json { { "reqType", "P200000002" }, { "packageNo", "" }, { "userNo", "" } }));
}
