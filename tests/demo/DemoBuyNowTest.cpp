// Buying one goods at once, by every business type the app buys one goods by: the fill order, the submission and the
// order hold that goods alone, in the count chosen, and the cart is as it was.

#include "tests/demo/DemoShopFixture.h"

#include "src/foundation/TLBCommonCrypto.h"

namespace {

// Signs a member in before each test, then drives the store by its request paths: cartSingleAdd
// sets up a purchase at once, mobileCheckoutDetailV2 opens its fill order, submitOrder places it
// and mainOrderViewBasic reads the order back. The first three are tied together by the
// businessType they carry, so they must send the same one and run in that order. One test walks a
// table of business types down that path and compares the cart before and after. The other checks
// the refusals, then that a purchase left open and the cart's checkout, type 1, keep apart.
class DemoBuyNowTest : public DemoShopMemberFixture {
protected:
    void SetUp() override
    {
        DemoShopMemberFixture::SetUp();
        logIn();
    }

    // Gives the value at a JSON pointer as text whatever its type, so a quantity sent as 2 or as
    // "2" compares alike. A missing value and a null both come back as empty text.
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump();
    }

    Json cart() { return call("/order/cart/cartQueryV2.jsp"); }
};

}

TEST_F(DemoBuyNowTest, EachWayOfBuyingOneGoodsOrdersThatGoodsAloneAndLeavesTheCartAsItWas)
{
    struct Row {
        const char* name;
        // Kept as text for the comparisons below, but sent as a number through atoll.
        const char* businessType;
        Json added; // What the buying page sends besides the type.
        const char* skuID;
        long long count;
        // Compared with the orderAmount of the whole fill order, not with a piece's price: the
        // physical gift card's 1500.00 is for its three pieces.
        const char* amount;
    };
    // The group buy and the flash sale are named by skuID alone, the others by goodsNo as well.
    // The contract phone also brings its number and plan, without which the store refuses it, as
    // the next test shows.
    const Row rows[] = {
        { "a group buy", "2", { { "skuID", "1000002" }, { "buyCount", 2 } }, "1000002", 2, "258.00" },
        { "a flash sale", "3", { { "skuID", "2000001" }, { "buyCount", 1 } }, "2000001", 1, "399.00" },
        { "an ordinary goods", "8", { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 2 } }, "1011001", 2,
            "9998.00" },
        { "a physical gift card", "9", { { "goodsNo", "P1009" }, { "skuID", "1009001" }, { "buyCount", 3 } }, "1009001",
            3, "1500.00" },
        { "an electronic gift card", "10", { { "goodsNo", "P1010" }, { "skuID", "1010001" }, { "buyCount", 1 } },
            "1010001", 1, "200.00" },
        { "a contract phone", "11",
            { { "goodsNo", "P1008" }, { "skuID", "1008001" }, { "buyCount", 1 }, { "mobileNumber", "18601231000" },
                { "buyWay", "TP2026" }, { "setMeal", "TP2026" }, { "netInArea", "110100" } },
            "1008001", 1, "1999.00" },
    };
    // A failed ASSERT ends the whole test, so the rows after it do not run; a failed EXPECT lets
    // the row go on.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken anew for each row, so a cart that changes is reported under the row that changed
        // it.
        auto before = cart();
        ASSERT_TRUE(succeeded(before)) << before.dump();
        Json typed { { "businessType", std::atoll(row.businessType) } };
        auto added = row.added;
        // Merged into a copy because the row is const; the type alone is kept in typed, since the
        // fill order and the submission send no goods.
        added.update(typed);
        auto bought = call("/order/cart/cartSingleAdd.jsp", added);
        ASSERT_TRUE(succeeded(bought)) << bought.dump();

        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        ASSERT_TRUE(succeeded(detail)) << detail.dump();
        // Must stay an ASSERT ahead of the lines that index the first goods. A reply without the
        // list counts as size 0 here and stops the test.
        ASSERT_EQ(detail["shopGoodsList"].size(), 1u) << detail.dump();
        EXPECT_EQ(at(detail, "/shopGoodsList/0/skuID"), row.skuID);
        EXPECT_EQ(detail["shopGoodsList"][0].value("goodsCount", 0LL), row.count);
        EXPECT_EQ(detail.value("orderProdCount", 0LL), row.count);
        EXPECT_EQ(detail.value("orderAmount", ""), row.amount);

        auto submitting = typed;
        // A flash-sale order asks for the picture's code.
        if (std::string(row.businessType) == "3")
            submitting["captcha"] = NSBundle::mainBundle()->setting("DemoStore.couponCaptcha");
        // The phone number travels encrypted under the phone key. An encryption that yields
        // nothing sends empty text instead of reading an empty optional.
        if (std::string(row.businessType) == "10")
            submitting["mobileNum"]
                = TLBCommonCrypto::desEncrypt("13800138000", TLBCommonCrypto::keyOfPhone()).value_or("");
        if (std::string(row.businessType) == "11") {
            EXPECT_EQ(at(detail, "/identificationBean/mobileNumber"), "18601231000");
            EXPECT_EQ(at(detail, "/identificationBean/setMealName"), "月租58元，含通话500分钟");
            // The identity and the way of charging are saved before the submission, because the
            // order read back below must name the fee chosen here.
            ASSERT_TRUE(succeeded(call("/order/checkout/saveOperatorIdenInfo.jsp",
                { { "idCardRealName", "张三" }, { "idCardNumber", "110101199003071234" }, { "selectChargesWay", "1" },
                    { "businessType", 11 } })));
            // The fill order is fetched again because detail was read before the save. The code
            // "1" that was saved comes back as the name of the fee.
            EXPECT_EQ(at(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed),
                          "/identificationBean/selectChargesWayName"),
                "全月套餐");
        }
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();

        auto order = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
        auto lines = order.value(Json::json_pointer("/orderDetailInfoModel/productInfos"), Json::array());
        // A reply without productInfos falls back to an empty array, so it fails here with the
        // whole order printed.
        ASSERT_EQ(lines.size(), 1u) << order.dump();
        // The order spells this key skuid, while the fill order spells it skuID.
        EXPECT_EQ(at(order, "/orderDetailInfoModel/productInfos/0/skuid"), row.skuID) << order.dump();
        EXPECT_EQ(at(order, "/orderDetailInfoModel/productInfos/0/quantity"), std::to_string(row.count));
        // The contract phone's order keeps its number and the fee chosen.
        if (std::string(row.businessType) == "11") {
            EXPECT_EQ(at(order, "/orderDetailInfoModel/productInfos/0/cardNoContract/contractPhoneNo"), "18601231000");
            EXPECT_EQ(at(order, "/orderDetailInfoModel/productInfos/0/cardNoContract/contractFee"), "全月套餐");
        }
        // Compares the whole cart reply, after the submission, so a change made by any step of the
        // row shows here.
        EXPECT_EQ(cart(), before);
    }
}

