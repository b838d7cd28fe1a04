// The QianHe fill order, order detail and order tracking against the demo store's QianHe service, answered in its
// place where a test needs a reply the store never gives; the cashier is a recording stand-in.

#include "tests/finance/qianhe/QianHeServiceFixture.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"
#include "src/finance/qianhe/TLCQHOrderDetailBottomView.h"
#include "src/finance/qianhe/TLCQianHeFillOrderInvoiceCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderReadAgreeView.h"
#include "src/finance/qianhe/TLCQianHeFillOrderSubmitView.h"
#include "src/finance/qianhe/TLFQHFillOrderVC.h"
#include "src/finance/qianhe/TLFQHOrderDetailVC.h"
#include "src/finance/qianhe/TLFQHOrederTrackVC.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/finance/qianhe/TLRQHFillOrderRequests.h"
#include "src/finance/qianhe/TLRQHOrderDetailRequest.h"
#include "src/finance/qianhe/TLRQHOrderTrackRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

namespace {

// The one-yuan draw's trace request, in place of the draws' own: a QianHe call "P1000000015" that the test
// answers, filling the same properties the tracking screen reads.
class QianHeDrawTraceStandIn : public TLRQHBaseRequest {
    // Takes the place of the draws' trace request in the last test, which finds this class's
    // registry entry by name and files a copy of it under the name TLRJROneSnatchTraceRequest.
    TULO_OBJECT(QianHeDrawTraceStandIn, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override
    {
        TLRQHBaseRequest::handleReqSuccResult();
        // The model is filled from the opened reply before it is published in modelTrack, so a
        // reader of the property never meets a half-filled one.
        auto track = std::make_shared<TLMJROneSnatchTraceModel>();
        track->toSelf(openedReply());
        modelTrack = track;
    }
    void handleReqFailResult() override
    {
        TLRQHBaseRequest::handleReqFailResult();
        // A failure may leave a result that is no JSON object, and value() throws on anything
        // else, so such a failure gives an empty description.
        strResDesc = idHandleredResult.is_object() ? idHandleredResult.value("resDesc", "") : "";
    }
    std::string strProOrderId;
    Ref<TLMJROneSnatchTraceModel> modelTrack;
    std::string strResDesc;

protected:
    // The same text is what `answer` receives and what sent() filters by, so the test can both
    // reply to this request and count it.
    std::string reqType() const override { return "P1000000015"; }
    // The order number travels as "orderNo" here, unlike the QianHe tracking request, which sends
    // "proOrderId".
    Json ownParams() const override { return { { "orderNo", strProOrderId } }; }
};

}

// These are the properties that the tracking screen sets or reads, registered under the names it
// uses. The macro stands outside the unnamed namespace, which is closed for it and opened again
// below.
TULO_REGISTER_CLASS(
    QianHeDrawTraceStandIn, TULO_PROPERTY(strProOrderId), TULO_PROPERTY(modelTrack), TULO_PROPERTY(strResDesc))

namespace {

class QianHeOrderScreens : public QianHeServiceTest {
protected:
    void SetUp() override
    {
        QianHeServiceTest::SetUp();
        // The real fill order and order detail; the cashier and the plug-in's pages are recorded.
        ScreenStandIns::restoreReplaced();
        // The listed properties are the ones written to the log, each as "class.property=value",
        // so a property left out here could not be checked in a test.
        ScreenStandIns::replaceScreen(
            "TLFYBPOrderMainVC", { "strOrderNo", "strOrderAmount", "strOrderType", "strPackageID", "prop27" });
        ScreenStandIns::replaceManager("TLFJRPodManager",
            { "pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
                "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:" });
        // Empties the log last, so that each test starts with no entries.
        ScreenStandIns::reset();
        // Without a reachable network the screen stops at a toast and sends neither the district
        // check nor the order.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    }
    void TearDown() override
    {
        // The manager is a shared object, so the state set for this test must not carry over into
        // tests of other fixtures.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
        QianHeServiceTest::TearDown();
    }
    // Sets up both sides of a login: the session with the store and the shared user object that
    // the screens read. A failed ASSERT ends this helper only, and the test then goes on logged
    // out.
    void logInAsDemo()
    {
        ASSERT_TRUE(logIn("tulo_demo"));
        auto user = TLFUserInfo::shared();
        user->profileID = "D100000001";
        user->loginName = "tulo_demo";
        user->baseInfo->isLogined = true;
    }
    // The product, SKU and period are set before the screen is shown, because the terms request
    // goes out as it opens and carries those four values.
    Ref<TLFQHFillOrderVC> openFillOrder()
    {
        auto screen = std::make_shared<TLFQHFillOrderVC>();
        screen->strProductId = "P1001";
        screen->strSkuID = "1001001";
        screen->strInvestPeriod = "3";
        screen->strInvestPeriodUnit = "M";
        screen->prop27 = "途洛金融:千合:纯棉休闲T恤";
        showRoot(screen);
        return screen;
    }
    static Json address(const std::string& id, const std::string& district, const std::string& mobile)
    {
        // townName is null on purpose, as an address may lack one, and a screen that reads it must
        // cope. The district's name is 朝阳区 whatever id is given, so a test can tell whether a name
        // came from the address or from the service.
        return { { "id", id }, { "name", "张三" }, { "consignee", "张三" }, { "mobile", mobile },
            { "phone", "010-12345678" }, { "provinceId", "11" }, { "provinceName", "北京" }, { "cityId", "1101" },
            { "cityName", "北京市" }, { "districtId", district }, { "districtName", "朝阳区" }, { "townName", Json() },
            { "address", "建国路1号" } };
    }
    // The calls of one operation since the last look, their parameters opened.
    std::vector<Json> sent(const std::string& reqType)
    {
        // Looking at the record empties it, so the calls are gathered in _sent first. That way a
        // look for one operation does not lose another's calls, and the counts run over the whole
        // test: a second submission gives 2, not 1.
        for (auto& call : sentQianHeCalls())
            _sent.push_back(call);
        std::vector<Json> found;
        for (auto& call : _sent)
            if (call.value("reqType", "") == reqType)
                found.push_back(call["encReqInfo"]);
        return found;
    }
    // Fires the button's action directly, which spares the tests from laying out the bar or
    // finding the button on screen.
    static void tapSubmit(TLFQHFillOrderVC& screen)
    {
        screen.viewSubmit->btnSubmit->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    }
    static std::vector<std::string> cashiers()
    {
        // One opening of the cashier leaves an "init" entry followed by one entry for each
        // property set, so an empty result means that no cashier was opened.
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFYBPOrderMainVC");
    }

private:
    // Every QianHe call seen so far in this test, in the order sent.
    std::vector<Json> _sent;
};

}

TEST_F(QianHeOrderScreens, TheSubmitButtonOpensOnlyWithAddressAgreementAndATitleWhereAnInvoiceIsWanted)
{
    auto screen = openFillOrder();
    ASSERT_TRUE(screen->viewSubmit);
    EXPECT_FALSE(screen->viewSubmit->btnSubmit->isEnabled()) << "no address yet";
    screen->addressChosen(address("1", "110105", "13812345678"));
    // The title counts only while an invoice is wanted: with agreement and no invoice an empty
    // title leaves the button open, with an invoice it closes it. Without the agreement nothing
    // else helps.
    struct Case {
        bool agree;
        bool invoice;
        const char* title;
        bool open;
    } cases[] { { true, true, "个人", true }, { false, true, "个人", false }, { true, true, "", false },
        { true, false, "", true }, { false, false, "", false } };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.agree << row.invoice << row.title);
        // All three values are set in every round, since the screen keeps what the round before
        // left. The hooks called are those the agreement view and the invoice row use, so the
        // button must follow each change by itself.
        screen->viewAgree->blockQHAgree(row.agree);
        screen->btnClickStateWithBool(row.invoice);
        screen->textFieldBackTextWithString(row.title);
        EXPECT_EQ(screen->viewSubmit->btnSubmit->isEnabled(), row.open);
    }
    // An address of no content closes it again, from a state that was open.
    screen->viewAgree->blockQHAgree(true);
    // The last case left the agreement off, so both conditions are set anew and the open button is
    // asserted first. A button that was closed already would prove nothing about the address.
    screen->btnClickStateWithBool(false);
    ASSERT_TRUE(screen->viewSubmit->btnSubmit->isEnabled());
    screen->addressChosen(Json::object());
    EXPECT_FALSE(screen->isSubmitCheck());
    EXPECT_FALSE(screen->viewSubmit->btnSubmit->isEnabled());
}

