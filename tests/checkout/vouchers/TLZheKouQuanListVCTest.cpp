/*
 * Follows the voucher list from its first request to the screens it leads to: payment, order
 * detail, login, phone binding and the rules page. Section 0 is the banner, so section n shows the
 * nth voucher, and the helpers take that section number. A test queues the store's reply, taps a
 * button of the cell and then looks at the recorded requests, the top alert and the navigation
 * stack. The login state is shared beyond a single test, so the fixture sets it on opening and
 * clears it at the end.
 */
#include "tests/checkout/vouchers/VoucherScreens.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"
#include "src/checkout/vouchers/TLZheKouQuanListCell.h"
#include "src/checkout/vouchers/TLZheKouQuanListVC.h"
#include "src/checkout/vouchers/TLZheKouQuanOrderDetailVC.h"
#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* voucherListPath = "/promotion/discountticket/discountTicket.jsp";
constexpr const char* voucherBuyPath = "/discountTicket/cart/discountTicketPurchase.jsp";
constexpr const char* voucherExchangePath = "/profile/point/pointConvertDiscountCoupon.jsp";

// The first amounts have decimals on purpose, to show how the cell cuts them. The S, G and X
// numbers match the section, so a request body tells which voucher was tapped.
Json threeVouchers()
{
    return Json::parse(R"({"isSuccess": "Y", "discountTicketList": [
            {"amount": "50.8", "saleAmount": "9.9", "salePoint": "500", "skuID": "S1", "goodsNo": "G1", "solutionID": "X1"},
            {"amount": "100", "saleAmount": "19.9", "salePoint": "1000", "skuID": "S2", "goodsNo": "G2", "solutionID": "X2"},
            {"amount": "200", "saleAmount": "39.9", "salePoint": "2000", "skuID": "S3", "goodsNo": "G3", "solutionID": "X3"}],
        "activityInfo": {"activityImgUrl": "", "activityHtmlUrl": "https://m.example/act.html"}})");
}

class ZheKouQuanListTest : public VoucherScreensTest {
protected:
    void TearDown() override
    {
        // The flag lives in a shared object that outlives the fixture; left set, it would make the
        // next test start logged in.
        TLFBaseUserInfo::shared()->isLogined = false;
        VoucherScreensTest::TearDown();
    }

    void open(const Json& reply, bool loggedIn = true)
    {
        TLFBaseUserInfo::shared()->isLogined = loggedIn;
        // The parameter named reply hides the inherited method of that name, hence the qualified
        // call.
        ConsigneeScreensTest::reply(voucherListPath, reply.dump());
        // The screen is created by its class name and filled by key, so the class must stay
        // registered under this name and accept activityId and activityType.
        list = std::dynamic_pointer_cast<TLZheKouQuanListVC>(ClassRegistry::shared().create("TLZheKouQuanListVC"));
        list->setValueForKey("activityId", Value("ZK1"));
        list->setValueForKey("activityType", Value("24"));
        auto before = bodiesTo(voucherListPath).size();
        push(list);
        waitForPath(voucherListPath, before + 1);
    }

    // Each voucher is row 0 of its own section. It is scrolled into view first, because the table
    // has no cell for a row that is off screen.
    Ref<TLZheKouQuanListCell> row(long section)
    {
        list->sbTableView->scrollToRowAtIndexPath(
            NSIndexPath::indexPathForRow(0, section), UITableViewScrollPosition::Top, false);
        settle();
        return dynamicCast<TLZheKouQuanListCell>(
            list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
    }

    // With buy set the purchase button is tapped, otherwise the one for the exchange against
    // points.
    void tapButton(long section, bool buy)
    {
        auto cell = row(section);
        ASSERT_NE(cell, nullptr);
        (buy ? cell->buyButton : cell->jiFenButton)->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
    }

    Ref<TLZheKouQuanListVC> list;
};

TEST_F(ZheKouQuanListTest, ShowsTheBannerAndOneSectionAVoucherWithItsRules)
{
    open(threeVouchers());
    ASSERT_EQ(list->sbTableView->numberOfSections(), 4);
    auto cell = row(1);
    ASSERT_NE(cell, nullptr);
    // Amounts are cut to whole yuan, not rounded: 50.8 shows as 50 and 9.9 as 9, where rounding
    // would give 51 and 10.
    EXPECT_EQ(cell->priceLabel->text(), "￥50");
    EXPECT_EQ(cell->buyLabel->text(), "9元购买");
    EXPECT_EQ(cell->jiFenLabel->text(), "500积分兑换");
    // The tag carries the voucher's position on top of a base value, here base + 1 for the first
    // voucher.
    EXPECT_EQ(cell->buyButton->tag, TLZheKouQuanListVC::purchaseButtonTag + 1);
    EXPECT_EQ(bodiesTo(voucherListPath).at(0), (Json { { "activityId", "ZK1" }, { "activityType", "24" } }));
    ASSERT_TRUE(list->superNavBarView->btnRight());
    EXPECT_TRUE(UIDriver::findByText(list->superNavBarView, "使用说明"));
    list->superNavBarView->btnRight()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    auto rules = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->strOpeningTitle, "星酷券使用说明");
    // The rules page is asked for with the solutionID of the first voucher in the list, X1.
    EXPECT_NE(rules->strCurUrl.find("/activityUseDiscount.html?solution_id=X1"), std::string::npos) << rules->strCurUrl;
}

