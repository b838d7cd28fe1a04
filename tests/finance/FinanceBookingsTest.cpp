// The bookings against the demo store's finance service: the six booking requests and their replies, and the
// booking check with its code pop-up and wallet gates.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLMJRBookResultDB.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/bookings/TLRJRBookOrderListRequest.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWCategoryInf.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/finance/draws/TLROneWinningList.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/finance/FinanceBookingRun.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a request's parameters without sending them and opens the encrypted part, so a test
// compares the plain fields the service would read.
Json bookingParameters(TLBaseDataRequest& request)
{
    return TLJRPublicUnit::getJRResponseDecryptAES(request.getDicParam().value("encReqInfo", Json()));
}

// A form that only carries the pop-up's buttons.
class BookingFormStandIn : public SBViewController, public TLDWQDPayTarget {
    TULO_OBJECT(BookingFormStandIn, SBViewController)
public:
    // The handlers are empty, so the pop-up's buttons do nothing in these tests; they call the
    // coordinator's methods themselves.
    void btnSendWQDPayCodeClick(UIControl&) override { }
    void btnWQDPaySureClick(UIControl&) override { }
    void btnForgetPassWordClick(UIControl&) override { }
};

class FinanceBookingsTest : public FinanceBookingRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        ScreenStandIns::reset();
        setUpWindow(form);
        // The form is already the root of the navigation stack at this point, so screens opened by
        // the coordinator can be looked up on that stack.
        coordinator->initWithSuperVC(form);
        // The wallet gates pass this name on as prop27 of the screen they open, which the gate
        // test compares.
        coordinator->strPageName = "途洛金融:预约理财:首页";
    }
    // The empty optional keeps "no reply yet" apart from a refusal. If neither callback runs in
    // time, the EXPECT fails the test, so a caller that expects a refusal does not pass on a
    // missing reply. The callbacks write to a local variable, which is why the wait stands before
    // the return.
    template <class Request> static bool sendAndWait(Request& request)
    {
        std::optional<bool> succeeded;
        request.reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, nullptr);
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }
    // Runs a check of the amount and waits for its reply; answers whether a request went out.
    bool checkAndWait(const std::string& amount, bool isOnlyCheck = false)
    {
        // A check that goes out puts a new request in the coordinator, so an unchanged pointer
        // means none was sent. Holding the old request also keeps its address from being used
        // again by the new one.
        auto before = coordinator->reqCheck;
        coordinator->req_JinRongBook_Check(amount, isOnlyCheck);
        if (coordinator->reqCheck == before)
            return false;
        TestSupport::settleNetwork();
        return true;
    }
    // Three things must hold, because the coordinator keeps its pop-up for reuse: it may exist
    // while it is hidden or while no view holds it.
    bool popUpShown() const
    {
        return coordinator->viewWQDPop && coordinator->viewWQDPop->superview() && !coordinator->viewWQDPop->isHidden();
    }
    Ref<BookingFormStandIn> form { std::make_shared<BookingFormStandIn>() };
    Ref<TLMJRBookResultDB> coordinator { std::make_shared<TLMJRBookResultDB>() };

    static Ref<TLRJRBookCheckCode> check(const std::string& amount)
    {
        auto request = std::make_shared<TLRJRBookCheckCode>();
        request->yuyueAmount = amount;
        request->enumType = 3;
        return request;
    }
};

}

TEST(FinanceBookingAmountTest, TheAmountLineKeepsTwoDecimalsAndEveryDigit)
{
    // Twelve digits are the most the amount row takes. A single-precision float could not hold
    // them all, so that row guards every digit; "1234.5" is filled up to two decimals, and an
    // empty amount reads as zero.
    const std::vector<std::pair<std::string, std::string>> cases { { "5000", "预约金额5000.00元" },
        { "123456789012", "预约金额123456789012.00元" }, { "1234.5", "预约金额1234.50元" }, { "", "预约金额0.00元" } };
    for (const auto& [amount, line] : cases)
        EXPECT_EQ(TLJRBookAmount::line(amount), line) << amount;
}

