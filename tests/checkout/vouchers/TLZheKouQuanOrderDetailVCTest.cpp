/*
 * Covers the order detail of a voucher: the model read from the store's reply, what the screen
 * shows of it, and the ways to pay or cancel. The fixture opens the screen for an order number
 * with a queued reply and waits for the read, so buttons and rows can be examined at once.
 * Cancelling takes three steps, a confirmation, a check with the store and then the request
 * itself, and a success stores the order's number under cancelOrderId. That stored value outlives
 * the screen and changes how the same order behaves when it is opened again.
 */
#include "tests/checkout/vouchers/VoucherScreens.h"

#include "src/checkout/vouchers/TLMainOrderModel.h"
#include "src/checkout/vouchers/TLZKQGoodsInfoView.h"
#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"
#include "src/checkout/vouchers/TLZKQTopView.h"
#include "src/checkout/vouchers/TLZheKouQuanOrderDetailVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/testing/ReplyRoundTrip.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* detailOrderPath = "/order/details/mainOrder.jsp";
constexpr const char* detailCheckPath = "/order/orderprocessing/checkCancelAble.jsp";
constexpr const char* detailCancelPath = "/order/orderprocessing/cancelOrder.jsp";

// Has a second shop whose goods must be ignored, a solution id with a space and an ampersand to be
// escaped, and history texts of three lines to set the row heights. It offers both paying and
// cancelling, so a test has to change only what it examines.
Json voucherOrder()
{
    return Json::parse(R"({"isSuccess": "Y", "cancelAble": "Y", "orderPrice": "99",
        "orderSubmitTime": "2026-12-18 10:00:00", "orderProcess": "1", "orderStatusDes": "等待付款",
        "onlinePayAble": "Y", "payModeName": "在线支付", "orderPayPrice": "12.5", "discountSolutionId": "SOL 1&x",
        "shopCartInfoList": [{"shopGoodsList": [{"skuThumbImgUrl": "", "skuName": "星酷券50元", "totalPrice": 99}]},
            {"shopGoodsList": [{"skuName": "另一家的商品"}]}],
        "traces": [{"dealTime": "10:00", "dealValue": "订单已生成\n等待付款\n请尽快支付"},
            {"dealTime": "10:01", "dealValue": "一\n二\n三"}]})");
}

class ZheKouQuanOrderDetailTest : public VoucherScreensTest {
protected:
    // Waits for one read more than were recorded before, so a test can open the screen repeatedly,
    // also for the same order.
    Ref<TLZheKouQuanOrderDetailVC> open(const Json& answer, const std::string& orderID = "ZK1")
    {
        reply(detailOrderPath, answer.dump());
        auto before = bodiesTo(detailOrderPath).size();
        detail = std::make_shared<TLZheKouQuanOrderDetailVC>();
        detail->orderID = orderID;
        push(detail);
        waitForPath(detailOrderPath, before + 1);
        return detail;
    }

