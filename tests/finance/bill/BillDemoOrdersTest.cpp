// The demo store's bill trades, detail and holdings as the screens show them, with an order of the run that awaits
// payment, is repaying once the cashier has paid it, and closes when its pay time is up.

#include "tests/finance/p2p/P2PFixture.h"

#include "demo/store/routes/FinanceRoutes.h"

#include "src/finance/bill/TLFPJFillOrderRequests.h"
#include "src/finance/bill/TLFPJJiaoYiDanVC.h"
#include "src/finance/bill/TLFPJMineVC.h"
#include "src/finance/bill/TLFPJOrderDetailRequest.h"
#include "src/finance/bill/TLFPJOrderDetailVC.h"
#include "src/finance/bill/TLPJBaseRequest.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/network/TLComUtilURL.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

namespace {

// Tells the demo store that an order has been paid, as the cashier would. Its parameters are the
// bare order number, without the sealed envelope of the finance service.
class BillPaidRequest : public SBRequest {
    TULO_OBJECT(BillPaidRequest, SBRequest)
public:
    std::string orderNo;
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/test/bill/paid"; }
    Json getDicParam() override { return { { "orderNo", orderNo } }; }
};

}

TULO_REGISTER_CLASS(BillPaidRequest)

namespace {

class BillDemoOrdersTest : public P2PTest {
protected:
    // The cashier's payment of an order.
    void addTestRoutes(DemoStore& demo) override
    {
        // The path has to stay the same as the one BillPaidRequest asks for. The order is marked
        // inside the store's state, so the lists and holdings requested afterwards see it as paid.
        demo.route("POST", "/test/bill/paid", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            DemoFinance::markRunOrderPaid(state, call.body().value("orderNo", ""));
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    }
    // Places an order and returns its number, or an empty text when no order came back. Callers
    // check for that, since the number is used in later requests.
    static std::string place(std::optional<std::string> coupon = std::nullopt, const std::string& amount = "1000")
    {
        auto submit = std::make_shared<TLFPJFillOrderSubmitRequest>();
        submit->aryCouponArray = coupon;
        submit->strPackageNo = "PJ20260005";
        submit->strUserNo = "D100000001";
        submit->strLoginIn = "tulo_demo";
        submit->strOrderAmount = amount;
        submit->strClientIp = "192.168.1.1";
        // An EXPECT, because GoogleTest's fatal ASSERT can't be used in a function that returns a
        // value. The lines below therefore have to cope with a missing model.
        EXPECT_TRUE(post(*submit));
        placedAmount = submit->modelFillOrderSubmit ? submit->modelFillOrderSubmit->orderAmount : std::string();
        return submit->modelFillOrderSubmit ? submit->modelFillOrderSubmit->orderNo : std::string();
    }
    // The amount of the latest order. Every call of place() overwrites it, so it is read before
    // the next order is placed.
    static inline std::string placedAmount;
    Ref<TLFPJJiaoYiDanVC> trades()
    {
        auto list = std::make_shared<TLFPJJiaoYiDanVC>();
        list->fltControllerH = 500;
        return show(list);
    }
    // Joins the state and the time left with a blank. A card without a countdown therefore gives a
    // text that ends in the blank, such as "已取消 ".
    static std::string stateOf(TLFPJJiaoYiDanVC& list, long section)
    {
        // Each order is a section of its own with its card in row 0, so the section number is the
        // order's place in the list.
        auto card = std::dynamic_pointer_cast<FinanceTradeCell>(
            list.tableViewCellForRowAtIndexPath(*list.sbTableView, NSIndexPath::indexPathForRow(0, section)));
        return card->labOrderState->text() + " " + card->labRemainTime->text();
    }
    Ref<TLFPJMineVC> holdings()
    {
        // The bill holdings are a page inside this parent, which shows the totals. The page is
        // taken from the parent and not made alone, so that container() leads back to those
        // totals.
        auto parent = std::make_shared<TLFJRMineLiCaiVC>();
        show(parent);
        auto mine = std::dynamic_pointer_cast<TLFPJMineVC>(parent->vcPJ);
        // Asking for the view makes the page load it. The page then waits for its start delay, so
        // the clock has to pass that delay before the holdings can be there.
        mine->view();
        Clock::advance(TLFPJMineVC::startDelaySeconds);
        settle();
        return mine;
    }
};

}

TEST_F(BillDemoOrdersTest, SeedsDetailAndHoldings)
{
    logInAsDemo();
    auto list = trades();
    ASSERT_EQ(list->maryOrderList.size(), 3u);
    // The first seeded order still has 65 seconds to be paid in, shown as one minute and five
    // seconds.
    EXPECT_EQ(stateOf(*list, 0), "待支付 00:01:05");
    EXPECT_EQ(list->maryOrderState.size(), 4u);

    auto detail = std::make_shared<TLFPJOrderDetailVC>();
    detail->strOrderNo = DemoFinance::seededNumber("PJO201612180002");
    detail->strPackageNo = "PJ20260006";
    show(detail);
    ASSERT_TRUE(detail->sbTableView && detail->modelOrderDetail);
    EXPECT_EQ(detail->modelOrderDetail->ensureNm, "途洛银行");
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*detail->sbTableView, 0), 11);

    auto mine = holdings();
    // Both holdings are listed, the repaid one too, though the totals below count the money of the
    // held one alone.
    ASSERT_EQ(mine->maryOrderList.size(), 2u);
    auto parent = mine->container();
    EXPECT_EQ(parent->strMyLiCaiMoney, "5000.00 元") << "the held one; the repaid 3000.00 went back";
    EXPECT_EQ(parent->strAllSY, "48.08 元");
    // 5000.00 at 7 % is 350 a year, and ninety 365ths of that are 86.30.
    EXPECT_EQ(parent->strYQSY, "86.30 元") << "6.5 % with its added 0.5 %";
    for (size_t index : { 0u, 1u })
        EXPECT_TRUE(financeContractAddress(TLComUtilURL::getDefaultPJUrl(), *mine->maryOrderList[index]));
}