TEST_F(ZheKouQuanListTest, AnEmptyListSaysSoWithoutRules)
{
    open(Json { { "isSuccess", "Y" }, { "discountTicketList", Json::array() } });
    EXPECT_TRUE(shows("暂无星酷券列表"));
    // With no vouchers the banner section goes as well, so the count is 0 and not 1.
    EXPECT_EQ(list->sbTableView->numberOfSections(), 0);
    EXPECT_FALSE(UIDriver::findByText(list->superNavBarView, "使用说明"));
}

TEST_F(ZheKouQuanListTest, ALoggedOutTapOpensTheLoginAndSendsNothing)
{
    open(threeVouchers(), false);
    tapButton(1, true);
    // The login is presented over the list in a navigation controller of its own, not pushed, so
    // it is looked for there and not on the stack.
    auto sheet = std::dynamic_pointer_cast<UINavigationController>(list->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_STREQ(sheet->topViewController()->className(), "TLFLoginVC");
    list->dismissViewControllerAnimated(false);
    settle();
    // Logging in does not repeat the tap.
    TLFBaseUserInfo::shared()->isLogined = true;
    settle();
    EXPECT_TRUE(bodiesTo(voucherBuyPath).empty());
}

TEST_F(ZheKouQuanListTest, AnExchangeIsSentOnlyAfterItsConfirmation)
{
    open(threeVouchers());
    ConsigneeScreensTest::reply(voucherExchangePath, R"({"isSuccess": "Y"})");
    tapButton(2, false);
    auto alert = topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "是否确定兑换星酷券？");
    EXPECT_EQ(alert->tag, TLZheKouQuanListVC::exchangeAlertTag);
    // Button 0 gives up and button 1 confirms. The exchange must be tapped again afterwards, as
    // the first answer ended it.
    answerAlert(0);
    EXPECT_TRUE(bodiesTo(voucherExchangePath).empty());
    tapButton(2, false);
    answerAlert(1);
    waitForPath(voucherExchangePath, 1);
    // The voucher's goodsNo goes out as productId and its skuID as skuId. Comparing the whole list
    // also proves that exactly one request was sent.
    EXPECT_EQ(bodiesTo(voucherExchangePath), std::vector<Json>({ { { "productId", "G2" }, { "skuId", "S2" } } }));
}

