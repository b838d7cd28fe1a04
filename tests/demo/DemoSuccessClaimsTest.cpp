// Every success the cart, favourite, address, coupon and order routes answer changes what it names: after each, the
// page that lists that state shows the change, so a 成功 cannot hide a route that only removes (or does nothing).

#include "tests/demo/DemoShopFixture.h"

#include "src/foundation/TLBCommonCrypto.h"

namespace {

// Walks one logged-in member through a table of calls, checking each against one or more pages
// read before and after it. The test first puts a line in the cart and places an unpaid order,
// because later rows need a known badge count and an order to cancel. All rows share the same shop
// state and run in table order, so some rely on what an earlier row left behind.
class DemoSuccessClaimsTest : public DemoShopMemberFixture {
protected:
    void SetUp() override
    {
        DemoShopMemberFixture::SetUp();
        logIn();
    }
};

// A page read and a text it holds (or no longer holds) once the call succeeded.
struct SuccessClaimsProof {
    const char* path;
    Json body;
    // Searched for in the reply's dumped JSON, so it must be spelled as dump() writes it, with
    // quoted keys and no spaces around the colon.
    std::string text;
    // True means the call must make the text appear, false that it must make it vanish; before the
    // call the opposite must hold.
    bool isShown;
};

struct SuccessClaimsRow {
    const char* name;
    const char* path;
    Json body;
    std::vector<SuccessClaimsProof> proofs;
};

}

TEST_F(DemoSuccessClaimsTest, EverySuccessChangesTheStateItNames)
{
    const Json favourites { { "currentPage", 1 }, { "pageSize", 50 } };
    const Json cart = Json::object();
    // Builds the one-element list the cart routes take: "1009001" gives
    // [{"commerceItemID":"ci1009001"}].
    auto line = [](const char* skuID) { return Json::array({ { { "commerceItemID", std::string("ci") + skuID } } }); };
    auto mobile = TLBCommonCrypto::desEncrypt("13812345678", TLBCommonCrypto::keyOfPhone()).value_or("");
    // The member's cart starts with the router (1000002) among its lines; a goods is added first for the edits.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1011001" }, { "number", 1 } })));
    // The badge counts the pieces: two of the goods added, then three.
    auto pieces = call("/order/cart/cartCountQuery.jsp").value("totalCount", 0LL);
    // The closing brace ends the number: with 3 pieces, badge(2) seeks "totalCount":5} and cannot
    // match 50. This needs totalCount to be the last key of its object.
    auto badge = [pieces](long long added) { return "\"totalCount\":" + std::to_string(pieces + added) + "}"; };
    // An order bought at once, unpaid, to be cancelled; the cart keeps its lines.
    const Json buyNow { { "businessType", 8 } };
    ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
        { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "buyCount", 1 }, { "businessType", 8 } })));
    // The checkout page is opened before the order is submitted, with the same businessType as the
    // add above; only the submit's reply is checked.
    call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", buyNow);
    auto ordered = call("/order/checkout/submitOrder.jsp", buyNow);
    ASSERT_TRUE(succeeded(ordered)) << ordered.dump();
    const Json order { { "orderId", ordered.value("orderId", "") } };
    // Order matters here: the count and delete rows work on the 1009001 line the first row adds,
    // and the address removal looks for the 建国路2号 that the edit wrote. Moving a row can break the
    // check made before its call.
    const SuccessClaimsRow rows[] = {
        { "the cart's add", "/order/cart/cartAdd.jsp", { { "skuID", "1009001" }, { "number", 2 } },
            { { "/order/cart/cartQueryV2.jsp", cart, "\"skuID\":\"1009001\"", true },
                { "/order/cart/cartCountQuery.jsp", cart, badge(2), true } } },
        { "the cart's count", "/order/cart/cartModify.jsp",
            { { "cartModifyList", Json::array({ { { "commerceItemID", "ci1009001" }, { "number", 3 } } }) } },
            { { "/order/cart/cartCountQuery.jsp", cart, badge(3), true } } },
        { "the cart's delete", "/order/cart/cartDel.jsp", { { "cartDelList", line("1009001") } },
            { { "/order/cart/cartQueryV2.jsp", cart, "\"skuID\":\"1009001\"", false } } },
        { "the cart's move into the favourites", "/order/cart/cartEditCollect.jsp", { { "goodsList", line("1000002") } },
            { { "/order/cart/cartQueryV2.jsp", cart, "\"skuID\":\"1000002\"", false },
                { "/profile/userCollectionList.jsp", favourites, "\"skuID\":\"1000002\"", true } } },
        { "a favourite kept", "/profile/addUserCollection.jsp", { { "goodsNo", "P1014" }, { "skuID", "1014001" } },
            { { "/profile/userCollectionList.jsp", favourites, "\"skuID\":\"1014001\"", true } } },
        { "a favourite given up", "/profile/deleteUserCollection.jsp",
            { { "delCollectionList", Json::array({ { { "goodsNo", "P1014" }, { "skuID", "1014001" } } }) } },
            { { "/profile/userCollectionList.jsp", favourites, "\"skuID\":\"1014001\"", false } } },
        { "a favourite shop given up", "/profile/mall/shopCollection.jsp",
            { { "isDelFlag", "Y" }, { "merchantIds", "80001" } },
            { { "/profile/mall/shopUserCollectionList.jsp", favourites, "80001", false } } },
        { "an address added", "/profile/saveAddress.jsp",
            { { "consignee", "王五" }, { "districtId", "110105" }, { "townId", "110105001" },
                { "address", "光华路9号" }, { "mobile", mobile } },
            { { "/profile/addressList.jsp", Json::object(), "光华路9号", true } } },
        { "an address edited", "/profile/saveAddress.jsp",
            { { "id", "1" }, { "consignee", "张三" }, { "districtId", "110105" }, { "townId", "110105001" },
                { "address", "建国路2号" }, { "mobile", mobile } },
            { { "/profile/addressList.jsp", Json::object(), "建国路2号", true } } },
        { "an address removed", "/profile/removeAddress.jsp", { { "id", "1" } },
            { { "/profile/addressList.jsp", Json::object(), "建国路2号", false } } },
        { "a coupon taken", "/profile/fetchCoupon.jsp", { { "couponId", "C-1" } },
            { { "/profile/memberCouponlist.jsp", { { "status", 0 } }, "FCC-1", true } } },
        { "an order cancelled", "/order/orderprocessing/cancelOrder.jsp", order,
            { { "/profile/order/mainOrderViewBasic.jsp", order, "已取消", true } } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this check a row could pass on text that was there all along. For the cart's
        // delete, isShown is false, so the line must still be found now.
        for (const auto& proof : row.proofs)
            ASSERT_NE(call(proof.path, proof.body).dump().find(proof.text) != std::string::npos, proof.isShown)
                << "already so before the call: " << proof.path;
        auto reply = call(row.path, row.body);
        // A refused call ends the test, since later rows may build on its change.
        ASSERT_TRUE(succeeded(reply)) << reply.dump();
        for (const auto& proof : row.proofs) {
            auto shown = call(proof.path, proof.body);
            // A failed proof is only recorded, so the remaining proofs and rows still run.
            EXPECT_EQ(shown.dump().find(proof.text) != std::string::npos, proof.isShown)
                << proof.path << " " << shown.dump().substr(0, 600);
        }
    }
}