TEST_F(QianHeOrderScreens, ASubmissionSendsTheOrderAndHandsItToTheCashierAndNoValueOfAnEarlierAddressStays)
{
    logInAsDemo();
    auto screen = openFillOrder();
    // Opening the screen asks for the terms with exactly these four values. They come from the
    // properties set in openFillOrder().
    EXPECT_EQ(sent("10000004"),
        (std::vector<Json> { { { "skuId", "1001001" }, { "productId", "P1001" }, { "investPeriod", "3" },
            { "investPeriodUnit", "M" } } }));
    screen->addressChosen(address("1", "110105", "13812345678"));
    // Called by hand because the address was chosen after the screen had appeared, and the
    // district check belongs to the appearance.
    screen->viewDidAppear(false);
    settle();
    EXPECT_EQ(sent("10000012").size(), 1u) << "the district is checked on appearance";
    // Both taps come before settle(), so the second one meets the first submission still running.
    tapSubmit(*screen);
    tapSubmit(*screen);
    settle();
    auto submissions = sent("10000006");
    ASSERT_EQ(submissions.size(), 1u) << "a second tap while one runs is ignored";
    // The store's record masks the member's number and account, the consignee's name, address and phones, and the
    // invoice title.
    EXPECT_EQ(submissions[0],
        (Json { { "userSource", "060" }, { "userNo", "***" }, { "tuloAccount", "***" }, { "proId", "QHP1001" },
            { "productId", "P1001" }, { "skuId", "1001001" }, { "investPeriodUnit", "M" }, { "buyMoney", "9900.00" },
            { "consignee", "***" }, { "investPeriod", "3" }, { "mobilePhone", "***" }, { "phone", "***" },
            { "address", "***" }, { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" },
            { "isInvoice", "010" }, { "invoiceHead", "***" }, { "zipCode", "" }, { "headType", "0" },
            { "consigneeId", "1" } }));
    auto opened = cashiers();
    ASSERT_FALSE(opened.empty());
    // The order number is the one in the submission's reply, while the amount is the buyMoney of
    // the terms, the same 9900.00 that was sent. strPackageID carries the goods' name.
    EXPECT_EQ(opened,
        (std::vector<std::string> { "TLFYBPOrderMainVC init", "TLFYBPOrderMainVC.strOrderNo=QH202601010001",
            "TLFYBPOrderMainVC.strOrderAmount=9900.00", "TLFYBPOrderMainVC.strOrderType=38",
            "TLFYBPOrderMainVC.strPackageID=纯棉休闲T恤",
            "TLFYBPOrderMainVC.prop27=途洛金融:购物流程:千合:填写订单" }));

    // Another address without a mobile, and no invoice: the title sent before stays in the request.
    nav->popToViewController(screen, false);
    // This address has an empty mobile and no cityId at all. Both must be sent as empty texts, not
    // as the 13812345678 and 1101 of the address before, since the request object is used again.
    auto second = address("2", "110105", "");
    second.erase("cityId");
    screen->addressChosen(second);
    screen->btnClickStateWithBool(false);
    tapSubmit(*screen);
    settle();
    submissions = sent("10000006");
    // The count includes the first submission, so submissions[1] is the new one.
    ASSERT_EQ(submissions.size(), 2u);
    // Read from the request because the record would show a mask in place of the number.
    EXPECT_EQ(screen->reqFillOrderSubmit->strMobilePhone, "");
    EXPECT_EQ(submissions[1]["cityId"], "");
    EXPECT_EQ(submissions[1]["isInvoice"], "020");
    EXPECT_EQ(screen->reqFillOrderSubmit->strInvoiceHead, "个人") << "the title of the first submission stays";
}

TEST_F(QianHeOrderScreens, TheTitleTypedLastIsSentAndOnly25UnitsPass)
{
    logInAsDemo();
    auto screen = openFillOrder();
    screen->addressChosen(address("1", "110105", "13812345678"));
    settle();
    // Section 2, row 0 is the invoice row, and its text field is the one the member types the
    // title into.
    auto row = std::dynamic_pointer_cast<TLCQianHeFillOrderInvoiceCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 2)));
    ASSERT_TRUE(row);
    ASSERT_TRUE(UIDriver::showKeyboard(row->textfInvoice));
    // The text changes without an end of editing, so the screen has not been handed it yet. The
    // submission has to fetch it, or the title of before would go out.
    row->textfInvoice->setText("途洛信息科技有限公司");
    // Still editing when the submit is tapped.
    tapSubmit(*screen);
    settle();
    auto submissions = sent("10000006");
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(screen->reqFillOrderSubmit->strInvoiceHead, "途洛信息科技有限公司");

    nav->popToViewController(screen, false);
    // One unit over the limit. The length is checked when the order is submitted, so the title
    // itself is accepted here and the toast comes with the tap.
    screen->textFieldBackTextWithString(std::string(26, 'a'));
    tapSubmit(*screen);
    settle();
    EXPECT_TRUE(shows("发票抬头最多可输入25个字"));
    EXPECT_TRUE(sent("10000006").size() == 1u) << "nothing is sent for 26 units";
    // Exactly 25 units pass, so the limit is inclusive, and the count rises to 2.
    screen->textFieldBackTextWithString(std::string(25, 'a'));
    tapSubmit(*screen);
    settle();
    EXPECT_EQ(sent("10000006").size(), 2u);

    // A long title typed, then declined: no invoice is asked for, and the title holds nothing back.
    nav->popToViewController(screen, false);
    // The same 26 units as before, but with the invoice declined the length check must not apply,
    // and the third submission goes out.
    screen->textFieldBackTextWithString(std::string(26, 'a'));
    screen->btnClickStateWithBool(false);
    tapSubmit(*screen);
    settle();
    auto declined = sent("10000006");
    ASSERT_EQ(declined.size(), 3u);
    EXPECT_EQ(declined[2]["isInvoice"], "020");
}

