// What a goods page's add to the cart chooses besides the goods, a warranty and the goods of its bundle, is what the
// cart, the fill order and the order then hold, or the add is refused in the words of what is wrong.

#include "tests/demo/DemoShopFixture.h"

namespace {

// Sends the choices made on a goods page to the store's cart and checks either the replies that
// follow or the words of the refusal. Each test starts logged in. addTelevision() fixes the goods
// and lets a test vary only the choices, and refusalOf() turns a reply into one string, empty when
// it was accepted, so accepted and refused cases are compared alike. What an add did is then read
// back through later calls to the cart and the checkout.
class DemoGoodsPageChoicesTest : public DemoShopMemberFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to be called by name.
        DemoShopMemberFixture::SetUp();
        logIn();
    }

    Json addTelevision(Json chosen)
    {
        // The television's own numbers overwrite any in the choices, so this helper cannot add
        // other goods.
        chosen.update({ { "goodsNo", "P1011" }, { "skuID", "1011001" } });
        // Two pieces unless the test says otherwise; the refusal of a warranty for three pieces
        // relies on this default.
        if (!chosen.contains("number"))
            chosen["number"] = "2";
        return call("/order/cart/cartAdd.jsp", chosen);
    }
    static std::string refusalOf(const Json& reply)
    {
        // A refusal shows either as isSubmit "N" or as a failed reply. One without a reason gives
        // "?", so it can't pass for an accepted add.
        return reply.value("isSubmit", "") == "N" || !succeeded(reply) ? reply.value("failReason", "?") : "";
    }
};

}

TEST_F(DemoGoodsPageChoicesTest, AWarrantyChosenOnTheGoodsPageCoversThePiecesItNames)
{
    ASSERT_EQ(refusalOf(addTelevision(
                  { { "warrantyProId", "W2" }, { "warrantySkuId", "WS2" }, { "warrantyQuantity", "2" } })),
        "");
    auto cart = call("/order/cart/cartQueryV2.jsp");
    // The line's total includes its warranty: 2 × 4999.00 for the televisions and 2 × 299.00 for
    // the warranty make 10596.00.
    EXPECT_EQ(fieldOfLine(cart, "skuID", "1011001", "totalPrice"), "10596.00");
    EXPECT_EQ(fieldOfLine(cart, "promLabel", "延保", "promDesc"), "延保两年 ¥299.00 ×2");

    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", 1 } });
    EXPECT_EQ(fieldOfLine(detail, "productID", "W2", "quantity"), "2");
    // The warranty is also listed by itself, 2 × 299.00 = 598.00, while the television's total
    // below still includes that sum.
    EXPECT_EQ(fieldOfLine(detail, "productID", "W2", "subtotal"), "598.00");
    EXPECT_EQ(fieldOfLine(detail, "skuID", "1011001", "totalPrice"), "10596.00");
}

TEST_F(DemoGoodsPageChoicesTest, TheGoodsOfABundleGoIntoTheCartAtTheBundlesPriceWithTheGoods)
{
    ASSERT_EQ(refusalOf(addTelevision({ { "pId", "B2026" }, { "prdAndSkus", "P1011_1011001,A92002_9200002" } })), "");
    auto cart = call("/order/cart/cartQueryV2.jsp");
    // Without a warranty the two televisions come to 2 × 4999.00 = 9998.00; the bundle leaves
    // their price alone and its saving falls on the other goods.
    EXPECT_EQ(fieldOfLine(cart, "skuID", "1011001", "totalPrice"), "9998.00");
    EXPECT_EQ(fieldOfLine(cart, "skuID", "9200002", "skuName"), "电视挂架 搭配装");
    EXPECT_EQ(fieldOfLine(cart, "skuID", "9200002", "totalPrice"), "19.90");
    // The goods page shows what the bundle saves once, in its own words.
    auto page = call("/product/newInventoryInquiry.jsp",
        { { "goodsList", Json::array({ { { "goodsNo", "P1011" }, { "skuID", "1011001" } } }) } });
    // This text has the full-width ￥, unlike the ¥ in the cart's warranty text, and the comparison
    // is exact.
    EXPECT_EQ(fieldOfLine(page, "skuID", "9200002", "savePriceDesc"), "￥9.10");

    // Without the television the bundle's price is not the checkout's.
    ASSERT_TRUE(succeeded(call(
        "/order/cart/cartDel.jsp", { { "cartDelList", Json::array({ { { "commerceItemID", "ci1011001" } } }) } })));
    // Had the move been accepted, the reason would default to an empty string and fail this
    // comparison.
    EXPECT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("failReason", ""),
        "搭配商品须与主商品一同结算");
}