// A purchase at once is refused in the words of what is wrong with it, and one left open never becomes the cart's
// checkout, nor the cart's checkout its.
TEST_F(DemoBuyNowTest, APurchaseAtOnceIsRefusedInTrueWordsAndStaysApartFromTheCartsCheckout)
{
    struct Refused {
        const char* name;
        Json sent;
        const char* refusal;
    };
    // The first two rows swap types that the test above buys with: P1009 goes with 9 and P1011
    // with 8. The contract phone rows also leave out netInArea, yet the words expected are about
    // the number or the plan.
    const Refused refused[] = {
        { "a gift card as an ordinary goods",
            { { "goodsNo", "P1009" }, { "skuID", "1009001" }, { "buyCount", 1 }, { "businessType", 8 } },
            "该商品不能以此方式购买" },
        { "a goods as a gift card",
            { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 1 }, { "businessType", 9 } },
            "该商品不能以此方式购买" },
        { "a contract phone without its number",
            { { "goodsNo", "P1008" }, { "skuID", "1008001" }, { "buyCount", 1 }, { "businessType", 11 },
                { "buyWay", "TP2026" }, { "setMeal", "TP2026" } },
            "请选择手机号码" },
        { "a contract phone on a number its picker does not offer",
            { { "goodsNo", "P1008" }, { "skuID", "1008001" }, { "buyCount", 1 }, { "businessType", 11 },
                { "mobileNumber", "13912345678" }, { "buyWay", "TP2026" }, { "setMeal", "TP2026" } },
            "该号码不可选，请重新选择" },
        { "a contract phone on another plan",
            { { "goodsNo", "P1008" }, { "skuID", "1008001" }, { "buyCount", 1 }, { "businessType", 11 },
                { "mobileNumber", "18601231000" }, { "buyWay", "TP1" }, { "setMeal", "TP1" } },
            "该套餐不可办理，请重新选择" },
        { "a goods the store does not sell",
            { { "goodsNo", "P404" }, { "skuID", "404" }, { "buyCount", 1 }, { "businessType", 8 } },
            "该商品不存在或已下架" },
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        // A purchase that is wrongly accepted has no failReason, so it reads as empty text and
        // fails against the refusal.
        EXPECT_EQ(call("/order/cart/cartSingleAdd.jsp", row.sent).value("failReason", ""), row.refusal);
    }

    Json buyNow { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 1 }, { "businessType", 8 } };
    // This purchase stays open on purpose: the checks of the referee, of the cart's fill order and
    // of the stale submission all start from it.
    ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp", buyNow)));
    // A clerk's number the store does not know recommends no order.
    EXPECT_EQ(call("/order/checkout/submitOrder.jsp", { { "businessType", 8 }, { "refereeNo", "87654321" } })
                  .value("failReason", ""),
        "推荐人编号不存在");
    // The cart's fill order, opened with a purchase at once left open, is the cart's.
    auto cartFill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", 1 } });
    ASSERT_TRUE(succeeded(cartFill)) << cartFill.dump();
    // More than one goods shows that this is the cart, as a purchase at once holds a single line.
    // The fixture's cart must therefore hold at least two goods, and 1011001 must not be among
    // them.
    EXPECT_GT(cartFill["shopGoodsList"].size(), 1u);
    for (const auto& goods : cartFill["shopGoodsList"])
        EXPECT_NE(goods.value("skuID", ""), "1011001");
    // The purchase at once, whose goods the cart's checkout has since replaced, orders nothing of the cart.
    auto stale = call("/order/checkout/submitOrder.jsp", { { "businessType", 8 } });
    EXPECT_EQ(stale.value("failReason", ""), "结算商品已失效，请返回重新购买");

    // Comes last because what is above needs the member signed in. The request is the one accepted
    // earlier, so the lost session alone accounts for the different answer.
    session.clear();
    EXPECT_EQ(call("/order/cart/cartSingleAdd.jsp", buyNow).value("isSessionExpired", ""), "Y");
}
