// The reservation dialog, the reservation-purchase list with its rows and the rules screen, against the loopback
// back end and the manual clock.

#include "tests/home/HomeTestSupport.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/network/RequestFailure.h"
#include "src/promotions/TLFQGMyRemindVC.h"
#include "src/promotions/activity/TLTimeCountDown.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "src/promotions/flashsale/CustomAlertView.h"
#include "src/promotions/flashsale/TLYuYueGouMaiCell.h"
#include "src/promotions/flashsale/TLYuYueGuiZeViewController.h"
#include "src/promotions/flashsale/TLYuYueModde.h"
#include "src/promotions/flashsale/TLYuYueVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSTimeZone.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cstdint>
#include <limits>

namespace {

constexpr const char* yyCodePath = "/mobile/profile/generateMobileVerifictioncode.jsp";
constexpr const char* yyCheckPath = "/mobile/profile/common/validateMobileVerifyCode.jsp";
constexpr const char* yyReservePath = "/mobile/profile/reserve/reserveCheck.jsp";
constexpr const char* yyListPath = "/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp";
constexpr const char* yyCartPath = "/mobile/order/cart/cartAdd.jsp";

// The dialog's owner: what it heard.
class YuYueOwner : public UIViewController, public CustomerAlertDelegate {
public:
    void didYanzhengSuccess() override { heard.push_back("success"); }
    void didYanzhengfaild() override { heard.push_back("failed"); }
    void didLoseReserveAnswer() override { heard.push_back("read again"); }
    std::vector<std::string> heard;
};

Json yyGoods(const std::string& sku, Json user, Json phase, Json reserveLeft, Json rushLeft, int lines = 0)
{
    Json goods = { { "goodsNo", "G" + sku }, { "skuID", sku }, { "title", "商品" + sku }, { "boughtNum", "12" },
        { "skuReservePriceDesc", "¥1" }, { "rushbuyStartTime", 1446179400 }, { "userReserveState", user },
        { "reserveState", phase }, { "reserveDelayEndTime", reserveLeft }, { "rushBuyDelayEndTime", rushLeft } };
    if (lines >= 1)
        goods["promoDesc1"] = "第一行";
    if (lines >= 2)
        goods["promoDesc2"] = "第二行";
    return goods;
}

}

class ReservationTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        // Half a second into a second, as a person's taps are.
        Clock::advance(0.5);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        HomeBackEndTest::TearDown();
    }

    bool shows(const std::string& text)
    {
        auto all = UIDriver::visibleTexts(window);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The toast shown by the step, read before it fades.
    bool toasted(const std::function<void()>& step, const std::string& text)
    {
        step();
        drain();
        bool found = shows(text);
        Clock::advance(3);
        drain();
        return found;
    }

    Ref<CustomAlertView> openDialog(const Ref<NSObject>& owner)
    {
        auto dialog = std::make_shared<CustomAlertView>();
        dialog->initWithdelegate(owner, "G1", "S1");
        dialog->showView();
        return dialog;
    }
    // The owner in front, its dialog filled in and its code checked, which books the reservation.
    Ref<CustomAlertView> bookFrom(const Ref<YuYueOwner>& owner)
    {
        navigation->pushViewController(owner, false);
        auto dialog = openDialog(owner);
        dialog->textViewMobile->setText("13800138000");
        dialog->textViewCode->setText("246810");
        dialog->checkMobileCode();
        return dialog;
    }
    static void type(const Ref<TLTextFieldNumberPad>& field, const std::string& text)
    {
        UIDriver::typeText(field, text);
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(ReservationTest, TheDialogStopsFaultyInputWithAToast)
{
    auto owner = std::make_shared<YuYueOwner>();
    auto dialog = openDialog(owner);
    EXPECT_TRUE(toasted([&] { dialog->getCodeClick(); }, "请输入手机号"));
    struct Case {
        const char* mobile;
        const char* code;
        const char* toast;
    };
    const Case cases[] = {
        { "", "", "请输入手机号" },
        { "23800138000", "", "请输入正确的手机号" },
        { "13800138000", "", "请输入验证码" },
        { "13800138000", "12-4", "请输入正确的验证码" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.toast);
        dialog->textViewMobile->setText(row.mobile);
        dialog->textViewCode->setText(row.code);
        EXPECT_TRUE(toasted([&] { dialog->checkMobileCode(); }, row.toast));
    }
    dialog->textViewCode->setText("a_Z9");
    EXPECT_TRUE(dialog->isReady());
    // Typing past the limits is refused.
    dialog->textViewMobile->setText("1380013800");
    EXPECT_TRUE(toasted([&] { type(dialog->textViewMobile, "00"); }, "请输入正确的手机号"));
    EXPECT_EQ(dialog->textViewMobile->text(), "13800138000");
    dialog->textViewCode->setText("123456");
    EXPECT_TRUE(toasted([&] { type(dialog->textViewCode, "7"); }, "请输入正确的6位验证码"));
    EXPECT_TRUE(backEnd.requests().empty());
    dialog->dismissMyAlertView();
}

TEST_F(ReservationTest, TheCodeLocksTheNumberForAMinute)
{
    reply(yyCodePath, { { "isSuccess", "Y" } });
    auto owner = std::make_shared<YuYueOwner>();
    auto dialog = openDialog(owner);
    dialog->textViewMobile->setText("13800138000");
    dialog->getCodeClick();
    settle([&] { return !dialog->codeButton->isEnabled(); });
    EXPECT_EQ(bodiesTo(yyCodePath).front(), (Json { { "mobile", "13800138000" }, { "operateType", "5" } }));
    EXPECT_EQ(dialog->codeButton->titleForState(UIControlState::Disabled), "59秒后重新获取");
    EXPECT_FALSE(dialog->textViewMobile->isEnabled());
    Clock::advance(30);
    EXPECT_EQ(dialog->codeButton->titleForState(UIControlState::Disabled), "29秒后重新获取");
    Clock::advance(30);
    EXPECT_TRUE(dialog->codeButton->isEnabled());
    EXPECT_EQ(dialog->codeButton->titleForState(UIControlState::Normal), "重新获取验证码");
    EXPECT_TRUE(dialog->textViewMobile->isEnabled());
    EXPECT_FALSE(dialog->yytimer);
    dialog->dismissMyAlertView();
}

TEST_F(ReservationTest, ABookingWhoseAnswerWasLostClosesTheDialogAndHasTheOwnerReadAgain)
{
    reply(yyCheckPath, { { "isSuccess", "Y" } });
    backEnd.route("POST", yyReservePath, FakeReply { .body = R"({"isSuccess":"Y"})", .dropsConnection = true });
    auto owner = std::make_shared<YuYueOwner>();
    auto dialog = bookFrom(owner);
    // The store may have booked it: no 预约失败 and no dialog offering the booking again, the network told once.
    EXPECT_TRUE(settle([&] { return !owner->heard.empty(); }));
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "read again" }));
    EXPECT_TRUE(shows(RequestFailure::networkMessage));
    EXPECT_FALSE(shows("预约失败"));
    EXPECT_FALSE(dialog->superview());
}

TEST_F(ReservationTest, ABookedReservationTellsTheOwnerAndOpensTheReservations)
{
    reply(yyCheckPath, { { "isSuccess", "Y" } });
    reply(yyReservePath, { { "isSuccess", "N" } });
    std::vector<std::string> opened;
    ClassMethodStandIn jump("TLFJumpToMyTulo", "pushToMyTulosVC:", [&](const Values& arguments) {
        auto parameter = arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>();
        if (parameter)
            opened.push_back(std::to_string(parameter->jumpToMyTuloVCType) + " " + parameter->strProp27);
        return Value();
    });
    auto owner = std::make_shared<YuYueOwner>();
    auto dialog = bookFrom(owner);
    EXPECT_TRUE(settle([&] { return shows("预约失败"); }));
    EXPECT_TRUE(owner->heard.empty());
    Clock::advance(3);

    // 04:30 UTC is 12:30 in Shanghai.
    reply(yyReservePath, { { "isSuccess", "Y" }, { "rushbuyStartTime", "1446179400" } });
    dialog->checkMobileCode();
    settle([&] { return !AlertPresenter::shared().visibleAlerts().empty(); });
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().visibleAlerts().back());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message,
        "\n 1、请在2015-10-30 12:30:00参加抢购\n 2、商品开售前，您将收到短信提醒\n 3、您可在【我的途洛->我的预约】 "
        "中查看预约记录");
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "success" }));
    EXPECT_EQ(bodiesTo(yyReservePath).back(),
        (Json {
            { "goodsNo", "G1" }, { "reserveMobile", "13800138000" }, { "skuID", "S1" }, { "verifyCode", "246810" } }));
    ASSERT_TRUE(UIDriver::tapAlertButton("我的预约"));
    drain();
    EXPECT_FALSE(dialog->superview());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(opened, (std::vector<std::string> { "402 普通详情" }));
}