TEST_F(QianHeOrderScreens, TheInvoiceRadiosAndTheAgreementBoxLieInsideTheirButtons)
{
    logInAsDemo();
    auto screen = openFillOrder();
    screen->addressChosen(address("1", "110105", "13812345678"));
    settle();
    auto row = std::dynamic_pointer_cast<TLCQianHeFillOrderInvoiceCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 2)));
    ASSERT_TRUE(row);
    auto footer = screen->viewAgree;
    ASSERT_TRUE(footer);
    for (auto& button : { row->btnNoInvoice, row->btnHasInvoice, footer->btnLeftSelect }) {
        // The picture and title frames are settled by layout, so they are read only after it has
        // run.
        button->layoutIfNeeded();
        auto picture = button->imageView()->frame();
        SCOPED_TRACE(button->currentTitle());
        // A view takes no touches outside its parent's bounds, so a picture that sticks out would
        // look like a button and not respond there.
        EXPECT_TRUE(CGRectContainsRect(button->bounds(), picture)) << "its picture takes the button's taps";
        // An empty rectangle could lie inside the bounds as well, so the width is checked apart.
        EXPECT_GT(picture.size.width, 0);
        EXPECT_LE(CGRectGetMaxX(picture), button->titleLabel()->frame().origin.x) << "the words follow the picture";
    }
}