    Ref<UIView> rightButton() const { return detail->superNavBarView->btnRight(); }
    bool offersCancel() const { return rightButton() && !rightButton()->isHidden(); }
    // The pay button may not exist at all, for example before a reply has been shown, so the
    // pointer is tested before its state.
    bool offersPay() const { return detail->zhiFuButton && !detail->zhiFuButton->isHidden(); }
    // Gives -1 when the screen names no height, which no expected height can equal.
    double rowHeight(long row, long section) const
    {
        return detail->tableViewHeightForRowAtIndexPath(
                         *detail->sbTableView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    void tapCancel()
    {
        ASSERT_TRUE(rightButton());
        // The button is held as a plain view and cast without a check, so whatever stands on the
        // right must be a control.
        static_cast<UIControl&>(*rightButton()).sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
    }

    using ConsigneeScreensTest::reply;
    Ref<TLZheKouQuanOrderDetailVC> detail;
};

TEST_F(ZheKouQuanOrderDetailTest, TheModelTakesTheFirstShopsGoodsAndKeepsItsDefaultState)
{
    auto model = TLMainOrderModel::modelOfReply(voucherOrder());
    ASSERT_EQ(model->shopGoodsList.size(), 1u);
    EXPECT_EQ(model->shopGoodsList[0]["skuName"], "星酷券50元");
    EXPECT_EQ(model->traces.size(), 2u);
    EXPECT_TRUE(model->isAwaitingPayment());
    auto sample = voucherOrder();
    // The model holds the goods as one flat list, so the nested cart list is exchanged for
    // shopGoodsList before each key is mapped there and back.
    sample.erase("shopCartInfoList");
    sample["shopGoodsList"] = Json::array({ { { "skuName", "x" } } });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMainOrderModel", sample));
    auto bare = TLMainOrderModel::modelOfReply(Json { { "isSuccess", "Y" }, { "shopCartInfoList", Json::array() } });
    // A reply without a state gets this default, which keeps an order of unknown state from
    // counting as awaiting its payment.
    EXPECT_EQ(bare->orderProcess, "-9999");
    EXPECT_FALSE(bare->isAwaitingPayment());
    EXPECT_TRUE(bare->shopGoodsList.empty());
    EXPECT_TRUE(bare->traces.empty());
}

TEST_F(ZheKouQuanOrderDetailTest, ShowsTheHeaderHistoryGoodsAndPayment)
{
    open(voucherOrder());
    EXPECT_EQ(bodiesTo(detailOrderPath).at(0), (Json { { "orderID", "ZK1" }, { "isHistory", "N" } }));
    auto header = UIDriver::findByClass(detail->view(), "TLZKQTopView");
    ASSERT_TRUE(header);
    EXPECT_TRUE(UIDriver::findByText(header, "订单编号：ZK1"));
    EXPECT_TRUE(UIDriver::findByText(header, "订单金额：¥99"));
    EXPECT_TRUE(UIDriver::findByText(header, "下单时间：2026-12-18 10:00:00"));
    EXPECT_EQ(detail->zhiFuLabel->text(), "等待付款");
    // The two history steps are rows 2 and 3, after two other rows.
    EXPECT_EQ(detail->sbTableView->numberOfRowsInSection(0), 4);
    // Three lines of history: 90 points, and 8 more for the last step.
    EXPECT_EQ(rowHeight(2, 0), 90);
    EXPECT_EQ(rowHeight(3, 0), 98);
    auto goods
        = std::dynamic_pointer_cast<TLZKQGoodsInfoView>(UIDriver::findByClass(detail->view(), "TLZKQGoodsInfoView"));
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->nameLabel->text(), "星酷券50元");
    // The price arrives as the number 99 and is shown with two places, while the header above
    // shows the order's amount as it was sent.
    EXPECT_EQ(goods->priceLabel->text(), "¥99.00");
    // The payment lines are in the last section and can be found only once their row is on screen.
    detail->sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(1, 2), UITableViewScrollPosition::Bottom, false);
    settle();
    EXPECT_TRUE(shows("支付方式：在线支付"));
    EXPECT_TRUE(shows("应付金额：¥12.50"));

    // The usage range of the voucher's scheme, its id escaped.
    ASSERT_TRUE(UIDriver::tapText(detail->view(), "使用范围").ok());
    settle();
    auto page = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->strOpeningTitle, "星酷券使用范围");
    // The space becomes %20 and the ampersand %26; left as it is, the ampersand would end the
    // value and begin another parameter.
    EXPECT_NE(page->strCurUrl.find("/discount_rule.html?solution_id=SOL%201%26x"), std::string::npos)
        << page->strCurUrl;
}