TEST_F(ReservationTest, RowsGrowWithTheirPromotionLinesAndPaintTheirState)
{
    auto cell = std::make_shared<TLYuYueGouMaiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "yuyuetopCell");
    const int heights[] = { 369, 386, 403 };
    for (int lines = 0; lines <= 2; ++lines) {
        cell->setcellfordicwithdic(yyGoods("S1", 0, 1, 60, 120, lines));
        EXPECT_EQ(cell->card->frame().size.height, heights[lines]);
        EXPECT_EQ(cell->yuyuebutton->frame().origin.y, 319 + 17 * lines);
    }
    auto onlySecond = yyGoods("S1", 0, 1, 60, 120);
    onlySecond["promoDesc1"] = "";
    onlySecond["promoDesc2"] = "第二行";
    cell->setcellfordicwithdic(onlySecond);
    EXPECT_EQ(cell->tittlelabelthr->frame().origin.y, 305);
    EXPECT_EQ(TLYuYueGouMaiCell::promotionLines(onlySecond), 1);

    NSTimeZone::setDefaultTimeZoneName("America/New_York");
    EXPECT_EQ(TLYuYueGouMaiCell::timechangewith(1446179400), "10月30日 12:30");
    NSTimeZone::setDefaultTimeZoneName("Asia/Shanghai");

    const std::pair<int, const char*> paints[]
        = { { 1, "立即预约" }, { 2, "已预约" }, { 3, "立即抢购" }, { 4, "已购买" }, { 5, "未预约" }, { 6, "已结束" } };
    for (auto [code, title] : paints) {
        cell->setcolorforandstand(code);
        EXPECT_EQ(cell->yuyuebutton->titleForState(UIControlState::Normal), title);
        EXPECT_EQ(cell->startorend->text(), code <= 2 ? "距开始" : "距结束");
    }
    cell->setcolorforandstand(9);
    EXPECT_EQ(cell->yuyuebutton->titleForState(UIControlState::Normal), "已结束");
    EXPECT_EQ(cell->labtimestart->text(), "10月30日 12:30已开抢");

    // A start time at or past the end of the range is read as that end, and the eight hours stop there too.
    constexpr auto latest = std::numeric_limits<std::int64_t>::max();
    for (Json start : { Json(9.3e18), Json(1e300), Json(latest) }) {
        SCOPED_TRACE(start.dump());
        cell->dicitem = { { "rushbuyStartTime", start } };
        cell->setcolorforandstand(3);
        EXPECT_EQ(cell->labtimestart->text(), TLYuYueGouMaiCell::timechangewith(latest - 28800) + "已开抢");
    }
}