TEST_F(QianHeOrderScreens, ASuccessWithoutAnOrderNumberAndARefusalAreToastsNotACashier)
{
    logInAsDemo();
    // The answer captures this text by reference, so each round picks its reply by changing it, on
    // one and the same screen.
    std::string reply = "none";
    answer = [&](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        if (reqType != "10000006")
            return std::nullopt;
        // A success without an order number is treated as a failure. With no description either,
        // the general words appear; with one, the service's own text does.
        if (reply == "none")
            return qianHeReply({ { "resCode", "0000" } });
        if (reply == "said")
            return qianHeReply({ { "resDesc", "库存不足" } });
        return refusal("下单人数过多");
    };
    auto screen = openFillOrder();
    screen->addressChosen(address("1", "110105", "13812345678"));
    for (auto [kind, toast] : std::vector<std::pair<std::string, std::string>> {
             { "none", "服务器开小差儿了，请稍后再试" }, { "said", "库存不足" }, { "refused", "下单人数过多" } }) {
        SCOPED_TRACE(kind);
        reply = kind;
        tapSubmit(*screen);
        settle();
        EXPECT_TRUE(shows(toast));
        // Lets the toast run out, so that the next round cannot find the words of this one.
        Clock::advance(3);
    }
    EXPECT_TRUE(cashiers().empty());
}