// A code is tied to an amount and a countdown. The steps change one at a time: the same amount,
// another amount, then the same amount after the countdown has run out.
TEST_F(FinanceBookingsTest, TheSameAmountWhileTheCountdownRunsReusesThePopUp)
{
    logInAs("tulo_demo", "D100000001");
    ASSERT_TRUE(checkAndWait("5000"));
    ASSERT_TRUE(popUpShown());
    EXPECT_EQ(coordinator->reqCheck->enumType, 3);
    EXPECT_EQ(coordinator->viewWQDPop->labYFJE->text(), "预约金额5000.00元");
    EXPECT_EQ(coordinator->viewWQDPop->strTSMessage, "验证码已发送至稳钱袋绑定手机:138****0000");
    auto firstId = coordinator->strYuYueId();
    ASSERT_FALSE(firstId.empty());

    // Hides the pop-up but leaves its countdown running, so asking for 5000 again sends nothing
    // and brings back the same pop-up with the same booking id.
    coordinator->hiddenWQDPopView();
    EXPECT_FALSE(checkAndWait("5000")) << "the code sent stays valid";
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(coordinator->strYuYueId(), firstId);

    // The countdown is still running here, but the amount differs, so a new check goes out and
    // brings a new booking id.
    ASSERT_TRUE(checkAndWait("6000"));
    EXPECT_NE(coordinator->strYuYueId(), firstId);

    // Goes past the end of the countdown. The amount stays at 6000, so the ended countdown is the
    // reason the next check goes out; with the second argument true it is sent as type 2 instead
    // of 3.
    Clock::advance(61);
    TestSupport::settleNetwork();
    ASSERT_TRUE(coordinator->viewWQDPop->isEnd);
    ASSERT_TRUE(checkAndWait("6000", true)) << "another code once the countdown ran out";
    EXPECT_EQ(coordinator->reqCheck->enumType, 2);
}

TEST_F(FinanceBookingsTest, TheWalletGatesOpenTheFirstBindingOrTheDepositCards)
{
    // The deposit card list is the program's own: it is recorded in place while the test lasts.
    ScreenStandIns::replaceScreen("TLFWQDCardListVC", { "enumCardList", "prop27" });
    struct Restore {
        ~Restore() { ScreenStandIns::restoreReplaced(); }
    } restore;
    // This member has no wallet, so the check is refused and an alert takes the place of the code
    // pop-up.
    logInAs("tulo_fresh", "D100000002");
    ASSERT_TRUE(checkAndWait("5000"));
    EXPECT_FALSE(popUpShown());
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, TLMJRBookResultDB::noWalletMessage);
    topAlert()->tapButtonAtIndex(1);
    Clock::advance(0.5);
    TestSupport::runUntil([&] { return nav->viewControllers().size() > 1; });
    auto bind = std::dynamic_pointer_cast<TLFWQDBangCardVC>(nav->topViewController());
    ASSERT_TRUE(bind);
    EXPECT_TRUE(bind->isFirstBind);
    EXPECT_EQ(bind->prop27, "途洛金融:预约理财:首页");
    // Back to the form, so that the second gate starts from the same place as the first.
    nav->popToRootViewControllerAnimated(false);

    logInAs("tulo_demo", "D100000001");
    // The demo member's wallet holds 12345.67, so 99999 is refused for the balance.
    ASSERT_TRUE(checkAndWait("99999"));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message, TLMJRBookResultDB::lowBalanceMessage);
    topAlert()->tapButtonAtIndex(1);
    // Waits for all three entries, the creation and the two properties, since the comparison below
    // needs the complete log.
    TestSupport::runUntil([] { return ScreenStandIns::log().size() >= 3; });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFWQDCardListVC init", "TLFWQDCardListVC.enumCardList=1",
            "TLFWQDCardListVC.prop27=途洛金融:预约理财:首页" }));

    EXPECT_TRUE(coordinator->alertWQDStateWithErrorCode("")) << "any other refusal shows the service's text";
}

TEST_F(FinanceBookingsTest, ThePopUpWaitsForTheLogin)
{
    // Nobody is logged in yet, so the coordinator keeps the amount and shows nothing. Logging in
    // with logInAs only sets the account; the callback below is what brings up the pop-up, with
    // the amount given before.
    coordinator->showPayViewWithAmount("5000");
    EXPECT_FALSE(popUpShown());
    logInAs("tulo_demo", "D100000001");
    coordinator->tldOp_loginSuccessAndWillDismiss();
    ASSERT_TRUE(popUpShown());
    EXPECT_EQ(coordinator->viewWQDPop->labYFJE->text(), "预约金额5000.00元");
}