TEST_F(DemoGoodsPageChoicesTest, AChoiceTheGoodsDoesNotOfferIsRefusedAndLeavesTheCartAsItWas)
{
    struct Row {
        const char* name;
        Json chosen;
        const char* refusal;
    };
    // In prdAndSkus each pair is goods number, underscore, SKU, with commas between pairs and the
    // page's own goods first. The B404 row sends pairs that B2026 accepts, so only the bundle's id
    // can be at fault there.
    const Row rows[] = {
        { "a warranty of another goods", { { "warrantyProId", "W9" }, { "warrantySkuId", "WS9" } },
            "该商品不支持此延保" },
        { "a warranty of more pieces than added",
            { { "warrantyProId", "W1" }, { "warrantySkuId", "WS1" }, { "warrantyQuantity", "3" } }, "延保数量有误" },
        { "a bundle of another goods", { { "pId", "B404" }, { "prdAndSkus", "P1011_1011001,A92002_9200002" } },
            "该促销已结束" },
        { "a goods not of the bundle", { { "pId", "B2026" }, { "prdAndSkus", "P1011_1011001,A91002_9100002" } },
            "搭配商品有误" },
        { "the bundle of another goods' pair", { { "pId", "B2026" }, { "prdAndSkus", "P1009_1009001,A92002_9200002" } },
            "搭配商品有误" },
        { "one bundle goods twice",
            { { "pId", "B2026" }, { "prdAndSkus", "P1011_1011001,A92002_9200002,A92002_9200002" } }, "搭配商品有误" },
    };
    auto before = call("/order/cart/cartQueryV2.jsp");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(refusalOf(addTelevision(row.chosen)), row.refusal);
    }
    // Sent directly because addTelevision() would replace the SKU. It names no bundle, so goods
    // sold only in one are refused.
    EXPECT_EQ(refusalOf(call("/order/cart/cartAdd.jsp", { { "skuID", "9200002" }, { "number", "1" } })),
        "该商品仅限搭配购买，请在主商品页选择");
    // The whole reply is compared once after all the refused adds, so a line left behind by one of
    // them shows here.
    EXPECT_EQ(call("/order/cart/cartQueryV2.jsp"), before);
}

// The goods page's checks before its subsidy and presale fill orders read the goods and count they are sent.
TEST_F(DemoGoodsPageChoicesTest, TheSubsidyAndPresaleChecksReadTheGoodsTheyAreSent)
{
    struct Row {
        const char* name;
        const char* path;
        Json sent;
        const char* refusal;
    };
    // An empty refusal means the check passes. Refused rows stay close to an accepted one: the air
    // conditioner with a count of 0 instead of 1, or the laptop's presale id sent with the
    // television.
    const Row rows[] = {
        { "the subsidy of the air conditioner", "/order/cart/validateAllowance.jsp",
            { { "goodsNo", "P1012" }, { "skuID", "1012001" }, { "buyCount", "1" } }, "" },
        { "the subsidy of a goods without one", "/order/cart/validateAllowance.jsp",
            { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", "1" } }, "该商品不参加节能补贴" },
        { "the subsidy of no piece", "/order/cart/validateAllowance.jsp",
            { { "goodsNo", "P1012" }, { "skuID", "1012001" }, { "buyCount", "0" } }, "购买数量有误" },
        { "the presale of the laptop", "/presell/cart/presellCheck.jsp",
            { { "goodsNo", "P1006" }, { "skuID", "1006001" }, { "preSellItemId", "PS2026" }, { "buyCount", 1 } }, "" },
        { "a presale of a goods not on presale", "/presell/cart/presellCheck.jsp",
            { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "preSellItemId", "PS2026" }, { "buyCount", 1 } },
            "该商品不在预售中" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(refusalOf(call(row.path, row.sent)), row.refusal);
    }
}