// An order whose terms name nothing to pay opens no cashier at "" or 0, whatever number the service gives it.
TEST_F(QianHeOrderScreens, AnOrderWithNothingToPayIsAToastNotACashier)
{
    logInAsDemo();
    answer = [](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        if (reqType != "10000006")
            return std::nullopt;
        // The reply names an order, so nothing but the amount can keep the cashier closed.
        return qianHeReply({ { "resCode", "0000" }, { "proOrderId", "QH9" } });
    };
    // Nothing at all, a zero written out, and a currency sign without a number: none of the three
    // is an amount to pay.
    for (const char* amount : { "", "0.00", "元" }) {
        SCOPED_TRACE(amount);
        auto screen = openFillOrder();
        ASSERT_TRUE(screen->reqFillOrderInfo && screen->reqFillOrderInfo->modelFillOrderInfo);
        screen->addressChosen(address("1", "110105", "13812345678"));
        // The amount is changed in the loaded terms after the screen has opened, which is why the
        // model is asserted to exist just above.
        screen->reqFillOrderInfo->modelFillOrderInfo->buyMoney = amount;
        tapSubmit(*screen);
        settle();
        EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
        EXPECT_TRUE(cashiers().empty());
        Clock::advance(3);
        // Every round pushes onto the same navigation, so the stack is brought back to its root
        // before the next screen is shown.
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(QianHeOrderScreens, OnlyAnOrderTheServiceNamesReachesTheCashier)
{
    logInAsDemo();
    BlankIds::Row shown;
    // `shown` is captured by reference and set at the start of each round, so one answer serves
    // all the forms of proOrderId that BlankIds lists.
    answer = [&shown](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        if (reqType != "10000006")
            return std::nullopt;
        return qianHeReply(BlankIds::with({ { "resCode", "0000" } }, "proOrderId", shown));
    };
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        shown = row;
        // Clears the log, so that cashiers() holds this round's opening alone.
        ScreenStandIns::reset();
        auto screen = openFillOrder();
        screen->addressChosen(address("1", "110105", "13812345678"));
        tapSubmit(*screen);
        settle();
        auto opened = cashiers();
        // A row with an id is one the app must accept, and the id is the text expected at the
        // cashier. A row without one must be refused with the general toast.
        if (row.id) {
            // The first entry is "init" and the second the order number, so two must exist before
            // opened[1] is read.
            ASSERT_GE(opened.size(), 2u);
            EXPECT_EQ(opened[1], "TLFYBPOrderMainVC.strOrderNo=" + *row.id);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
        }
        Clock::advance(3);
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(QianHeOrderScreens, NoNetworkStopsTheCheckAndTheSubmission)
{
    auto screen = openFillOrder();
    screen->addressChosen(address("1", "110105", "13812345678"));
    // Switched off only after the terms have loaded and an address is chosen, so the network is
    // the one thing that holds back the check and the submission.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    screen->viewDidAppear(false);
    settle();
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
    // The first toast has to be gone, or the next shows() would find it and say nothing about the
    // submission.
    Clock::advance(3);
    tapSubmit(*screen);
    settle();
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
    // Toasts alone would not prove that the requests stayed unsent, so the record is checked for
    // both operations.
    EXPECT_TRUE(sent("10000012").empty());
    EXPECT_TRUE(sent("10000006").empty());
}

TEST_F(QianHeOrderScreens, AnUndeliverableDistrictAlertsWithBothWaysOut)
{
    // A plain screen below the fill order gives the second way out somewhere to return to.
    auto product = std::make_shared<SBViewController>();
    showRoot(product);
    auto screen = std::make_shared<TLFQHFillOrderVC>();
    screen->strProductId = "P1001";
    screen->strSkuID = "1001001";
    screen->strInvestPeriod = "3";
    screen->strInvestPeriodUnit = "M";
    nav->pushViewController(screen, false);
    settle();
    screen->addressChosen(address("3", "310104", "13700001111"));
    screen->viewDidAppear(false);
    settle();
    // The alert names 徐汇区 although the address says 朝阳区, so the name comes with the answer to the
    // district check and not from the address.
    EXPECT_TRUE(shows("很抱歉，该商品暂不支持配送至徐汇区，请更换收货地址或选择其他商品"));
    ASSERT_TRUE(UIDriver::tapText(window, "更换地址"));
    // The address page is a recorder, so one log entry stands for the push, and no new address is
    // chosen.
    EXPECT_EQ(
        TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFJRPodManager pushHuiYuanShouHuoDiZhiVC").size(),
        1u);
    // The address is still the undeliverable one, so a second appearance checks it again and
    // brings the alert back for the other button.
    screen->viewDidAppear(false);
    settle();
    ASSERT_TRUE(UIDriver::tapText(window, "选择其他商品"));
    settle();
    EXPECT_EQ(nav->topViewController(), product);
}

TEST_F(QianHeOrderScreens, RowsOfUnmeasuredTextsCollapseAndTheAgreementOpensOnlyAWebAddress)
{
    answer = [&](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        // Replaces the terms with empty texts and an agreement address whose scheme is not the
        // web's; all other requests go to the store.
        if (reqType == "10000004")
            return qianHeReply({ { "proNm", "" }, { "riskAdvise", "" }, { "xyUrl", "javascript:alert(1)" } });
        return std::nullopt;
    };
    auto screen = openFillOrder();
    ASSERT_TRUE(screen->sbTableView);
    // With an empty text there is nothing to measure, and both rows must give 0 and not a padding
    // that would leave a gap.
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 1)), 0);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 3)), 0);
    UIControl sender;
    // The action is called directly, and an empty log shows that the address never reached the web
    // page's push.
    screen->agreementQianHeJumpClickAction(sender);
    EXPECT_TRUE(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFJRPodManager pushCuXiao").empty());
}