class ReservationListTest : public ReservationTest {
protected:
    Ref<TLYuYueVC> openList(const Json& goods)
    {
        reply(yyListPath,
            { { "isSuccess", "Y" }, { "totalCount", goods.size() }, { "goodsList", goods },
                { "ruleDescList", Json::array({ "一", "二", "三" }) } });
        auto list = std::make_shared<TLYuYueVC>();
        navigation->pushViewController(list, false);
        UIViewController::finishTransitionsInFlight();
        // The list is merged before the load's own block runs; the block reloads the table.
        settle([&] {
            window->layoutIfNeeded();
            return list->tableview->visibleCells().size() > 1;
        });
        window->layoutIfNeeded();
        return list;
    }
    static Ref<TLYuYueGouMaiCell> row(TLYuYueVC& list, long index)
    {
        return std::dynamic_pointer_cast<TLYuYueGouMaiCell>(
            list.tableview->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }
};

TEST_F(ReservationListTest, RowHeightsFollowThePromotionLines)
{
    auto list = openList(Json::array(
        { yyGoods("S1", 0, 1, 100, 200, 0), yyGoods("S2", 0, 1, 100, 200, 1), yyGoods("S3", 0, 1, 100, 200, 2) }));
    std::vector<double> heights;
    for (long index = 0; index <= 3; ++index)
        heights.push_back(
            *list->tableViewHeightForRowAtIndexPath(*list->tableview, NSIndexPath::indexPathForRow(index, 0)));
    EXPECT_EQ(heights, (std::vector<double> { 115, 379, 396, 413 }));
}

// An entry of the list that is no goods record makes no row: a blank card would show nothing and answer nothing.
TEST_F(ReservationListTest, EntriesThatAreNoRecordsMakeNoRows)
{
    auto list = openList(Json::array({ yyGoods("S1", 0, 1, 100, 200), "S2", 7, nullptr,
        Json::array({ yyGoods("S3", 0, 1, 100, 200) }), yyGoods("S4", 0, 1, 100, 200) }));
    // The rule row, then one row for each record.
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(*list->tableview, 0), 3);
}

TEST_F(ReservationListTest, ALoginCarriesTheRowsActionOnByItsNewState)
{
    struct Case {
        Json userAfter;
        const char* toast;
    };
    const Case cases[] = {
        { 0, "您没有预约过此商品，不能购买" },
        { 2, "您已购买过该商品，请不要重复购买！" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.toast);
        TLFBaseUserInfo::shared()->isLogined = false;
        auto list = openList(Json::array({ yyGoods("S1", 0, 2, 0, 300) }));
        EXPECT_EQ(list->stateAt(0), 3);
        list->selectcellwithindex(NSIndexPath::indexPathForRow(1, 0), nullptr);
        EXPECT_TRUE(list->yuyuemodel->isloginselfview);
        // The sheet closes after a login and the list reappears, reloads and acts on the row's new state.
        reply(yyListPath,
            { { "isSuccess", "Y" }, { "totalCount", 1 },
                { "goodsList", Json::array({ yyGoods("S1", row.userAfter, 2, 0, 300) }) } });
        auto sent = requestsTo(yyListPath).size();
        logIn("u1", "N");
        navigation->dismissViewControllerAnimated(false, nullptr);
        UIViewController::finishTransitionsInFlight();
        settle([&] { return requestsTo(yyListPath).size() > sent && !list->yuyuemodel->isloginselfview; });
        Clock::advance(0.1);
        EXPECT_TRUE(shows(row.toast));
        Clock::advance(2);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(ReservationListTest, AReservedGoodsGoesIntoTheCartOnlyWhenTheCartTakesIt)
{
    logIn("u1", "N");
    auto list = openList(Json::array({ yyGoods("S1", 1, 2, 0, 300) }));
    reply(yyCartPath, { { "isSuccess", "Y" }, { "isSubmit", "N" }, { "failReason", "该商品已下架" } });
    list->selectcellwithindex(NSIndexPath::indexPathForRow(1, 0), nullptr);
    settle([&] { return !AlertPresenter::shared().visibleAlerts().empty(); });
    auto refused = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().visibleAlerts().back());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "该商品已下架");
    UIDriver::tapAlertButton("确定");
    drain();

    reply(yyCartPath, { { "isSuccess", "Y" }, { "isSubmit", "Y" } });
    list->selectcellwithindex(NSIndexPath::indexPathForRow(1, 0), nullptr);
    settle([&] { return !AlertPresenter::shared().visibleAlerts().empty(); });
    auto added = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().visibleAlerts().back());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->title, "加入购物车成功！");
    EXPECT_EQ(bodiesTo(yyCartPath).back(), (Json { { "goodsNo", "GS1" }, { "number", "1" }, { "skuID", "S1" } }));
    UIDriver::tapAlertButton("知道了");
}