TEST_F(BillDemoOrdersTest, AnOrderOfTheRunUntilPaidOrClosed)
{
    logInAsDemo();
    // The order of these two calls matters: the list shows the newest first, so the order left
    // unpaid is at index 0 and the paid one at index 1.
    auto paid = place();
    auto closing = place();
    ASSERT_FALSE(paid.empty());
    auto list = trades();
    ASSERT_GE(list->maryOrderList.size(), 2u);
    EXPECT_EQ(list->maryOrderList[0]->orderNo, closing);
    // Its half hour runs from the second it was placed, so a list read within that second still shows the whole.
    EXPECT_TRUE(stateOf(*list, 0).starts_with("待支付 00:29:5") || stateOf(*list, 0).starts_with("待支付 00:30:00"))
        << stateOf(*list, 0);

    auto payment = std::make_shared<BillPaidRequest>();
    payment->orderNo = paid;
    ASSERT_TRUE(send(*payment));
    // 1800 seconds are the whole half hour in which an order can be paid. The unpaid one runs out,
    // and the paid one must be untouched by it.
    Clock::advance(1800);
    // The screen is made to load again as by a pull on the list, since the cards still show the
    // states read before the payment.
    list->didBeginLoadData(*list->sbTableView->pullDownView);
    settle();
    ASSERT_GE(list->maryOrderList.size(), 2u);
    EXPECT_EQ(list->maryOrderList[1]->orderNo, paid);
    EXPECT_EQ(stateOf(*list, 0), "已取消 ");
    EXPECT_EQ(stateOf(*list, 1), "还款中 ");

    // The paid order is held, its amount in the totals.
    auto mine = holdings();
    // The two seeded holdings and the paid order. The one that closed is not among them.
    ASSERT_EQ(mine->maryOrderList.size(), 3u);
    EXPECT_EQ(mine->maryOrderList[0]->orderNo, paid);
    // The 5000.00 of the seeded holding and the 1000 of the paid order.
    EXPECT_EQ(mine->container()->strMyLiCaiMoney, "6000.00 元");
}