TEST(QianHeFillOrderRequests, UnsetPropertiesSendEmptyKeysAndRefusalsKeepTheirText)
{
    TLRQHFillOrderCheckAddressReq check;
    // The handlers are run without a service: the result is put in place by hand, just as a reply
    // would leave it, and the model is read afterwards.
    check.idHandleredResult = { { "isSuccess", "N" }, { "resDesc", "地区有误" } };
    check.handleReqFailResult();
    ASSERT_TRUE(check.modelCheck);
    EXPECT_EQ(check.modelCheck->resDesc, "地区有误");
    TLRFillOrderSubmitRequest submit;
    submit.idHandleredResult = { { "isSuccess", "N" }, { "resDesc", "库存不足" } };
    submit.handleReqFailResult();
    ASSERT_TRUE(submit.modelSuccess);
    EXPECT_EQ(submit.modelSuccess->resDesc, "库存不足");
    // A success that does not open names no order and no failure text.
    submit.idHandleredResult = { { "isSuccess", "Y" }, { "resDesc", "成功" } };
    // The same request object first failed, so this also shows that the earlier 库存不足 does not
    // survive. The plain resDesc 成功 is not taken over, because a success is read from the opened
    // reply only.
    submit.handleReqSuccResult();
    EXPECT_EQ(submit.modelSuccess->proOrderId, "");
    EXPECT_EQ(submit.modelSuccess->resDesc, "");
}

// MARK: - Order detail

namespace {

class QianHeOrderDetail : public QianHeOrderScreens {
protected:
    Ref<TLFQHOrderDetailVC> openDetail(const Json& order)
    {
        // The order is captured by value, since the answer outlives the caller's temporary. A
        // second openDetail() replaces the answer along with the screen.
        answer = [order](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
            if (reqType == "10000008")
                return qianHeReply(order);
            return std::nullopt;
        };
        auto screen = std::make_shared<TLFQHOrderDetailVC>();
        screen->strProOrderID = "QH1";
        showRoot(screen);
        return screen;
    }
    static long rows(TLFQHOrderDetailVC& screen, long section)
    {
        return screen.tableViewNumberOfRowsInSection(*screen.sbTableView, section);
    }
    static double height(TLFQHOrderDetailVC& screen, long section, long row)
    {
        // The delegate may give no height at all. The -1 makes that visible in a failed
        // comparison, as no row has a negative height.
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }
};

}