TEST_F(ZheKouQuanOrderDetailTest, TheButtonsFollowTheOrdersState)
{
    struct Case {
        // A null takes orderProcess out of the reply, so the model's default state is what the
        // buttons follow.
        const char* process;
        const char* cancelAble;
        const char* onlinePayAble;
        bool cancel;
        bool pay;
    };
    // Both buttons need state 1, and then each follows its own flag: cancelAble for the
    // cancellation, onlinePayAble for the payment. In state 2 neither is offered, whatever the
    // flags say.
    const Case cases[] = {
        { "1", "Y", "Y", true, true },
        { "1", "N", "Y", false, true },
        { "1", "Y", "N", true, false },
        { "2", "Y", "Y", false, false },
        { nullptr, "Y", "Y", false, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.process ? row.process : "none");
        auto reply = voucherOrder();
        if (row.process)
            reply["orderProcess"] = row.process;
        else
            reply.erase("orderProcess");
        reply["cancelAble"] = row.cancelAble;
        reply["onlinePayAble"] = row.onlinePayAble;
        open(reply);
        EXPECT_EQ(offersCancel(), row.cancel);
        EXPECT_EQ(offersPay(), row.pay);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ZheKouQuanOrderDetailTest, AFailedReadShowsWhyAndNothingElse)
{
    open(Json { { "isSuccess", "N" }, { "failReason", "订单不存在" } });
    EXPECT_TRUE(shows("订单不存在"));
    EXPECT_FALSE(UIDriver::findByClass(detail->view(), "TLZKQTopView"));
    // The table is not even created after a failed read, so code that uses it must allow for null.
    EXPECT_FALSE(detail->sbTableView);
}

TEST_F(ZheKouQuanOrderDetailTest, PayingOpensThePaymentScreenWithTheOrdersSummary)
{
    open(voucherOrder());
    ASSERT_TRUE(offersPay());
    detail->zhiFuButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    auto payment = std::dynamic_pointer_cast<TLZKQOrderSuccessVC>(navigation->topViewController());
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->title, "在线支付");
    // Going back from the payment should lead to this order again, so the flag stays off here.
    EXPECT_FALSE(payment->shouldPopToRoot);
    // The amount due is orderPayPrice, 12.5, and not orderPrice, 99.
    EXPECT_EQ(payment->dataDict,
        (Json { { "orderId", "ZK1" }, { "payAmount", "12.5" }, { "paymentMethodDesc", "在线支付" } }));
}

TEST_F(ZheKouQuanOrderDetailTest, TheCancellationChecksFirst)
{
    struct Case {
        const char* name;
        std::string check;
        bool sendsCancel;
    };
    // Only a check that succeeds and also answers Y lets the cancellation go out. A failed check
    // is treated like a refusal, with the same alert.
    const Case cases[] = {
        { "refused", R"({"isSuccess": "Y", "result": "N"})", false },
        { "check failed", R"({"isSuccess": "N", "failReason": "x"})", false },
        { "allowed", R"({"isSuccess": "Y", "result": "Y"})", true },
    };
    // Even the allowed cancellation is turned down by its flag N, although isSuccess is Y. That is
    // why the payment is still offered and no order number is stored in any of the three cases.
    reply(detailCancelPath, R"({"isSuccess": "Y", "flag": "N"})");
    size_t cancels = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reply(detailCheckPath, row.check);
        open(voucherOrder());
        tapCancel();
        auto confirm = topAlert();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->title, "");
        EXPECT_EQ(confirm->message, "您真的要取消此订单吗？");
        EXPECT_EQ(confirm->tag, TLZheKouQuanOrderDetailVC::cancelAlertTag);
        // Counted before the confirmation is answered, because the answer sends the check.
        auto checks = bodiesTo(detailCheckPath).size();
        answerAlert(1);
        waitForPath(detailCheckPath, checks + 1);
        EXPECT_EQ(bodiesTo(detailCheckPath).back(), (Json { { "orderId", "ZK1" } }));
        if (row.sendsCancel) {
            waitForPath(detailCancelPath, ++cancels);
            EXPECT_TRUE(shows("取消订单失败"));
            EXPECT_TRUE(offersPay());
        } else {
            auto alert = topAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title, "抱歉");
            EXPECT_EQ(alert->message, "订单不能取消");
            answerAlert(0);
        }
        // The count grows only in the allowed case, so this also proves that the other two sent no
        // cancellation.
        EXPECT_EQ(bodiesTo(detailCancelPath).size(), cancels);
        EXPECT_TRUE(stored("cancelOrderId").is_null());
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
    // "取消" on the confirmation sends nothing.
    open(voucherOrder());
    tapCancel();
    answerAlert(0);
    settle();
    // The three checks come from the loop above; giving up the confirmation added none.
    EXPECT_EQ(bodiesTo(detailCheckPath).size(), 3u);
}

