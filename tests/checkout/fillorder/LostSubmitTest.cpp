/*
 * Runs five kinds of fill order through the same story: a submit that gets no answer, followed by
 * a new read of the detail. A table names the paths, detail and goods of a kind, openKind() turns
 * a row into a screen with its submit and reread actions, and the tests work through those actions
 * without knowing the class. The outcome is read from the requests the store recorded, the
 * cashier's log and the window. The second test is the counterpart, in which the submit is
 * answered and the order list must stay untouched.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"
#include "tests/checkout/single/SingleFillOrderScreens.h"

#include "src/checkout/overseas/TLFHaiWaiGouTXDingDanVC.h"
#include "src/checkout/presale/TLYuShouTianXieDingDanVC.h"
#include "src/checkout/subsidy/TLFJNBTTianXieDingDanVC.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UITextField.h"

#include <functional>

namespace {

// A fill order as the table below drives it: opened on its detail and ready to submit, its submit button, and a
// read of its detail again as a return to it (or a tick of a fund) does.
struct FillOrderUnderTest {
    Ref<SBViewController> screen;
    std::function<void()> submit;
    std::function<void()> reread;
};

struct FillOrderKind {
    // Also selects the branch in openKind(). A name that matches none of its comparisons is opened
    // as the presale order.
    const char* name;
    const char* detailPath;
    const char* submitPath;
    Json detail;
    // The goods the detail orders, as the store's order list names them.
    Json orderProducts;
};

// The newest unpaid order holding the goods, over an older one of other goods.
Json unpaidOrders(const Json& products)
{
    // With an empty array for products the first order holds nothing and the second holds SKU "7",
    // which no kind orders, so the list then contains no match.
    return Json { { "isSuccess", "Y" },
        { "orderlist",
            Json::array({ { { "orderId", "5100000900" }, { "orderProducts", products } },
                { { "orderId", "5100000100" },
                    { "orderProducts", Json::array({ { { "skuid", "7" }, { "quantity", 1 } } }) } } }) } };
}

// A detail whose goods went into an order: no goods left to show.
Json emptied(Json detail)
{
    // Works on its own copy, so the table's detail stays whole. One list is removed and the other
    // left empty.
    detail.erase("shopGoodsList");
    detail["shopCartInfoList"] = Json::array();
    return detail;
}

class LostSubmitTest : public FillOrderCashierTest {
protected:
    // Goes through current, so a test has to assign openKind()'s result before it submits.
    void submit() override { current.submit(); }

    FillOrderUnderTest openKind(const FillOrderKind& kind)
    {
        // Leaves the previous fill order first. The detail is routed again as well, because the
        // round before may have left an emptied or refused one on the same path.
        navigation->popToRootViewControllerAnimated(false);
        settle();
        reply(kind.detailPath, kind.detail);
        auto name = std::string(kind.name);
        if (name == "ordinary") {
            // The actions below hold a reference to the screen, so it remains valid for a test
            // even after it has closed and left the stack.
            auto fill = open(kind.detail);
            return { fill, [fill] { fill->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); },
                [fill] { fill->req_mobileCheckoutDetailV2_URL(); } };
        }
        if (name == "single") {
            // This kind sends two requests while opening, hence the 2 passed to pushed(). The
            // extra paths are routed so that they do not get a 404.
            reply("/order/checkoutV2/tuloBeansUseRule.jsp", Json { { "isSuccess", "Y" } });
            reply("/order/cart/cartSingleAdd.jsp", Json { { "isSuccess", "Y" } });
            auto fill = std::make_shared<TLFTQFillOrderViewController>();
            fill->businessType = 2;
            return pushed(fill, 2, [fill] { fill->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); },
                [fill] { fill->req_mobileCheckoutDetailV2_URL(); });
        }
        if (name == "overseas") {
            auto fill = std::make_shared<TLFHaiWaiGouTXDingDanVC>();
            return pushed(fill, 1, [fill] { fill->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); },
                [fill] { fill->req_mobileCheckoutDetailV2_URL(); });
        }
        if (name == "subsidy") {
            // Reads its detail by a method and path of its own, but submits to the same path as
            // the three kinds above.
            auto fill = std::make_shared<TLFJNBTTianXieDingDanVC>();
            return pushed(fill, 1, [fill] { fill->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); },
                [fill] { fill->req_allowance_MobileCheckoutDetail_URL(); });
        }
        // The presale order asks the member's profile first, and is ready once its notice number is typed.
        reply("/profile/userProfileA.jsp", Json { { "isSuccess", "Y" }, { "points", "0" }, { "storePoints", "0" } });
        auto fill
            = std::dynamic_pointer_cast<TLYuShouTianXieDingDanVC>(ClassRegistry::shared().create("TLYuShouTianXieDingDanVC"));
        // The product to buy is handed over before the push, since the push starts the reads. Two
        // are expected: the profile and the detail.
        fill->setValueForKey("dictYuShouData",
            Value(Json { { "skuID", "1006001" }, { "goodsNo", "P1006" }, { "preSellPromoItem", "PS2026" },
                { "buyCount", "1" }, { "orderModifying", "N" } }));
        auto under = pushed(fill, 2, [fill] { fill->submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero)); },
            [fill] { fill->req_TianXieDingDan(); });
        // Row 1 of section 5 is requested so that the screen makes the cell with the phone field.
        // The begin and end calls around setText() stand in for a person typing, as the screen
        // takes part in editing through them.
        fill->tableViewCellForRowAtIndexPath(*fill->sbTableView, NSIndexPath::indexPathForRow(1, 5));
        if (auto field = fill->textfPhoneNumber_) {
            fill->textFieldDidBeginEditing(*field);
            field->setText("13800138000");
            fill->textFieldDidEndEditing(*field);
        }
        settle(2);
        return under;
    }

    FillOrderUnderTest pushed(const Ref<SBViewController>& fill, size_t reads, std::function<void()> press,
        std::function<void()> reread)
    {
        // Marked before the push, and reads has to equal the number of requests that opening
        // sends: too low and the test goes on early, too high and the wait times out. Unlike
        // open(), this leaves the fixture's screen member alone, so cell() does not serve these
        // kinds.
        auto before = backEnd.requestCount();
        navigation->pushViewController(fill, false);
        settle();
        waitForRequests(before + reads);
        settle();
        return { fill, std::move(press), std::move(reread) };
    }

    FillOrderUnderTest current;
};

std::vector<FillOrderKind> kinds()
{
    // Written out in full because the presale detail has members the default one lacks, such as
    // the deposit.
    auto presale = Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "张三", "consignee": "张三", "mobile": "138****5678", "provinceName": "北京",
            "cityName": "北京市", "districtName": "朝阳区", "townName": "建外街道", "address": "建国路1号"},
        "hasAddress": "Y", "shippingMethod": "途洛快递", "shippingTime": "工作日送货", "isNeedConfirm": "N",
        "shopCartInfoList": [{"isTulo": "Y", "totalCount": 1,
            "shippingInfo": {"shippingMethodName": "途洛快递", "shippingFreight": "0"}}],
        "shopGoodsList": [{"skuID": "1006001", "skuName": "新款笔记本电脑 预售", "goodsCount": 1}],
        "orderProdCount": 1, "deposit": "100.00", "orderAmount": "100.00", "paymentMethodDesc": "在线支付",
        "payAmount": "100.00", "freight": "0", "payBalance": "0", "isNeedPayPassword": "N", "virtualAccountStatus": "1"
    })json");
    // Starts from the default detail and swaps the goods. The amounts remain those of the default,
    // as these tests look at goods and orders and not at sums.
    auto subsidy = fillOrderDetail();
    subsidy["shopGoodsList"] = Json::array({ { { "skuID", "8000001" }, { "skuName", "节能冰箱" }, { "goodsCount", 1 } } });
    auto overseas = fillOrderDetail();
    overseas["shopGoodsList"]
        = Json::array({ { { "skuID", "9000001" }, { "skuName", "澳洲奶粉" }, { "goodsCount", 2 } } });
    overseas["identificationBean"] = Json { { "name", "李四" }, { "identificationNum", "110101199003071234" } };
    // The ordinary order also holds "G1" with itemType 2, a gift that is not in the detail. It
    // must still be recognised by 1000001 x 1 and 1000002 x 2, so the gift has to be left out of
    // the comparison.
    return {
        { "ordinary", "/order/checkoutV2/mobileCheckoutDetailV2.jsp", "/order/checkout/submitOrder.jsp",
            fillOrderDetail(),
            Json::array({ { { "skuid", "1000001" }, { "quantity", 1 } }, { { "skuid", "1000002" }, { "quantity", 2 } },
                { { "skuid", "G1" }, { "quantity", 1 }, { "itemType", 2 } } }) },
        { "single", "/order/checkoutV2/mobileCheckoutDetailV2.jsp", "/order/checkout/submitOrder.jsp",
            singleDetail(), Json::array({ { { "skuid", "1000002" }, { "quantity", 2 } } }) },
        { "overseas", "/order/checkoutV2/mobileCheckoutDetailV2.jsp", "/order/checkout/submitOrder.jsp", overseas,
            Json::array({ { { "skuid", "9000001" }, { "quantity", 2 } } }) },
        { "subsidy", "/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", "/order/checkout/submitOrder.jsp",
            subsidy, Json::array({ { { "skuid", "8000001" }, { "quantity", 1 } } }) },
        { "presale", "/presell/cart/presellPurchase.jsp", "/presell/checkout/submitOrder.jsp", presale,
            Json::array({ { { "skuid", "1006001" }, { "quantity", 1 } } }) },
    };
}

}

// A submit whose answer never came, then the fill order read again: where its goods are gone (into the order the
// store made) or its checkout is refused, the store's unpaid orders name the order, and the person is taken to its
// cashier; where none holds the goods, nothing is left to order and the fill order says so and closes.
TEST_F(LostSubmitTest, AFillOrderReadAgainAfterALostSubmitFindsTheOrderItMade)
{
    struct Then {
        const char* name;
        Json detailAgain; // Null: the kind's detail emptied of its goods.
        bool storeMadeIt;
    };
    const Then thens[] = {
        { "goods gone, order made", nullptr, true },
        { "checkout refused, order made", Json { { "isSuccess", "N" }, { "failReason", "结算商品已失效" } }, true },
        { "goods gone, no order", nullptr, false },
    };
    for (const auto& kind : kinds()) {
        for (const auto& then : thens) {
            SCOPED_TRACE(std::string(kind.name) + ": " + then.name);
            cashierLog().clear();
            current = openKind(kind);
            // The request reaches the store and is counted, but the connection breaks instead of
            // giving an answer. From the app's side the order may or may not exist.
            backEnd.route("POST", std::string("/mobile") + kind.submitPath,
                FakeReply { .body = "{}", .dropsConnection = true });
            auto before = backEnd.requestCount();
            submit();
            waitForRequests(before + 1);
            EXPECT_TRUE(cashierLog().empty()) << "nothing came: no order to pay yet";

            // Both answers are replaced before the reread, because the order list is asked for as
            // soon as the detail turns out empty or refused.
            reply(kind.detailPath, then.detailAgain.is_null() ? emptied(kind.detail) : then.detailAgain);
            reply("/profile/order/newUserOrderListView.jsp",
                unpaidOrders(then.storeMadeIt ? kind.orderProducts : Json::array()));
            before = backEnd.requestCount();
            current.reread();
            // Two requests: the detail, then the list of unpaid orders, which has to be the last
            // path recorded.
            waitForRequests(before + 2);
            settle();
            EXPECT_EQ(paths().back(), "/mobile/profile/order/newUserOrderListView.jsp");
            if (then.storeMadeIt) {
                ASSERT_FALSE(cashierLog().empty());
                // The id is that of the newest order holding the goods, and not 5100000100, the
                // older one of other goods.
                EXPECT_NE(cashierLog()[0].find(R"("orderId":"5100000900")"), std::string::npos) << cashierLog()[0];
                EXPECT_TRUE(shows("提交成功"));
            } else {
                EXPECT_TRUE(cashierLog().empty());
                EXPECT_TRUE(shows("结算商品已失效，请返回购物车"));
                // The screen that was opened must no longer be on top of the stack.
                EXPECT_NE(navigation->topViewController(), current.screen) << "the fill order closes";
            }
            AlertPresenter::shared().resetForTesting();
            // Clears the window's alerts as well as the presenter's, so the texts checked in the
            // next round come from that round.
            for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
                std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
            settle(3);
        }
    }
}

// Without a lost submit a detail read again is only shown, and the store's orders are not asked.
TEST_F(LostSubmitTest, AnAnsweredSubmitLeavesTheOrdersUnasked)
{
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        current = openKind(kind);
        // A refusal is an answer: the app knows that no order was made and has no reason to look
        // for one.
        reply(kind.submitPath, Json { { "isSuccess", "N" }, { "failReason", "库存变化" } });
        auto before = backEnd.requestCount();
        submit();
        waitForRequests(before + 1);
        before = backEnd.requestCount();
        current.reread();
        // One request is expected for the reread. The wait would also accept more, so the loop
        // below is what catches a question to the order list.
        waitForRequests(before + 1);
        settle();
        // Goes through the requests of the whole test so far, including those of the kinds before
        // this one.
        for (const auto& path : paths())
            EXPECT_NE(path, "/mobile/profile/order/newUserOrderListView.jsp");
        AlertPresenter::shared().resetForTesting();
        for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
            std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
        settle(3);
    }
}