TEST_F(ZheKouQuanListTest, APurchasePaysThisOrderAndRefusalsLeadOn)
{
    open(threeVouchers());
    // An unpaid order first: its alert names it, and "去支付" opens its detail.
    ConsigneeScreensTest::reply(voucherBuyPath,
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x", "orderId": "OLD1", "payAmount": "9.9"})");
    tapButton(1, true);
    waitForPath(voucherBuyPath, 1);
    auto alert = topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->tag, TLZheKouQuanListVC::unpaidOrderAlertTag);
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "去支付");
    answerAlert(1);
    auto detail = std::dynamic_pointer_cast<TLZheKouQuanOrderDetailVC>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderID, "OLD1");
    navigation->popViewControllerAnimated(false);
    settle();
    // The purchase sends the three ids of the tapped voucher under the names they had in the list,
    // unlike the exchange, which renames them.
    EXPECT_EQ(
        bodiesTo(voucherBuyPath).at(0), (Json { { "skuID", "S1" }, { "goodsNo", "G1" }, { "solutionID", "X1" } }));

    // A purchase reply without methods pays its own order by balance, never the unpaid one.
    ConsigneeScreensTest::reply(voucherBuyPath, R"({"isSuccess": "Y", "orderId": "NEW2", "payAmount": "19.9"})");
    tapButton(2, true);
    waitForPath(voucherBuyPath, 2);
    auto pay = std::dynamic_pointer_cast<TLZKQOrderSuccessVC>(navigation->topViewController());
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->title, "在线支付");
    // From here the back button must skip the list and go to the root, whereas the order detail
    // opens the same screen without this flag.
    EXPECT_TRUE(pay->shouldPopToRoot);
    EXPECT_EQ(pay->dataDict["orderId"], "NEW2");
    EXPECT_EQ(pay->dataDict["paymentMethodDesc"], "余额支付");
    navigation->popViewControllerAnimated(false);
    settle();

    // A success without an order is a failure: nothing is paid.
    ConsigneeScreensTest::reply(voucherBuyPath, R"({"isSuccess": "Y", "payAmount": "19.9"})");
    tapButton(2, true);
    waitForPath(voucherBuyPath, 3);
    // The list still being on top shows that no payment screen was pushed.
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(ZheKouQuanListTest, AnUnpaidOrderRefusalThatNamesNoOrderOffersNothingToOpen)
{
    open(threeVouchers());
    // Missing, empty, 0 and null all mean that no order is named. The 0 needs care: turned into
    // text it is no longer empty and would look like an order number.
    const char* replies[] = {
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x"})",
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x", "orderId": ""})",
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x", "orderId": 0})",
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x", "orderId": null})",
    };
    size_t sent = 0;
    for (auto* reply : replies) {
        SCOPED_TRACE(reply);
        ConsigneeScreensTest::reply(voucherBuyPath, reply);
        tapButton(1, true);
        waitForPath(voucherBuyPath, ++sent);
        settle();
        EXPECT_EQ(topAlert(), nullptr);
        EXPECT_EQ(navigation->topViewController(), list);
    }
}

TEST_F(ZheKouQuanListTest, AnExchangeRefusalNamesItsUnfinishedOrderOrThePhone)
{
    open(threeVouchers());
    // The exchange names the blocking order in unfinishedOrderId, while the purchase reply uses
    // orderId for it.
    ConsigneeScreensTest::reply(voucherExchangePath,
        R"({"isSuccess": "N", "failCode": "202", "failReason": "x", "unfinishedOrderId": "U7", "payAmount": "9.9"})");
    tapButton(1, false);
    answerAlert(1);
    waitForPath(voucherExchangePath, 1);
    // The first answer confirmed the exchange; this one accepts the offer in the refusal's alert
    // and opens the order.
    answerAlert(1);
    auto detail = std::dynamic_pointer_cast<TLZheKouQuanOrderDetailVC>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderID, "U7");
    navigation->popViewControllerAnimated(false);
    settle();

    // Code 201 leads to binding a phone, where 202 above leads to the unfinished order.
    ConsigneeScreensTest::reply(voucherExchangePath, R"({"isSuccess": "N", "failCode": "201", "failReason": "x"})");
    tapButton(1, false);
    answerAlert(1);
    waitForPath(voucherExchangePath, 2);
    auto alert = topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "您还未绑定手机号，请先绑定");
    answerAlert(1);
    auto binding = std::dynamic_pointer_cast<UINavigationController>(list->presentedViewController());
    ASSERT_NE(binding, nullptr);
    EXPECT_STREQ(binding->topViewController()->className(), "TLActivateCodeViewController");
}

}

namespace {

TEST_F(ZheKouQuanListTest, ScrollingHidesTheBannerUpToOneRowAndAFailedListSaysWhy)
{
    open(threeVouchers());
    struct Case {
        double offset;
        double inset;
    };
    // A pull below the top leaves the inset as it was.
    for (auto [offset, inset] : { Case { 40, -40 }, Case { 108, -108 }, Case { 300, -108 }, Case { -20, -108 } }) {
        list->sbTableView->setContentOffset(CGPointMake(0, offset));
        list->scrollViewDidScroll(*list->sbTableView);
        EXPECT_EQ(list->sbTableView->contentInset().top, inset) << offset;
    }
    navigation->popViewControllerAnimated(false);
    settle();
    // A refused list shows the store's reason in an alert without a title.
    open(Json { { "isSuccess", "N" }, { "failReason", "活动已结束" } });
    auto alert = topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "活动已结束");
}

}