TEST_F(QianHeOrderDetail, TheStateChoosesTheInvestmentSectionAndTheBottomButton)
{
    // "010" has no investment rows but can be paid; "011" and "040" have all 9 and can be tracked;
    // "020" and "060" have neither rows nor bar. "099" stands for a state the screen does not
    // know: it gets the rows and a button without words.
    struct Case {
        const char* state;
        long investmentRows;
        bool bar;
        const char* title;
    } cases[] { { "010", 0, true, "立即支付" }, { "011", 9, true, "订单跟踪" }, { "040", 9, true, "订单跟踪" },
        { "020", 0, false, "" }, { "060", 0, false, "" }, { "099", 9, true, "" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.state);
        auto screen = openDetail({ { "orderStatus", row.state }, { "proOrderId", "QH1" }, { "buyMoney", "990.00" },
            { "buyMoney_column", "990.00元" }, { "proNm", "纯棉休闲T恤" }, { "isInvoice", "020" } });
        ASSERT_TRUE(screen->sbTableView);
        EXPECT_EQ(rows(*screen, 2), row.investmentRows);
        // The order says isInvoice "020", so the invoice section has no rows in any state; with
        // "010" it has 4, as the next test shows.
        EXPECT_EQ(rows(*screen, 4), 0);
        EXPECT_EQ(static_cast<bool>(screen->viewBottom), row.bar);
        // The bar is not created for some states, so its button may be read only when it is there.
        // The line above has already compared its presence.
        if (screen->viewBottom) {
            EXPECT_EQ(screen->viewBottom->btnBottom->currentTitle(), row.title);
        }
    }
}

TEST_F(QianHeOrderDetail, TheButtonsOpenTheCashierOrTheTrackingAndTextRowsGrowWithTheirText)
{
    // 200 letters make a title too long for one line, so its measured height decides the row,
    // while the other texts stay short.
    auto screen = openDetail({ { "orderStatus", "010" }, { "proOrderId", "QH1" }, { "buyMoney", "990.00" },
        { "proNm", "纯棉休闲T恤" }, { "isInvoice", "010" }, { "head", std::string(200, 'a') }, { "packageNm", "短" } });
    EXPECT_EQ(rows(*screen, 4), 4);
    // The expected height is built from the model's own measurement plus 5, so the check holds
    // whatever font metrics are in use.
    EXPECT_EQ(height(*screen, 4, 2), screen->reqOrderDetail->modleOrderDetail->fltHead + 5);
    EXPECT_EQ(height(*screen, 4, 3), 40) << "the last row";
    EXPECT_EQ(height(*screen, 3, 2), 20);
    EXPECT_EQ(height(*screen, 0, 0), 85) << "no address text";
    screen->viewBottom->btnBottom->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The cashier gets buyMoney, "990.00", as a bare number, and the order type is the same 38
    // that the fill order passes.
    EXPECT_EQ(cashiers(),
        (std::vector<std::string> { "TLFYBPOrderMainVC init", "TLFYBPOrderMainVC.strOrderNo=QH1",
            "TLFYBPOrderMainVC.strOrderAmount=990.00", "TLFYBPOrderMainVC.strOrderType=38",
            "TLFYBPOrderMainVC.strPackageID=纯棉休闲T恤",
            "TLFYBPOrderMainVC.prop27=途洛金融:购物流程:千合理财:订单详情" }));

    // A shipped order uses the same button for tracking. Its new order number, QH2, shows that the
    // track page takes the number of the order on screen.
    auto shipped = openDetail({ { "orderStatus", "040" }, { "proOrderId", "QH2" } });
    shipped->viewBottom->btnBottom->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto track = std::dynamic_pointer_cast<TLFQHOrederTrackVC>(nav->topViewController());
    ASSERT_TRUE(track);
    EXPECT_EQ(track->strOrderNo, "QH2");
    // 0 selects the QianHe tracking request, and 1 the one-yuan draw's, as the last test uses it.
    EXPECT_EQ(track->enumTraceType, 0);
}