TEST_F(FinanceBookingsTest, EachRequestSendsItsFieldsAndLeavesOutTheEmptyOnes)
{
    // Only the account's fields are filled, with no login at the store: these requests are built
    // and read back but never sent.
    TLFUserInfo::shared()->profileID = "D100000001";
    TLFUserInfo::shared()->loginName = "tulo_demo";
    // This local request hides the fixture's form of the same name for the rest of the test.
    auto form = std::make_shared<TLRJRBookFillOrder>();
    auto unsetType = std::make_shared<TLRJRBookCheckCode>();
    unsetType->yuyueAmount = "5000";
    auto again = check("5000");
    again->enumType = 2;
    again->yuyueId = "YY1";
    auto outOfRange = check("5000");
    // The type 4 is not sent, just as a type never set is not, so both cases expect the plain
    // check fields.
    outOfRange->enumType = 4;
    auto submit = std::make_shared<TLRJRBookSubmit>();
    submit->yuyueAmount = "5000";
    submit->packageType = "010";
    submit->period = "30";
    submit->userYield = "01";
    submit->yuyueId = "YY1";
    submit->messageNum = "123456";
    auto list = std::make_shared<TLRJRBookOrderListRequest>();
    list->strUseID = "D100000001";
    list->strIntPage = "3";
    list->strOrderState = "020";
    auto detail = std::make_shared<TLRJRBookOrderDetailRequest>();
    detail->strUserNo = "D100000001";
    detail->strYuYueId = "YY1";
    auto cancel = std::make_shared<TLRJRBookCancleOrderRequest>();
    cancel->strUserNo = "D100000001";
    cancel->strYuYueId = "YY1";
    cancel->strMessageNum = "123456";
    cancel->strYuYueAmount = "3000.00";
    struct Case {
        Ref<TLBaseDataRequest> request;
        Json expected;
    };
    // The fields are taken by value, so adding to them leaves the shared set as it was for the
    // other cases.
    auto withFields = [](Json fields, const Json& more) {
        fields.update(more);
        return fields;
    };
    const Json checkFields { { "reqType", "P900000002" }, { "userNo", "D100000001" }, { "loginId", "tulo_demo" },
        { "yuyueAmount", "5000" } };
    // Each expected object is compared as a whole, so an empty field sent along would fail just
    // like a missing one. The first case, for example, has no booking id set and must not send
    // one.
    const std::vector<Case> cases {
        { form, { { "reqType", "P900000001" }, { "userNo", "D100000001" } } },
        { unsetType, checkFields },
        { outOfRange, checkFields },
        { again, withFields(checkFields, { { "yuyueId", "YY1" }, { "type", "2" } }) },
        { submit,
            { { "reqType", "P900000003" }, { "userNo", "D100000001" }, { "yuyueAmount", "5000" },
                { "yuyueId", "YY1" }, { "loginId", "tulo_demo" }, { "packageType", "010" }, { "period", "30" },
                { "userYield", "01" }, { "messageNum", "123456" } } },
        { list,
            { { "reqType", "P900000004" }, { "userNo", "D100000001" }, { "startIndex", "3" }, { "pageCount", "10" },
                { "orderStat", "020" } } },
        { detail, { { "reqType", "P900000005" }, { "userNo", "D100000001" }, { "yuyueId", "YY1" } } },
        { cancel,
            { { "reqType", "P900000006" }, { "userNo", "D100000001" }, { "yuyueId", "YY1" },
                { "messageNum", "123456" }, { "yuyueAmount", "3000.00" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.dump());
        EXPECT_EQ(bookingParameters(*c.request), c.expected);
    }
}

TEST_F(FinanceBookingsTest, TheFormDataMapsFamiliesPeriodsYieldsAndTheWallet)
{
    logInAs("tulo_demo", "D100000001");
    auto form = std::make_shared<TLRJRBookFillOrder>();
    ASSERT_TRUE(sendAndWait(*form));
    ASSERT_TRUE(form->modJRBook);
    auto& book = *form->modJRBook;
    // The counts are asserted before anything is indexed, so a shorter reply stops the test here
    // and not in an access past the end.
    ASSERT_EQ(book.packageList.size(), 4u);
    EXPECT_EQ(book.packageList[1]->packageType, "010");
    ASSERT_FALSE(book.packageList[1]->periodList.empty());
    ASSERT_FALSE(book.packageList[1]->periodList[0]->ratioList.empty());
    EXPECT_EQ(book.packageList[1]->periodList[0]->ratioList[0]->userYieldNm, "5.5%");
    ASSERT_TRUE(book.wqdInfo);
    EXPECT_EQ(book.wqdInfo->accountStat, "2");
    EXPECT_EQ(book.wqdInfo->availableAmount, "12345.67");
    EXPECT_TRUE(book.dealList.is_array());
}

TEST_F(FinanceBookingsTest, RefusedChecksAndSubmitsStillFillTheirModel)
{
    logInAs("tulo_fresh", "D100000002");
    // A refusal fails the request, yet its model is filled, and the fail type tells the cause: "1"
    // for the member without a wallet, "2" for an amount above the balance. The gate test sees the
    // same two refusals as alerts.
    auto noWallet = check("5000");
    EXPECT_FALSE(sendAndWait(*noWallet));
    ASSERT_TRUE(noWallet->modCheck);
    EXPECT_EQ(noWallet->modCheck->failType, "1");

    logInAs("tulo_demo", "D100000001");
    auto tooMuch = check("99999");
    EXPECT_FALSE(sendAndWait(*tooMuch));
    ASSERT_TRUE(tooMuch->modCheck);
    EXPECT_EQ(tooMuch->modCheck->failType, "2");

    // The submit needs the booking id that a passed check hands out, so this check has to succeed
    // first.
    auto checked = check("5000");
    ASSERT_TRUE(sendAndWait(*checked));
    ASSERT_FALSE(checked->modCheck->yuyueId.empty());
    auto submit = std::make_shared<TLRJRBookSubmit>();
    submit->yuyueAmount = "5000";
    submit->packageType = "010";
    submit->yuyueId = checked->modCheck->yuyueId;
    submit->messageNum = "000000";
    EXPECT_FALSE(sendAndWait(*submit));
    ASSERT_TRUE(submit->modSubmit);
    EXPECT_EQ(submit->modSubmit->packageType, "") << "only a booking made takes the family sent";

    // The same request object is sent again with only the code changed. The refused try has not
    // used up the booking id, so the second one goes through with it.
    submit->messageNum = "123456";
    ASSERT_TRUE(sendAndWait(*submit));
    EXPECT_EQ(submit->modSubmit->packageType, "010");
    EXPECT_EQ(submit->modSubmit->yuyueId, checked->modCheck->yuyueId);
    EXPECT_EQ(submit->modSubmit->orderInfo.size(), 2u);
}

TEST_F(FinanceBookingsTest, ListDetailAndCancelWithTheServiceText)
{
    logInAs("tulo_demo", "D100000001");
    auto list = std::make_shared<TLRJRBookOrderListRequest>();
    list->strUseID = "D100000001";
    list->strIntPage = "1";
    ASSERT_TRUE(sendAndWait(*list));
    ASSERT_TRUE(list->modelList);
    ASSERT_EQ(list->modelList->orderList.size(), 4u);
    EXPECT_FALSE(list->modelList->orderStatList.empty());
    // The first booking of the list supplies the id and the amount for the detail and the cancel
    // below, so this test names neither itself.
    auto booking = list->modelList->orderList[0];
    EXPECT_TRUE(TLJRBookState::canCancel(booking->orderStatus));

    auto detail = std::make_shared<TLRJRBookOrderDetailRequest>();
    detail->strUserNo = "D100000001";
    detail->strYuYueId = booking->yuyueId;
    ASSERT_TRUE(sendAndWait(*detail));
    ASSERT_TRUE(detail->modelDetail);
    // The detail's rows are pairs of a title and a value, and the first row's value is the booking
    // id.
    EXPECT_EQ(detail->modelDetail->orderInfo[0][1], booking->yuyueId);

    auto cancel = std::make_shared<TLRJRBookCancleOrderRequest>();
    cancel->strUserNo = "D100000001";
    cancel->strYuYueId = booking->yuyueId;
    cancel->strYuYueAmount = booking->yuyueLeftAmount;
    cancel->strMessageNum = "000000";
    EXPECT_FALSE(sendAndWait(*cancel));
    // The same field is filled from two places: a refusal has its text in the outer reply, a
    // cancel that went through has it in the business data.
    EXPECT_EQ(cancel->strResDesc, "短信验证码错误") << "the outer reply's text after a refusal";
    cancel->strMessageNum = "123456";
    ASSERT_TRUE(sendAndWait(*cancel));
    EXPECT_EQ(cancel->strResDesc, "预约已取消") << "the business data's text after a cancel";
    ASSERT_TRUE(cancel->modelCancle);
    // State 050 is the cancelled one, for which a row in the list offers no action.
    EXPECT_EQ(cancel->modelCancle->orderStatus, "050");
}

TEST(FinanceDrawModelsTest, TheListAndTheCheckMapTheirGoodsAndResults)
{
    auto list = std::make_shared<TLMJROneWList>();
    // The model is filled from a literal reply with no store involved. The nested draw result and
    // the three lists must each become models of their own.
    list->toSelf(Json { { "curPage", "1" }, { "totalPage", "2" },
        { "packageList",
            Json::array({ { { "packageNo", "YY1" }, { "apiPackageStat", "040" }, { "totalNum", "800" },
                { "lotteryInfo", { { "luckyNum", "10000521" } } } } }) },
        { "commodityCategoryList", Json::array({ { { "attrNo", "01" }, { "title", "数码" } } }) },
        { "statusList", Json::array({ { { "statusNa", "最新" }, { "statusCode", "2" } } }) } });
    ASSERT_EQ(list->packageList.size(), 1u);
    ASSERT_TRUE(list->packageList[0]->lotteryInfo);
    EXPECT_EQ(list->packageList[0]->lotteryInfo->luckyNum, "10000521");
    EXPECT_EQ(list->commodityCategoryList[0]->title, "数码");
    EXPECT_EQ(list->statusList[0]->statusCode, "2");

    auto check = std::make_shared<TLMOneWCheck>();
    // The check's reply holds a list of choices and a single package, and both are mapped in one
    // call.
    check->toSelf(Json { { "enablePlaceOrder", "0" },
        { "lotteryNumList", Json::array({ { { "lotteryNumNa", "10人次" }, { "lotteryNum", "10" } } }) },
        { "packageInfo", { { "packageNo", "YY1" }, { "leftNum", "12" } } } });
    ASSERT_EQ(check->lotteryNumList.size(), 1u);
    EXPECT_EQ(check->lotteryNumList[0]->lotteryNum, "10");
    ASSERT_TRUE(check->packageInfo);
    EXPECT_EQ(check->packageInfo->leftNum, "12");
}

TEST(FinanceDrawRequestsTest, TheUserGoesOnlyWhileLoggedInAndEmptyValuesStayOut)
{
    TLFUserInfo::shared()->profileID = "D100000001";
    // The id is set while the login flag is off, so the missing userNo below shows that the flag
    // decides, not the id.
    TLFBaseUserInfo::shared()->isLogined = false;
    auto list = std::make_shared<TLROneWinningList>();
    auto preCheck = std::make_shared<TLROneWCheck>();
    preCheck->strPackageNo = "YY1";
    // With nothing set the list asks for page 1 with 10 entries, and the filters left empty do not
    // appear at all.
    EXPECT_EQ(bookingParameters(*list), (Json { { "reqType", "P1000000001" }, { "curPage", "1" }, { "pageSize", "10" } }));
    EXPECT_EQ(bookingParameters(*preCheck), (Json { { "reqType", "P1000000008" }, { "packageNo", "YY1" } }));

    TLFBaseUserInfo::shared()->isLogined = true;
    list->intPage = 2;
    list->strOrderType = "2";
    list->strRaiseAttrs = "01";
    preCheck->buyMoney = "12.000000";
    preCheck->buyLotteryTimes = "12";
    EXPECT_EQ(bookingParameters(*list),
        (Json { { "reqType", "P1000000001" }, { "curPage", "2" }, { "pageSize", "10" }, { "orderType", "2" },
            { "raiseAttrs", "01" }, { "userNo", "D100000001" } }));
    // The amount is sent as the text it was given, with its six decimals, and is not formatted
    // again.
    EXPECT_EQ(bookingParameters(*preCheck),
        (Json { { "reqType", "P1000000008" }, { "packageNo", "YY1" }, { "buyMoney", "12.000000" },
            { "buyLotteryTimes", "12" }, { "userNo", "D100000001" } }));
    // This is a plain test without the fixture's clean-up, and the shared account objects outlive
    // it, so the login has to be undone here or later tests would start with it.
    TLFBaseUserInfo::shared()->isLogined = false;
    TLFUserInfo::shared()->profileID.clear();
}