// The fill order's coupon is taken off the order, whose record the cashier reads.
TEST_F(BillDemoOrdersTest, AnOrderPaysWhatTheFillOrderShowedWithItsCoupon)
{
    logInAsDemo();
    // The same amount without a coupon first, so that the difference below can come from the
    // coupon alone.
    place(std::nullopt, "2000");
    EXPECT_EQ(placedAmount, "2000.00");
    auto withCoupon = place("FX0002", "2000");
    ASSERT_FALSE(withCoupon.empty());
    // The coupon takes 20 off: 2000 - 20 = 1980.00. The order's own record must hold the reduced
    // amount as well, because that is what gets paid.
    EXPECT_EQ(placedAmount, "1980.00");
    std::optional<Json> order;
    // The state is at hand only inside the callback, so the order is copied out. The optional
    // stays empty, or is set to empty, when the store has no such order.
    store->changeState([&](DemoState& state) { order = DemoFinance::runOrder(state, withCoupon); });
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->value("payMoney", ""), "1980.00");
}

namespace {

// Any request of the finance service, its business data opened.
class FinanceAnyRequest : public TLPJBaseRequest {
    TULO_OBJECT(FinanceAnyRequest, TLPJBaseRequest)
public:
    // The business parameters of the request, handed to the base class through serviceParams. They
    // have to be set before the request is posted.
    Json params;
    // The reply's business data. It stays null unless the success handler has run.
    Json opened;
    void handleReqSuccResult() override
    {
        // The base class handles the reply first, and its opened data is copied afterwards for the
        // test to read.
        TLPJBaseRequest::handleReqSuccResult();
        opened = openedReply();
    }

protected:
    Json serviceParams() const override { return params; }
};

}

TULO_REGISTER_CLASS(FinanceAnyRequest)

TEST_F(BillDemoOrdersTest, EachFamilysStartingProductCountsDownToOneStartInItsListAndDetail)
{
    // Posts any set of parameters and returns the opened reply, so one helper serves both the
    // lists and the details of the three families.
    auto ask = [](Json params) {
        auto request = std::make_shared<FinanceAnyRequest>();
        request->params = std::move(params);
        EXPECT_TRUE(post(*request));
        return request->opened;
    };
    using Shown = std::pair<std::string, std::string>; // The state and the seconds to the start.
    // What differs between the families: the type that selects the list, the product about to
    // start, and the request type of the detail.
    struct Family {
        const char* packageType;
        const char* packageNo;
        const char* detailType;
    };
    for (const auto& family : { Family { "010", "PJ20260012", "P100000003" },
             Family { "020", "P2P20260012", "P200000002" }, Family { "040", "GS20260012", "P300000003" } }) {
        SCOPED_TRACE(family.packageNo);
        auto listed = [&] {
            // Reads the product's state and seconds from the list. When the product isn't on the
            // page, the result is a pair of empty texts, which fails the check for "04" below.
            auto page = ask({ { "reqType", "P800000002" }, { "packageType", family.packageType }, { "vipType", "010" },
                { "startIndex", "2" }, { "pageSize", "10" } });
            for (const auto& product : page.value("packageList", Json::array())) {
                if (product.value("packageNo", "") == family.packageNo)
                    return Shown { product.value("packageStat", ""), product.value("startOverTime", "") };
            }
            return Shown {};
        };
        auto detail = [&] {
            auto shown = ask({ { "reqType", family.detailType }, { "packageNo", family.packageNo }, { "userNo", "" } });
            return Shown { shown.value("packageStat", ""), shown.value("startOverTime", "") };
        };
        auto first = listed();
        ASSERT_EQ(first.first, "04");
        // The seconds are read from the reply and not written down, since the pass of each family
        // moves the clock on. More than 60 must be left, or the step below would go past the
        // start.
        auto seconds = std::atoll(first.second.c_str());
        ASSERT_GT(seconds, 60);
        Clock::advance(60);
        // List and detail must agree after the same minute. With 3725 seconds at first, both have
        // to say 3665.
        EXPECT_EQ(detail(), Shown("04", std::to_string(seconds - 60)));
        EXPECT_EQ(listed(), detail());
        // Together with the minute above this is exactly the time to the start. At that very
        // second the state turns from "04" to "05" and the seconds read "0".
        Clock::advance(static_cast<double>(seconds - 60));
        EXPECT_EQ(listed(), Shown("05", "0"));
        EXPECT_EQ(detail().first, "05");
    }
}