TEST_F(QianHeOrderDetail, OnlyATelephoneNumberIsDialledAndAReplyThatDoesNotOpenShowsNoState)
{
    for (auto [number, dials] : std::vector<std::pair<std::string, bool>> {
             { "400-800-8888", true }, { "javascript:alert(1)", false }, { "", false } }) {
        SCOPED_TRACE(number);
        auto screen = openDetail({ { "orderStatus", "040" }, { "serviceTel", number } });
        auto application = UIApplication::sharedApplication();
        // The application is shared and keeps every address opened, so only growth since this
        // point counts.
        auto before = application->openedURLs().size();
        UIControl sender;
        screen->callServer(sender);
        settle();
        EXPECT_EQ(application->openedURLs().size() > before, dials);
        // Either the number is dialled or the toast appears, never both and never neither.
        EXPECT_EQ(shows("此设备不支持拨打电话"), !dials);
        Clock::advance(3);
    }
    answer = [](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        // The reply reports success, but its sealed part cannot be opened, so the screen has an
        // order without a state.
        if (reqType == "10000008")
            return DemoReply::json({ { "isSuccess", "Y" }, { "encResInfo", "not sealed" } });
        return std::nullopt;
    };
    auto screen = std::make_shared<TLFQHOrderDetailVC>();
    showRoot(screen);
    // An empty state is handled like an unknown one: 9 investment rows and a bottom button with no
    // title.
    EXPECT_EQ(rows(*screen, 2), 9);
    ASSERT_TRUE(screen->viewBottom);
    EXPECT_EQ(screen->viewBottom->btnBottom->currentTitle(), "");
}

// MARK: - Tracking

TEST_F(QianHeOrderScreens, TrackingShowsTheNewestFirstAndAnEmptyHistoryAsTheEmptyView)
{
    // The entries are neither in rising nor in falling order, so the result cannot come out right
    // by keeping or just reversing them.
    Json histories = Json::array({ { { "statusDate", "2026-03-01 10:00" }, { "orderDescription", "已出库" } },
        { { "statusDate", "2026-03-02 09:00" }, { "orderDescription", "派送中" } },
        { { "statusDate", "2026-02-28 18:30" }, { "orderDescription", "已支付" } } });
    // `histories` is captured by reference, so emptying it below changes what the second screen
    // receives.
    answer = [&](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        if (reqType == "10000010")
            return qianHeReply({ { "statusHistoriesList", histories } });
        return std::nullopt;
    };
    auto screen = std::make_shared<TLFQHOrederTrackVC>();
    screen->strOrderNo = "QH1";
    showRoot(screen);
    auto calls = sent("10000010");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Json { { "proOrderId", "QH1" } })) << "no userNo member while logged out";
    std::vector<std::string> dates;
    for (auto& [date, text] : screen->entries())
        dates.push_back(date);
    // The dates are written with the year first and fixed widths, so the newest is also the
    // greatest as text.
    EXPECT_EQ(dates, (std::vector<std::string> { "2026-03-02 09:00", "2026-03-01 10:00", "2026-02-28 18:30" }));

    histories = Json::array();
    auto empty = std::make_shared<TLFQHOrederTrackVC>();
    showRoot(empty);
    EXPECT_TRUE(shows("此订单暂无物流信息记录"));
}

TEST_F(QianHeOrderScreens, TheDrawTrackingToastsItsFailureAndRetries)
{
    auto info = *ClassRegistry::shared().find("QianHeDrawTraceStandIn");
    info.name = "TLRJROneSnatchTraceRequest";
    ClassRegistry::shared().replaceForTesting(info);
    bool fails = true;
    answer = [&](const std::string& reqType, const Json&) -> std::optional<DemoReply> {
        if (reqType != "P1000000015")
            return std::nullopt;
        if (fails)
            return refusal("订单不存在");
        return qianHeReply(
            { { "statInfo", Json::array({ { { "statusDate", "2026-03-01" }, { "desc", "已签收" } } }) } });
    };
    auto screen = std::make_shared<TLFQHOrederTrackVC>();
    screen->strOrderNo = "D1";
    // The type chooses which request the screen makes, so it is set before showRoot() starts the
    // load.
    screen->enumTraceType = 1;
    showRoot(screen);
    EXPECT_TRUE(shows("订单不存在"));
    // From here on the same answer succeeds, but nothing is asked for again until the reload
    // button is tapped.
    fails = false;
    ASSERT_TRUE(screen->superViewWarning);
    // Gives the toast time to go before the warning view's button is tapped.
    Clock::advance(3);
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    ASSERT_EQ(screen->entries().size(), 1u);
    // The draw's history comes under "statInfo" with its text in "desc", yet it ends up in the
    // same date and text pairs as a QianHe order's.
    EXPECT_EQ(screen->entries()[0].second, "已签收");
    // One request for the failed load and one for the reload, so the screen did not retry by
    // itself.
    EXPECT_EQ(sent("P1000000015").size(), 2u);
}