TEST_F(ZheKouQuanOrderDetailTest, ACancelledOrderIsHeldUntilAnotherIsCancelled)
{
    reply(detailCheckPath, R"({"isSuccess": "Y", "result": "Y"})");
    reply(detailCancelPath, R"({"isSuccess": "Y", "flag": "Y"})");
    open(voucherOrder());
    tapCancel();
    answerAlert(1);
    waitForPath(detailCancelPath, 1);
    EXPECT_EQ(bodiesTo(detailCancelPath).at(0), (Json { { "orderId", "ZK1" } }));
    EXPECT_TRUE(shows("您的订单已取消"));
    EXPECT_EQ(detail->zhiFuLabel->text(), "已取消");
    EXPECT_FALSE(offersPay());
    EXPECT_FALSE(offersCancel());
    EXPECT_EQ(stored("cancelOrderId"), "ZK1");
    // A second start on the same screen is refused without a request.
    detail->startCancel();
    EXPECT_EQ(topAlert()->message, "已提交过取消申请，5分钟之内请勿重复提交");
    answerAlert(0);
    navigation->popToRootViewControllerAnimated(false);
    settle();

    // Reopened, while the store still offers both, each only says the cancellation is on its way.
    open(voucherOrder());
    ASSERT_TRUE(offersPay());
    detail->zhiFuButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(topAlert()->message, "您已提交过取消申请,订单正在等待取消");
    answerAlert(0);
    tapCancel();
    EXPECT_EQ(topAlert()->message, "您已提交过取消申请,订单正在等待取消");
    answerAlert(0);
    // Still the one check from the first cancellation: neither the pay button nor the cancel
    // button sent anything after reopening.
    EXPECT_EQ(bodiesTo(detailCheckPath).size(), 1u);
    navigation->popToRootViewControllerAnimated(false);
    settle();

    // Cancelling another order replaces the one held.
    open(voucherOrder(), "ZK2");
    tapCancel();
    answerAlert(1);
    waitForPath(detailCancelPath, 2);
    EXPECT_EQ(stored("cancelOrderId"), "ZK2");
    navigation->popToRootViewControllerAnimated(false);
    settle();
    // Only one order number is held. With ZK2 stored, ZK1 no longer matches and opens as an order
    // that was not cancelled.
    open(voucherOrder(), "ZK1");
    EXPECT_FALSE(detail->isOrderCanceled);
}

TEST_F(ZheKouQuanOrderDetailTest, ScrollingLiftsTheTableByUpToFifteenPoints)
{
    open(voucherOrder());
    struct Case {
        double offset;
        double inset;
    };
    // The inset is the negated offset, down to -15: 10 gives -10 and 200 gives -15. An offset of
    // -5 changes nothing, so it expects the -15 of the case before it.
    for (auto [offset, inset] : { Case { 10, -10 }, Case { 15, -15 }, Case { 200, -15 }, Case { -5, -15 } }) {
        detail->sbTableView->setContentOffset(CGPointMake(0, offset));
        detail->scrollViewDidScroll(*detail->sbTableView);
        EXPECT_EQ(detail->sbTableView->contentInset().top, inset) << offset;
    }
}

}