TEST_F(ReservationListTest, APhaseEndClosesItsRowsDialogAndTicksMoveTheCountdowns)
{
    logIn("u1", "N");
    auto list = openList(Json::array({ yyGoods("S1", 0, 1, 3, 300), yyGoods("S2", 0, 1, 100, 300) }));
    Clock::advance(1);
    window->layoutIfNeeded();
    auto cell = row(*list, 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->yuyuetimer->labmiao->text(), "02");
    list->selectcellwithindex(NSIndexPath::indexPathForRow(1, 0), nullptr);
    ASSERT_TRUE(list->yuyuecustom);
    EXPECT_TRUE(list->yuyuecustom->superview());
    Clock::advance(3);
    EXPECT_FALSE(list->yuyuecustom->superview());
    EXPECT_EQ(list->stateAt(0), 5);
    EXPECT_EQ(list->stateAt(1), 1);
}

TEST_F(ReservationListTest, ARefreshWithoutGoodsKeepsThePageCounter)
{
    Json goods = Json::array();
    for (int index = 0; index < 10; ++index)
        goods.push_back(yyGoods("S" + std::to_string(index), 0, 1, 100, 300));
    auto list = openList(goods);
    list->yuyuemodel->totalcount = 20;
    list->yuyuemodel->floorcount = "2";
    reply(yyListPath, { { "isSuccess", "Y" }, { "goodsList", Json::array() } });
    list->requestData();
    settle([&] { return !list->isRefresh; });
    EXPECT_EQ(list->yuyuemodel->floorcount, "2");
    EXPECT_EQ(list->yuyuemodel->tablearray.size(), 10u);
    reply(yyListPath, { { "isSuccess", "Y" }, { "goodsList", goods } });
    list->requestData();
    settle([&] { return !list->isRefresh; });
    EXPECT_EQ(list->yuyuemodel->floorcount, "1");
}

TEST_F(ReservationListTest, TheRulesAreNumberedDownTheScreen)
{
    auto rules = std::make_shared<TLYuYueGuiZeViewController>();
    rules->guize = { "一", "二", "三" };
    navigation->pushViewController(rules, false);
    UIViewController::finishTransitionsInFlight();
    std::vector<double> tops;
    for (const char* number : { "1.", "2.", "3." }) {
        auto label = UIDriver::findByText(rules->view(), number);
        ASSERT_TRUE(label);
        tops.push_back(label->frame().origin.y);
    }
    EXPECT_EQ(tops[0], 120);
    EXPECT_NEAR(tops[1] - tops[0], tops[2] - tops[1], 0.01);
    EXPECT_GT(tops[1] - tops[0], 35);
}

TEST_F(ReservationTest, RemindersListByStartLaterSavesFirstAndHideEndedOnes)
{
    logIn("u1", "N");
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto at = [&](double seconds) { return formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(seconds)); };
    auto reminder = [&](const std::string& sku, double start, double end, long long saved) {
        return Json {
            { "goodsId", sku }, { "saveTimeInterval", saved },
            { "goodsBean",
                { { "skuID", sku }, { "skuName", "提醒" + sku },
                    { "priceBean", { { "startDate", at(start) }, { "endDate", at(end) }, { "rushBuyState", 0 } } } } }
        };
    };
    TLFQGTools::saveNeedRemindData(reminder("A", 600, 3600, 1), "RA");
    TLFQGTools::saveNeedRemindData(reminder("B", 600, 3600, 2), "RB");
    TLFQGTools::saveNeedRemindData(reminder("C", 60, 3600, 3), "RC");
    TLFQGTools::saveNeedRemindData(reminder("D", -3600, -60, 4), "RD");
    TLFQGTools::saveNeedRemindData(reminder("E", -60, 3600, 5), "RE");
    auto screen = std::make_shared<TLFQGMyRemindVC>();
    navigation->pushViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    screen->loadData();
    auto skus = [](const std::vector<Ref<TLMGoodsListItem>>& list) {
        std::vector<std::string> found;
        for (auto& item : list)
            found.push_back(item->goodsBean->skuID);
        return found;
    };
    EXPECT_EQ(skus(screen->arrayGoodsList), (std::vector<std::string> { "C", "B", "A" }));
    EXPECT_EQ(skus(screen->arrayBegainGoodsList), (std::vector<std::string> { "E" }));
    EXPECT_EQ(screen->arrayBegainGoodsList.front()->goodsBean->priceBean->rushBuyState, 1);
    EXPECT_TRUE(TLFQGTools::hasAddRemind("RD")) << "an ended reminder stays in the store";
}
