// The demo store as one shop: every goods its lists show opens on the goods page at the listed price and goes to
// the cart; an order keeps its figures from submission to the pay result; the state outlives a restart of the store
// on the same file; and hostile calls are refused without changing anything.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/account/TLFLoginRegisterCommon.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIImage.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* mobileHost = "https://mobile.tulo.example/mobile";

class DemoShopTest : public DemoShopFixture {
protected:
    HTTPTransferResult transfer(const std::string& url, const std::string& method, const Json& body)
    {
        HTTPTransfer transfer { .URL = url, .method = method };
        if (!session.empty())
            transfer.headers.set("Cookie", sessionCookie + "=" + session);
        if (method == "POST") {
            transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
            transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        }
        return HTTPTransferEngine::shared().performSynchronously(transfer);
    }
    Json post(const std::string& url, const Json& body)
    {
        auto reply = Json::parse(transfer(url, "POST", body).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    Json call(const std::string& path, const Json& body = Json::object()) { return post(mobileHost + path, body); }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    // The text at the JSON pointer; "" when there is none.
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : std::string();
    }

    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }

    // The fill orders a member opens from a goods: the cart's, a group buy's and a presale's, each by its name.
    std::vector<std::pair<const char*, std::function<Json()>>> goodsFillOrders()
    {
        return {
            { "ordinary",
                [this] {
                    call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
                    call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
                    return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
                } },
            { "group buy",
                [this] {
                    call("/order/cart/cartSingleAdd.jsp",
                        { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } });
                    return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
                } },
            { "presale",
                [this] {
                    return call("/presell/cart/presellPurchase.jsp",
                        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                            { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                } },
        };
    }

    // The goods a list reply names, each with the SKU and price the list shows (empty when it shows none).
    struct Listed {
        std::string goodsNo;
        std::string skuID;
        std::string price;
    };

    std::vector<Listed> searched(const Json& query)
    {
        std::vector<Listed> found;
        auto body = query;
        body["pageSize"] = 100;
        auto reply = post("https://search.tulo.example/p/wapSearch?from=searchEngineService", body);
        for (const auto& goods : reply.value("goodsList", Json::array())) {
            auto price = goods.value("lowestSalePrice", Json());
            found.push_back({ goods.value("goodsNo", ""), goods.value("skuID", ""),
                goods.value("skuID", "").empty() ? std::string()
                    : price.is_string()          ? price.get<std::string>()
                                                 : price.dump() });
        }
        return found;
    }

    // The goods a content page names (a "productID" with its "skuID"), with the price its bean shows; not the rush-buy
    // channel's goods, which open on the channel's own goods page.
    static void collectGoodsOfPage(const Json& value, std::vector<Listed>& found)
    {
        if (value.is_object() && !value.value("productID", Json()).is_null() && value.value("productID", Json()) != ""
            && !value.contains(Json::json_pointer("/priceBean/rushBuyItemId")))
            found.push_back(
                { value.value("productID", ""), value.value("skuID", ""), at(value, "/priceBean/skuPrice") });
        if (value.is_structured()) {
            for (const auto& element : value)
                collectGoodsOfPage(element, found);
        }
    }

    // The shops a content page's shop floors name, by their "shopId".
    static void collectShopsOfPage(const Json& value, std::map<std::string, std::set<std::string>>& named)
    {
        if (value.is_object() && value.contains("shopTemplet") && value["shopTemplet"].is_array()) {
            for (const auto& shop : value["shopTemplet"])
                named[shop.value("shopId", "")].insert("home page");
        }
        if (value.is_structured()) {
            for (const auto& element : value)
                collectShopsOfPage(element, named);
        }
    }

    // The order's figures as each page of the store shows them.
    struct Figures {
        std::string cashier;
        std::string list;
        std::string detail; // Its 订单金额.
        std::string detailGoods; // Its 商品总价.
        std::string detailToPay; // Its 实付款.
        std::string detailState;
        std::string page;
        bool isUnpaidInList { false };
        long long listPieces { 0 };
        long long detailPieces { 0 };
    };

    // The result page is the one the pay info named while the order waited for payment.
    Figures figuresOf(const std::string& orderId, const std::string& resultPage = "")
    {
        Figures figures;
        figures.cashier
            = at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount");
        auto inTab = [&](int status) {
            auto list = call("/profile/order/newUserOrderListView.jsp",
                { { "orderStatus", status }, { "pageSize", 50 }, { "currentPage", 1 } });
            for (const auto& order : list.value("orderlist", Json::array())) {
                if (order.value("orderId", "") == orderId)
                    return order;
            }
            return Json();
        };
        auto listed = inTab(1);
        figures.list = listed.is_object() ? listed.value("orderTotalAmount", "") : "";
        figures.listPieces = listed.is_object() ? listed.value("orderProductTotalCount", 0LL) : 0;
        figures.isUnpaidInList = inTab(2).is_object();
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        figures.detail = at(detail, "/headInfo/orderHeadInfo/total");
        figures.detailGoods = at(detail, "/orderInfo/amount");
        figures.detailToPay = at(detail, "/orderInfo/needPayAmount");
        figures.detailState = at(detail, "/headInfo/orderHeadInfo/state");
        figures.detailPieces = detail.value(Json::json_pointer("/orderDetailInfoModel/orderProductTotalCount"), Json(0))
                                   .get<long long>();
        if (!resultPage.empty()) {
            auto page = transfer(resultPage, "GET", Json()).body;
            auto start = page.find("<title>");
            figures.page
                = start == std::string::npos ? page : page.substr(start + 7, page.find("</title>") - start - 7);
        }
        return figures;
    }

    // Leaves only the store's own goods of the member's cart selected: an order of them ships whole (one of the
    // marketplace shop's goods beside them ships apart, DemoShopShipsTest).
    void selectOwnGoodsOnly()
    {
        call("/order/cart/cartQueryV2.jsp");
        store->changeState([](DemoState& state) {
            for (auto& line : state.section("cart")["users"]["tulo_demo"]["lines"]) {
                const auto* goods = DemoCatalogue::cartGoodsOfSku(line.value("skuID", ""));
                if (goods && goods->value("shop", "") != "tulo")
                    line["selected"] = false;
            }
        });
    }

    // Puts the goods in the cart, moves the ordinary selection to checkout and submits it: the order number and the
    // amount the fill order showed.
    std::pair<std::string, std::string> order(const std::string& skuID, long long count)
    {
        EXPECT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", skuID }, { "number", count } })));
        EXPECT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        orderedPieces = detail.value("orderProdCount", 0LL);
        orderedGoodsAmount = detail.value("orderAmount", "");
        auto submitted = call("/order/checkout/submitOrder.jsp");
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return { submitted.value("orderId", ""), detail.value("payAmount", "") };
    }

    // The price the goods page shows of the SKU: a presale's own while the goods is on presale, else the SKU's; ""
    // when the page has none.
    std::string goodsPagePrice(const std::string& goodsNo, const std::string& skuID)
    {
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } }) } });
        auto presale = at(inventory, "/data/itemInfo/preSellInfo/prePrice");
        return presale.empty() ? at(inventory, "/data/itemInfo/skuPrice") : presale;
    }

    // The price of the SKU's line in the user's cart, as the cart writes it; "" when the cart has no such line.
    std::string cartLinePrice(const std::string& skuID)
    {
        return fieldOfLine(call("/order/cart/cartQueryV2.jsp"), "skuID", skuID, "originalPrice");
    }

    // Every part of the state that the hostile calls could reach, as one text.
    std::string stateText()
    {
        std::string text;
        store->changeState([&](DemoState& state) {
            for (const char* name : { "cart", "checkout", "orders", "orderlist", "payKits" })
                text += state.section(name).dump();
        });
        return text;
    }

    // Registers the number as a new account through the phone registration, as the app does, and logs it in.
    void registerAccount(const std::string& mobile)
    {
        ASSERT_TRUE(succeeded(call("/profile/generateMobileVerifictioncode.jsp",
            { { "mobile", mobile }, { "operateType", "11" }, { "c", "" } })));
        ASSERT_TRUE(succeeded(call("/profile/common/validateMobileVerifyCode.jsp",
            { { "mobile", mobile }, { "operateType", "11" }, { "verifyCode", "246810" } })));
        auto envelope = TLFLoginRegisterCommon::encryptZhuCeDict({ { "mobile", mobile }, { "passWord", "abc123" } });
        auto registered
            = transfer(std::string(mobileHost) + "/profile/profileNewRequire/userNewRegister.jsp", "POST", envelope);
        ASSERT_TRUE(succeeded(Json::parse(registered.body, nullptr, false)));
        // The login it makes is kept as a password login's is, with its confirmation beside the session.
        std::string cookies;
        for (const auto& cookie : registered.response.allHeaderFields.values("Set-Cookie"))
            cookies += cookie + "\n";
        EXPECT_NE(cookies.find("SCN="), std::string::npos) << cookies;
        EXPECT_NE(cookies.find("DYN_USER_CONFIRM="), std::string::npos) << cookies;
        logIn(mobile);
    }

    // The member's figures as each page that shows them gives them.
    struct MemberFigures {
        std::string tabBalance;
        std::string tabShanxing;
        std::string tabCoupons;
        std::string tabUnpaid;
        std::string tabToReview;
        std::string walletCoupons;
        std::string fundsBalance;
        long long unpaidListed { 0 };
        long long toReviewListed { 0 }; // The goods the review list shows, which comes whole.
        long long addresses { 0 };
        long long cartLines { 0 };
        long long favourites { 0 };
        std::string prepaidCards; // Usable, then used up or expired, as the account tab counts them.
        long long prepaidListed { 0 }; // The prepaid-card page's usable and spent cards.
    };
    MemberFigures memberFigures()
    {
        MemberFigures figures;
        auto profileA = call("/profile/userProfileA.jsp");
        auto profileB = call("/profile/userProfileB.jsp");
        figures.tabBalance = profileA.value("balance", "");
        figures.tabShanxing = profileA.value("shanxingAmount", "");
        figures.tabCoupons = profileB.value("couponNum", "");
        figures.tabUnpaid = profileB.value("waitPayOrderNum", "");
        figures.tabToReview = profileB.value("waitEvaluateGoodsNum", "");
        figures.walletCoupons = call("/profile/memberCouponCount.jsp").value("couponNotUsedNum", "");
        figures.fundsBalance = call("/profile/virtualAccountDetail.jsp").value("balance", "");
        figures.unpaidListed = static_cast<long long>(call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 2 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                                          .value("orderlist", Json::array())
                                                          .size());
        figures.toReviewListed = static_cast<long long>(
            call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array()).size());
        figures.addresses
            = static_cast<long long>(call("/profile/addressList.jsp").value("addressList", Json::array()).size());
        figures.cartLines = call("/order/cart/cartQueryV2.jsp").value("totalCount", 0LL);
        figures.favourites = std::atoll(profileB.value("favoritesGoodsNum", "0").c_str());
        auto cards = call("/profile/memberNewRequire/getPrepaidCardNum.jsp");
        figures.prepaidCards
            = cards.value("prepaidCardUseNumber", "") + "/" + cards.value("prepaidCardNoUseNumber", "");
        for (const char* use : { "1", "2" })
            figures.prepaidListed += static_cast<long long>(
                call("/profile/memberNewRequire/getPrepaidCardList.jsp", { { "isUse", use }, { "pageSize", 50 } })
                    .value("prepaidCardList", Json::array())
                    .size());
        return figures;
    }

    // The betting page's confirmation, tapped as the web view follows it: the address it leads to, the order's when it
    // placed a bet; "" when the page offers no confirmation.
    std::string confirmBet(const std::string& bettingPage)
    {
        auto start = bettingPage.find("/index.php?ctl=lottery&act=placeBet");
        if (start == std::string::npos)
            return "";
        auto link = "https://m.tulo.example" + bettingPage.substr(start, bettingPage.find('"', start) - start);
        return transfer(link, "GET", Json()).response.URL;
    }

    long long orderedPieces { 0 }; // Of the fill order of the last order().
    std::string orderedGoodsAmount; // Its goods before freight and discounts.
    std::string session;
    // The web views carry the login confirmation in place of the mobile API's session.
    std::string sessionCookie { "SCN" };
};

}

// Every list that shows a goods shows the price its goods page shows (a presale's own while the goods is on presale),
// each list a row; and every listed goods goes to the cart.
TEST_F(DemoShopTest, EveryListedGoodsOpensOnTheGoodsPageAtItsPriceAndGoesToTheCart)
{
    logIn();
    std::map<std::string, std::vector<Listed>> lists;
    auto add = [&](const char* list, const std::vector<Listed>& more) {
        lists[list].insert(lists[list].end(), more.begin(), more.end());
    };
    // The category tab's tiles: a category's list, or a search for the tile's word.
    auto catalogue = call("/product/printCatalog.jsp");
    for (const auto& first : catalogue.value("firstLevelCategories", Json::array())) {
        auto sections = call("/product/printCatalog.jsp", { { "catalogID", first.value("goodsTypeId", "") } });
        auto sectionList = sections.value(Json::json_pointer("/firstLevelCategories/0/secondLevelCategories"), Json());
        ASSERT_TRUE(sectionList.is_array());
        for (const auto& section : sectionList) {
            for (const auto& tile : section.value("goodsTypeList", Json::array())) {
                auto id = tile.value("goodsTypeId", "");
                auto found = id.empty() ? searched({ { "keyWord", tile.value("goodsTypeName", "") } })
                                        : searched({ { "catId", id } });
                if (id.rfind("http", 0) != 0) {
                    EXPECT_FALSE(found.empty()) << tile.value("goodsTypeName", "") << " lists no goods";
                }
                add("the category lists", found);
            }
        }
    }
    // The cart's own goods and accessories, found by their names.
    for (const char* word : { "手机", "笔记本", "耳机", "无线路由器", "电热水壶", "55英寸4K智能电视", "网线" })
        add("the search", searched({ { "keyWord", word } }));
    add("the shop pages", searched({ { "merchantId", "80001" } }));
    add("the shop pages", searched({ { "merchantId", "80002" } }));
    // The recommendation service's slots, the cart's suggestions among them.
    for (const char* box : { "box210", "box212", "box202", "box201" }) {
        auto reply = post("https://rec.tulo.example/tulo/rec", { { "boxid", box }, { "pagesize", "50" } });
        for (const auto& product : reply.value(Json::json_pointer("/lst/0/lst"), Json::array()))
            lists["the recommendations"].push_back(
                { product.value("pid", ""), product.value("sid", ""), product.value("price", "") });
    }
    // The home page's floors and the mobile-exclusive channel's tiles and tag pages.
    std::vector<Json> pages { call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } }),
        call("/promotion/promscms/promscms.jsp", { { "keyProms", "channelVz8G5sR025z" } }) };
    for (const char* module : { "M1", "M2", "M3" })
        pages.push_back(call("/promotion/promscms/pagePromscms.jsp", { { "moduleId", module } }));
    for (const auto& page : pages)
        collectGoodsOfPage(page, lists["the home floors and the channel"]);
    for (const auto& kept :
        call("/profile/userCollectionList.jsp", { { "pageSize", "50" } }).value("goodsList", Json::array()))
        lists["the favourites"].push_back(
            { kept.value("goodsNo", ""), kept.value("skuID", ""), kept.value("salePrice", "") });
    // The hot deals, whose list price is no made-up figure above the goods page's.
    for (int page : { 1, 2 })
        for (const auto& deal :
            call("/hotPromos/newHotPromotions.jsp", { { "currentPage", page } }).value("goodsList", Json::array())) {
            lists["the hot deals"].push_back(
                { deal.value("goodsNo", ""), deal.value("skuID", ""), deal.value("promPrice", "") });
            lists["the hot deals' list prices"].push_back(
                { deal.value("goodsNo", ""), deal.value("skuID", ""), deal.value("originalPrice", "") });
        }
    auto addOns = post("https://search.tulo.example/p/wapSearch?from=coudan",
        { { "shoppingCartActivityId", "P1001" }, { "pageSize", 100 } });
    for (const auto& goods : addOns.value("goodsList", Json::array()))
        lists["the add-on search"].push_back({ goods.value("goodsNo", ""), goods.value("skuID", ""), "" });

    // What the goods page shows of each goods, asked once.
    struct Shown {
        bool isShown { false };
        std::string skuID;
        std::string price;
    };
    std::map<std::string, Shown> pagesShown;
    auto goodsPage = [&](const Listed& goods) -> const Shown& {
        auto& shown = pagesShown[goods.goodsNo + "/" + goods.skuID];
        if (shown.isShown || !shown.skuID.empty())
            return shown;
        auto page = call("/product/newProductShow.jsp", { { "goodsNo", goods.goodsNo }, { "skuID", goods.skuID } });
        shown.isShown = succeeded(page);
        shown.skuID = goods.skuID.empty() ? at(page, "/data/itemInfo/skuID") : goods.skuID;
        shown.price = goodsPagePrice(goods.goodsNo, shown.skuID);
        shown.isShown = shown.isShown && !shown.price.empty();
        return shown;
    };
    size_t listedCount = 0;
    for (const auto& [list, goodsList] : lists) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(goodsList.empty());
        std::set<std::string> seen;
        for (const auto& goods : goodsList) {
            if (!seen.insert(goods.goodsNo + "/" + goods.skuID).second)
                continue;
            ++listedCount;
            SCOPED_TRACE(goods.goodsNo + " " + goods.skuID);
            const auto& shown = goodsPage(goods);
            ASSERT_TRUE(shown.isShown);
            if (!goods.price.empty()) {
                EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(goods.price)),
                    DemoCatalogue::moneyText(Decimal::fromString(shown.price)));
            }
        }
    }
    EXPECT_GT(listedCount, 100u);
    // Each goes into the cart at the price its page showed, or is refused: the presale goods, bought only through
    // its presale, among them.
    std::set<std::string> added;
    size_t refusedCount = 0;
    for (const auto& [key, shown] : pagesShown) {
        if (!added.insert(shown.skuID).second)
            continue;
        SCOPED_TRACE(key);
        auto reply = call("/order/cart/cartAdd.jsp", { { "skuID", shown.skuID }, { "number", 1 } });
        ASSERT_TRUE(succeeded(reply)) << reply.dump();
        if (reply.value("isSubmit", "") != "Y") {
            // Off sale, a rush not open yet, or a presale.
            EXPECT_FALSE(reply.value("failReason", "").empty()) << reply.dump();
            refusedCount += reply.value("failReason", "") == "预售商品请在商品页支付定金预定" ? 1 : 0;
            continue;
        }
        EXPECT_EQ(cartLinePrice(shown.skuID), DemoCatalogue::moneyText(Decimal::fromString(shown.price)));
    }
    EXPECT_EQ(refusedCount, 1u) << "the presale goods";
}

// Every slot of the recommendation service recommends goods the store sells: a search for a row's name finds its
// goods, and the row opens that goods' page under the name and at the price the row shows. One row per slot, those
// that recommend around a goods asking with one: they recommend other goods, of its own kind first.
// Every goods the cart's own lines sell, an accessory of a line among them, is found by a search of its name; where a
// word finds goods of the shelves too, those come first; a list without a word shows none of them.
TEST_F(DemoShopTest, TheSearchFindsTheGoodsTheCartSellsByTheirNames)
{
    auto goodsNos = [](const std::vector<Listed>& found) {
        std::vector<std::string> numbers;
        for (const auto& goods : found)
            numbers.push_back(goods.goodsNo);
        return numbers;
    };
    const std::pair<const char*, const char*> cases[] = { { "无线路由器", "A1000002" }, { "电热水壶", "A1000004" },
        { "55英寸4K智能电视", "A1000001" }, { "网线", "A1000012" } };
    for (const auto& [word, goodsNo] : cases) {
        SCOPED_TRACE(word);
        auto found = goodsNos(searched({ { "keyWord", word } }));
        EXPECT_NE(std::find(found.begin(), found.end(), goodsNo), found.end()) << testing::PrintToString(found);
    }
    // "55英寸" names the shelves' television too, which stays first.
    auto inches = goodsNos(searched({ { "keyWord", "55英寸" } }));
    ASSERT_GE(inches.size(), 2u) << testing::PrintToString(inches);
    EXPECT_EQ(inches.back(), "A1000001");
    for (const auto& query : { Json::object(), Json { { "catId", "c200" } } }) {
        auto listed = goodsNos(searched(query));
        EXPECT_EQ(std::find(listed.begin(), listed.end(), "A1000001"), listed.end()) << query.dump();
    }
}

TEST_F(DemoShopTest, EveryRecommendationIsAGoodsTheStoreSellsAndOpensItsPageAtItsPrice)
{
    logIn("tulo_fresh");
    struct Slot {
        const char* box;
        const char* pid;
        const char* sid;
    };
    const Slot slots[] = { { "box201", "", "" }, { "box202", "", "" }, { "box203", "S1000", "SK1000" },
        { "box204", "", "" }, { "box205", "S1001", "SK1001" }, { "box206", "S1000,S1001", "SK1000,SK1001" },
        { "box207", "", "" }, { "box208", "", "" }, { "box209", "", "" }, { "box210", "", "" },
        { "box212", "S1002", "SK1002" }, { "box213", "", "" }, { "box214", "", "" },
        { "box217", "S1003", "SK1003" }, { "box218", "S1004", "SK1004" }, { "box220", "", "" },
        { "box221", "", "" } };
    std::set<std::string> checked;
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.box);
        auto reply = post("https://rec.tulo.example/tulo/rec",
            { { "boxid", slot.box }, { "pid", slot.pid }, { "sid", slot.sid }, { "tag", "T1" }, { "pagesize", "50" } });
        size_t rows = 0;
        for (const auto& list : reply.value("lst", Json::array())) {
            for (const auto& product : list.value("lst", Json::array())) {
                ++rows;
                auto goodsNo = product.value("pid", "");
                auto skuID = product.value("sid", "");
                auto around = list.value("pid", "");
                if (around.empty() && !std::string(slot.pid).empty())
                    around = slot.pid;
                if (!around.empty()) {
                    EXPECT_NE(goodsNo, around);
                    auto kindOf = [&](const std::string& goods) {
                        return at(call("/product/newProductShow.jsp", { { "goodsNo", goods } }),
                            "/data/itemInfo/thirdCategoryID");
                    };
                    if (list.value("lst", Json::array())[0] == product) {
                        EXPECT_EQ(kindOf(goodsNo), kindOf(around)) << "the first is not of " << around << "'s kind";
                    }
                }
                auto name = product.value("pn", "");
                if (!checked.insert(goodsNo + "/" + skuID + "/" + name + "/" + product.value("price", "")).second)
                    continue;
                SCOPED_TRACE(goodsNo + " " + name);
                auto page = call("/product/newProductShow.jsp", { { "goodsNo", goodsNo }, { "skuID", skuID } });
                ASSERT_TRUE(succeeded(page));
                EXPECT_EQ(at(page, "/data/itemInfo/goodsName"), name);
                EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(goodsPagePrice(goodsNo, skuID))),
                    product.value("price", ""));
                auto found = searched({ { "keyWord", name } });
                EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Listed& goods) {
                    return goods.goodsNo == goodsNo;
                })) << "a search for its name does not find it";
            }
        }
        EXPECT_GT(rows, 0u);
    }
}

// A goods' details page describes that goods: its introduction names it, whatever sells it (the cart's own demo goods
// too), and its parameter table gives its own brand, origin and measure.
TEST_F(DemoShopTest, AGoodsDetailsAreItsOwn)
{
    auto details = [&](const std::string& goodsNo) {
        return call("/product/productSummaryInfo.jsp", { { "goodsNo", goodsNo } });
    };
    struct Row {
        const char* goods;
        const char* goodsNo;
        std::vector<const char*> cells; // Each "label</td><td>value" the table must hold.
        const char* packing;
    };
    const Row rows[] = {
        { "the overseas milk powder", "P1005", { "产地</td><td>新西兰", "净含量</td><td>800g" }, "进口婴儿奶粉 800g ×1" },
        { "a fridge", "S1002", { "品牌</td><td>星河", "产地</td><td>中国", "尺寸</td><td>595×650×1800毫米" }, "主机" },
        { "an overseas air conditioner", "S1007", { "品牌</td><td>三木", "产地</td><td>日本" }, "主机" },
        { "a tea by its first size", "S3003", { "品牌</td><td>明川", "净含量</td><td>250克" }, "明川 西湖龙井茶叶 ×1" },
        { "a television by its name", "P1011", { "屏幕尺寸</td><td>65英寸" }, "主机" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goods);
        auto reply = details(row.goodsNo);
        ASSERT_TRUE(succeeded(reply));
        auto table = reply.value("specifications", "");
        for (const auto* cell : row.cells)
            EXPECT_NE(table.find(cell), std::string::npos) << cell << " not in " << table;
        EXPECT_NE(reply.value("packeList", "").find(row.packing), std::string::npos) << reply.value("packeList", "");
        // The details and the goods page promise the same returns: an overseas goods none without a reason.
        auto page = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", row.goodsNo }, { "skuID", "" } } }) } });
        auto services = page.value(Json::json_pointer("/data/expressInfo/supportService"), Json::array()).dump();
        ASSERT_NE(services, "[]");
        bool isReturned = reply.value("service", "").find("不支持") == std::string::npos;
        EXPECT_EQ(services.find("不支持7天无理由退货") == std::string::npos, isReturned) << services;
        EXPECT_EQ(isReturned, std::string(row.goodsNo) != "P1005" && std::string(row.goodsNo) != "S1007");
    }
    // Every goods the cart sells has an introduction and a table that name it.
    std::set<std::string> seen;
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        auto goodsNo = goods.value("goodsNo", "");
        if (goodsNo.empty() || !seen.insert(goodsNo).second)
            continue;
        SCOPED_TRACE(goodsNo);
        auto name = DemoCatalogue::goodsPageName(goodsNo);
        ASSERT_FALSE(name.empty());
        auto reply = details(goodsNo);
        EXPECT_NE(reply.value("goodsDesc", "").find(name + "："), std::string::npos);
        EXPECT_NE(reply.value("specifications", "").find("商品名称</td><td>" + name + "<"), std::string::npos);
    }
}

// An interest tag's page lists goods of that interest, each once over its pages; the last tag has none.
TEST_F(DemoShopTest, AnInterestTagListsGoodsOfItsKind)
{
    struct Row {
        const char* tag;
        const char* includes; // A goods number the tag lists.
        std::vector<std::string> excludes; // Categories none of its goods is of.
    };
    const Row rows[] = {
        { "T1", "S1000", { "c400", "c500", "c201" } }, // 数码控: a phone, no tea, milk or fridge
        { "T2", "S3003", { "c100", "c200", "c300", "c500" } }, // 吃货
        { "T3", "P1014", { "c200", "c300", "c400", "c500", "c101" } }, // 运动达人
        { "T4", "S3005", { "c100", "c200", "c300", "c400" } }, // 宝妈
        { "T5", "S1002", { "c100", "c300", "c400", "c500" } }, // 家居控
        { "T6", "", {} }, // 旅行家
    };
    std::set<std::set<std::string>> lists;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        std::set<std::string> listed;
        int total = -1;
        for (int page = 1; page <= 5; ++page) {
            auto reply = post("https://rec.tulo.example/tulo/rec", { { "boxid", "box207" }, { "tag", row.tag },
                { "pagesize", "10" }, { "currentpage", std::to_string(page) } });
            total = std::atoi(reply.value("totalcount", "-1").c_str());
            for (const auto& list : reply.value("lst", Json::array())) {
                for (const auto& product : list.value("lst", Json::array())) {
                    auto goodsNo = product.value("pid", "");
                    EXPECT_TRUE(listed.insert(goodsNo).second) << goodsNo << " listed twice";
                    if (const auto* shelf = DemoCatalogue::listedGoods(goodsNo)) {
                        for (const auto& catId : row.excludes)
                            EXPECT_TRUE(shelf->catId != catId && shelf->subCatId != catId) << goodsNo;
                    }
                }
            }
        }
        EXPECT_EQ(total, static_cast<int>(listed.size()));
        if (*row.includes)
            EXPECT_TRUE(listed.contains(row.includes));
        else
            EXPECT_TRUE(listed.empty());
        EXPECT_TRUE(lists.insert(listed).second) << "the same list as another tag";
    }
}

// The older cashier promises no offer that its payment does not take: Alipay charges the amount the cashier asks.
TEST_F(DemoShopTest, TheOlderCashiersRowsPromiseNothingItsPaymentsDoNotTake)
{
    logIn();
    store->changeState([&](DemoState& state) {
        state.section("checkout")["tulo_demo"]
            = { { "coupons", Json::array() }, { "lines", Json::array({ { { "skuID", "1011001" }, { "count", 1 } } }) } };
    });
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    auto desk = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ orderId }) } });
    auto amount = at(desk, "/cashierHeadInfo/payAmount");
    ASSERT_FALSE(amount.empty());
    ASSERT_FALSE(desk.value("payList", Json::array()).empty());
    for (const auto& row : desk.value("payList", Json::array()))
        EXPECT_EQ(row.value("description", ""), "") << row.value("payName", "");
    auto paid = call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId } });
    EXPECT_EQ(paid.value("total_fee", ""), amount);
}

// A goods goes into the cart at its goods page's price; a presale goods, bought by deposit and balance only, is
// refused there and at the checkout, which a line kept in the cart from before reaches.
TEST_F(DemoShopTest, AGoodsGoesToTheCartAtItsPagesPriceAndAPresaleOnlyThroughItsPresale)
{
    logIn();
    struct Row {
        const char* goods;
        const char* goodsNo;
        const char* skuID;
        const char* refusal; // "" when the cart takes it.
    };
    const Row rows[] = {
        { "an ordinary goods", "P1001", "1001005", "" },
        { "the presale goods", "P1006", "1006001", "预售商品请在商品页支付定金预定" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goods);
        auto reply = call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } });
        ASSERT_TRUE(succeeded(reply)) << reply.dump();
        if (*row.refusal) {
            EXPECT_EQ(reply.value("isSubmit", ""), "N");
            EXPECT_EQ(reply.value("failReason", ""), row.refusal);
            EXPECT_EQ(cartLinePrice(row.skuID), "");
        } else {
            EXPECT_EQ(reply.value("isSubmit", ""), "Y");
            EXPECT_EQ(cartLinePrice(row.skuID),
                DemoCatalogue::moneyText(Decimal::fromString(goodsPagePrice(row.goodsNo, row.skuID))));
        }
    }
    store->changeState([&](DemoState& state) {
        state.section("cart")["users"]["tulo_demo"]["lines"]
            = Json::array({ { { "skuID", "1006001" }, { "count", 1 }, { "selected", true } } });
    });
    auto moved = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
    EXPECT_EQ(moved.value("failReason", ""), "预售商品请在商品页支付定金预定") << moved.dump();
}

// Buying at once from a goods page is refused exactly where the page shows the goods cannot be had: out of stock, or
// reserved for a rush that has not started; a goods the page shows in stock is bought.
TEST_F(DemoShopTest, BuyingAtOnceFollowsWhatTheGoodsPageShows)
{
    logIn();
    ASSERT_TRUE(succeeded(call("/profile/reserve/reserveCheck.jsp", { { "skuID", "1071001" } })));
    struct Row {
        const char* goods;
        const char* goodsNo;
        const char* skuID;
        const char* refusal; // "" when it is bought.
    };
    const Row rows[] = {
        { "a colour and size in stock", "P1001", "1001005", "" },
        { "a colour and size out of stock", "P1001", "1001004", "该商品库存不足，暂不能立即购买" },
        { "the energy-saving air conditioner", "P1012", "1012001", "" },
        { "a reserved goods before its rush", "P1071", "1071001", "预约成功，开抢后可购买" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goods);
        auto page = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", row.goodsNo }, { "skuID", row.skuID } } }) } });
        auto shownInStock = at(page, "/data/itemInfo/stockState") != "N";
        auto bought = call("/order/cart/cartSingleAdd.jsp",
            { { "goodsNo", row.goodsNo }, { "skuID", row.skuID }, { "buyCount", 1 }, { "businessType", 8 } });
        EXPECT_EQ(succeeded(bought), !*row.refusal) << bought.dump();
        EXPECT_EQ(bought.value("failReason", ""), row.refusal);
        if (std::string(row.refusal) == "该商品库存不足，暂不能立即购买")
            EXPECT_FALSE(shownInStock);
        else
            EXPECT_TRUE(shownInStock) << page.dump();
    }
}

// A store's code sets the app's delivery area to the store's: the area chooser of the goods pages finds each of its
// levels by the codes the scan gave and names them as the scan did.
TEST_F(DemoShopTest, AScannedStoresAreaIsOneTheAreaChooserKnows)
{
    auto scanned = postForm("https://mobile.tulo.example/mobile/product/o2o/o2oShopTwoDimensionCodeInfo.jsp"
                            "?questShopInfo=1&shopCode=S001",
        Json::object(), "");
    ASSERT_TRUE(succeeded(scanned)) << scanned.dump();
    const auto& shop = scanned["shopInfos"][0];
    const char* levels[] = { "storeProvince", "storeCity", "storeDistrict" };
    Json areas = Json::array();
    for (size_t index = 0; index < std::size(levels); ++index)
        areas.push_back({ { "level", std::to_string(index) },
            { "code", shop.value(std::string(levels[index]) + "Id", "") } });
    auto chooser = call("/productUrl/getCascadeDeliveryArea.jsp", { { "areas", areas } });
    ASSERT_TRUE(succeeded(chooser)) << chooser.dump();
    for (size_t index = 0; index < std::size(levels); ++index) {
        SCOPED_TRACE(levels[index]);
        Json current;
        for (const auto& entry : chooser.value("areaLv" + std::to_string(index + 1), Json::array()))
            if (entry.value("current", false))
                current = entry;
        ASSERT_TRUE(current.is_object()) << chooser.dump();
        EXPECT_EQ(current.value("code", ""), shop.value(std::string(levels[index]) + "Id", ""));
        EXPECT_EQ(current.value("name", ""), shop.value(std::string(levels[index]) + "Name", ""));
    }
}

// A list shows a goods the goods page sells at the goods page's own SKU prices.
TEST_F(DemoShopTest, TheClothingTileAndTheScanReadTheGoodsPagesPrices)
{
    auto skuPrice = [&](const std::string& goodsNo, const std::string& skuID) {
        return Decimal::fromString(
            at(call("/product/newInventoryInquiry.jsp",
                   { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } }) } }),
                "/data/itemInfo/skuPrice"));
    };
    auto tiles = post("https://search.tulo.example/p/wapSearch?from=searchEngineService", { { "catId", "c701" } });
    ASSERT_EQ(tiles.value("goodsList", Json::array()).size(), 1u);
    const auto& tile = tiles["goodsList"][0];
    // The search writes prices as numbers or as texts.
    auto money = [](const Json& value) {
        return Decimal::fromString(value.is_string() ? value.get<std::string>() : value.dump());
    };
    auto lowest = money(tile.value("lowestSalePrice", Json()));
    auto highest = money(tile.value("highestSalePrice", Json()));
    // Black costs 99, white 89.
    EXPECT_EQ(lowest, skuPrice("P1001", "1001005"));
    EXPECT_EQ(highest, skuPrice("P1001", "1001001"));
    auto named = skuPrice("P1001", tile.value("skuID", ""));
    EXPECT_TRUE(!(named < lowest) && !(highest < named));

    for (const char* code : { "6901234100101", "6901234100200" }) {
        SCOPED_TRACE(code);
        auto found = call("/barcode/barcode.jsp", { { "barCode", code } });
        auto first = found.value("goodsList", Json::array()).at(0);
        EXPECT_EQ(money(first.value("skuOriginalPrice", Json())),
            skuPrice(first.value("goodsNo", ""), first.value("skuID", "")));
    }
}

// The home page's limited-time floor is the rush-buy channel it opens: its slot on sale now, counting down to that
// slot's end, and goods of that slot at the prices the channel and their goods page show.
TEST_F(DemoShopTest, TheHomesLimitedTimeFloorShowsTheChannelsSlotOnSale)
{
    auto home = call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } });
    Json floor;
    for (const auto& templet : home.value("templetList", Json::array()))
        if (templet.value("templetId", "") == "T-rushBuyTemplet")
            floor = templet["rushBuyTemplet"];
    ASSERT_TRUE(floor.is_object());
    auto slot = call("/promotion/promscms/promscms.jsp", { { "keyProms", floor.value("rondaId", "") } });
    std::map<std::string, Json> slotGoods;
    for (const auto& templet : slot.value("templetList", Json::array()))
        for (const auto& goods : templet.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array()))
            slotGoods[at(goods, "/goodsBean/productID")] = goods;
    auto goodsList = floor.value("goodsList", Json::array());
    ASSERT_GE(goodsList.size(), 2u);
    for (const auto& goods : goodsList) {
        auto number = at(goods, "/goodsBean/productID");
        SCOPED_TRACE(number);
        ASSERT_TRUE(slotGoods.contains(number)) << "a goods of the slot on sale";
        const auto& inSlot = slotGoods[number];
        EXPECT_EQ(inSlot.value(Json::json_pointer("/goodsBean/priceBean/rushBuyState"), Json(0)).get<int>(), 1);
        EXPECT_EQ(
            at(goods, "/goodsBean/priceBean/skuRushBuyPrice"), at(inSlot, "/goodsBean/priceBean/skuRushBuyPrice"));
        auto end = std::atoll(at(inSlot, "/goodsBean/priceBean/endDate").c_str()) / 1000;
        EXPECT_NEAR(static_cast<double>(floor.value("delayTime", 0LL)), static_cast<double>(end) - Clock::now(), 5);
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp",
            { { "salePromoItemId", at(inSlot, "/goodsBean/priceBean/rushBuyItemId") } });
        EXPECT_EQ(at(page, "/skuList/0/skuGrouponBuyPrice"), at(goods, "/goodsBean/priceBean/skuRushBuyPrice"));
    }
}

// The discount a home floor's rush goods shows is its rush price over the list price beside it.
TEST_F(DemoShopTest, AFloorsDiscountIsItsRushPriceOverItsListPrice)
{
    std::vector<Json> beans;
    std::function<void(const Json&)> collect = [&](const Json& value) {
        if (value.is_object() && value.value("discountRate", "") != "" && value.contains("skuRushBuyPrice"))
            beans.push_back(value);
        if (value.is_structured())
            for (const auto& element : value)
                collect(element);
    };
    collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } }));
    ASSERT_FALSE(beans.empty());
    for (const auto& bean : beans) {
        SCOPED_TRACE(bean.dump());
        auto rate = Decimal::fromString(bean.value("skuRushBuyPrice", "")) * Decimal::fromInteger(10)
            / Decimal::fromString(bean.value("skuOriginalPrice", ""));
        EXPECT_EQ(bean.value("discountRate", ""), rate.roundedToScale(1, RoundingMode::Plain).toString() + "折");
    }
}

// Every list that counts a goods' reviews counts the goods page's review list.
TEST_F(DemoShopTest, EveryListCountsTheReviewsTheGoodsPageLists)
{
    struct Counted {
        std::string where;
        std::string goodsNo;
        long long count;
    };
    std::vector<Counted> counted;
    auto number = [](const Json& value) {
        return value.is_string() ? std::atoll(value.get<std::string>().c_str()) : value.get<long long>();
    };
    auto fromList = [&](const std::string& where, const Json& reply) {
        for (const auto& goods : reply.value("goodsList", Json::array()))
            counted.push_back({ where, goods.value("goodsNo", ""), number(goods.value("evaluatecount", Json(-1))) });
    };
    fromList(
        "clothing", post("https://search.tulo.example/p/wapSearch?from=searchEngineService", { { "catId", "c301" } }));
    fromList("search",
        post("https://search.tulo.example/p/wapSearch?from=searchEngineService",
            { { "keyWord", "空调" }, { "pageSize", 5 } }));
    fromList("shop",
        post("https://search.tulo.example/p/wapSearch?from=searchEngineService",
            { { "merchantId", "80001" }, { "pageSize", 5 } }));
    fromList("add-ons",
        post("https://search.tulo.example/p/wapSearch?from=coudan",
            { { "shoppingCartActivityId", "P1001" }, { "pageSize", 5 } }));
    auto flash = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", "QG1" } });
    counted.push_back({ "flash sale", at(flash, "/skuList/0/goodsNo"), number(flash["skuList"][0]["appraiseCount"]) });
    auto group
        = call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", "TG2" } });
    counted.push_back({ "group buy", at(group, "/skuList/0/goodsNo"), number(group["skuList"][0]["appraiseCount"]) });
    ASSERT_GT(counted.size(), 10u);
    for (const auto& each : counted) {
        SCOPED_TRACE(each.where + " " + each.goodsNo);
        auto page = call("/product/productEvaluate.jsp", { { "goodsNo", each.goodsNo } });
        EXPECT_EQ(page.value(Json::json_pointer("/appraiseInfo/appraiseNum"), Json(-1)).get<long long>(), each.count);
        auto reviews = call("/product/goodsAppraise.jsp",
            { { "goodsNo", each.goodsNo }, { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 10 } });
        EXPECT_EQ(reviews.value("totalCount", -1LL), each.count);
    }
}

// Every page that sums up a goods' reviews gives the grades its review list holds (the review page's good rate and
// shares, the goods page's good rate, newest good review and buyers' photos, the channels' good rates), a row per
// kind of goods; a member reviews only a goods of its own orders that waits, once, and that review moves them.
TEST_F(DemoShopTest, EveryPageThatSumsUpAGoodsReviewsGivesTheGradesItsListHolds)
{
    logIn();
    auto waiting = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
    ASSERT_FALSE(waiting.empty());
    auto review = [&](const std::string& id, const std::string& goodsNo) {
        return call("/product/userOrderGoodsComment.jsp",
            { { "userReviewId", id }, { "goodsNo", goodsNo }, { "summary", "不太满意" }, { "score", 1 } });
    };
    auto mine = waiting[0];
    std::string reviewedNo = mine.value("goodsNo", "");
    EXPECT_FALSE(succeeded(review("5100000999:1", "P1001"))) << "a goods of no order of the member";
    EXPECT_FALSE(succeeded(review(mine.value("userReviewId", ""), "P1001"))) << "another goods than the order's";
    ASSERT_TRUE(succeeded(review(mine.value("userReviewId", ""), reviewedNo)));
    EXPECT_FALSE(succeeded(review(mine.value("userReviewId", ""), reviewedNo))) << "the same goods twice";

    // The grades the list itself holds.
    struct Held {
        long long count { 0 };
        long long good { 0 };
        long long medium { 0 };
        long long withPictures { 0 };
        std::string newestGood;
        int share(long long part) const { return count == 0 ? 0 : static_cast<int>(std::lround(100.0 * part / count)); }
    };
    auto held = [&](const std::string& goodsNo) {
        Held figures;
        auto list = call("/product/goodsAppraise.jsp",
            { { "goodsNo", goodsNo }, { "appraiseType", 0 }, { "currentPage", 1 }, { "pageSize", 500 } });
        for (const auto& each : list.value("appraiseArray", Json::array())) {
            auto grade = each.value("appraiseGrade", 0);
            ++figures.count;
            figures.good += grade >= 4 ? 1 : 0;
            figures.medium += grade == 3 ? 1 : 0;
            figures.withPictures += each.value("showPicturesArray", Json::array()).empty() ? 0 : 1;
            if (grade >= 4 && figures.newestGood.empty())
                figures.newestGood = each.value("appraiseName", "") + " " + each.value("summary", "");
        }
        return figures;
    };
    // The newest good review a page shows, as its reviewer and text; "" when it shows none.
    auto newestOf = [](const Json& page) {
        if (!page.contains("newestGoodAppraise"))
            return std::string();
        return at(page, "/newestGoodAppraise/userName") + " " + at(page, "/newestGoodAppraise/appraiseSummary");
    };
    std::string listedNo;
    for (const auto& goods : post("https://search.tulo.example/p/wapSearch?from=searchEngineService",
             { { "keyWord", "空调" }, { "pageSize", 5 } })
                                 .value("goodsList", Json::array()))
        if (listedNo.empty() && goods.value("goodsNo", "") != reviewedNo && held(goods.value("goodsNo", "")).count > 0)
            listedNo = goods.value("goodsNo", "");
    const struct {
        const char* kind;
        std::string goodsNo;
        bool hasPhotos; // Its goods page shows the buyers' photos.
    } rows[] = {
        { "the colour and size goods, every grade", "P1001", false },
        { "the television, buyers' photos", "P1011", true },
        { "a goods of the lists, all good", listedNo, false },
        { "the goods the member reviewed badly", reviewedNo, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        auto figures = held(row.goodsNo);
        ASSERT_GT(figures.count, 0);
        auto share = figures.share(figures.good);
        if (row.goodsNo == reviewedNo) {
            EXPECT_LT(share, 100);
        }
        auto page = call("/product/goodsAppraise.jsp", { { "goodsNo", row.goodsNo }, { "appraiseType", 0 } });
        EXPECT_EQ(page.value("appraiseSocg", ""), std::to_string(share));
        auto shares = page.value("appraiseNumPCTArray", Json::array());
        ASSERT_EQ(shares.size(), 3u);
        EXPECT_EQ(shares[0].get<int>(), share);
        EXPECT_EQ(shares[1].get<int>(), figures.share(figures.medium));
        EXPECT_EQ(shares[0].get<int>() + shares[1].get<int>() + shares[2].get<int>(), 100);
        auto digest
            = call("/product/productEvaluate.jsp", { { "goodsNo", row.goodsNo } }).value("appraiseInfo", Json());
        EXPECT_EQ(digest.value("appraiseNum", -1LL), figures.count);
        EXPECT_EQ(digest.value("goodAppraiseNum", -1), share);
        EXPECT_EQ(newestOf(digest), figures.newestGood);
        auto photos = digest.value("showPictureList", Json::array());
        EXPECT_EQ(!photos.empty(), row.hasPhotos);
        if (row.hasPhotos) {
            EXPECT_EQ(digest.value("showPicNum", -1LL), figures.withPictures);
            EXPECT_EQ(static_cast<long long>(photos.size()), figures.withPictures);
        }
    }
    // The channels' pages of the colour and size goods.
    auto tShirt = held("P1001");
    auto flash = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", "QG1" } });
    EXPECT_EQ(at(flash, "/skuList/0/highPraise"), std::to_string(tShirt.share(tShirt.good)) + "%");
    auto group
        = call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", "TG1" } });
    EXPECT_EQ(group.value(Json::json_pointer("/skuList/0/highPraise"), Json(-1)).get<int>(), tShirt.share(tShirt.good));
    for (const auto* reply : { &flash, &group })
        EXPECT_EQ(newestOf(*reply), tShirt.newestGood);
}

TEST_F(DemoShopTest, EverySuggestionOfATypedWordFindsGoods)
{
    // The words the category tab and the hot words lead to.
    for (const char* typed : { "手机", "冰箱", "笔记本", "奶粉", "茶叶", "空调", "电视", "耳机", "洗衣机", "充电宝" }) {
        SCOPED_TRACE(typed);
        auto suggestions
            = call("/product/keywordsPrompt.jsp", { { "goodsTypeId", "0" }, { "keyword", typed } })["keywordsList"];
        ASSERT_TRUE(suggestions.is_array());
        ASSERT_FALSE(suggestions.empty());
        for (const auto& suggestion : suggestions) {
            Json query { { "keyWord", suggestion.value("keyword", "") } };
            if (suggestion.contains("catList"))
                query["catId"] = at(suggestion, "/catList/catID");
            EXPECT_EQ(searched(query).size(), std::stoul(suggestion.value("count", "0"))) << suggestion.dump();
        }
    }
}

// A result list's promotion row narrows the list to the goods its promotion covers: it heads a list only where that
// narrowed list holds goods (the store's own reduction covers no overseas goods).
TEST_F(DemoShopTest, ASearchsPromotionRowHeadsOnlyAListWithGoodsOnPromotion)
{
    const struct {
        Json query;
        bool hasRow;
    } rows[] = { { { { "keyWord", "手机" } }, true }, { { { "keyWord", "空调" } }, true },
        { { { "keyWord", "48代" } }, false }, { { { "market", "21" } }, false },
        { { { "keyWord", "手机配件" }, { "market", "21" } }, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.query.dump());
        auto reply = post("https://search.tulo.example/p/wapSearch?from=searchEngineService", row.query);
        ASSERT_FALSE(searched(row.query).empty());
        auto promotions = reply.value("promoInfo", Json::array());
        EXPECT_EQ(!promotions.empty(), row.hasRow) << reply.dump();
        auto narrowed = row.query;
        narrowed["bigPromo"] = promotions.empty() ? DemoCatalogue::storePromotion().id : promotions[0].value("id", "");
        EXPECT_EQ(!searched(narrowed).empty(), row.hasRow);
    }
}

TEST_F(DemoShopTest, AnOrdersFiguresAgreeFromSubmissionToThePayResultAndOnlyTheProviderPaysIt)
{
    logIn();
    selectOwnGoodsOnly();
    auto [placed, amount] = order("SK1008B", 2);
    auto orderId = placed;
    ASSERT_FALSE(orderId.empty());
    ASSERT_FALSE(amount.empty());

    auto resultPage
        = at(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }), "/activityInfo/address");
    ASSERT_FALSE(resultPage.empty());
    // The pay app's claim alone changes nothing: the order waits for payment everywhere.
    auto unpaid = figuresOf(orderId, resultPage);
    EXPECT_EQ(unpaid.cashier, amount);
    EXPECT_EQ(unpaid.list, amount);
    EXPECT_EQ(unpaid.detail, amount);
    EXPECT_EQ(unpaid.detailGoods, orderedGoodsAmount);
    EXPECT_EQ(unpaid.detailToPay, amount);
    EXPECT_EQ(unpaid.detailState, "待支付");
    EXPECT_TRUE(unpaid.isUnpaidInList);
    EXPECT_EQ(unpaid.page, "订单未支付 ¥" + amount);
    EXPECT_GT(orderedPieces, 2);
    EXPECT_EQ(unpaid.listPieces, orderedPieces);
    EXPECT_EQ(unpaid.detailPieces, orderedPieces);

    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    auto paid = figuresOf(orderId, resultPage);
    EXPECT_EQ(paid.list, amount);
    EXPECT_EQ(paid.detail, amount);
    EXPECT_EQ(paid.detailGoods, orderedGoodsAmount);
    EXPECT_EQ(paid.detailToPay, amount);
    // Just paid, the goods have not left the warehouse yet.
    EXPECT_EQ(paid.detailState, "已支付");
    EXPECT_FALSE(paid.isUnpaidInList);
    EXPECT_EQ(paid.page, "支付成功 ¥" + amount);
    // The newest order heads all orders.
    auto all = call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 } });
    EXPECT_EQ(at(all, "/orderlist/0/orderId"), orderId);
}

TEST_F(DemoShopTest, APaidOrderMovesThroughItsStatesAsTheAppsClockMoves)
{
    logIn();
    selectOwnGoodsOnly();
    auto orderId = order("SK1008B", 1).first;
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    struct Case {
        double offsetSeconds; // Since the payment.
        const char* state;
        const char* buttons; // The list's, by code: a paid order can be cancelled until it leaves the warehouse.
        const char* lastStep; // The tracking's newest step.
        bool confirmsHere; // Confirms the receipt at this step; a paid order refuses it.
    };
    const Case cases[] = {
        { 0, "已支付", "btn_track btn_cel", "您的订单已提交，等待出库", false },
        { 60, "已支付", "btn_track btn_cel", "您的订单已提交，等待出库", false },
        { 2 * 3600 - 1, "已支付", "btn_track btn_cel", "您的订单已提交，等待出库", false },
        { 2 * 3600, "已出库", "btn_cfm btn_track", "包裹已到达北京分拣中心", false },
        { 8 * 3600, "已出库", "btn_cfm btn_track", "北京站已发出，站点电话010-12345678，投诉请拨010-12345678", false },
        { 20 * 3600, "已出库", "btn_cfm btn_track", "配送员张师傅正在为您派送，电话13900001111", true },
    };
    double moved = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offsetSeconds);
        Clock::advance(each.offsetSeconds - moved);
        moved = each.offsetSeconds;
        Json listed;
        for (const auto& listedOrder : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderStatus", 3 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                           .value("orderlist", Json::array()))
            if (listedOrder.value("orderId", "") == orderId)
                listed = listedOrder;
        ASSERT_TRUE(listed.is_object()) << "a paid order waits for its receipt";
        EXPECT_EQ(listed.value("orderStatus", ""), each.state);
        std::string buttons;
        for (const auto& button : listed.value("orderButtons", Json::array()))
            buttons += (buttons.empty() ? "" : " ") + button.value("buttonCode", "");
        EXPECT_EQ(buttons, each.buttons);
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/state"), each.state);
        auto steps = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId } })
                         .value("orderHistories", Json::array());
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().value("orderHistoryInfo", ""), each.lastStep);
        EXPECT_EQ(steps.back().value("orderHistoryTime", "").empty(), false);
        if (each.confirmsHere)
            EXPECT_TRUE(
                succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })));
        else if (std::string(each.state) == "已支付") {
            EXPECT_FALSE(
                succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })));
        }
    }
    EXPECT_EQ(
        at(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }), "/headInfo/orderHeadInfo/state"),
        "已完成");
}

// The goods of shop groups, by SKU.
static std::multiset<std::string> skusOf(const Json& groups)
{
    std::multiset<std::string> skus;
    for (const auto& group : groups)
        for (const auto& goods : group.value("shopGoodsList", Json::array()))
            skus.insert(goods.value("skuID", ""));
    return skus;
}

TEST_F(DemoShopTest, TheDeliveryShowsTheOrdersGoodsAndTheOrderKeepsTheDeliveryChosen)
{
    logIn();
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    std::multiset<std::string> ordered;
    for (const auto& goods : call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("shopGoodsList", Json::array()))
        ordered.insert(goods.value("skuID", ""));
    ASSERT_FALSE(ordered.empty());
    auto info = call("/order/checkout/orderShippingInfo.jsp");
    EXPECT_EQ(skusOf(info["shopCartDeliverInfoList"]), ordered);
    EXPECT_EQ(skusOf(info["shopCartInfoList"]), ordered);
    EXPECT_EQ(skusOf(call("/order/checkout/shopCartQuery.jsp")["shopCartInfoList"]), ordered);

    Json groups = Json::array();
    for (const auto& group : info["shopCartDeliverInfoList"]) {
        Json choice { { "shippingGroupId", group.value("shippingGroupId", "") },
            { "shippingMethod", group.value("isTulo", "") == "Y" ? "Tulo Express" : "SHOP_FREE" } };
        if (group.value("isTulo", "") == "Y")
            choice.update({ { "userDeliveryType", "SLOT" }, { "fixedTime", "2026-12-19" },
                { "userDeliveryTimeslot", "09:00-14:00" } });
        groups.push_back(choice);
    }
    ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp", { { "shippingGroups", groups } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(detail.value("shippingTimeSmi", ""), "2026-12-19 09:00-14:00");
    auto submitted = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
    EXPECT_EQ(at(shown, "/deliveryInfo/userDeliveryType"), "2026-12-19 09:00-14:00");
    EXPECT_EQ(at(shown, "/deliveryInfo/method"), detail.value("shippingMethod", ""));

    // With the 计时达 goods' options offered, the app sends their time alone: every time offered can reach the
    // order, and the 限时达 slot picked, saved as the app saves it, is the order's delivery time.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    info = call("/order/checkout/orderShippingInfo.jsp");
    ASSERT_FALSE(info.value("g3ppDeliverTimeOptions", Json::array()).empty());
    for (const auto& option : info.value("deliverTimeOptions", Json::array()))
        EXPECT_FALSE(option.contains("fixDeliveryOptions")) << option.dump();
    const auto& limited = info["g3ppDeliverTimeOptions"][1];
    ASSERT_EQ(limited.value("code", ""), "XSD");
    const auto& day = limited["fixDeliveryOptions"][1];
    const auto& slot = day["slots"][0];
    groups = Json::array();
    for (const auto& group : info["shopCartDeliverInfoList"]) {
        Json choice { { "shippingGroupId", group.value("shippingGroupId", "") }, { "callconfirm", "N" },
            { "userDeliveryType", "WORKDAY" }, { "g3ppDeliveryType", "XSD" }, { "fixedTime", day["date"] },
            { "userDeliveryTimeslot", slot["code"] } };
        if (group.value("isTulo", "") == "Y")
            choice["shippingMethod"] = "Tulo Express";
        groups.push_back(choice);
    }
    ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp", { { "shippingGroups", groups } })));
    auto picked = "限时达 " + day.value("date", "") + " " + slot.value("label", "");
    detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(detail.value("shippingTimeG3pp", ""), picked);
    EXPECT_FALSE(detail.contains("shippingTimeSmi")) << detail.value("shippingTimeSmi", "");
    // Opened again, the delivery shows it picked.
    auto again = call("/order/checkout/orderShippingInfo.jsp")["g3ppDeliverTimeOptions"][1];
    EXPECT_EQ(again.value("selected", ""), "Y");
    EXPECT_EQ(again["fixDeliveryOptions"][1]["slots"][0].value("selected", ""), "Y");
    submitted = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
    EXPECT_EQ(at(shown, "/deliveryInfo/userDeliveryType"), picked);

    // A presale order keeps the delivery its fill order showed too.
    auto presale = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    ASSERT_FALSE(presale.value("shippingTime", "").empty()) << presale.dump();
    submitted = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
    EXPECT_EQ(at(shown, "/deliveryInfo/userDeliveryType"), presale.value("shippingTime", ""));
    EXPECT_EQ(at(shown, "/deliveryInfo/method"), "快递配送");
}

// The delivery screen and its goods list answer the fill order that opened them, whichever was opened last: the
// cart's, a group buy's or a flash sale's; only the store's own goods are offered 计时达 and 限时达, and an order of
// a marketplace shop's goods alone keeps the ordinary time the delivery saved.
TEST_F(DemoShopTest, TheDeliveryAnswersTheFillOrderThatOpenedIt)
{
    logIn();
    struct Row {
        const char* name;
        const char* businessType; // "" for the cart's.
        const char* skuID;
        bool hasOwnGoods;
    };
    const Row rows[] = {
        { "the cart's", "", "SK1008B", true },
        { "a group buy's", "2", "1000002", true },
        { "a flash sale's of a marketplace shop's goods alone", "3", "2000001", false },
        { "the cart's again, after a single-item one", "", "SK1008B", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string type = row.businessType;
        Json typed = type.empty() ? Json::object() : Json { { "businessType", type } };
        if (type.empty()) {
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } })));
            ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        } else {
            ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                { { "businessType", type }, { "skuID", row.skuID }, { "buyCount", 1 } })));
        }
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        std::multiset<std::string> ordered;
        for (const auto& goods : fill.value("shopGoodsList", Json::array()))
            ordered.insert(goods.value("skuID", ""));
        ASSERT_FALSE(ordered.empty()) << fill.dump();
        auto info = call("/order/checkout/orderShippingInfo.jsp", typed);
        EXPECT_EQ(skusOf(info["shopCartDeliverInfoList"]), ordered);
        EXPECT_EQ(skusOf(call("/order/checkout/shopCartQuery.jsp")["shopCartInfoList"]), ordered);
        EXPECT_EQ(info.value("g3ppDeliverTimeOptions", Json::array()).empty(), !row.hasOwnGoods);
        if (row.hasOwnGoods)
            continue;
        // Saved as the app saves it with no 计时达 line: the ordinary time, which the order keeps.
        Json groups = Json::array();
        for (const auto& group : info["shopCartDeliverInfoList"])
            groups.push_back({ { "shippingGroupId", group.value("shippingGroupId", "") },
                { "shippingMethod", "SHOP_FREE" }, { "callconfirm", "N" }, { "userDeliveryType", "WORKDAY" } });
        auto saving = typed;
        saving["shippingGroups"] = groups;
        ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp", saving)));
        fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        EXPECT_EQ(fill.value("shippingTimeSmi", ""), "工作日送货");
        auto submitting = typed;
        auto captcha = NSBundle::mainBundle()->setting("DemoStore.couponCaptcha");
        submitting["captcha"] = captcha.is_string() ? captcha : Json("");
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
        EXPECT_EQ(at(shown, "/deliveryInfo/userDeliveryType"), "工作日送货");
    }
}

// Each fill order keeps the delivery, payment and invoice chosen on it: a choice made on the cart's never shows on a
// group buy's or a flash sale's (nor the other way), and each order records its own.
TEST_F(DemoShopTest, EachFillOrderKeepsItsOwnDeliveryPaymentAndInvoice)
{
    logIn("buyer01");
    struct Row {
        const char* name;
        const char* businessType; // "" for the cart's.
        const char* skuID;
        const char* groupId;
        const char* method;
        const char* methodName; // What the fill order says of its groups' methods, a pick-up's store named.
        const char* pickUpStore; // "" but for a pick-up.
        const char* payModeID;
        const char* subPayModeID;
        const char* paymentDesc;
        const char* invoiceTitle;
    };
    const Row rows[] = {
        // The member's cart holds the marketplace shop's goods too, which go free by the shop.
        { "the cart's", "", "SK1008B", "G1", "Tulo Picking Up", "门店自提（途洛中关村店） / 商家包邮", "P1002", "storePick",
            "storePickCash", "门店自提付款", "北京某某科技有限公司" },
        { "a group buy's", "2", "1000002", "G1", "Tulo Express", "途洛快递", "", "cashOnDelivery", "cash",
            "货到付款 现金", "" },
        { "a flash sale's", "3", "2000001", "G2", "SHOP_DELIVERY", "商家配送", "", "onlinePayment", "", "在线支付",
            "上海某某贸易有限公司" },
    };
    auto typedOf = [](const Row& row) {
        return *row.businessType ? Json { { "businessType", row.businessType } } : Json::object();
    };
    for (const auto& row : rows) {
        if (!*row.businessType) {
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } })));
            ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        } else {
            ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                { { "businessType", row.businessType }, { "skuID", row.skuID }, { "buyCount", 1 } })));
        }
    }
    // Every fill order opened, then its choices saved on each in turn.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(succeeded(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typedOf(row))));
        auto saving = typedOf(row);
        Json group { { "shippingGroupId", row.groupId }, { "shippingMethod", row.method }, { "callconfirm", "N" },
            { "userDeliveryType", "WORKDAY" } };
        if (*row.pickUpStore)
            group["tuloStore"] = row.pickUpStore;
        saving["shippingGroups"] = Json::array({ group });
        ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp", saving)));
        auto paying = typedOf(row);
        paying.update({ { "payModeID", row.payModeID }, { "subPayModeID", row.subPayModeID } });
        ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", paying)));
        auto invoicing = typedOf(row);
        invoicing.update(*row.invoiceTitle ? Json { { "invoiceType", "0" }, { "invoiceTitle", row.invoiceTitle } }
                                           : Json { { "invoiceType", "0" }, { "isNeedInvoice", "1" } });
        ASSERT_TRUE(succeeded(call("/order/checkoutV2/saveUnionInvoiceV2.jsp", invoicing)));
    }
    // The invoice row shows the type and title, or the one line of an order without an invoice.
    auto invoiceShownOf = [](const Json& info) {
        auto none = info.value("onInviceDesc", "");
        return none.empty() ? info.value("invoiceType", "") + " " + info.value("invoiceHead", "") : none;
    };
    auto invoiceDescOf
        = [](const Row& row) { return *row.invoiceTitle ? std::string("普通发票 ") + row.invoiceTitle : "不需要发票"; };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typedOf(row));
        EXPECT_EQ(fill.value("shippingMethod", ""), row.methodName);
        EXPECT_EQ(fill.value("paymentMethodDesc", ""), row.paymentDesc);
        EXPECT_EQ(invoiceShownOf(fill.value("invoiceUnionInfo", Json::object())), invoiceDescOf(row));
        auto info = call("/order/checkout/orderShippingInfo.jsp", typedOf(row));
        std::set<std::string> chosen;
        for (const auto& group : info.value("shopCartDeliverInfoList", Json::array()))
            for (const auto& method : group.value("shippingMethodArray", Json::array()))
                if (method.value("selected", "") == "Y")
                    chosen.insert(method.value("shippingMethod", ""));
        EXPECT_TRUE(chosen.count(row.method)) << info.dump();
        EXPECT_EQ(chosen.size(), info.value("shopCartDeliverInfoList", Json::array()).size());
        std::set<std::string> paying;
        for (const auto& method :
            call("/order/checkout/queryMobilePaymentMethods.jsp", typedOf(row)).value("paymentMethodArray", Json()))
            if (method.value("selected", "") == "Y")
                paying.insert(method.value("paymentMethod", ""));
        EXPECT_EQ(paying, std::set<std::string> { row.payModeID });
    }
    // Submitted last to first, so that no order's submission changes a choice still open.
    for (const auto* row = std::end(rows); row != std::begin(rows);) {
        --row;
        SCOPED_TRACE(row->name);
        auto submitting = typedOf(*row);
        auto captcha = NSBundle::mainBundle()->setting("DemoStore.couponCaptcha");
        submitting["captcha"] = captcha.is_string() ? captcha : Json("");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typedOf(*row));
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
        // The order's detail shows a pick-up as one, its store where the address would be.
        EXPECT_EQ(at(shown, "/deliveryInfo/method"), *row->pickUpStore ? std::string("门店自提") : row->methodName);
        EXPECT_EQ(at(shown, "/orderInfo/shippingAmount"), fill.value("freight", "")) << shown.dump();
        // The invoice its fill order chose, on the detail and, while it may change, on its change page.
        EXPECT_EQ(at(shown, "/invoiceInfo/isShowInvoice"), *row->invoiceTitle ? "Y" : "N");
        if (*row->invoiceTitle) {
            EXPECT_EQ(at(shown, "/invoiceInfo/head"), row->invoiceTitle);
        }
        if (shown.value(Json::json_pointer("/headInfo/orderHeadInfo/modifyOrder"), Json(false)) == true) {
            auto changing
                = call("/profile/order/queryOrderForModify.jsp", { { "orderId", submitted.value("orderId", "") } });
            EXPECT_EQ(at(changing, "/orderEditInfo/needInvoice"), *row->invoiceTitle ? "Y" : "N");
            if (*row->invoiceTitle) {
                EXPECT_EQ(at(changing, "/invoiceUnionInfo/invoice/head"), row->invoiceTitle);
            }
        }
        // A pick-up names the store its delivery picked.
        auto store = at(shown, "/deliveryInfo/tulostoreaddress");
        EXPECT_TRUE(*row->pickUpStore ? store.starts_with("途洛中关村店 北京市海淀区") : store.empty()) << store;
        EXPECT_EQ(at(shown, "/orderInfo/paymentMethod"), row->paymentDesc);
    }
}

// A goods reserved for a rush is bought only once its rush has started on the app's clock, and only by a member who
// reserved it (the member books those still open for booking; one already in its rush it cannot).
TEST_F(DemoShopTest, TheCartAndCheckoutRefuseAReservedGoodsUntilItsRushStarts)
{
    logIn("buyer01");
    struct Reserved {
        const char* goodsNo;
        const char* skuID;
        long long rushStarts { 0 }; // Seconds since 1970.
        long long rushEnds { 0 };
        bool isReserved { false };
    };
    Reserved goods[]
        = { { "P1071", "1071001" }, { "P1072", "1072001" }, { "P1073", "1073001" }, { "P1079", "1079001" } };
    long long latest = 0;
    for (auto& each : goods) {
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", each.goodsNo }, { "skuID", each.skuID } } }) } });
        each.rushStarts
            = inventory.value(Json::json_pointer("/data/itemInfo/reserveInfo/reserveDelayEndTime"), Json(-1))
                  .get<long long>();
        each.rushEnds
            = inventory.value(Json::json_pointer("/data/itemInfo/reserveInfo/rushBuyDelayEndTime"), Json(-1))
                  .get<long long>();
        ASSERT_GE(each.rushStarts, 0) << each.goodsNo;
        latest = std::max(latest, each.rushStarts);
        each.isReserved = static_cast<long long>(Clock::now()) < each.rushStarts
            && succeeded(call("/profile/reserve/reserveCheck.jsp", { { "skuID", each.skuID } }));
    }
    auto tryBuying = [&](const Reserved& each) {
        SCOPED_TRACE(std::string(each.goodsNo) + " at " + std::to_string(static_cast<long long>(Clock::now())));
        auto now = static_cast<long long>(Clock::now());
        bool isOpen = now >= each.rushStarts;
        bool isOthers = isOpen && now < each.rushEnds && !each.isReserved;
        // Its rush sells the member one piece: one its cart holds already is that one.
        long long held = 0;
        store->changeState([&](DemoState& state) {
            auto cart = state.section("cart").value(Json::json_pointer("/users/buyer01/lines"), Json::array());
            for (const auto& line : cart)
                if (line.value("skuID", "") == each.skuID)
                    held += line.value("count", 0LL);
        });
        bool isOverLimit = isOpen && !isOthers && now < each.rushEnds && held >= 1;
        auto added = call("/order/cart/cartAdd.jsp", { { "skuID", each.skuID }, { "number", 1 } });
        EXPECT_EQ(added.value("isSubmit", "") == "Y", isOpen && !isOthers && !isOverLimit) << added.dump();
        if (!isOpen)
            EXPECT_EQ(added.value("failReason", ""), "预约成功，开抢后可购买");
        else if (isOthers)
            EXPECT_EQ(added.value("failReason", ""), "您没有预约过此商品，不能购买");
        else if (isOverLimit) {
            EXPECT_EQ(added.value("failReason", ""), "每人限购1件");
        }
        auto moved = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        EXPECT_EQ(succeeded(moved), true);
    };
    bool anyClosed = false;
    for (const auto& each : goods) {
        anyClosed = anyClosed || static_cast<long long>(Clock::now()) < each.rushStarts;
        tryBuying(each);
    }
    EXPECT_TRUE(anyClosed);
    // A line that reached the cart before (a reservation kept from an earlier day) stops at checkout.
    store->changeState([&](DemoState& state) {
        state.section("cart")["users"]["buyer01"]["lines"].push_back(
            { { "skuID", "1079001" }, { "count", 1 }, { "selected", true } });
    });
    if (static_cast<long long>(Clock::now()) < goods[3].rushStarts) {
        auto refused = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        EXPECT_EQ(refused.value("failReason", ""), "预约成功，开抢后可购买");
    }
    Clock::advance(static_cast<double>(latest) - Clock::now() + 1);
    for (const auto& each : goods)
        tryBuying(each);
}

// The cart's seeded reserved phone is in its rush: its goods page offers the rush-buy, and the checkout takes the
// cart's piece, the member's one (a second is refused).
TEST_F(DemoShopTest, TheCartsReservedPhoneIsInItsRushOnTheGoodsPageTheCartAndCheckout)
{
    logIn();
    auto inventory = call("/product/newInventoryInquiry.jsp",
        { { "goodsList", Json::array({ { { "goodsNo", "A1000003" }, { "skuID", "1000003" } } }) } });
    auto reserve = inventory.value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json());
    ASSERT_TRUE(reserve.is_object()) << inventory.dump();
    EXPECT_EQ(reserve.value("reserveState", 0LL), 2);
    EXPECT_EQ(reserve.value("userReserveState", 0LL), 1);
    auto now = static_cast<long long>(Clock::now());
    EXPECT_LE(reserve.value("reserveDelayEndTime", 0LL), now);
    EXPECT_GT(reserve.value("rushBuyDelayEndTime", 0LL), now);
    auto added = call("/order/cart/cartAdd.jsp", { { "skuID", "1000003" }, { "number", 1 } });
    EXPECT_EQ(added.value("failReason", ""), "每人限购1件") << added.dump();
    auto moved = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
    ASSERT_TRUE(succeeded(moved)) << moved.dump();
    auto lines = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("shopGoodsList", Json::array());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Json& line) {
        return line.value("skuID", "") == "1000003" && line.value("goodsCount", 0LL) == 1;
    }));
}

TEST_F(DemoShopTest, EveryPageShowsTheMembersOwnFiguresAndANewAccountStartsEmpty)
{
    logIn();
    auto member = memberFigures();
    EXPECT_EQ(member.tabBalance, member.fundsBalance);
    EXPECT_EQ(member.tabCoupons, member.walletCoupons);
    EXPECT_EQ(member.tabUnpaid, std::to_string(member.unpaidListed));
    EXPECT_GT(member.unpaidListed, 0);
    EXPECT_NE(member.tabToReview, "0");
    EXPECT_EQ(member.tabToReview, std::to_string(member.toReviewListed));
    // Each goods waiting for a review names the shop its order names, in the order list or, for the older list's own
    // orders, its group there.
    std::map<std::string, std::string> shops;
    for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
             { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                 .value("orderlist", Json::array()))
        shops.emplace(order.value("orderId", ""), order.value("shopName", ""));
    for (const auto& order :
        call("/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
            .value("orderlist", Json::array()))
        for (const auto& ship : order.value("ships", Json::array()))
            shops.emplace(ship.value("shipId", ""), ship.value("shopName", ""));
    for (const auto& goods : call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array())) {
        auto shop = shops.find(goods.value("orderID", ""));
        if (shop == shops.end())
            shop = shops.find(goods.value("shippingID", ""));
        ASSERT_NE(shop, shops.end()) << goods.dump();
        EXPECT_EQ(goods.value(Json::json_pointer("/bbcShopInfo/shopName"), std::string()), shop->second);
    }
    EXPECT_GT(member.addresses, 0);
    EXPECT_EQ(member.prepaidCards, "2/3");
    EXPECT_EQ(member.prepaidListed, 5);

    // The fill order offers the balance and the points the account tab shows, and paying from them moves both.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 2 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto offered = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(offered.value("balance", ""), member.tabBalance);
    EXPECT_EQ(offered.value("points", "").rfind("共" + member.tabShanxing + "闪星", 0), 0u)
        << offered.value("points", "");
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/virtualAccountPay.jsp")));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    auto paidFromBalance = Decimal::fromString(detail.value("payBalance", "0"));
    auto submitted = call("/order/checkout/submitOrder.jsp",
        { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto after = memberFigures();
    EXPECT_FALSE(paidFromBalance.isZero());
    EXPECT_EQ(Decimal::fromString(after.tabBalance), Decimal::fromString(member.tabBalance) - paidFromBalance);
    EXPECT_EQ(std::atoll(after.tabShanxing.c_str()), std::atoll(member.tabShanxing.c_str()) - 500);
    EXPECT_EQ(after.tabBalance, after.fundsBalance);
    EXPECT_EQ(after.tabUnpaid, std::to_string(after.unpaidListed));

    // A registered account has nothing of the demo member's, and its login is kept like a password login.
    registerAccount("13700002468");
    auto fresh = memberFigures();
    EXPECT_EQ(fresh.tabBalance, "0.00");
    EXPECT_EQ(fresh.fundsBalance, "0.00");
    EXPECT_EQ(fresh.tabShanxing, "0");
    EXPECT_EQ(fresh.tabCoupons, "0");
    EXPECT_EQ(fresh.walletCoupons, "0");
    EXPECT_EQ(fresh.tabUnpaid, "0");
    EXPECT_EQ(fresh.tabToReview, "0");
    EXPECT_EQ(fresh.unpaidListed, 0);
    EXPECT_EQ(fresh.addresses, 0);
    EXPECT_EQ(fresh.cartLines, 0);
    EXPECT_EQ(fresh.favourites, 0);
    EXPECT_EQ(fresh.prepaidCards, "0/0");
    EXPECT_EQ(fresh.prepaidListed, 0);
    // Nor the member's reservations, questions and after-sales.
    for (const auto& [path, list] : { std::pair { "/profile/reserve/userReserveGoodsList.jsp", "goodsList" },
             std::pair { "/profile/goodsQuestionList.jsp", "quesArray" },
             std::pair { "/profile/return/newReturnApplyRecords.jsp", "returnOrderList" },
             std::pair { "/profile/return/newReturnRecordsList.jsp", "returnRequestList" },
             std::pair { "/profile/return/newRefundRecordList.jsp", "refundOrderResult" },
             std::pair { "/profile/myWarrantyOrder.jsp", "warranty" } })
        EXPECT_EQ(call(path).value(list, Json()), Json::array()) << path;
    // Nor the older list's own orders, its prepaid-card orders or its recycle bin.
    for (const auto& [body, list] : { std::pair { Json { { "orderStatus", 1 }, { "orderType", 1 } }, "orderlist" },
             std::pair { Json { { "orderStatus", 1 }, { "orderType", 8 } }, "orderlist" } })
        EXPECT_EQ(call("/profile/order/userOrderListView.jsp", body).value(list, Json()), Json::array()) << body.dump();
    EXPECT_EQ(call("/profile/order/recycleOrderList.jsp").value("recycleOrderList", Json()), Json::array());
    auto kept = call("/profile/userAutoLogin.jsp");
    EXPECT_TRUE(succeeded(kept)) << kept.dump();
    EXPECT_EQ(kept.value("loginName", ""), "13700002468");
}

// The presale delivery screen marks what the fill order names: express, until a pick-up is saved, so that a
// person who only looks and goes back saves the delivery the fill order showed.
TEST_F(DemoShopTest, ThePresaleDeliveryScreenMarksTheDeliveryTheFillOrderNames)
{
    logIn();
    auto detail = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    ASSERT_TRUE(succeeded(detail)) << detail.dump();
    std::string named;
    for (const auto& group : detail.value("shopCartInfoList", Json::array()))
        named = group.value("shippingInfo", Json::object()).value("shippingMethodName", named);
    auto offered = call("/presell/checkout/orderShippingInfo.jsp", Json::object());
    std::string marked;
    for (const auto& group : offered.value("shopCartDeliverInfoList", Json::array()))
        for (const auto& method : group.value("shippingMethodArray", Json::array()))
            if (method.value("selected", "") == "Y")
                marked = method.value("shippingMethodName", "");
    EXPECT_EQ(named, "途洛快递") << detail.dump();
    EXPECT_EQ(marked, named) << offered.dump();
    // Looked at and left as it was, the choice saves.
    auto saved = call("/presell/checkout/saveShippingmethod.jsp",
        { { "shippingGroups", Json::array({ { { "shippingGroupId", "G1" }, { "shippingMethod", "Tulo Express" } } }) } });
    EXPECT_TRUE(succeeded(saved)) << saved.dump();
}

TEST_F(DemoShopTest, APresaleOrderWhoseDepositIsPaidWaitsForItsBalanceAtThePresalePrice)
{
    logIn();
    ASSERT_TRUE(succeeded(call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } })));
    auto submitted = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto orderId = submitted.value("orderId", "");
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 2 }, { "pageSize", 50 }, { "currentPage", 1 } });
    Json listed;
    for (const auto& order : list.value("orderlist", Json::array())) {
        if (order.value("orderId", "") == orderId)
            listed = order;
    }
    ASSERT_TRUE(listed.is_object()) << "the deposit-paid order waits among the unpaid ones";
    EXPECT_EQ(listed.value("orderTotalAmount", ""), "1999.00");
    // Its list and its detail say the deposit is paid, and neither offers to pay the deposit again.
    EXPECT_EQ(listed.value("orderStatus", ""), "定金已支付");
    EXPECT_EQ(listed.value("orderButtons", Json::array()), Json::array());
    auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
    EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/state"), "定金已支付");
    EXPECT_EQ(detail.value(Json::json_pointer("/headInfo/orderHeadInfo/payOrderNow"), Json(true)), false);
    EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/balanceAmount"), "1899.00");
}

TEST_F(DemoShopTest, ThePresaleFillOrderOffersAndSpendsTheMembersOneBalance)
{
    logIn();
    auto before = memberFigures().tabBalance;
    auto offered = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    EXPECT_EQ(offered.value("balance", ""), before);
    ASSERT_TRUE(succeeded(call(
        "/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", std::stod(offered.value("balance", "0")) } })));
    auto detail = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "Y" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    auto taken = Decimal::fromString(detail.value("payBalance", ""));
    EXPECT_EQ(taken, Decimal::fromString("100.00")) << "the deposit, its freight free, no more";
    auto submitted = call("/presell/checkout/submitOrder.jsp",
        { { "mobileNum", "13800138000" },
            { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto after = memberFigures();
    EXPECT_EQ(Decimal::fromString(after.tabBalance), Decimal::fromString(before) - taken);
    EXPECT_EQ(after.fundsBalance, after.tabBalance);
}

// The pages the app opens in its web view: each is a page of its own, more than a title or one bare line.
TEST_F(DemoShopTest, EveryPageTheAppOpensHasContent)
{
    auto expectContent = [&](const std::string& page) {
        SCOPED_TRACE(page);
        auto reply = transfer(page, "GET", Json());
        EXPECT_EQ(reply.response.statusCode, 200);
        size_t paragraphs = 0;
        for (auto at = reply.body.find("<p>"); at != std::string::npos; at = reply.body.find("<p>", at + 3))
            ++paragraphs;
        EXPECT_GE(paragraphs, 2u) << reply.body;
    };
    for (const char* page : { "/shop-80001.html", "/shop-90001.html", "/g3pp_help.html?", "/my_coupons_help.html",
             "/order_fill/instructions", "/act/signin.html", "/movie_orders.html",
             // The account tab's entries.
             "/member/club.html", "/beans/mall.html", "/gift/purchase.html", "/coupons_center.html",
             "/group/index.html", "/one/treasure.html", "/ucenter/shareCharges?memberno=D100000001",
             "https://share.tulo.example/wap/index/D100000001",
             // The top-up screens' help.
             "/recharge/prepaid_recharge_help.html", "/recharge/flow_recharge_help.html",
             "/recharge/game_recharge_help.html" })
        expectContent(std::string(page).starts_with("https://") ? page : std::string("https://m.tulo.example") + page);
    // Each banner of the top-up screens opens its promotion key's page, else its address; one of a hybrid page names
    // a plug-in the store serves.
    auto plugIns = Json::parse(call("/app/plug/new_download.jsp").value("pl", ""), nullptr, false);
    ASSERT_TRUE(plugIns.is_array());
    auto banners = call("/promotion/promscms/promscms.jsp", { { "keyProms", "channelRblSc9l32Dw" } })
                       .value(Json::json_pointer("/templetList/0/focusPhotoListTemplet"), Json::array());
    ASSERT_FALSE(banners.empty());
    for (const auto& banner : banners) {
        SCOPED_TRACE(banner.dump());
        if (auto plugId = banner.value("plugId", ""); !plugId.empty()) {
            auto cut = plugId.find('_');
            ASSERT_NE(cut, std::string::npos);
            EXPECT_TRUE(std::any_of(plugIns.begin(), plugIns.end(),
                [&](const Json& plugIn) { return plugIn.value("i", "") == plugId.substr(cut + 1); }));
            continue;
        }
        auto key = banner.value("keyProms", "");
        expectContent(key.empty() ? banner.value("promsUrl", "") : "https://m.tulo.example/digital-" + key + ".html");
    }
    // The account's 闪星 entry opens the page its profile names, which tells the member's own 闪星; the member club
    // and the level page tell the level the profile names on one ladder of levels.
    for (const auto& [user, held] : { std::pair { "tulo_demo", "860" }, std::pair { "tulo_fresh", "0" } }) {
        SCOPED_TRACE(user);
        logIn(user);
        auto profile = call("/profile/userProfileA.jsp");
        auto address = profile.value("shanxingActivity", "");
        auto page = transfer(address, "GET", Json());
        EXPECT_EQ(page.response.statusCode, 200) << address;
        EXPECT_NE(page.body.find(std::string("您当前共有") + held + "闪星"), std::string::npos) << page.body;
        for (const char* levels : { "/member/club.html", "/my_level.html" }) {
            auto shown = transfer(std::string("https://m.tulo.example") + levels, "GET", Json()).body;
            EXPECT_NE(shown.find("您当前的等级：" + profile.value("gradeName", "")), std::string::npos) << shown;
            EXPECT_NE(shown.find("普通会员、金卡会员、白金会员"), std::string::npos) << shown;
        }
    }
}

TEST_F(DemoShopTest, ACancelledOrderMovesToItsTabAndIsPaidNoMore)
{
    logIn();
    auto [placed, amount] = order("SK1030", 1);
    auto orderId = placed;
    auto inTab = [&](int status) {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", status }, { "pageSize", 50 }, { "currentPage", 1 } });
        auto orders = list.value("orderlist", Json::array());
        return std::any_of(
            orders.begin(), orders.end(), [&](const Json& order) { return order.value("orderId", "") == orderId; });
    };
    ASSERT_TRUE(inTab(2));
    ASSERT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
    EXPECT_FALSE(inTab(2));
    EXPECT_TRUE(inTab(4));
    EXPECT_EQ(
        at(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }), "/headInfo/orderHeadInfo/state"),
        "已取消");
    EXPECT_EQ(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } }).value("failReason", ""),
        "订单已取消");
}

TEST_F(DemoShopTest, ARestartOnTheSameFileKeepsTheLoginCartAndOrdersAndAFreshRootStartsClean)
{
    logIn();
    auto [orderId, amount] = order("SK1012", 1);
    ASSERT_FALSE(orderId.empty());
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1020C" }, { "number", 3 } })));
    auto cart = call("/order/cart/cartQueryV2.jsp").dump();

    start();
    // The app keeps its cookie, and the store its session.
    EXPECT_EQ(call("/order/cart/cartQueryV2.jsp").dump(), cart);
    EXPECT_EQ(figuresOf(orderId).list, amount);

    stateFile = (TestSupport::sandboxRoot() / "another-root" / "demo-store.sqlite3").string();
    std::filesystem::create_directories(TestSupport::sandboxRoot() / "another-root");
    start();
    EXPECT_EQ(
        call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } }).value("isSessionExpired", ""), "Y");
    logIn();
    EXPECT_NE(call("/order/cart/cartQueryV2.jsp").dump(), cart);
    EXPECT_FALSE(succeeded(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } })));
}

// A first run in a fresh home opens the store's file before the app has made its folders.
TEST_F(DemoShopTest, AStateFileWhoseFolderIsNotMadeYetKeepsTheShop)
{
    stateFile = (TestSupport::sandboxRoot() / "fresh-home" / "demo-store.sqlite3").string();
    start();
    logIn();
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1020C" }, { "number", 2 } })));
    auto cart = call("/order/cart/cartQueryV2.jsp").dump();
    start();
    EXPECT_TRUE(std::filesystem::exists(stateFile));
    EXPECT_EQ(call("/order/cart/cartQueryV2.jsp").dump(), cart);
}

TEST_F(DemoShopTest, HostileCallsAreRefusedAndChangeNothing)
{
    logIn("buyer01");
    auto [othersOrder, amount] = order("SK1000", 1);
    ASSERT_FALSE(othersOrder.empty());
    logIn();
    call("/order/cart/cartQueryV2.jsp");
    call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 } });
    auto before = stateText();

    struct Case {
        const char* path;
        Json body;
    };
    const Case cases[] = {
        { "/order/cart/cartAdd.jsp", { { "skuID", "NO-SUCH-SKU" }, { "number", 1 } } },
        { "/order/cart/cartAdd.jsp", { { "skuID", "SK1000" }, { "number", -3 } } },
        { "/order/cart/cartAdd.jsp", { { "skuID", Json::array({ "SK1000" }) } } },
        { "/order/cart/cartModify.jsp",
            { { "cartModifyList", Json::array({ { { "commerceItemID", "ci1000002" }, { "number", -1 } } }) } } },
        { "/cashier/queryCashierInfoV2.jsp", { { "orderId", othersOrder } } },
        { "/pay/payInfo.jsp", { { "orderId", othersOrder }, { "payTal", "101" } } },
        { "/order/orderprocessing/cancelOrder.jsp", { { "orderId", othersOrder } } },
        { "/profile/order/mainOrderViewBasic.jsp", { { "orderId", othersOrder } } },
        { "/profile/order/orderOperate.jsp", { { "orderId", othersOrder }, { "operateType", "1" } } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.path) + " " + each.body.dump());
        EXPECT_EQ(call(each.path, each.body).value("isSuccess", ""), "N");
    }
    // Without a session, or with a made-up one, the user's calls are refused.
    for (const char* made : { "", "0123456789abcdef0123456789abcdef01234567" }) {
        session = made;
        auto refused = call("/order/checkout/submitOrder.jsp");
        EXPECT_EQ(refused.value("isSessionExpired", ""), "Y");
    }
    EXPECT_EQ(stateText(), before);
    // The other user's order is still as it was, and no result page shows it without its key.
    auto page = transfer("https://m.tulo.example/pay/result.html?orderId=" + othersOrder, "GET", Json()).body;
    EXPECT_EQ(page.find(amount), std::string::npos);
}

TEST_F(DemoShopTest, AWebPageKnowsThePersonByTheLoginConfirmationAndAGuestPlacesNoBet)
{
    const std::string betting = "https://m.tulo.example/index.php?ctl=lottery&act=betting&lott_id=1001&issue=2026145";
    const std::string picking = "https://m.tulo.example/index.php?ctl=lottery&act=pick&lott_id=1001&issue=2026145";
    // The betting page needs a login, so the app asks a guest to log in before it opens it.
    EXPECT_NE(transfer(picking, "GET", Json()).body.find("&nlg=1"), std::string::npos);
    auto guest = transfer(betting, "GET", Json()).body;
    EXPECT_EQ(guest.find("order_success.html"), std::string::npos) << guest;
    EXPECT_EQ(call("/profile/checkSessionExpired.jsp").value("isSessionExpired", ""), "Y");

    logIn();
    EXPECT_EQ(call("/profile/checkSessionExpired.jsp").value("isSessionExpired", ""), "N");
    sessionCookie = "DYN_USER_CONFIRM";
    auto member = confirmBet(transfer(betting, "GET", Json()).body);
    EXPECT_NE(member.find("order_success.html?"), std::string::npos) << member;
    session = "0123456789abcdef0123456789abcdef01234567";
    EXPECT_EQ(confirmBet(transfer(betting, "GET", Json()).body).find("order_success.html"), std::string::npos);
}

TEST_F(DemoShopTest, WeChatTakesOffOnlyWhatItsRowPromisesAndATopUpShowsWhatWasPaid)
{
    logIn();
    // A 300M data top-up, ordered at the fill order's due amount as the app does.
    auto topUp = [&] {
        HTTPTransfer transfer { .URL = "https://recharge.tulo.example/recharge/v3/app/crtorder", .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json { { "cid", 22 }, { "pn", 13900005555LL }, { "pamt", 1960 } }.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return at(reply, "/body/oid");
    };
    auto paidAmount = [&](const std::string& orderId) {
        HTTPTransfer transfer { .URL = "https://recharge.tulo.example/recharge/v3/app/orderdetail?oid=" + orderId };
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.value(Json::json_pointer("/body/oinfo/tpamt"), Json(-1)).get<long long>();
    };
    struct Case {
        const char* payTal;
        long long paid; // Fen.
    };
    // A top-up's pay result page shows what the cashier asked: its row promises no offer, and WeChat takes it all.
    // A store order's offer is in the order amounts' table.
    for (const auto& each : { Case { "102", 1960 }, Case { "101", 1960 } }) {
        SCOPED_TRACE(each.payTal);
        auto orderId = topUp();
        ASSERT_FALSE(orderId.empty());
        auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(desk, "/cashierHeadInfo/payAmount"), "19.60");
        EXPECT_EQ(at(desk, "/payList/1/bankName"), "微信");
        EXPECT_EQ(at(desk, "/payList/1/promotion"), "");
        // The person first looks at WeChat, then pays by the channel of the case.
        ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "102" } })));
        ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", each.payTal } })));
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        EXPECT_EQ(paidAmount(orderId), each.paid);
    }
}

TEST_F(DemoShopTest, ALotteryBetTakesFromTheBalanceWhatItsPaymentPageSaysWasPaid)
{
    const std::string betting = "https://m.tulo.example/index.php?ctl=lottery&act=betting&lott_id=1001&issue=2026145";
    struct Case {
        const char* account; // A phone number registers a new, empty account.
        const char* link; // What the payment page is told was paid and is left to pay.
        const char* balanceBefore;
        const char* balanceAfter;
    };
    for (const auto& each : { Case { "tulo_demo", "&pay=1&paied=1", "1280.50", "1279.50" },
             Case { "13900001111", "&pay=2&paied=0", "0.00", "0.00" } }) {
        SCOPED_TRACE(each.account);
        sessionCookie = "SCN";
        if (std::string(each.account).starts_with("139"))
            registerAccount(each.account);
        else
            logIn(each.account);
        EXPECT_EQ(call("/profile/userProfileA.jsp").value("balance", ""), each.balanceBefore);
        sessionCookie = "DYN_USER_CONFIRM";
        auto page = confirmBet(transfer(betting, "GET", Json()).body);
        EXPECT_NE(page.find(each.link), std::string::npos) << page;
        sessionCookie = "SCN";
        EXPECT_EQ(call("/profile/userProfileA.jsp").value("balance", ""), each.balanceAfter);
    }
}

TEST_F(DemoShopTest, ATopUpOrderShowsItsFillOrdersAmountAtTheCashierInItsListAndDetailAndPaidOnceProviderPaid)
{
    logIn();
    auto recharge = [&](const std::string& path, const Json& body = Json()) {
        HTTPTransfer transfer { .URL = "https://recharge.tulo.example/recharge/v3/app/" + path,
            .method = body.is_null() ? "GET" : "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        if (!body.is_null()) {
            transfer.headers.set("Content-Type", "application/json");
            transfer.body = body.dump();
        }
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value("body", Json::object()) : Json::object();
    };
    struct Case {
        const char* kind;
        long long cid;
        const char* list;
    };
    for (const auto& each : { Case { "phone 20元", 2, "mtorderlst" }, Case { "data 300M", 22, "dtorderlst" } }) {
        SCOPED_TRACE(each.kind);
        const long long number = 13900005555LL;
        // The fill order's amount: the price less its activities, in fen.
        auto price = recharge("tlprice?pn=" + std::to_string(number) + "&cid=" + std::to_string(each.cid));
        auto due = price.value("osp", -1LL);
        ASSERT_GT(due, 0);
        auto orderId
            = recharge("crtorder", { { "cid", each.cid }, { "pn", number }, { "pamt", due } }).value("oid", "");
        ASSERT_FALSE(orderId.empty());
        char yuan[32];
        std::snprintf(yuan, sizeof yuan, "%lld.%02lld", due / 100, due % 100);
        EXPECT_EQ(at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount"),
            yuan);
        auto listed = [&] {
            for (const auto& order : recharge(std::string(each.list) + "?len=50").value("olst", Json::array()))
                if (order.value("oid", "") == orderId)
                    return order;
            return Json::object();
        };
        auto detail = [&] { return recharge("orderdetail?oid=" + orderId).value("oinfo", Json::object()); };
        EXPECT_EQ(listed().value("pamt", -1LL), due);
        EXPECT_EQ(listed().value("ostat", -1LL), 1);
        EXPECT_EQ(detail().value("tpamt", -1LL), due);

        ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
        // Paid five minutes after it was placed: the detail's history dates the payment then.
        Clock::advance(300);
        auto paidAt = static_cast<long long>(std::floor(Clock::now())) * 1000;
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        EXPECT_EQ(listed().value("ostat", -1LL), 2);
        EXPECT_EQ(detail().value("ostat", -1LL), 2);
        EXPECT_EQ(listed().value("pamt", -1LL), due);
        EXPECT_EQ(detail().value("tpamt", -1LL), due);
        auto history = recharge("orderdetail?oid=" + orderId).value("osh", Json::array());
        ASSERT_EQ(history.size(), 2u);
        EXPECT_EQ(history[1].value("ots", -1LL), paidAt);
        EXPECT_EQ(orderId.substr(0, 10), "MC" + DemoClock::text("%Y%m%d")) << "numbered by the app's day";
    }
}

TEST_F(DemoShopTest, TheCouponChooserOffersTheWalletsUnusedCouponsAndAnOrderUsesThem)
{
    logIn();
    // Every unused ticket of the wallet, by id, through all its pages.
    auto wallet = [&](int status) {
        std::map<std::string, Json> tickets;
        for (long page = 1;; ++page) {
            auto reply = call("/profile/memberCouponlist.jsp", { { "status", status }, { "currentPage", page } });
            for (const auto& ticket : reply.value("couponTicketList", Json::array()))
                tickets[ticket.value("ticketID", "")] = ticket;
            if (page >= reply.value("totalPage", 0L))
                return tickets;
        }
    };
    auto unused = wallet(0);
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto goodsAmount
        = Decimal::fromString(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("orderAmount", ""));

    // Each offered coupon is one of the wallet's, usable when its shop is open and the goods reach its "满N元".
    auto offered = call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "1" } });
    std::vector<Json> entries;
    for (const char* list : { "blueCouponList", "brandCouponList", "discountCoupnList", "redTicketList" }) {
        for (const auto& entry : offered.value(list, Json::array()))
            entries.push_back(entry);
    }
    for (const auto& shop : offered.value("shopList", Json::array())) {
        for (const auto& entry : shop.value("shopCouponList", Json::array()))
            entries.push_back(entry);
    }
    ASSERT_FALSE(entries.empty());
    long long usable = 0;
    std::string chosen;
    for (const auto& entry : entries) {
        auto id = entry.value("couponId", "");
        SCOPED_TRACE(id);
        ASSERT_TRUE(unused.count(id));
        EXPECT_EQ(entry.value("couponAmount", ""), unused[id].value("ticketAmount", ""));
        auto desc = unused[id].value("ticketDesc", "");
        auto rule = desc.find("满");
        auto threshold = rule == std::string::npos
            ? Decimal::zero()
            : Decimal::fromString(std::to_string(std::atoll(desc.c_str() + rule + 3)));
        // Usable only when its shop is open and the goods reach its "满N元"; which goods it covers is its rule's.
        bool expected = entry.value("available", "") == "Y";
        if (expected) {
            EXPECT_TRUE(unused[id].value("isOn", "") != "N" && !(goodsAmount < threshold));
        }
        usable += expected ? 1 : 0;
        if (expected && chosen.empty() && desc.find("不与店铺满减同享") == std::string::npos)
            chosen = id;
    }
    EXPECT_TRUE(
        std::any_of(entries.begin(), entries.end(), [](const Json& entry) { return entry["available"] == "N"; }));
    EXPECT_EQ(offered.value(Json::json_pointer("/shopList/0/shopName"), ""), "途洛自营");

    // The chosen coupon lowers the order, and the paid order moves it to the wallet's used list.
    ASSERT_FALSE(chosen.empty());
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ chosen }) } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(detail.value("availableTicketCount", 0LL), usable);
    EXPECT_EQ(Decimal::fromString(detail.value("usedTicketAmount", "")),
        Decimal::fromString(unused[chosen].value("ticketAmount", "")));
    auto tabBefore = std::atoll(memberFigures().tabCoupons.c_str());
    auto submitted = call("/order/checkout/submitOrder.jsp",
        { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto after = memberFigures();
    EXPECT_EQ(std::atoll(after.tabCoupons.c_str()), tabBefore - 1);
    EXPECT_EQ(after.walletCoupons, after.tabCoupons);
    EXPECT_FALSE(wallet(0).count(chosen));
    EXPECT_TRUE(wallet(1).count(chosen));
    // A used coupon is offered no more.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    EXPECT_FALSE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ chosen }) } })));
}

// The coupon centre gives each coupon it lists once to the member who asks, as a wallet coupon of the rule the page
// states: the wallet, the account tab and the fill order count it, and the order deducts it. A guest is asked to log
// in, a second take is refused, a registered account starts from its own empty wallet, and a restart keeps it all.
TEST_F(DemoShopTest, TheCouponCentreGivesEachCouponItListsOnceAndTheOrderDeductsIt)
{
    auto centre = [&](const std::string& take) {
        return transfer("https://m.tulo.example/coupons_center.html" + (take.empty() ? "" : "?take=" + take), "GET",
            Json())
            .body;
    };
    auto has = [](const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; };
    auto unusedTicket = [&](const std::string& id) {
        for (long page = 1;; ++page) {
            auto reply = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } });
            for (const auto& ticket : reply.value("couponTicketList", Json::array()))
                if (ticket.value("ticketID", "") == id)
                    return ticket;
            if (page >= reply.value("totalPage", 0L))
                return Json();
        }
    };
    struct Offer {
        const char* id;
        const char* title;
        const char* rule;
        const char* amount;
        const char* desc;
    };
    const Offer offers[] = { { "LQ30", "全场通用券", "满199减30", "30", "全场满199元可用" },
        { "LQ100", "家电品类券", "满2000减100", "100", "家电满2000元可用" },
        { "LQ31", "数码品类券", "满500减30", "30", "数码商品满500元可用" } };
    const auto link = [](const Offer& offer) { return std::string("?take=") + offer.id + "\">领取</a>"; };

    // A guest sees every coupon with its way to take it, and is asked to log in when it takes one.
    auto guestPage = centre("");
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.id);
        EXPECT_TRUE(has(guestPage, std::string(offer.title) + "：" + offer.rule)) << guestPage;
        EXPECT_TRUE(has(guestPage, link(offer)));
        EXPECT_TRUE(has(centre(offer.id), "请先登录后领取优惠券"));
    }
    EXPECT_TRUE(has(centre("LQ99"), "优惠券不存在"));

    for (const std::string member : { "tulo_demo", "13700002470" }) {
        SCOPED_TRACE(member);
        if (member == "tulo_demo")
            logIn();
        else
            registerAccount(member);
        auto before = std::atoll(memberFigures().tabCoupons.c_str());
        if (member != "tulo_demo") {
            EXPECT_EQ(before, 0) << "a new account's wallet is its own";
        }
        long long taken = 0;
        for (const auto& offer : offers) {
            SCOPED_TRACE(offer.id);
            auto page = centre(offer.id);
            EXPECT_TRUE(has(page, "领取成功")) << page;
            EXPECT_FALSE(has(page, link(offer))) << "shown taken";
            ++taken;
            auto ticket = unusedTicket(offer.id);
            ASSERT_TRUE(ticket.is_object());
            EXPECT_EQ(ticket.value("ticketAmount", ""), offer.amount);
            EXPECT_EQ(ticket.value("ticketDesc", ""), offer.desc);
            EXPECT_EQ(ticket.value("startDate", ""), DemoClock::text("%Y-%m-%d 00:00:00"));
            EXPECT_EQ(ticket.value("endDate", ""), DemoClock::text("%Y-%m-%d 23:59:59", 30 * DemoClock::daySeconds));
            // A second take gives nothing.
            EXPECT_TRUE(has(centre(offer.id), "每人限领1张"));
            auto figures = memberFigures();
            EXPECT_EQ(std::atoll(figures.tabCoupons.c_str()), before + taken);
            EXPECT_EQ(figures.walletCoupons, figures.tabCoupons);
        }
    }
    // Another member's takes are not the demo member's, and a restart keeps them taken.
    start();
    logIn();
    auto kept = centre("");
    for (const auto& offer : offers) {
        EXPECT_FALSE(has(kept, link(offer))) << offer.id;
        EXPECT_TRUE(has(centre(offer.id), "每人限领1张")) << offer.id;
    }

    // The fill order offers the taken coupon where its rule applies, and the order and its cashier deduct it.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    auto goodsAmount = Decimal::fromString(fill.value("orderAmount", ""));
    auto blue = call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "1" } })
                    .value("blueCouponList", Json::array());
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.id);
        auto entry = std::find_if(
            blue.begin(), blue.end(), [&](const Json& coupon) { return coupon.value("couponId", "") == offer.id; });
        ASSERT_NE(entry, blue.end());
        auto threshold = std::string(offer.desc).find("2000") != std::string::npos ? 2000
            : std::string(offer.desc).find("500") != std::string::npos             ? 500
                                                                                   : 199;
        EXPECT_EQ(entry->value("available", ""), goodsAmount < Decimal::fromInteger(threshold) ? "N" : "Y")
            << goodsAmount.toString();
    }
    ASSERT_FALSE(goodsAmount < Decimal::fromInteger(199)) << goodsAmount.toString();
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "LQ30" }) } })));
    auto applied = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(Decimal::fromString(applied.value("payAmount", "")),
        Decimal::fromString(fill.value("payAmount", "")) - Decimal::fromInteger(30));
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    auto desk = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ orderId }) } });
    EXPECT_EQ(Decimal::fromString(at(desk, "/cashierHeadInfo/payAmount")),
        Decimal::fromString(applied.value("payAmount", "")));
    EXPECT_TRUE(unusedTicket("LQ30").is_null()) << "the order used it";
    EXPECT_TRUE(has(centre("LQ30"), "每人限领1张")) << "a used coupon stays taken";
}

// The coupon collecting activity gives the coupon it lists, in the state it lists it, once.
TEST_F(DemoShopTest, TheCouponCollectingActivityGivesTheCouponItListsOnce)
{
    logIn();
    auto listed = [&](const std::string& id) {
        for (const auto& tag : call("/promotion/fetchcoupon/showCoupons.jsp").value("firstLevelTagList", Json::array()))
            for (const auto& coupon : tag.value("couponList", Json::array()))
                if (coupon.value("couponId", "") == id)
                    return coupon;
        return Json();
    };
    auto walletTicket = [&](const std::string& id) {
        for (long page = 1;; ++page) {
            auto reply = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } });
            for (const auto& ticket : reply.value("couponTicketList", Json::array()))
                if (ticket.value("ticketID", "") == "FC" + id)
                    return ticket;
            if (page >= reply.value("totalPage", 0L))
                return Json();
        }
    };
    struct Row {
        const char* id;
        const char* refusal; // "" when it is given.
    };
    const Row rows[] = { { "C-1", "" }, { "C-6", "" }, { "C-1", "您已领取过该优惠券" }, { "C-2", "该券仅限未下单的新用户领取" },
        { "C-3", "活动尚未开始" }, { "C-4", "此优惠券已领完，看看其他的吧" }, { "C-9", "优惠券不存在" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        auto shown = listed(row.id);
        auto before = std::atoll(memberFigures().walletCoupons.c_str());
        auto reply = call("/profile/fetchCoupon.jsp", { { "couponId", row.id } });
        EXPECT_EQ(reply.value("failReason", ""), row.refusal);
        auto given = std::string(row.refusal).empty();
        EXPECT_EQ(std::atoll(memberFigures().walletCoupons.c_str()), before + (given ? 1 : 0));
        if (!given)
            continue;
        auto ticket = walletTicket(row.id);
        ASSERT_TRUE(ticket.is_object());
        EXPECT_EQ(ticket.value("ticketAmount", ""), shown.value("couponAmount", ""));
        EXPECT_EQ(ticket.value("ticketType", ""), shown.value("couponType", "")) << "the kind it listed";
        EXPECT_TRUE(ticket.value("ticketDesc", "").ends_with(shown.value("desc", "")));
        EXPECT_EQ(listed(row.id).value("fetchState", ""), "2");
    }
}

// Every chooser of a goods fill order offers the wallet's own unused coupons, and a coupon one order used leaves the
// wallet's unused list, every chooser and every count.
TEST_F(DemoShopTest, EveryCouponChooserOffersTheWalletsCouponsAndAnOrderUsesThemOnce)
{
    logIn();
    auto wallet = [&](int status) {
        std::map<std::string, Json> tickets;
        for (long page = 1;; ++page) {
            auto reply = call("/profile/memberCouponlist.jsp", { { "status", status }, { "currentPage", page } });
            for (const auto& ticket : reply.value("couponTicketList", Json::array()))
                tickets[ticket.value("ticketID", "")] = ticket;
            if (page >= reply.value("totalPage", 0L))
                return tickets;
        }
    };
    const auto password = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    // An offered coupon: id, face value, usable.
    struct Offer {
        std::string id;
        std::string amount;
        bool isUsable;
    };
    auto fromChooser = [](const Json& reply) {
        std::vector<Offer> offers;
        auto add = [&](const Json& list) {
            for (const auto& entry : list)
                offers.push_back({ entry.value("couponId", ""), entry.value("couponAmount", ""),
                    entry.value("available", "") == "Y" });
        };
        for (const char* list : { "blueCouponList", "brandCouponList", "discountCoupnList", "redTicketList" })
            add(reply.value(list, Json::array()));
        for (const auto& shop : reply.value("shopList", Json::array()))
            add(shop.value("shopCouponList", Json::array()));
        return offers;
    };
    auto fromRedChooser = [](const Json& reply) {
        std::vector<Offer> offers;
        for (const char* list : { "redTicketList", "unAvailableRedTicketList" }) {
            for (const auto& entry : reply.value(list, Json::array()))
                offers.push_back({ entry.value("redTicketID", ""), entry.value("redTicketAmount", ""),
                    std::string(list) == "redTicketList" });
        }
        return offers;
    };
    auto openCheckout = [&] {
        ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
        ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    };
    auto openGroupBuy = [&] {
        ASSERT_TRUE(succeeded(call(
            "/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 2 } })));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
    };
    auto presale = [&](const char* modifying) {
        return call("/presell/cart/presellPurchase.jsp",
            { { "skuID", "1006001" }, { "goodsNo", "P1006" }, { "preSellPromoItem", "PS2026" }, { "buyCount", "1" },
                { "orderModifying", modifying } });
    };
    struct Road {
        const char* name;
        std::function<void()> open;
        std::function<std::vector<Offer>()> offered;
        std::function<Json(const std::string&)> choose;
        // What the fill order takes for the chosen coupons.
        std::function<std::string()> taken;
        std::function<Json()> submit;
    };
    const Road roads[] = {
        { "checkout", openCheckout,
            [&] {
                return fromChooser(call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "1" } }));
            },
            [&](const std::string& id) {
                return call("/order/checkoutV2/applyCouponV2.jsp",
                    { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ id }) } });
            },
            [&] { return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("usedTicketAmount", ""); },
            [&] {
                return call("/order/checkout/submitOrder.jsp", { { "payPassword", password } });
            } },
        { "checkout's red coupons", openCheckout,
            [&] { return fromRedChooser(call("/order/checkout/listCartCoupon.jsp")); },
            [&](const std::string& id) {
                return call("/order/checkout/applyCoupon.jsp",
                    { { "isApplyRedCoupon", "Y" }, { "redCouponIds", Json::array({ id }) } });
            },
            [&] { return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("usedTicketAmount", ""); },
            [&] {
                return call("/order/checkout/submitOrder.jsp", { { "payPassword", password } });
            } },
        { "group buy", openGroupBuy,
            [&] {
                return fromChooser(call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "2" } }));
            },
            [&](const std::string& id) {
                return call("/order/checkoutV2/applyCouponV2.jsp",
                    { { "businessType", "2" }, { "couponType", "1" }, { "operationType", "1" },
                        { "couponIds", Json::array({ id }) } });
            },
            [&] {
                return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } })
                    .value("usedTicketAmount", "");
            },
            [&] {
                return call(
                    "/order/checkout/submitOrder.jsp", { { "businessType", "2" }, { "payPassword", password } });
            } },
        { "presale", [&] { ASSERT_TRUE(succeeded(presale("N"))); },
            [&] { return fromRedChooser(call("/presell/checkout/listCartCoupon.jsp")); },
            [&](const std::string& id) {
                return call("/presell/checkout/applyCoupon.jsp",
                    { { "isApplyRedCoupon", "Y" }, { "redCouponIds", Json::array({ id }) } });
            },
            [&] { return presale("Y").value("useRedTicketPrice", ""); },
            [&] {
                return call("/presell/checkout/submitOrder.jsp",
                    { { "mobileNum", "13800138000" }, { "payPassword", password } });
            } },
    };
    // The seeded red coupons are the channel's and the cinema's: the activity's whole-order one is taken for the
    // ordinary goods.
    ASSERT_TRUE(succeeded(call("/profile/fetchCoupon.jsp", { { "couponId", "C-1" } })));
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto unused = wallet(0);
        road.open();
        auto offers = road.offered();
        ASSERT_FALSE(offers.empty());
        std::string chosen;
        for (const auto& offer : offers) {
            SCOPED_TRACE(offer.id);
            ASSERT_TRUE(unused.count(offer.id));
            EXPECT_EQ(
                Decimal::fromString(offer.amount), Decimal::fromString(unused[offer.id].value("ticketAmount", "")));
            if (offer.isUsable && chosen.empty()
                && unused[offer.id].value("ticketDesc", "").find("不与店铺满减同享") == std::string::npos)
                chosen = offer.id;
        }
        ASSERT_FALSE(chosen.empty());
        ASSERT_TRUE(succeeded(road.choose(chosen)));
        EXPECT_EQ(Decimal::fromString(road.taken()), Decimal::fromString(unused[chosen].value("ticketAmount", "")));

        auto before = std::atoll(memberFigures().tabCoupons.c_str());
        auto submitted = road.submit();
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto after = memberFigures();
        EXPECT_EQ(std::atoll(after.tabCoupons.c_str()), before - 1);
        EXPECT_EQ(after.walletCoupons, after.tabCoupons);
        EXPECT_FALSE(wallet(0).count(chosen));
        EXPECT_TRUE(wallet(1).count(chosen));
        road.open();
        for (const auto& offer : road.offered())
            EXPECT_NE(offer.id, chosen);
    }
}

// The fill orders' wallet (稳钱袋) is the member's one wallet: they offer what its own page shows, and an order that
// uses it takes the amount from it with a payment in its records. A member without a wallet is offered none.
TEST_F(DemoShopTest, TheFillOrdersOfferAndSpendTheWalletItsOwnPageShows)
{
    logIn();
    // A wallet call, signed as the wallet's screens sign it.
    auto walletCall = [&](const std::string& path, Json body) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& item : body.items())
            pairs.emplace_back(item.key(), item.value().get<std::string>());
        pairs.emplace_back("key", NSBundle::mainBundle()->setting("TLFWQDPublicUnit.signWord").get<std::string>());
        auto lower = [](std::string text) {
            for (auto& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        std::stable_sort(
            pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) { return lower(a.first) < lower(b.first); });
        std::string text;
        for (const auto& [name, value] : pairs)
            text += (text.empty() ? "" : "&") + name + "=" + value;
        body["key"] = TLBCommonCrypto::md5Encrypt(text).value_or("");
        return call("/profile/richTreasure/" + path, body);
    };
    auto walletBalance = [&] {
        return Decimal::fromString(walletCall("myRichAccount.jsp", Json::object()).value("availableAmount", ""));
    };
    const auto password = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    struct Road {
        const char* name;
        std::function<void()> open;
        Json kind;
    };
    const Road roads[] = {
        { "checkout",
            [&] {
                ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
                ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
            },
            Json::object() },
        { "group buy",
            [&] {
                ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                    { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 2 } })));
            },
            { { "businessType", "2" } } },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto held = walletBalance();
        ASSERT_FALSE(held.isNaN());
        road.open();
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", road.kind);
        EXPECT_EQ(Decimal::fromString(detail.value("wqdAvailableAmount", "")), held);
        EXPECT_EQ(detail.value("isSupportWqd", ""), "Y");
        ASSERT_TRUE(succeeded(call("/order/checkout/sendAndCheckWqdSMS.jsp", { { "verifyCode", "135790" } })));
        ASSERT_TRUE(succeeded(call("/order/checkout/applyWqd.jsp", { { "opType", "1" } })));
        detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", road.kind);
        auto used = Decimal::fromString(detail.value("usedWqdAmount", ""));
        EXPECT_GT(used, Decimal::zero());
        EXPECT_EQ(detail.value("payAmount", ""), "0.00");
        auto submit = road.kind;
        submit["payPassword"] = password;
        auto submitted = call("/order/checkout/submitOrder.jsp", submit);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        EXPECT_EQ(walletBalance(), held - used);
        auto records = walletCall("tradeDetails.jsp", { { "tradeType", "4" }, { "dateRangeType", "0" } }).dump();
        EXPECT_NE(records.find("-" + detail.value("usedWqdAmount", "")), std::string::npos) << records;
        // The result names the wallet as what paid, not an online payment nobody made.
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", submitted.value("orderId", "") } });
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payWayDesc"), std::string()), "稳钱袋")
            << cashier.dump();
    }

    registerAccount("13700002470");
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(detail.value("wqdAvailableAmount", ""), "0.00");
    EXPECT_EQ(detail.value("isSupportWqd", ""), "N");
}

// Each goods a page shows carries its own number, the one its goods page sells it by: the rush-buy channel's goods
// on their page and the scanner's goods, at the goods page's price.
TEST_F(DemoShopTest, TheChannelAndTheScannerNameEachGoodsByItsOwnNumber)
{
    auto channel = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", "R-qgSlot1-g1" } });
    ASSERT_TRUE(succeeded(channel)) << channel.dump();
    EXPECT_EQ(at(channel, "/skuList/0/goodsNo"), "P-qgSlot1-g1");
    EXPECT_EQ(at(channel, "/skuList/0/skuID"), "S-qgSlot1-g1");

    for (const char* code : { "6901234100101", "6901234100200" }) {
        SCOPED_TRACE(code);
        auto scanned = call("/barcode/barcode.jsp", { { "barCode", code } });
        std::set<std::string> numbers;
        for (const auto& goods : scanned.value("goodsList", Json::array())) {
            auto goodsNo = goods.value("goodsNo", "");
            SCOPED_TRACE(goodsNo);
            EXPECT_TRUE(numbers.insert(goodsNo).second);
            std::string price;
            for (const auto& sku : DemoCatalogue::goodsPageSkus(goodsNo)) {
                if (sku.value("skuID", "") == goods.value("skuID", ""))
                    price = sku.value("price", "");
            }
            EXPECT_EQ(price, goods.value("skuOriginalPrice", ""));
        }
        EXPECT_FALSE(numbers.empty());
    }
}

// Every shop the store names (the shop search, the home page's shop floors, the favourite shops, the goods pages)
// has goods: its lists, its category panel and its home page show the goods whose goods pages name that shop, and
// every category the panel offers lists some. A shop nobody names has no page.
TEST_F(DemoShopTest, AShopShowsOnlyTheGoodsWhoseGoodsPagesNameIt)
{
    auto shopOf = [&](const std::string& goodsNo, const std::string& skuID) {
        return at(call("/product/newProductShow.jsp", { { "goodsNo", goodsNo }, { "skuID", skuID } }),
            "/data/bbcShopInfo/bbcShopId");
    };
    // Where each shop is named, and by what.
    std::map<std::string, std::set<std::string>> named;
    auto found = post("https://shop-search.tulo.example/p/asynSearch?module=shopSearch&from=self",
        { { "question", "途洛" }, { "pageNum", 1 }, { "pageSize", 50 } });
    for (const auto& shop : found.value("shopList", Json::array()))
        named[shop.value("shopId", "")].insert("shop search");
    auto floor = call("/promotion/promscms/shopRecommendation.jsp");
    for (const auto& shop : floor.value("shopRecommendList", Json::array()))
        named[shop.value("shopId", "")].insert("shop floor");
    collectShopsOfPage(call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } }), named);
    logIn();
    for (const auto& shop :
        call("/profile/mall/shopUserCollectionList.jsp", { { "pageSize", 50 } }).value("shopsList", Json::array()))
        named[shop.value("merchantId", "")].insert("favourites");
    for (const auto& goods : searched(Json::object())) {
        if (auto shopId = shopOf(goods.goodsNo, goods.skuID); !shopId.empty())
            named[shopId].insert("goods page " + goods.goodsNo);
    }
    ASSERT_TRUE(named.contains("80001") && named.contains("90001"));

    for (const auto& [shopId, where] : named) {
        SCOPED_TRACE(shopId + " named by " + *where.begin());
        auto whole = searched({ { "merchantId", shopId }, { "catId", "0" } });
        EXPECT_FALSE(whole.empty());
        for (const auto& goods : whole)
            EXPECT_EQ(shopOf(goods.goodsNo, goods.skuID), shopId) << goods.goodsNo;
        // Each category of the panel lists goods, and together they are the whole shop.
        auto tree = call("/mall/shopAllCategorys.jsp", { { "merchantId", shopId } });
        ASSERT_TRUE(succeeded(tree));
        size_t inCategories = 0;
        for (const auto& first : tree.value("firstLevelCategories", Json::array())) {
            auto leaves = first.value("goodsTypeList", Json::array({ first }));
            for (const auto& leaf : leaves) {
                auto listed = searched({ { "merchantId", shopId }, { "catId", leaf.value("goodsTypeId", "") } });
                EXPECT_FALSE(listed.empty()) << leaf.dump();
                inCategories += listed.size();
            }
        }
        EXPECT_EQ(inCategories, whole.size());
        ASSERT_FALSE(whole.empty());
        // The goods page names the shop as the shop search does and counts the goods its lists show.
        auto page
            = call("/product/newProductShow.jsp", { { "goodsNo", whole[0].goodsNo }, { "skuID", whole[0].skuID } });
        ASSERT_NE(DemoCatalogue::shopOf(shopId), nullptr);
        EXPECT_EQ(at(page, "/data/bbcShopInfo/bbcShopName"), DemoCatalogue::shopOf(shopId)->name);
        auto count = at(page, "/data/bbcShopInfo/shopGoodsNum");
        EXPECT_TRUE(count.empty() || count == std::to_string(whole.size())) << count;
        auto home = transfer("https://m.tulo.example/shop-" + shopId + ".html", "GET", Json()).body;
        EXPECT_NE(home.find("/product-" + whole.front().goodsNo + "-"), std::string::npos) << home;
    }
    auto unnamed = transfer("https://m.tulo.example/shop-80002.html", "GET", Json());
    EXPECT_EQ(unnamed.response.statusCode, 404);
    EXPECT_FALSE(succeeded(call("/mall/shopAllCategorys.jsp", { { "merchantId", "80002" } })));

    // The home page's shop floor shows each shop's goods at their goods pages' prices.
    ASSERT_FALSE(floor.value("shopRecommendList", Json::array()).empty());
    for (const auto& shop : floor["shopRecommendList"]) {
        EXPECT_FALSE(shop.value("shopGoodsBeanList", Json::array()).empty()) << shop.dump();
        for (const auto& goods : shop.value("shopGoodsBeanList", Json::array())) {
            SCOPED_TRACE(goods.dump());
            auto skuID = goods.value("skuID", "");
            EXPECT_EQ(shopOf(goods.value("productID", ""), skuID), shop.value("shopId", ""));
            auto inventory = call("/product/newInventoryInquiry.jsp",
                { { "goodsList",
                    Json::array({ { { "goodsNo", goods.value("productID", "") }, { "skuID", skuID } } }) } });
            EXPECT_EQ(Decimal::fromString(at(inventory, "/data/itemInfo/skuPrice")),
                Decimal::fromString(at(goods, "/priceBean/skuPrice")));
        }
    }
}

// Every link of the home page and the mobile-exclusive channel to a category's goods list ("…/category-ID.html")
// names a category the goods search lists goods of.
TEST_F(DemoShopTest, EveryHomeLinkToACategoryOpensAListWithGoods)
{
    std::set<std::string> categories;
    std::function<void(const Json&)> collect = [&](const Json& value) {
        if (value.is_string()) {
            const auto& text = value.get<std::string>();
            auto at = text.find("/category-");
            auto end = text.find(".html", at);
            if (at != std::string::npos && end != std::string::npos)
                categories.insert(text.substr(at + 10, end - at - 10));
        }
        if (value.is_structured())
            for (const auto& child : value)
                collect(child);
    };
    for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" })
        collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
    EXPECT_FALSE(categories.empty());
    for (const auto& category : categories)
        EXPECT_FALSE(searched({ { "catId", category } }).empty()) << category;
}

// Each card of the home page's shop floor shows the shop its home shows: its first goods, in that order, and the
// visits its home has had, which every opening (a guest's, any member's) moves on, also after a restart.
TEST_F(DemoShopTest, AShopFloorCardShowsItsShopsHomeGoodsAndCountsItsVisits)
{
    auto cards = [&] {
        std::map<std::string, Json> byShop;
        for (const auto& card :
            call("/promotion/promscms/shopRecommendation.jsp").value("shopRecommendList", Json::array()))
            byShop[card.value("shopId", "")] = card;
        return byShop;
    };
    auto open = [&](const std::string& shopId) {
        return transfer("https://m.tulo.example/shop-" + shopId + ".html", "GET", Json()).body;
    };
    const struct {
        const char* shopId;
        const char* before;
        const char* afterThree;
    } rows[] = {
        { "80001", "1.2万", "1.2万" },
        { "90001", "8630", "8633" },
    };
    auto shown = cards();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shopId);
        ASSERT_TRUE(shown.contains(row.shopId));
        const auto& card = shown[row.shopId];
        EXPECT_EQ(card.value("visitCount", ""), row.before);
        // The card's goods are the first its home links, in its order.
        auto home = open(row.shopId);
        std::vector<std::string> linked;
        for (size_t at = home.find("/product-"); at != std::string::npos && linked.size() < 3;
             at = home.find("/product-", at + 1))
            linked.push_back(home.substr(at + 9, home.find(".html", at) - at - 9));
        std::vector<std::string> onCard;
        for (const auto& goods : card.value("shopGoodsBeanList", Json::array()))
            onCard.push_back(goods.value("productID", "") + "-" + goods.value("skuID", ""));
        ASSERT_FALSE(onCard.empty());
        ASSERT_FALSE(linked.empty()) << home;
        // The marketplace shop's home links its best seller and then its lists, the overseas shop's its goods.
        if (linked.size() == 1)
            EXPECT_EQ(onCard.front(), linked.front());
        else
            EXPECT_EQ(onCard, linked) << home;
    }
    // The member's favourite shops show the goods their cards show, in that order.
    logIn();
    auto kept = call("/profile/mall/shopUserCollectionList.jsp", { { "pageSize", 50 } }).value("shopsList", Json::array());
    EXPECT_FALSE(kept.empty());
    for (const auto& shop : kept) {
        auto card = shown[shop.value("merchantId", "")].value("shopGoodsBeanList", Json::array());
        auto goods = shop.value("shopGoodsList", Json::array());
        ASSERT_GE(goods.size(), card.size()) << shop.dump();
        for (size_t at = 0; at < card.size(); ++at)
            EXPECT_EQ(goods[at].value("skuId", ""), card[at].value("skuID", "")) << shop.dump();
    }
    open("90001");
    logIn("tulo_fresh");
    open("90001");
    EXPECT_EQ(cards()["90001"].value("visitCount", ""), "8633");
    start();
    EXPECT_EQ(cards()["90001"].value("visitCount", ""), "8633");
    store->changeState([](DemoState& state) {
        auto& visits = state.section("shopVisits");
        visits["80001"] = visits.value("80001", 0) + 998;
    });
    EXPECT_EQ(cards()["80001"].value("visitCount", ""), "1.2万");
    open("80001");
    EXPECT_EQ(cards()["80001"].value("visitCount", ""), "1.3万") << "12,000 before, 1,000 since";
}

// The favourite shops' tab of the good-shops page lists the shops the member's favourite shops list holds, and
// follows a removal; a new account keeps none.
TEST_F(DemoShopTest, TheFavouriteShopsTabListsTheMembersOwnFavouriteShops)
{
    auto listed = [&] {
        std::vector<std::string> ids;
        for (const auto& shop : call("/profile/mall/shopUserCollectionList.jsp", { { "pageSize", 50 } })
                 .value("shopsList", Json::array()))
            ids.push_back(shop.value("merchantId", ""));
        return ids;
    };
    auto tabbed = [&] {
        auto page = transfer("https://m.tulo.example/shop_collect.html", "GET", Json()).body;
        std::vector<std::string> ids;
        for (size_t at = page.find("/shop-"); at != std::string::npos; at = page.find("/shop-", at + 1))
            ids.push_back(page.substr(at + 6, page.find(".html", at) - at - 6));
        return ids;
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        size_t kept;
    };
    const Step steps[] = {
        { "demo member", [&] { logIn(); }, DemoCatalogue::shops().size() },
        { "after a removal",
            [&] {
                ASSERT_TRUE(succeeded(call("/profile/mall/shopCollection.jsp",
                    { { "isDelFlag", "Y" }, { "merchantIds", DemoCatalogue::shops().front().id } })));
            },
            DemoCatalogue::shops().size() - 1 },
        { "new account", [&] { registerAccount("13700002470"); }, 0 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(tabbed(), listed());
        EXPECT_EQ(tabbed().size(), step.kept);
    }
}

// A shop's home counts the goods its lists show, whole and by each category of its panel, as its goods pages count
// them, and shows the coupons of the shop the member's wallet holds: none for a new account, a login for a guest.
TEST_F(DemoShopTest, AShopsHomeCountsItsListsGoodsAndShowsTheMembersOwnShopCoupons)
{
    const std::string shopId = "80001";
    auto home = [&] { return transfer("https://m.tulo.example/shop-" + shopId + ".html", "GET", Json()).body; };
    // Each list link of the home: its category and the count it shows. The whole shop opens the goods list; each area
    // a page of its own ("/shop/area/SHOP-CATEGORY.html").
    const std::string areaPrefix = "/shop/area/" + shopId + "-";
    auto shownCounts = [&](const std::string& page) {
        std::map<std::string, std::string> counts;
        auto count = [&](const std::string& catId, size_t at) {
            auto open = page.find("（", at);
            auto close = page.find("）", open);
            counts[catId] = page.substr(open + std::string("（").size(), close - open - std::string("（").size());
        };
        for (size_t at = page.find("catId="); at != std::string::npos; at = page.find("catId=", at + 1))
            count(page.substr(at + 6, page.find('&', at) - at - 6), at);
        for (size_t at = page.find(areaPrefix); at != std::string::npos; at = page.find(areaPrefix, at + 1)) {
            auto start = at + areaPrefix.size();
            count(page.substr(start, page.find(".html", start) - start), at);
        }
        return counts;
    };
    auto counts = shownCounts(home());
    auto whole = searched({ { "merchantId", shopId }, { "catId", "0" } });
    ASSERT_FALSE(whole.empty());
    auto page = call("/product/newProductShow.jsp", { { "goodsNo", whole[0].goodsNo }, { "skuID", whole[0].skuID } });
    EXPECT_EQ(counts["0"], at(page, "/data/bbcShopInfo/shopGoodsNum"));
    EXPECT_EQ(counts["0"], std::to_string(whole.size()));
    auto tree = call("/mall/shopAllCategorys.jsp", { { "merchantId", shopId } });
    size_t leaves = 0;
    for (const auto& first : tree.value("firstLevelCategories", Json::array())) {
        for (const auto& leaf : first.value("goodsTypeList", Json::array({ first }))) {
            auto catId = leaf.value("goodsTypeId", "");
            SCOPED_TRACE(catId);
            auto listed = searched({ { "merchantId", shopId }, { "catId", catId } });
            EXPECT_EQ(counts[catId], std::to_string(listed.size()));
            // The area's page is titled by its name and lists its goods, each opening its goods page.
            auto area = transfer("https://m.tulo.example" + areaPrefix + catId + ".html", "GET", Json()).body;
            EXPECT_NE(area.find("<h1>" + leaf.value("goodsTypeName", "?") + "专区</h1>"), std::string::npos) << area;
            for (const auto& goods : listed)
                EXPECT_NE(area.find("/product-" + goods.goodsNo + "-"), std::string::npos) << goods.goodsNo;
            ++leaves;
        }
    }
    EXPECT_EQ(counts.size(), leaves + 1);

    // The coupons: the wallet's open shop coupons, each as the wallet shows it, for every member.
    struct Visitor {
        const char* name;
        std::function<void()> enter;
        bool asksLogin;
        bool holdsShopCoupons;
    };
    const Visitor visitors[] = {
        { "guest", [] {}, true, false },
        { "demo member", [&] { logIn(); }, false, true },
        { "new account", [&] { registerAccount("13700002472"); }, false, false },
    };
    for (const auto& visitor : visitors) {
        SCOPED_TRACE(visitor.name);
        visitor.enter();
        auto shown = home();
        EXPECT_EQ(shown.find("nlg=1") != std::string::npos, visitor.asksLogin);
        if (visitor.asksLogin)
            continue;
        size_t held = 0;
        Json wallet = Json::array();
        for (long page = 1, pages = 1; page <= pages; ++page) {
            auto reply = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", page } });
            pages = reply.value("totalPage", 0L);
            for (const auto& coupon : reply.value("couponTicketList", Json::array()))
                wallet.push_back(coupon);
        }
        for (const auto& coupon : wallet) {
            bool isShops = coupon.value("ticketType", "") == "2" && !coupon.value("id", "").empty()
                && coupon.value("isOn", "") != "N";
            EXPECT_EQ(shown.find(coupon.value("ticketDesc", "")) != std::string::npos, isShops) << coupon.dump();
            held += isShops;
        }
        EXPECT_EQ(held > 0, visitor.holdsShopCoupons);
        EXPECT_EQ(shown.find("暂无可用的店铺优惠券") != std::string::npos, held == 0);
    }
}

// Every category the category tab offers lists only goods whose goods pages name it, and every goods a list shows is
// listed by the categories its goods page names; the goods are priced as goods of their kind.
// A shop shows one set of scores wherever it appears: the shop search and its goods' pages.
TEST_F(DemoShopTest, AShopShowsItsGoodsPagesScoresWhereverItAppears)
{
    auto page = call("/product/newProductShow.jsp", { { "goodsNo", "P1002" }, { "skuID", "1002001" } });
    auto scores = page.value(Json::json_pointer("/data/bbcShopInfo"), Json());
    ASSERT_EQ(scores.value("bbcShopId", ""), "80001") << page.dump().substr(0, 300);
    auto found = post("https://search.tulo.example/p/asynSearch?module=shopSearch", { { "question", "云川" } });
    ASSERT_EQ(found.value("shopList", Json::array()).size(), 1u) << found.dump();
    EXPECT_EQ(at(found, "/shopList/0/score"), scores.value("shopLevel", ""));
}

TEST_F(DemoShopTest, EveryCategoryListsOnlyTheGoodsWhoseGoodsPagesNameIt)
{
    struct Named {
        std::string first;
        std::string last;
    };
    std::map<std::string, Named> pages;
    auto pageOf = [&](const Listed& goods) -> const Named& {
        if (!pages.contains(goods.goodsNo)) {
            auto shown
                = call("/product/newProductShow.jsp", { { "goodsNo", goods.goodsNo }, { "skuID", goods.skuID } });
            pages[goods.goodsNo]
                = { at(shown, "/data/itemInfo/firstCategoryId"), at(shown, "/data/itemInfo/thirdCategoryID") };
        }
        return pages[goods.goodsNo];
    };
    std::map<std::string, std::set<std::string>> listedBy;
    auto catalogue = call("/product/printCatalog.jsp");
    for (const auto& first : catalogue.value("firstLevelCategories", Json::array())) {
        auto firstId = first.value("goodsTypeId", "");
        std::set<std::string> ids { firstId };
        auto sections = call("/product/printCatalog.jsp", { { "catalogID", firstId } });
        for (const auto& section :
            sections.value(Json::json_pointer("/firstLevelCategories/0/secondLevelCategories"), Json::array())) {
            for (const auto& tile : section.value("goodsTypeList", Json::array())) {
                auto id = tile.value("goodsTypeId", "");
                if (!id.empty() && id.find("://") == std::string::npos && section.value("brandCategorys", 0) == 1)
                    ids.insert(id);
            }
        }
        for (const auto& id : ids) {
            SCOPED_TRACE(id);
            for (const auto& goods : searched({ { "catId", id } })) {
                const auto& named = pageOf(goods);
                EXPECT_TRUE(named.first == firstId && (id == firstId || named.last == id))
                    << goods.goodsNo << " names " << named.first << "/" << named.last;
                listedBy[goods.goodsNo].insert(id);
            }
        }
    }
    struct Kind {
        const char* subCatId;
        int cheapest;
        int dearest;
    };
    constexpr Kind kinds[]
        = { { "c101", 999, 6999 }, { "c102", 19, 999 }, { "c201", 1999, 9999 }, { "c202", 1899, 9999 } };
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.isRecommended || goods.isChannel)
            continue;
        auto goodsNo = DemoJson::string(goods.entry, "goodsNo");
        SCOPED_TRACE(goodsNo);
        const auto& named = pageOf({ goodsNo, DemoJson::string(goods.entry, "skuID"), "" });
        EXPECT_EQ(named.first, goods.catId);
        EXPECT_EQ(named.last, goods.subCatId);
        EXPECT_TRUE(listedBy[goodsNo].contains(named.first) && listedBy[goodsNo].contains(named.last))
            << "listed by " << listedBy[goodsNo].size() << " categories";
        for (const auto& kind : kinds) {
            if (goods.subCatId == kind.subCatId) {
                EXPECT_TRUE(goods.lowestPrice >= kind.cheapest && goods.lowestPrice <= kind.dearest)
                    << goods.lowestPrice;
            }
        }
    }
    // The marketplace sells in every category of the generated goods, not in one of them.
    std::set<std::string> marketplace;
    for (const auto* goods : DemoCatalogue::shopGoods("80001"))
        marketplace.insert(goods->subCatId);
    EXPECT_TRUE(marketplace.contains("c101") && marketplace.contains("c102") && marketplace.contains("c201")
        && marketplace.contains("c202"));
}

// Every goods a seeded record of the demo member names opens a goods page that agrees with it: the page sells that
// SKU under that number, by the name the record shows and at the price it shows (a gift's free line aside). A
// favourite shows its page's picture and shop too, and files under the category its page names, which the
// favourites' filter lists and filters by.
TEST_F(DemoShopTest, EveryGoodsASeededRecordNamesOpensAGoodsPageThatAgreesWithIt)
{
    logIn();
    struct Named {
        std::string goodsNo;
        std::string skuID;
        std::string name;
        std::string price; // "" where the record shows none.
        Json record;
    };
    // The goods of a reply: every object naming a goods number beside a SKU. An extended warranty is a service bought
    // with its goods, not a goods of its own.
    std::function<void(const Json&, std::vector<Named>&)> collect = [&](const Json& value, std::vector<Named>& found) {
        auto first = [&](std::initializer_list<const char*> keys) {
            for (const char* key : keys) {
                auto field = value.value(key, Json());
                if (field.is_number())
                    return field.dump();
                if (field.is_string() && !field.get<std::string>().empty())
                    return field.get<std::string>();
            }
            return std::string();
        };
        if (value.is_object()) {
            auto goodsNo = first({ "productid", "productID", "productId", "goodsNo" });
            if (!goodsNo.empty()) {
                bool isGift = value.value("itemType", Json()) == 2;
                found.push_back(
                    { goodsNo, first({ "skuid", "skuID", "skuId" }), first({ "prodName", "skuName", "goodsName" }),
                        isGift ? "" : first({ "salePrice", "originalPrice", "price", "skuPrice" }), value });
            }
        }
        if (value.is_structured()) {
            for (const auto& [key, element] : value.items()) {
                if (key != "extendedWarranty")
                    collect(element, found);
            }
        }
    };
    auto page = [](const std::string& path, Json body = Json::object()) { return std::pair { path, std::move(body) }; };
    const std::pair<const char*, std::vector<std::pair<std::string, Json>>> records[] = {
        { "the order list",
            { page("/profile/order/newUserOrderListView.jsp",
                { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } }) } },
        { "the older order list", { page("/profile/order/userOrderListView.jsp", { { "pageSize", 50 } }) } },
        { "the recycle bin", { page("/profile/order/recycleOrderList.jsp", { { "pageSize", 50 } }) } },
        { "the customer service's orders", { page("/profile/order/getCSCOrderList.jsp", { { "pageSize", 50 } }) } },
        { "the sent gifts", { page("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 50 } }) } },
        { "the received gifts", { page("/profile/sendgift/receiveGiftOrderList.jsp", { { "pageSize", 50 } }) } },
        { "the reservations", { page("/profile/reserve/userReserveGoodsList.jsp", { { "pageSize", 50 } }) } },
        { "the questions asked", { page("/profile/goodsQuestionList.jsp", { { "pageSize", 50 } }) } },
        { "the goods waiting for a review", { page("/profile/unEvaluationPartsList.jsp") } },
        { "the after-sales", { page("/profile/return/newReturnApplyRecords.jsp", { { "pageSize", 50 } }) } },
        { "the favourites", { page("/profile/userCollectionList.jsp", { { "pageSize", "50" } }) } },
        { "the cart", { page("/order/cart/cartQueryV2.jsp") } },
        { "the blue coupons' goods", { page("/promotion/pointconvert/pointConvertBuleTicketList.jsp") } },
    };
    std::map<std::string, std::vector<Named>> named;
    for (const auto& [kind, pages] : records) {
        for (const auto& [path, body] : pages)
            collect(call(path, body), named[kind]);
        EXPECT_FALSE(named[kind].empty()) << kind;
    }
    // Each order's detail, of every order the list shows.
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
    for (const auto& order : list.value("orderlist", Json::array()))
        collect(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", order.value("orderId", "") } }),
            named["an order's detail"]);

    for (const auto& [kind, goods] : named) {
        for (const auto& each : goods) {
            SCOPED_TRACE(kind + ": " + each.goodsNo + " " + each.skuID + " " + each.name);
            auto shown = call("/product/newProductShow.jsp", { { "goodsNo", each.goodsNo }, { "skuID", each.skuID } });
            if (!succeeded(shown)) {
                ADD_FAILURE() << "no goods page: " << shown.dump();
                continue;
            }
            auto skuID = each.skuID.empty() ? at(shown, "/data/itemInfo/skuID") : each.skuID;
            EXPECT_EQ(at(shown, "/data/itemInfo/skuID"), skuID) << "the page sells the SKU";
            // A record names the goods, or the SKU as the goods page names it.
            if (!each.name.empty()) {
                std::string skuName;
                for (const auto& sku : shown.value(Json::json_pointer("/data/skuList"), Json::array()))
                    if (sku.value("skuID", "") == skuID)
                        skuName = sku.value("skuName", "");
                if (each.name != skuName) {
                    EXPECT_EQ(at(shown, "/data/itemInfo/goodsName"), each.name);
                }
            }
            if (!each.price.empty()) {
                EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(goodsPagePrice(each.goodsNo, skuID))),
                    DemoCatalogue::moneyText(Decimal::fromString(each.price)));
            }
            if (kind != "the favourites")
                continue;
            std::string picture;
            for (const auto& sku : shown.value(Json::json_pointer("/data/skuList"), Json::array())) {
                if (sku.value("skuID", "") == skuID)
                    picture = sku.value(Json::json_pointer("/goodsImgUrlList/0"), "");
            }
            EXPECT_EQ(each.record.value("productImgURL", ""), picture);
            EXPECT_EQ(each.record.value("isBbc", ""), at(shown, "/data/itemInfo/isBbc"));
            auto category = at(shown, "/data/itemInfo/thirdCategoryID");
            if (category.empty()) {
                ADD_FAILURE() << "its page names no category";
                continue;
            }
            auto filtered
                = call("/profile/userCollectionList.jsp", { { "pageSize", "50" }, { "thirdCatId", category } });
            bool isListed = false;
            for (const auto& row : filtered.value("goodsList", Json::array()))
                isListed = isListed || row.value("skuID", "") == skuID;
            EXPECT_TRUE(isListed) << "filtered by its category";
            bool isOffered = false;
            for (const auto& offered : filtered.value("thirdCatList", Json::array())) {
                if (offered.value("id", "") == category) {
                    isOffered = true;
                    EXPECT_EQ(offered.value("name", ""), at(shown, "/data/itemInfo/thirdCategoryName"));
                    EXPECT_EQ(offered.value("isSelected", ""), "Y");
                }
            }
            EXPECT_TRUE(isOffered) << "the filter offers its category";
        }
    }
}

// The store's own orders of a member were sent to an address of that member's book: each order's detail, and the
// change page of one still unpaid, name a consignee the book holds.
TEST_F(DemoShopTest, ASeededOrderIsSentToAnAddressOfTheMembersBook)
{
    logIn();
    std::set<std::string> book;
    for (const auto& address : call("/profile/addressList.jsp").value("addressList", Json::array())) {
        std::string line;
        for (const char* part : { "provinceName", "cityName", "districtName", "townName", "address" })
            line += address.value(part, "");
        book.insert(address.value("consignee", "") + " " + address.value("mobile", "") + " " + line);
    }
    ASSERT_FALSE(book.empty());
    auto list = call(
        "/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
    ASSERT_FALSE(list.value("orderlist", Json::array()).empty());
    for (const auto& order : list.value("orderlist", Json::array())) {
        auto orderId = order.value("orderId", "");
        SCOPED_TRACE(orderId);
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        auto sentTo = at(detail, "/addressInfo/consignee") + " " + at(detail, "/addressInfo/mobile") + " "
            + at(detail, "/addressInfo/address");
        EXPECT_TRUE(book.contains(sentTo)) << sentTo;
        auto change = call("/profile/order/queryOrderForModify.jsp", { { "orderId", orderId } });
        // The change page shows the region apart from the street, which is all it changes.
        if (succeeded(change)) {
            EXPECT_TRUE(book.contains(at(change, "/orderEditInfo/name") + " "
                + at(change, "/orderEditInfo/mobileNumber") + " " + at(change, "/orderEditInfo/stateName")
                + at(change, "/orderEditInfo/cityName") + at(change, "/orderEditInfo/countyName")
                + at(change, "/orderEditInfo/townName") + at(change, "/orderEditInfo/address")))
                << change.dump();
        }
    }
}

// The delivery a member saves is that member's: another account's fill order starts from the store's default.
TEST_F(DemoShopTest, TheSavedDeliveryIsTheAccountsOwn)
{
    auto checkout = [&] {
        EXPECT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } })));
        EXPECT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    };
    logIn();
    auto standard = checkout().value("shippingTimeG3pp", "");
    auto info = call("/order/checkout/orderShippingInfo.jsp");
    auto group = info.value(Json::json_pointer("/shopCartDeliverInfoList/0"), Json::object());
    ASSERT_FALSE(group.empty()) << info.dump();
    Json save { { "shippingGroups",
        Json::array({ { { "shippingGroupId", group.value("shippingGroupId", "") },
            { "shippingMethod", at(group, "/shippingMethodArray/0/shippingMethod") },
            { "g3ppDeliveryType", "JSD" } } }) } };
    ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp", save)));
    EXPECT_EQ(checkout().value("shippingTimeG3pp", ""), "计时达");

    logIn("buyer01");
    EXPECT_EQ(checkout().value("shippingTimeG3pp", ""), standard);
    logIn();
    EXPECT_EQ(checkout().value("shippingTimeG3pp", ""), "计时达");
}

// The category tab reaches every list the goods are in: each category's whole list and each of its sub-categories.
TEST_F(DemoShopTest, TheCategoryTabHasATileForEveryCategoryListOfTheGoods)
{
    std::set<std::string> tiled;
    auto catalogue = call("/product/printCatalog.jsp");
    for (const auto& first : catalogue.value("firstLevelCategories", Json::array())) {
        auto sections = call("/product/printCatalog.jsp", { { "catalogID", first.value("goodsTypeId", "") } });
        for (const auto& section :
            sections.value(Json::json_pointer("/firstLevelCategories/0/secondLevelCategories"), Json::array())) {
            std::set<std::string> names;
            for (const auto& tile : section.value("goodsTypeList", Json::array())) {
                tiled.insert(tile.value("goodsTypeId", ""));
                EXPECT_TRUE(names.insert(tile.value("goodsTypeName", "")).second)
                    << tile.value("goodsTypeName", "") << " shows twice";
            }
        }
    }
    std::set<std::string> lists;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.isRecommended || goods.isChannel)
            continue;
        lists.insert(goods.catId);
        lists.insert(goods.subCatId);
    }
    lists.erase("");
    for (const auto& id : lists) {
        EXPECT_TRUE(tiled.count(id)) << id << " has no tile";
        EXPECT_FALSE(searched({ { "catId", id } }).empty()) << id << " lists no goods";
    }
    EXPECT_TRUE(lists.count("c100") && lists.count("c701"));
}

// The goods page's coupon sheet is the sheet of the shop the page names, asked as the page asks (by its shop's id
// for a marketplace goods): the store's own, the marketplace shop's, and none from the overseas shop, which has none.
TEST_F(DemoShopTest, AGoodsPagesCouponSheetIsTheShopsItsPageNames)
{
    struct Row {
        const char* goodsNo;
        std::vector<std::string> codes;
    };
    const Row rows[] = { { "P1001", { "C200", "C201", "C202", "C203" } }, { "P1002", { "C210", "C211" } },
        { "P1005", {} } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goodsNo);
        auto page = call("/product/newProductShow.jsp", { { "goodsNo", row.goodsNo } });
        bool marketplace = at(page, "/data/itemInfo/isBbc") == "Y";
        auto sheet = call("/product/canGetTickets.jsp",
            { { "productType", marketplace ? 1 : 0 },
                { "merchantId", marketplace ? at(page, "/data/bbcShopInfo/bbcShopId") : "" } });
        std::vector<std::string> codes;
        for (const auto& ticket : sheet.value("tickets", Json::array()))
            codes.push_back(ticket.value("code", ""));
        EXPECT_EQ(codes, row.codes);
        if (!codes.empty()) {
            EXPECT_EQ(sheet.value("merchantName", ""), at(page, "/data/bbcShopInfo/bbcShopName"));
        }
    }
}

// A category's brand tiles are brands its own goods carry: each opens a list of that brand's goods in that category,
// never the whole store's goods of that name. Categories whose goods carry no brand show no brand tiles.
TEST_F(DemoShopTest, ACategorysBrandTilesListThatBrandsGoodsOfTheCategory)
{
    struct Row {
        const char* category;
        size_t brands;
    };
    constexpr Row rows[] = { { "c100", 4 }, { "c200", 4 }, { "c300", 2 }, { "c400", 2 }, { "c500", 2 }, { "c700", 0 },
        { "c800", 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.category);
        auto sections = call("/product/printCatalog.jsp", { { "catalogID", row.category } });
        size_t brands = 0;
        for (const auto& section :
            sections.value(Json::json_pointer("/firstLevelCategories/0/secondLevelCategories"), Json::array())) {
            if (section.value("brandCategorys", 0) != 2)
                continue;
            for (const auto& tile : section.value("goodsTypeList", Json::array())) {
                ++brands;
                auto brand = tile.value("goodsTypeName", "");
                SCOPED_TRACE(brand);
                // As the tab opens a brand: the tile's category searched for the brand's name.
                auto found = searched({ { "catId", tile.value("goodsTypeId", "") }, { "keyWord", brand } });
                EXPECT_FALSE(found.empty());
                for (const auto& goods : found) {
                    auto page = call(
                        "/product/newProductShow.jsp", { { "goodsNo", goods.goodsNo }, { "skuID", goods.skuID } });
                    EXPECT_EQ(at(page, "/data/itemInfo/firstCategoryId"), row.category) << goods.goodsNo;
                }
            }
        }
        EXPECT_EQ(brands, row.brands);
    }
}

// The shopping families beside the ordinary road: presale, group buy and flash sale (the single-item fill order),
// the energy subsidy and the overseas purchase.
namespace {

// What a family's road left: the order, the amount its fill order asked and what it took from the balance.
struct FamilyOrder {
    std::string orderId;
    std::string payAmount;
    std::string payBalance;
    std::string goodsPrice; // Of the first goods line, as the fill order sold it.
};

std::string firstGoodsPrice(const Json& detail, const char* key = "originalPrice")
{
    auto lines = detail.value("shopGoodsList", Json::array());
    return lines.empty() ? std::string() : lines[0].value(key, "");
}

}

TEST_F(DemoShopTest, EveryShoppingFamilysOrderKeepsItsFillOrdersFiguresUntilItIsPaid)
{
    logIn();
    auto payPassword = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    auto single = [&](const char* type, const char* skuID, long long count, const Json& submit) {
        EXPECT_TRUE(succeeded(call(
            "/order/cart/cartSingleAdd.jsp", { { "businessType", type }, { "skuID", skuID }, { "buyCount", count } })));
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", type } });
        auto body = submit;
        body["businessType"] = type;
        auto submitted = call("/order/checkout/submitOrder.jsp", body);
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return FamilyOrder { submitted.value("orderId", ""), detail.value("payAmount", ""),
            detail.value("payBalance", "0.00"), firstGoodsPrice(detail) };
    };
    struct Family {
        const char* name;
        std::function<FamilyOrder()> place;
        const char* listTotal; // The list's amount where it is not the fill order's: a presale's whole price.
        const char* paidState; // In the list and the detail once the pay provider paid.
        bool isUnpaidWhenPaid; // Still waits among the unpaid orders (a presale's balance).
    };
    const Family families[] = {
        // First, so that its number would meet the next family's were it not the store's one sequence.
        { "overseas",
            [&] {
                call("/order/cart/cartQueryV2.jsp");
                EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
                auto moved = call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
                // Customs clears the order for the person its identity names.
                call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
                EXPECT_TRUE(succeeded(moved)) << moved.dump();
                auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return FamilyOrder { submitted.value("orderId", ""), detail.value("payAmount", ""), "0.00",
                    firstGoodsPrice(detail) };
            },
            nullptr, "已支付", false },
        { "presale",
            [&] {
                auto detail = call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                auto submitted = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return FamilyOrder { submitted.value("orderId", ""), detail.value("payAmount", ""),
                    detail.value("payBalance", "0.00"), firstGoodsPrice(detail, "prePrice") };
            },
            "1999.00", "定金已支付", true },
        { "group buy", [&] { return single("2", "1000002", 2, Json::object()); }, nullptr, "已支付", false },
        { "flash sale",
            [&] {
                return single("3", "2000001", 1, { { "captcha", "7364" } });
            },
            nullptr, "已支付", false },
        { "subsidy",
            [&] {
                store->changeState([](DemoState& state) {
                    state.section("checkout")["tulo_demo"] = { { "subsidy", true },
                        { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
                });
                EXPECT_TRUE(succeeded(call("/order/checkout/virtualAccountPay.jsp")));
                auto detail = call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp");
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "payPassword", payPassword } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return FamilyOrder { submitted.value("orderId", ""), detail.value("payAmount", ""),
                    detail.value("payBalance", "0.00"), firstGoodsPrice(detail) };
            },
            nullptr, "已支付", false },
    };
    std::set<std::string> numbers;
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        auto balanceBefore = Decimal::fromString(memberFigures().tabBalance);
        auto placed = family.place();
        ASSERT_FALSE(placed.orderId.empty());
        ASSERT_FALSE(placed.payAmount.empty());
        ASSERT_FALSE(placed.goodsPrice.empty());
        EXPECT_TRUE(numbers.insert(placed.orderId).second) << "one order number for one order: " << placed.orderId;
        // The balance moved by what the fill order took from it, no more.
        auto balanceAfter = memberFigures();
        EXPECT_EQ(Decimal::fromString(balanceAfter.tabBalance), balanceBefore - Decimal::fromString(placed.payBalance));
        EXPECT_EQ(balanceAfter.fundsBalance, balanceAfter.tabBalance);

        auto resultPage = at(
            call("/pay/payInfo.jsp", { { "orderId", placed.orderId }, { "payTal", "101" } }), "/activityInfo/address");
        auto unpaid = figuresOf(placed.orderId, resultPage);
        EXPECT_EQ(unpaid.cashier, placed.payAmount);
        EXPECT_EQ(unpaid.list, family.listTotal ? family.listTotal : placed.payAmount);
        EXPECT_EQ(unpaid.detail, unpaid.list);
        EXPECT_EQ(unpaid.detailState, "待支付");
        EXPECT_TRUE(unpaid.isUnpaidInList);
        EXPECT_EQ(unpaid.page, "订单未支付 ¥" + placed.payAmount);

        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", placed.orderId); });
        auto paid = figuresOf(placed.orderId, resultPage);
        EXPECT_EQ(paid.list, unpaid.list);
        EXPECT_EQ(paid.detail, unpaid.detail);
        EXPECT_EQ(paid.detailState, family.paidState);
        EXPECT_EQ(paid.isUnpaidInList, family.isUnpaidWhenPaid);
        EXPECT_EQ(paid.page, "支付成功 ¥" + placed.payAmount);
        auto listed = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : listed.value("orderlist", Json::array())) {
            if (order.value("orderId", "") != placed.orderId)
                continue;
            EXPECT_EQ(order.value("orderStatus", ""), family.paidState);
            // The goods at the price they were sold at, as the fill order showed it.
            EXPECT_EQ(at(order, "/orderProducts/0/salePrice"), placed.goodsPrice);
        }
    }
}

// The cashier follows the way of paying the order's own fill order chose, not the one another checkout saved last.
TEST_F(DemoShopTest, TheCashierFollowsTheWayOfPayingTheOrdersFillOrderChose)
{
    logIn();
    store->changeState([](DemoState& state) {
        state.section("checkout")["tulo_demo"]
            = { { "subsidy", true }, { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) },
                  { "payment", { { "payModeID", "tuloStore" }, { "paymentMethodDesc", "门店付款" } } } };
    });
    auto atTheStore = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(atTheStore.empty());
    auto online = order("SK1008B", 1).first;
    ASSERT_FALSE(online.empty());
    EXPECT_EQ(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", atTheStore } }).value("payType", ""), "3");
    EXPECT_EQ(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", online } }).value("payType", ""), "1");
}

// Every picture address a reply names is one the store serves, a picture the app can show: the order pages, the
// after-sales pages (a photo uploaded for an application too), the cashier, the lists of goods and the cart.
TEST_F(DemoShopTest, EveryPictureAReplyNamesIsOneTheStoreServes)
{
    logIn();
    auto placed = order("1002001", 1).first;
    ASSERT_FALSE(placed.empty());
    const auto& goods = DemoCatalogue::cartGoods();
    auto application = call("/profile/return/newGoApplyReturn.jsp",
        { { "orderId", "5200000301" }, { "skuID", goods.at(4 % goods.size()).value("skuID", "") } });
    // A photo for the application, its form signed as the app signs it.
    auto md5str = at(application, "/submitROPageInitInfo/md5str");
    auto key
        = TLBCommonCrypto::md5EncryptLower32(TuloJSON::JSONRepresentation(Json { { "md5str", md5str } }).value_or(""));
    HTTPTransfer upload {
        .URL = std::string(mobileHost) + "/profile/return/newReturnPicUploader.jsp?sn=test&key=" + key, .method = "POST"
    };
    upload.headers.set("Cookie", sessionCookie + "=" + session);
    upload.headers.set("Content-Type", "multipart/form-data; boundary=PICTURE");
    upload.body = "--PICTURE\r\nContent-Disposition: form-data; name=\"md5str\"\r\n\r\n" + md5str
        + "\r\n--PICTURE\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.jpg\"\r\nContent-Type: "
          "image/jpeg\r\n\r\n"
        + FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/WQD_NoCard.jpg").value_or("")
        + "\r\n--PICTURE--\r\n";
    auto uploaded = Json::parse(HTTPTransferEngine::shared().performSynchronously(upload).body, nullptr, false);
    struct Row {
        const char* name;
        std::function<std::vector<Json>()> replies;
    };
    auto list = [&](const char* path, Json body) { return std::vector<Json> { call(path, body) }; };
    // A reply of another service, which says no "isSuccess": answered when it is a reply at all.
    auto elsewhere = [](Json reply) {
        bool answered = reply.is_object() && !reply.empty();
        return Json { { "isSuccess", answered ? "Y" : "N" }, { "reply", std::move(reply) } };
    };
    auto details = [&] {
        std::vector<Json> replies;
        auto all = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& each : all.value("orderlist", Json::array())) {
            replies.push_back(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", each["orderId"] } }));
            replies.push_back(call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", each["orderId"] } }));
        }
        return replies;
    };
    const Row rows[] = {
        { "the order list",
            [&] {
                return list("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 100 } });
            } },
        { "the older list",
            [&] {
                auto replies = list("/profile/order/userOrderListView.jsp",
                    { { "orderStatus", 1 }, { "pageSize", 100 }, { "orderType", 1 } });
                replies.push_back(call("/profile/order/userOrderListView.jsp",
                    { { "orderStatus", 1 }, { "pageSize", 100 }, { "orderType", 8 } }));
                return replies;
            } },
        { "the order details and tracking", details },
        { "the after-sales orders",
            [&] {
                return list("/profile/return/newReturnApplyRecords.jsp", { { "pageSize", 50 } });
            } },
        { "the after-sales application and its photo",
            [&] {
                return std::vector<Json> { application, uploaded };
            } },
        { "the cashier",
            [&] {
                return list("/cashier/queryCashierInfoV2.jsp", { { "orderId", placed } });
            } },
        { "the search",
            [&] {
                return std::vector<Json> { post(
                    "https://search.tulo.example/p/wapSearch?from=searchEngineService", { { "pageSize", 100 } }) };
            } },
        { "the cart", [&] { return list("/order/cart/cartQueryV2.jsp", Json::object()); } },
        // A goods introduction's picture, of a goods the goods page defines and of a generated one.
        { "the goods introductions",
            [&] {
                std::vector<Json> pictures;
                for (const char* goodsNo : { "P1006", "S1000" }) {
                    auto introduction
                        = call("/product/productSummaryInfo.jsp", { { "goodsNo", goodsNo } }).value("goodsDesc", "");
                    auto start = introduction.find("<img src=\"");
                    auto address = start == std::string::npos
                        ? std::string()
                        : introduction.substr(start + 10, introduction.find('"', start + 10) - start - 10);
                    pictures.push_back({ { "isSuccess", "Y" }, { "imgUrl", address } });
                }
                return pictures;
            } },
        // A floor's own goods is drawn for itself: its picture is named by its goods number. The limited-time floor's
        // goods are the rush-buy channel's, with the channel's pictures.
        { "the home floors",
            [&] {
                std::vector<Json> pages;
                for (const char* key : { "", "homeAp2HmunFW6New" })
                    pages.push_back(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
                std::function<void(const Json&)> ownPictures = [&](const Json& value) {
                    if (value.is_object() && value.contains("skuThumbImgUrl") && value.contains("productID")
                        && !value.contains(Json::json_pointer("/priceBean/rushBuyItemId"))) {
                        auto productID = value.value("productID", "");
                        EXPECT_EQ(value.value("skuThumbImgUrl", ""),
                            "https://mobile.tulo.example/pictures/product/" + productID + ".png")
                            << value.value("skuName", "");
                    }
                    if (value.is_structured())
                        for (const auto& element : value)
                            ownPictures(element);
                };
                for (const auto& page : pages)
                    ownPictures(page);
                return pages;
            } },
        { "the cinemas",
            [&] {
                auto reply = post("https://cinema.tulo.example/virtual/platform/api.ashx",
                    cinemaEnvelope("cinema_getList", { { "cityRegionID", "2" }, { "filmID", "" } }, "D100000001"));
                // The service sends its payload as a text.
                return std::vector<Json> { elsewhere(Json::parse(reply.value("data", ""), nullptr, false)) };
            } },
        { "the rush-buy, top-up, finance and group-buy pages",
            [&] {
                std::vector<Json> pages;
                for (const char* key :
                    { "channelVz8G5sR025z", "channelRblSc9l32Dw", "homePhtSqFsPgaH", "channelaUvNI6fYjIH",
                        "channelDCYpES5pt9x", "exkfpupSLLTyl8P2df", "hppzwddidrrrgOQyB0AKSCBW", "znhhejpJ0p1dwq91kU",
                        "golsovufuxpirEZywHvp4mPh", "fphckwfbfnrtvHsunewiePUG2HUiQJ", "ntwqcqsVoeaGv2Flbni1uM" })
                    pages.push_back(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
                return pages;
            } },
        { "the promotions",
            [&] {
                std::vector<Json> replies { call(
                    "/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp",
                    { { "currentPage", 1 } }) };
                for (const char* activity : { "A1", "A2", "A3" })
                    replies.push_back(call("/promotion/homepageactivities/activitygoods/generalActivityGoods.jsp",
                        { { "activityId", activity } }));
                replies.push_back(call("/promotion/moreservices/newMoreServices.jsp"));
                return replies;
            } },
    };
    // The addresses of pictures in a reply: texts at picture keys, or naming a picture file.
    std::function<void(const Json&, const std::string&, std::set<std::string>&)> collect
        = [&](const Json& value, const std::string& key, std::set<std::string>& found) {
              if (value.is_string()) {
                  auto text = value.get<std::string>();
                  auto path = text.substr(0, text.find('?'));
                  auto lower = key;
                  std::transform(
                      lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                  bool isPictureKey = lower.find("img") != std::string::npos || lower.find("ima") != std::string::npos
                      || lower.find("pic") != std::string::npos;
                  bool isPictureFile = path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".gif");
                  if (text.starts_with("http") && (isPictureKey || isPictureFile))
                      found.insert(text);
              }
              if (value.is_object())
                  for (const auto& [name, element] : value.items())
                      collect(element, name, found);
              if (value.is_array())
                  for (const auto& element : value)
                      collect(element, key, found);
          };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<std::string> pictures;
        for (const auto& reply : row.replies()) {
            EXPECT_EQ(reply.value("isSuccess", ""), "Y") << reply.dump().substr(0, 300);
            collect(reply, "", pictures);
        }
        EXPECT_FALSE(pictures.empty());
        for (auto address : pictures) {
            SCOPED_TRACE(address);
            // The cashier's channel pictures name the screen's scale where the app puts it.
            if (auto at = address.find("VERSION"); at != std::string::npos)
                address.replace(at, 7, "ios_2");
            auto fetched = transfer(address, "GET", Json());
            EXPECT_EQ(fetched.response.statusCode, 200);
            EXPECT_TRUE(fetched.response.statusCode != 200 || UIImage::imageWithData(fetched.body));
        }
    }
}

// A goods name the add-on, bundle and exchange lists give names one goods, the catalogue's goods of that name, and
// each of its kinds has one price in all of them (a bundle's: its match price with what it saves).
TEST_F(DemoShopTest, EveryGoodsNameNamesOneGoodsAtOnePrice)
{
    struct Named {
        std::string name;
        std::string goodsNo;
        std::string skuID;
        std::string price;
    };
    auto money = [](std::string text) {
        if (text.starts_with("￥"))
            text = text.substr(std::string("￥").size());
        return DemoCatalogue::moneyText(text.empty() ? Decimal::zero() : Decimal::fromString(text));
    };
    auto named = [&](const Json& goods, const char* nameKey) {
        return Named { goods.value(nameKey, ""), goods.value("goodsNo", ""), goods.value("skuID", ""),
            money(goods.value("price", "")) };
    };
    std::map<std::string, std::set<std::string>> catalogueGoods;
    std::map<std::string, std::string> cataloguePrice;
    for (const auto& goods : DemoCatalogue::cartGoods()) {
        auto each = named(goods, "skuName");
        catalogueGoods[each.name].insert(each.goodsNo);
        cataloguePrice[each.skuID] = each.price;
    }
    struct Row {
        const char* name;
        std::function<std::vector<Named>()> goods;
    };
    auto listOf = [&](const Json& goodsList, const char* nameKey) {
        std::vector<Named> list;
        for (const auto& goods : goodsList)
            list.push_back(named(goods, nameKey));
        return list;
    };
    const Row rows[] = {
        { "the add-on goods", [&] { return listOf(DemoCatalogue::couDanCatalogueGoods(), "name"); } },
        { "the cart's exchange goods", [&] { return listOf(DemoCatalogue::cartExchangeGoods(), "skuName"); } },
        { "the shelves, the home floors and the mobile-exclusive channel",
            [&] {
                std::vector<Named> list;
                store->changeState([&](DemoState& state) {
                    for (const auto& goods : DemoCatalogue::shelfGoods()) {
                        const char* nameKey = goods.isRecommended ? "pn" : "goodsName";
                        auto goodsNo = DemoJson::string(goods.entry, goods.isRecommended ? "pid" : "goodsNo");
                        for (const auto& sku : goods.skus) {
                            // A presale goods is listed at its presale's price, which the cart does not take.
                            auto skuID = DemoJson::string(sku, "skuID");
                            bool isPresale
                                = DemoCatalogue::cartRefusal(skuID, state, "").value_or("").starts_with("预售");
                            list.push_back({ DemoJson::string(goods.entry, nameKey), goodsNo, skuID,
                                isPresale ? cataloguePrice[skuID] : money(DemoJson::string(sku, "price")) });
                        }
                    }
                });
                return list;
            } },
        { "the reservation-purchase list",
            [&] {
                std::vector<Named> list;
                auto reply = call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
                    { { "currentPage", 1 }, { "pageSize", 20 } });
                for (const auto& goods : reply.value("goodsList", Json::array())) {
                    auto price = goods.value("skuReservePriceDesc", "");
                    list.push_back({ goods.value("title", ""), goods.value("goodsNo", ""), goods.value("skuID", ""),
                        money(price.substr(std::min(price.size(), price.find("¥") + std::string("¥").size()))) });
                }
                EXPECT_EQ(list.size(), 5u);
                return list;
            } },
        { "the goods pages' bundles",
            [&] {
                std::vector<Named> list;
                std::set<std::string> asked;
                for (const auto& goods : DemoCatalogue::cartGoods()) {
                    if (!asked.insert(goods.value("goodsNo", "")).second)
                        continue;
                    auto page = call("/product/newInventoryInquiry.jsp",
                        { { "goodsList",
                            Json::array({ { { "goodsNo", goods.value("goodsNo", "") },
                                { "skuID", goods.value("skuID", "") } } }) } });
                    // A goods of a bundle is sold at the bundle's price, the one its sheet shows.
                    for (const auto& suit :
                        page.value(Json::json_pointer("/data/promotionBundle/suits"), Json::array()))
                        list.push_back({ suit.value("name", ""), suit.value("productID", ""), suit.value("skuID", ""),
                            money(suit.value("matchpriceDesc", "")) });
                }
                EXPECT_FALSE(list.empty());
                return list;
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& goods : row.goods()) {
            SCOPED_TRACE(goods.name);
            ASSERT_FALSE(goods.name.empty());
            for (const auto& goodsNo : catalogueGoods[goods.name])
                EXPECT_EQ(goodsNo, goods.goodsNo);
            if (cataloguePrice.contains(goods.skuID)) {
                EXPECT_EQ(cataloguePrice[goods.skuID], goods.price) << goods.skuID;
            }
        }
    }
}

// Every fill order starts from the consignee the member's own address book keeps: the demo member's default, and
// none for a new account until it saves one (never the demo member's).
TEST_F(DemoShopTest, EveryFillOrderStartsFromTheMembersOwnConsignee)
{
    std::string user;
    auto fillOrders = goodsFillOrders();
    fillOrders.push_back({ "subsidy", [&] {
                              store->changeState([&](DemoState& state) {
                                  state.section("checkout")[user] = { { "subsidy", true },
                                      { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
                              });
                              return call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp");
                          } });
    for (const auto& [member, consignee] :
        { std::pair { "tulo_demo", Json("张三") }, std::pair { "13700002468", Json() } }) {
        SCOPED_TRACE(member);
        user = member;
        if (user == "tulo_demo")
            logIn();
        else
            registerAccount(user);
        for (const auto& [name, fillOrder] : fillOrders) {
            SCOPED_TRACE(name);
            auto detail = fillOrder();
            ASSERT_TRUE(succeeded(detail)) << detail.dump();
            EXPECT_EQ(detail.value(Json::json_pointer("/address/name"), Json()), consignee) << detail.dump();
        }
    }
}

// The group-buy and flash-sale fill order describes each line by the choices its goods page sells it with, and by
// none where the page offers none (a router, earphones), never by words of its own.
// A fill order's shops and its delivery's groups are its goods, each once, by the shop its goods page names, and
// the delivery counts them as the order does; the freight is the store's one rule.
TEST_F(DemoShopTest, AFillOrdersGroupsAreItsGoodsEachOnceByTheShopItsGoodsPageNames)
{
    logIn();
    struct Shown {
        Json shops; // The fill order's shop list.
        Json groups; // The delivery's groups; null where the road has none of its own.
        Json delivery; // The delivery reply.
    };
    struct Row {
        const char* name;
        std::function<Shown()> open;
        std::vector<std::string> shops; // Each group's shop ("" for a group that names none) and its pieces.
        long long pieces;
        const char* freight;
    };
    const Row rows[] = {
        { "overseas: the overseas shop's goods, two pieces of one",
            [&] {
                call("/order/cart/cartQueryV2.jsp");
                EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
                EXPECT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
                // Customs clears the order for the person its identity names.
                call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
                auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
                auto delivery = call("/order/checkout/orderShippingInfo.jsp", { { "businessType", "7" } });
                return Shown { detail["shopCartInfoList"], delivery["shopCartDeliverInfoList"], delivery };
            },
            { "海外直邮馆" }, 2, "0.00" },
        { "presale: the self-run laptop",
            [&] {
                auto detail = call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                EXPECT_EQ(detail.value("freight", ""), "0.00");
                EXPECT_EQ(detail.value("payAmount", ""), detail.value("deposit", "?"));
                return Shown { detail["shopCartInfoList"],
                    call("/presell/checkout/orderShippingInfo.jsp")["shopCartDeliverInfoList"], Json() };
            },
            { "" }, 1, "0" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto shown = row.open();
        auto names = [](const Json& list) {
            std::vector<std::string> found;
            for (const auto& group : list)
                found.push_back(group.value("shopName", group.value(Json::json_pointer("/shopInfo/bbcShopName"), "")));
            return found;
        };
        auto fillNames = names(shown.shops);
        for (auto& name : fillNames)
            if (name == "途洛海外购")
                name.clear();
        EXPECT_EQ(fillNames, row.shops) << shown.shops.dump();
        long long pieces = 0;
        std::vector<std::string> groupNames;
        for (const auto& group : shown.groups) {
            pieces += group.value("goodsCount", 0LL);
            groupNames.push_back(group.value("isTulo", "") == "Y" ? "" : group.value("shopName", ""));
            for (const auto& method : group.value("shippingMethodArray", Json::array()))
                if (method.value("selected", "") == "Y") {
                    EXPECT_EQ(method.value("shippingFreight", ""), row.freight);
                }
        }
        EXPECT_EQ(groupNames, row.shops) << shown.groups.dump();
        EXPECT_EQ(pieces, row.pieces);
        if (shown.delivery.is_object()) {
            EXPECT_EQ(shown.delivery.value("g3ppGoodsCount", ""), std::to_string(row.pieces));
        }
    }
}

TEST_F(DemoShopTest, ASingleItemFillOrderDescribesItsGoodsAsItsGoodsPageDoes)
{
    logIn();
    // The activity's page, where there is one, names the shop, the price and the limit.
    struct Row {
        const char* type;
        const char* skuID;
        const char* activity;
        const char* shop;
        const char* price;
        const char* limit;
    };
    const Row rows[] = { { "2", "1000002", "", "途洛自营", "129.00", "每人限购5件" },
        { "3", "2000001", "", "云川数码旗舰店", "399.00", "每人限购1件" },
        { "2", "1001001", "TG1", "途洛自营", "79.00", "每人限购3件" },
        { "2", "1001005", "TG2", "途洛自营", "59.00", "每人限购3件" },
        { "3", "1001001", "QG1", "途洛自营", "69.90", "每人限购5件" },
        { "3", "1001001", "QG5", "途洛自营", "69.90", "每人限购5件" },
        // The activity that opens a while after the channel was first shown sells at its own price.
        { "2", "1001004", "TG3", "途洛自营", "75.00", "每人限购3件" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.skuID + " " + row.activity);
        if (std::string(row.activity) == "TG3")
            Clock::advance(120);
        Json asked { { "businessType", row.type }, { "skuID", row.skuID }, { "buyCount", 1 } };
        if (*row.activity)
            asked["salePromoItem"] = row.activity;
        ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp", asked)));
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", row.type } });
        ASSERT_EQ(detail.value("shopGoodsList", Json::array()).size(), 1u) << detail.dump();
        const auto& line = detail["shopGoodsList"][0];
        const auto* goods = DemoCatalogue::cartGoodsOfSku(row.skuID);
        ASSERT_NE(goods, nullptr);
        Json sold = Json::array();
        for (const auto& sku : DemoCatalogue::goodsPageSkus(goods->value("goodsNo", "")))
            if (sku.value("skuID", "") == row.skuID)
                sold = sku.value("attributes", Json::array());
        EXPECT_EQ(line.value("attributes", Json()), sold);
        EXPECT_EQ(at(detail, "/shopCartInfoList/0/shopName"), row.shop);
        EXPECT_EQ(line.value("originalPrice", ""), row.price);
        EXPECT_EQ(detail.value("orderAmount", ""), row.price);
        std::vector<std::string> labels;
        for (const auto& promotion : line.value("itemPromList", Json::array()))
            labels.push_back(promotion.value("promLabel", ""));
        EXPECT_EQ(labels, (std::vector<std::string> { std::string(row.type) == "2" ? "团购价" : "抢购价", row.limit }));
    }
    // An activity no list offers, its page having nothing to sell, sells nothing to a call sent straight either.
    EXPECT_EQ(call("/order/cart/cartSingleAdd.jsp",
                  { { "businessType", "2" }, { "skuID", "1001001" }, { "buyCount", 1 }, { "salePromoItem", "TG5" } })
                  .value("failReason", ""),
        "该商品不在活动中");
}

// A goods sold under a group buy or a flash sale is sold by the one shop its goods page names: on the activity's page
// and stock, in the channel's list and on its brand page, on the fill order with that shop's freight, and on the
// order, which charges the freight its fill order showed.
TEST_F(DemoShopTest, AnActivitysGoodsIsSoldByTheShopItsGoodsPageNamesFromListToOrder)
{
    logIn();
    auto shopNamed = [](const std::string& isBbc, const std::string& name) {
        return isBbc == "Y" || isBbc == "1" ? name : DemoCatalogue::ownShopName();
    };
    auto channel = call("/promotion/promscms/promscms.jsp", { { "keyProms", "ntwqcqsVoeaGv2Flbni1uM" } });
    auto channelMarks = [&](const std::string& item) {
        std::set<std::string> marks;
        std::function<void(const Json&)> collect = [&](const Json& value) {
            if (value.is_object() && value.contains("isBBC") && value.value("itemId", "") == item)
                marks.insert(value.value("isBBC", ""));
            else if (value.is_structured())
                for (const auto& child : value)
                    collect(child);
        };
        collect(channel);
        return marks;
    };
    struct Row {
        const char* type;
        const char* activity;
        const char* skuID;
    };
    const Row rows[] = { { "2", "TG1", "1001004" }, { "2", "TG2", "1001005" }, { "3", "QG1", "1001001" },
        { "3", "QG5", "1001001" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.activity);
        bool isGroupBuy = std::string(row.type) == "2";
        auto goods = call("/product/newProductShow.jsp", { { "goodsNo", "P1001" }, { "skuID", row.skuID } });
        auto shop = shopNamed(at(goods, "/data/itemInfo/isBbc"), at(goods, "/data/bbcShopInfo/bbcShopName"));
        auto page = isGroupBuy ? call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp",
                        { { "salePromoItemId", row.activity } })
                               : call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", row.activity } });
        EXPECT_EQ(shopNamed(at(page, "/isBbc"), at(page, "/bbcShopInfo/bbcShopName")), shop) << page.dump();
        bool isOwn = shop == DemoCatalogue::ownShopName();
        if (isGroupBuy) {
            EXPECT_EQ(channelMarks(row.activity), (std::set<std::string> { isOwn ? "N" : "Y" }));
            auto stock = call("/product/newInventoryInquiry.jsp",
                { { "goodsList", Json::array({ { { "skuID", row.skuID }, { "itemFlag", "3" } } }) } });
            auto freightWords = at(stock, "/stockList/0/freightLH");
            EXPECT_NE(freightWords.find(isOwn ? "满99元免运费" : "商家包邮"), std::string::npos) << freightWords;
            auto brand
                = transfer(std::string("https://m.tulo.example/groupon/") + row.activity + ".html", "GET", Json());
            if (brand.response.statusCode == 200) {
                EXPECT_NE(brand.body.find(isOwn ? "满99元免运费" : "商家包邮"), std::string::npos) << brand.body;
            }
        }
        ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", row.type }, { "buyCount", "1" }, { "goodsNo", "P1001" },
                { "salePromoItem", row.activity }, { "skuID", row.skuID } })));
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", row.type } });
        EXPECT_EQ(at(fill, "/shopCartInfoList/0/shopName"), shop);
        auto amount = Decimal::fromString(fill.value("orderAmount", ""));
        auto freight = fill.value("freight", "");
        if (isOwn) {
            EXPECT_EQ(freight, DemoCatalogue::moneyText(DemoCatalogue::freightOf(amount)));
        }
        auto submitted
            = call("/order/checkout/submitOrder.jsp", { { "businessType", row.type }, { "captcha", "7364" } });
        auto orderId = submitted.value("orderId", "");
        ASSERT_FALSE(orderId.empty()) << submitted.dump();
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(at(detail, "/orderInfo/shippingAmount"), freight);
        EXPECT_EQ(shopNamed(at(detail, "/orderDetailInfoModel/shopInfo/showShopName"),
                      at(detail, "/orderDetailInfoModel/shopInfo/bbcShopName")),
            shop);
    }
}

// WeChat's offer on the activity roads: the cashier's WeChat row promises it, WeChat is charged that much less, and
// the paid order's list and detail show what was paid; a presale takes it off its deposit and off its balance.
TEST_F(DemoShopTest, WeChatsOfferIsTakenOnEveryActivityRoadWhoseCashierPromisesIt)
{
    logIn();
    auto weixinRow = [&](const std::string& orderId) {
        for (const auto& row :
            call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }).value("payList", Json::array()))
            if (row.value("payTal", Json("")).dump().find("102") != std::string::npos)
                return row.value("promotion", "");
        return std::string("no WeChat row");
    };
    auto payByWeixin = [&](const std::string& orderId) {
        auto asked
            = at(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } }), "/cashierHeadInfo/payAmount");
        EXPECT_EQ(weixinRow(orderId), DemoWeixinOffer::promise(asked));
        EXPECT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "102" } })));
        store->changeState(
            [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
        return Decimal::fromString(DemoWeixinOffer::charge(asked));
    };
    auto single = [&](const char* type, const char* activity, const char* skuID) {
        EXPECT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", type }, { "buyCount", "1" }, { "goodsNo", "P1001" }, { "salePromoItem", activity },
                { "skuID", skuID } })));
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", type } });
        return call("/order/checkout/submitOrder.jsp", { { "businessType", type }, { "captcha", "7364" } })
            .value("orderId", "");
    };
    struct Row {
        const char* road;
        std::function<std::string()> place;
        int payments;
    };
    const Row rows[] = {
        { "group buy", [&] { return single("2", "TG2", "1001005"); }, 1 },
        { "flash sale", [&] { return single("3", "QG1", "1001001"); }, 1 },
        { "presale, deposit then balance",
            [&] {
                call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                return call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } })
                    .value("orderId", "");
            },
            2 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        auto orderId = row.place();
        ASSERT_FALSE(orderId.empty());
        Decimal charged;
        for (int payment = 0; payment < row.payments; ++payment) {
            if (payment > 0)
                Clock::advance(DemoPresale::bookingSeconds + 60);
            charged = charged + payByWeixin(orderId);
        }
        auto figures = figuresOf(orderId);
        EXPECT_EQ(figures.detailState, "已支付");
        EXPECT_EQ(figures.detailToPay, DemoCatalogue::moneyText(charged));
        std::string paidInList;
        for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                     .value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                paidInList = order.value("restAmmount", "");
        EXPECT_EQ(paidInList, DemoCatalogue::moneyText(charged));
    }
}

// An activity's per-person limit counts what the member already ordered of it, paid or still to pay, until that
// order is cancelled; another member's orders take nothing from it. Where fewer are left than the limit allows, the
// add within the limit is refused by what the page shows left.
TEST_F(DemoShopTest, AnActivitysPerPersonLimitCountsWhatTheMemberAlreadyOrdered)
{
    struct Row {
        const char* type;
        const char* activity;
        const char* skuID;
        long long limit;
        long long ordered; // The pieces of the member's first order.
        long long left; // The pieces the flash-sale page shows left; -1 where the limit is below them.
    };
    const Row rows[] = {
        { "2", "TG2", "1001005", 3, 2, -1 },
        { "2", "TG1", "1001004", 3, 2, -1 },
        { "3", "QG1", "1001001", 5, 1, 3 },
        // The home page's limited-time buy, whose rules sell one of each goods to a member.
        { "3", "LB-2", "S-LB-2", 1, 1, -1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.activity);
        auto add = [&](long long count) {
            return call("/order/cart/cartSingleAdd.jsp",
                { { "businessType", row.type }, { "buyCount", std::to_string(count) }, { "goodsNo", "P1001" },
                    { "salePromoItem", row.activity }, { "skuID", row.skuID } });
        };
        logIn();
        if (std::string_view(row.type) == "3") {
            auto shown = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", row.activity } })
                             .value(Json::json_pointer("/skuList/0"), Json::object());
            EXPECT_EQ(shown.value("everyoneLimitBuyNum", 0LL), row.limit);
            if (row.left >= 0) {
                EXPECT_EQ(shown.value("totalNum", 0LL) - shown.value("boughtNum", 0LL), row.left);
            }
        }
        ASSERT_TRUE(succeeded(add(row.ordered))) << add(row.ordered).dump();
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", row.type } });
        auto orderId = call("/order/checkout/submitOrder.jsp", { { "businessType", row.type }, { "captcha", "7364" } })
                           .value("orderId", "");
        ASSERT_FALSE(orderId.empty());
        auto refusal = "每人限购" + std::to_string(row.limit) + "件";
        EXPECT_EQ(add(row.limit - row.ordered + 1).value("failReason", ""), refusal);
        // The first order, unpaid, took its pieces off what is left.
        if (row.left >= 0 && row.limit - row.ordered > row.left - row.ordered) {
            EXPECT_EQ(add(row.limit - row.ordered).value("failReason", ""),
                "仅剩" + std::to_string(row.left - row.ordered) + "件");
        }
        if (row.ordered < row.limit) {
            EXPECT_TRUE(succeeded(add(1)));
        }
        auto more = std::min(2LL, row.limit);
        logIn("buyer01");
        EXPECT_TRUE(succeeded(add(more)));
        logIn();
        ASSERT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
        EXPECT_TRUE(succeeded(add(more)));
    }
}

// An account registered in the run has the account-security records a demo account has: the recovery finds it by its
// number, its pay password starts unset (the security page's row then offers to set it) and reads set once it set one,
// on its next login too; no reply carries the pay password's hash.
TEST_F(DemoShopTest, ARegisteredAccountHasTheSecurityRecordsADemoAccountHas)
{
    auto loginCipher = [](const char* text) {
        return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin()).value_or("");
    };
    struct Case {
        const char* name; // A phone number registers a new account.
        const char* payStatusBefore;
    };
    for (const auto& each : { Case { "tulo_demo", "1" }, Case { "13700002472", "0" } }) {
        SCOPED_TRACE(each.name);
        if (std::string(each.name).starts_with("137"))
            registerAccount(each.name);
        else
            logIn(each.name);
        auto found = call("/profile/pwdreset/checkUserName.jsp", { { "loginName", each.name } });
        EXPECT_TRUE(succeeded(found)) << found.dump();
        EXPECT_EQ(found.value("loginName", ""), each.name);
        EXPECT_FALSE(found.value("mobile", "").empty());
        EXPECT_EQ(call("/profile/userAutoLogin.jsp").value("virtualAccountStatus", ""), each.payStatusBefore);
        ASSERT_TRUE(succeeded(call("/profile/vaccount/validateVerifyCode.jsp", { { "verifyCode", "246810" } })));
        ASSERT_TRUE(succeeded(call("/profile/vaccount/setOrChangeVirtualAccountPwd.jsp",
            { { "payPassWord", loginCipher("pay2468") }, { "confirmPayPassWord", loginCipher("pay2468") } })));
        auto profile = call("/profile/userAutoLogin.jsp");
        EXPECT_EQ(profile.value("virtualAccountStatus", ""), "1");
        EXPECT_EQ(profile.dump().find("pbkdf2"), std::string::npos) << profile.dump();
    }
    EXPECT_FALSE(succeeded(call("/profile/pwdreset/checkUserName.jsp", { { "loginName", "13700009999" } })));
}

// Every check of a pay password reads the member's own: the fill orders' "virtualAccountStatus", the wallet's account
// and its password check say whether the member has one (the store gives its own to a seeded member, none to a fresh or
// new account), and once a member set its own, the store's no longer holds anywhere.
TEST_F(DemoShopTest, EveryPayPasswordCheckReadsTheMembersOwn)
{
    auto loginCipher = [](const char* text) {
        return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin()).value_or("");
    };
    const auto fillOrders = goodsFillOrders();
    auto walletCheck = [&](const char* password) {
        return call("/profile/alipayPwdIsCorrect.jsp", { { "password", loginCipher(password) } });
    };
    auto expectStatus = [&](const char* status) {
        for (const auto& [name, open] : fillOrders) {
            auto detail = open();
            EXPECT_EQ(detail.value("virtualAccountStatus", ""), status) << name << ": " << detail.dump();
        }
        auto wallet = call("/profile/richTreasure/myRichAccount.jsp", walletSigned(Json::object()));
        EXPECT_EQ(wallet.value("isHavePayPwd", ""), std::string(status) == "1" ? "Y" : "N") << wallet.dump();
    };
    struct Case {
        const char* name; // A phone number registers a new account.
        bool hasStoresPassword;
    };
    for (const auto& each :
        { Case { "tulo_demo", true }, Case { "tulo_fresh", false }, Case { "13700002475", false } }) {
        SCOPED_TRACE(each.name);
        if (std::string(each.name).starts_with("137"))
            registerAccount(each.name);
        else
            logIn(each.name);
        expectStatus(each.hasStoresPassword ? "1" : "0");
        auto stores = walletCheck("135790");
        EXPECT_EQ(stores.value("alipayPwdIsCorrect", ""), each.hasStoresPassword ? "Y" : "N") << stores.dump();
        if (!each.hasStoresPassword) {
            EXPECT_EQ(stores.value("information", ""), "您还没有设置支付密码");
        }

        ASSERT_TRUE(succeeded(call("/profile/vaccount/validateVerifyCode.jsp", { { "verifyCode", "246810" } })));
        ASSERT_TRUE(succeeded(call("/profile/vaccount/setOrChangeVirtualAccountPwd.jsp",
            { { "payPassWord", loginCipher("pay2468") }, { "confirmPayPassWord", loginCipher("pay2468") } })));
        expectStatus("1");
        stores = walletCheck("135790");
        EXPECT_EQ(stores.value("alipayPwdIsCorrect", ""), "N") << stores.dump();
        EXPECT_NE(stores.value("information", "").find("支付密码错误"), std::string::npos) << stores.dump();
        EXPECT_EQ(walletCheck("pay2468").value("alipayPwdIsCorrect", ""), "Y");
    }
}

// The account security page's level and password strength are the member's own: the level counts the password, a
// bound phone and a pay password, and the strength grades the password the member logs in with, as set last (the
// account file's, a registration's, a change's), on the next start too.
TEST_F(DemoShopTest, TheSecurityLevelAndPasswordStrengthFollowWhatTheMemberSet)
{
    auto loginCipher = [](const char* text) {
        return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin()).value_or("");
    };
    auto figures = [&] {
        auto profile = call("/profile/userProfileA.jsp");
        return profile.value("profileCecurityLevel", "") + " " + profile.value("passwordStrength", "");
    };
    auto setPayPassword = [&] {
        ASSERT_TRUE(succeeded(call("/profile/vaccount/validateVerifyCode.jsp", { { "verifyCode", "246810" } })));
        ASSERT_TRUE(succeeded(call("/profile/vaccount/setOrChangeVirtualAccountPwd.jsp",
            { { "payPassWord", loginCipher("pay2468") }, { "confirmPayPassWord", loginCipher("pay2468") } })));
    };
    auto changePassword = [&](const char* old, const char* next) {
        ASSERT_TRUE(succeeded(call("/profile/wap/changePassword.jsp",
            { { "oldPassword", loginCipher(old) }, { "newPassword", loginCipher(next) } })));
    };
    struct Row {
        const char* member; // A phone number registers a new account (its password abc123).
        const char* before;
        const char* afterPayPassword;
        const char* newPassword;
        const char* afterChange;
    };
    const Row rows[] = {
        { "tulo_demo", "3 3", "3 3", "abcdef", "3 1" },
        { "tulo_fresh", "2 3", "3 3", "abc12", "3 0" },
        { "13700002477", "2 2", "3 2", "Abc_12345", "3 3" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        bool isNew = std::string(row.member).starts_with("137");
        if (isNew)
            registerAccount(row.member);
        else
            logIn(row.member);
        EXPECT_EQ(figures(), row.before);
        setPayPassword();
        EXPECT_EQ(figures(), row.afterPayPassword) << "a pay password set";
        changePassword(isNew ? "abc123" : "Tulo2026", row.newPassword);
        EXPECT_EQ(figures(), row.afterChange) << "the password changed";
        start();
        logIn(row.member);
        EXPECT_EQ(figures(), row.afterChange) << "after a restart";
    }
}

// The message centre's shipping row is unread until its member reads the shipping list, on the next start too; another
// member's reading leaves it unread, and an account with no orders has no shipping row. The row is the list's newest
// event, which the list names first: a parcel signed for after another was shipped makes the row 已签收 at its time.
TEST_F(DemoShopTest, TheShippingRowOfTheMessageCentreIsReadOnceItsListIsRead)
{
    auto summary = [&] { return call("/profile/userMsgCenter.jsp"); };
    for (const char* member : { "tulo_demo", "buyer01" }) {
        SCOPED_TRACE(member);
        logIn(member);
        EXPECT_EQ(summary().value("shippingMesReadState", ""), "0");
        auto list = call("/profile/shippinglist.jsp").value("newShippingList", Json::array());
        ASSERT_EQ(list.size(), 2u);
        // The seeded signing came after the seeded shipment.
        EXPECT_EQ(list[0].value("shippingType", 0), 2);
        EXPECT_EQ(list[1].value("shippingType", 0), 1);
        EXPECT_EQ(summary().value("hasShippingMes", 0), list[0].value("shippingType", -1));
        EXPECT_EQ(summary().value("shippingMesTime", ""), list[0].value("time", ""));
        EXPECT_EQ(summary().value("shippingMesReadState", ""), "1");
    }
    logIn("tulo_demo");
    start();
    logIn("tulo_demo");
    EXPECT_EQ(summary().value("shippingMesReadState", ""), "1") << "after a restart";
    registerAccount("13700002473");
    EXPECT_EQ(summary().value("hasShippingMes", 1), 0);
    EXPECT_TRUE(call("/profile/shippinglist.jsp").value("newShippingList", Json::array()).empty());
}

// The fill orders send to the address book as it now reads: an edit of the consignee's address in the book moves the
// fill order with it, a deleted consignee gives way to the book's default, and a first address saved in the book of a
// new account is where its first fill order sends.
TEST_F(DemoShopTest, TheFillOrderSendsToTheAddressBookAsItNowReads)
{
    auto fillOrder = [&] {
        call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        auto address = detail.value("address", Json());
        return address.is_object() ? address.value("name", "") + " " + address.value("address", "") : "none";
    };
    auto save = [&](const char* id, const char* name, const char* street) {
        Json body { { "consignee", name }, { "districtId", "110105" }, { "townId", "110105001" }, { "address", street },
            { "mobile", TLBCommonCrypto::desEncrypt("13812345678", TLBCommonCrypto::keyOfPhone()).value_or("") } };
        if (*id)
            body["id"] = id;
        EXPECT_TRUE(succeeded(call("/profile/saveAddress.jsp", body)));
    };
    logIn();
    EXPECT_EQ(fillOrder(), "张三 建国路1号");
    save("1", "张三", "建国路2号");
    EXPECT_EQ(fillOrder(), "张三 建国路2号") << "edited in the book";
    EXPECT_TRUE(succeeded(Json::parse(transfer(std::string(mobileHost) + "/profile/saveDefaultAddress.jsp?"
                                              + FormEncoding::urlEncoded({ { "body", R"({"nikename":"2"})" } }),
                                          "GET", Json())
                                          .body,
        nullptr, false)));
    EXPECT_TRUE(succeeded(call("/profile/removeAddress.jsp", { { "id", "1" } })));
    EXPECT_EQ(fillOrder(), "李四 东三环中路7号") << "its address deleted";
    start();
    logIn();
    EXPECT_EQ(fillOrder(), "李四 东三环中路7号") << "after a restart";

    registerAccount("13700002474");
    EXPECT_EQ(fillOrder(), "none");
    save("", "赵六", "光华路9号");
    EXPECT_EQ(fillOrder(), "赵六 光华路9号") << "the new account's first address";
}

// Every road that asks where an order goes answers the one consignee: the fill order, the checkout's address list, the
// subsidy order's address and the book's default card agree after each change of the book, for each kind of member.
TEST_F(DemoShopTest, EveryRoadOffersTheBooksDefaultFirstAfterEachChangeOfTheBook)
{
    auto save = [&](const char* id, const char* name, const char* street) {
        Json body { { "consignee", name }, { "districtId", "310104" }, { "address", street },
            { "mobile", TLBCommonCrypto::desEncrypt("13911112222", TLBCommonCrypto::keyOfPhone()).value_or("") } };
        if (*id)
            body["id"] = id;
        auto reply = call("/profile/saveAddress.jsp", body);
        EXPECT_TRUE(succeeded(reply)) << reply.dump();
        return reply.value("id", "");
    };
    auto setDefault = [&](const std::string& id) {
        auto sent = FormEncoding::urlEncoded({ { "body", Json { { "nikename", id } }.dump() } });
        auto reply = transfer(std::string(mobileHost) + "/profile/saveDefaultAddress.jsp?" + sent, "GET", Json());
        EXPECT_TRUE(succeeded(Json::parse(reply.body, nullptr, false)));
    };
    auto named = [](const Json& address) {
        return address.is_object() && !address.empty() ? address.value("name", "") + " " + address.value("address", "")
                                                       : std::string("none");
    };
    // Each road's consignee, in one line: fill order | checkout list | subsidy address | the book's default card.
    auto roads = [&] {
        call("/order/cart/cartAdd.jsp", { { "skuID", "SK1008B" }, { "number", 1 } });
        call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        std::string line = named(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("address", Json()));
        line += " | " + named(call("/order/checkout/addressList.jsp").value("currentAddress", Json()));
        line += " | " + named(call("/order/checkoutV2/allowance/addressInfo.jsp").value("address", Json()));
        std::string book = "none";
        for (const auto& address : call("/profile/addressList.jsp").value("addressList", Json::array()))
            if (address.value("isDefault", "") == "true")
                book = named(address);
        return line + " | " + book;
    };
    auto all = [](const std::string& fillOrder, const std::string& book) {
        return fillOrder + " | " + fillOrder + " | " + fillOrder + " | " + book;
    };
    for (const char* member : { "tulo_demo", "buyer01" }) {
        SCOPED_TRACE(member);
        logIn(member);
        EXPECT_EQ(roads(), all("张三 建国路1号", "张三 建国路1号")) << "as the store seeded it";
        setDefault("3");
        EXPECT_EQ(roads(), all("王五 漕溪北路88号", "王五 漕溪北路88号")) << "a new default";
        save("3", "王五", "漕溪北路90号");
        EXPECT_EQ(roads(), all("王五 漕溪北路90号", "王五 漕溪北路90号")) << "the default edited";
        EXPECT_TRUE(succeeded(call("/profile/removeAddress.jsp", { { "id", "3" } })));
        EXPECT_EQ(roads(), all("张三 建国路1号", "张三 建国路1号")) << "the default deleted: the first is the default";
        auto edited = call("/order/checkout/modAddress.jsp",
            { { "id", "2" }, { "consignee", "李四" }, { "districtId", "110105" }, { "townId", "110105002" },
                { "address", "东三环中路9号" }, { "addToUsedAddresses", "Y" }, { "businessType", 1 },
                { "isDefault", true },
                { "mobile", TLBCommonCrypto::desEncrypt("13987654321", TLBCommonCrypto::keyOfPhone()).value_or("") } });
        EXPECT_TRUE(succeeded(edited)) << edited.dump();
        EXPECT_EQ(roads(), all("李四 东三环中路9号", "李四 东三环中路9号")) << "edited on the fill order as the default";
        setDefault("1");
        start();
        logIn(member);
        EXPECT_EQ(roads(), all("张三 建国路1号", "张三 建国路1号")) << "after a restart";
    }
    registerAccount("13700002476");
    EXPECT_EQ(roads(), "none | none | none | none") << "a new account";
    auto first = save("", "赵六", "光华路9号");
    auto second = save("", "钱七", "光华路11号");
    EXPECT_EQ(roads(), all("赵六 光华路9号", "赵六 光华路9号")) << "its first address, its default";
    setDefault(second);
    EXPECT_EQ(roads(), all("钱七 光华路11号", "钱七 光华路11号")) << "its second made the default";
    EXPECT_TRUE(succeeded(call("/profile/removeAddress.jsp", { { "id", second } })));
    EXPECT_EQ(roads(), all("赵六 光华路9号", "赵六 光华路9号")) << "that default deleted";
    EXPECT_TRUE(succeeded(call("/profile/removeAddress.jsp", { { "id", first } })));
    EXPECT_EQ(roads(), "none | none | none | none") << "the book emptied";
}

// A discount voucher exchanged for points takes them from the member's points, which the account's figure then shows;
// a member holding fewer is refused and keeps them.
TEST_F(DemoShopTest, AVoucherExchangeSpendsTheMembersOwnPoints)
{
    auto exchange = [&](const char* skuId) {
        return call("/profile/point/pointConvertDiscountCoupon.jsp",
            { { "productId", std::string("G-") + skuId }, { "skuId", skuId } });
    };
    auto points = [&] { return call("/profile/userProfileA.jsp").value("points", ""); };
    struct Row {
        const char* member; // A phone number registers a new account.
        const char* skuId;
        bool exchanged;
        const char* before;
        const char* after;
    };
    const Row rows[] = { { "tulo_demo", "ZKQ100", true, "1280", "280" }, { "tulo_demo", "ZKQ50", false, "280", "280" },
        { "13700002475", "ZKQ50", false, "0", "0" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.member) + " " + row.skuId);
        if (std::string(row.member).starts_with("137"))
            registerAccount(row.member);
        else
            logIn(row.member);
        EXPECT_EQ(points(), row.before);
        auto reply = exchange(row.skuId);
        EXPECT_EQ(succeeded(reply), row.exchanged) << reply.dump();
        if (!row.exchanged) {
            EXPECT_EQ(reply.value("failReason", ""), "积分不足，无法兑换");
        }
        EXPECT_EQ(points(), row.after);
    }
}

// Before any choice, a fill order names the delivery its delivery screen shows chosen for its goods, and its order
// records that one: the store's express for the store's own goods, the shop's free delivery for the marketplace
// shop's goods (which the store's express does not carry).
TEST_F(DemoShopTest, EveryFillOrderNamesTheDeliveryItsDeliveryScreenShowsChosen)
{
    registerAccount("13700002481");
    struct Row {
        const char* name;
        const char* businessType; // "" for the cart's.
        const char* skuID;
        const char* shown;
    };
    const Row rows[] = {
        { "the cart's of the store's own goods", "", "SK1008B", "途洛快递" },
        { "a group buy's", "2", "1000002", "途洛快递" },
        { "a flash sale's of the marketplace shop's goods", "3", "2000001", "商家包邮" },
        { "the cart's of both", "", "2000001", "途洛快递 / 商家包邮" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Json typed = *row.businessType ? Json { { "businessType", row.businessType } } : Json::object();
        if (*row.businessType) {
            ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                { { "businessType", row.businessType }, { "skuID", row.skuID }, { "buyCount", 1 } })));
        } else {
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } })));
            ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        }
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        EXPECT_EQ(fill.value("shippingMethod", ""), row.shown);
        std::string chosen;
        for (const auto& group :
            call("/order/checkout/orderShippingInfo.jsp", typed).value("shopCartDeliverInfoList", Json::array()))
            for (const auto& method : group.value("shippingMethodArray", Json::array()))
                if (method.value("selected", "") == "Y")
                    chosen += (chosen.empty() ? "" : " / ") + method.value("shippingMethodName", "");
        EXPECT_EQ(chosen, row.shown);
        // The cart's last row keeps its goods for the next: submitted only once both are in.
        if (row.skuID == std::string("SK1008B"))
            continue;
        auto submitting = typed;
        submitting["captcha"] = "7364";
        auto submitted = call("/order/checkout/submitOrder.jsp", submitting);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        auto shown = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
        EXPECT_EQ(at(shown, "/deliveryInfo/method"), row.shown);
        EXPECT_EQ(at(shown, "/orderInfo/shippingAmount"), fill.value("freight", ""));
    }
}

// An order paid at a store or on delivery waits for no online payment, as its cashier says: no pay button, no
// countdown and no time to pay in. It goes its way as a paid order does, saying at each step how it is paid, and is
// paid once it is received.
TEST_F(DemoShopTest, AnOrderPaidOfflineGoesItsWayAndIsPaidWhenReceived)
{
    logIn();
    struct Row {
        const char* name;
        const char* businessType; // "" for the cart's.
        const char* payModeID;
        const char* subPayModeID;
        const char* tip;
    };
    const Row rows[] = {
        { "the cart's on delivery", "", "cashOnDelivery", "cash", "货到付款，收货时付款" },
        { "a group buy's on delivery", "2", "cashOnDelivery", "cash", "货到付款，收货时付款" },
        { "the cart's at a store", "", "tuloStore", "tuloStoreKind", "门店自提，到店付款" },
    };
    std::vector<std::string> placed;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Json typed = *row.businessType ? Json { { "businessType", row.businessType } } : Json::object();
        if (*row.businessType) {
            ASSERT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
                { { "businessType", row.businessType }, { "skuID", "1000002" }, { "buyCount", 1 } })));
        } else {
            ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", 1 } })));
            ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        }
        auto paying = typed;
        paying.update({ { "payModeID", row.payModeID }, { "subPayModeID", row.subPayModeID } });
        ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp", paying)));
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", typed);
        auto submitted = call("/order/checkout/submitOrder.jsp", typed);
        ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
        placed.push_back(submitted.value("orderId", ""));
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", placed.back() } });
        EXPECT_EQ(cashier.value("payType", ""), "3");
        EXPECT_EQ(at(cashier, "/cashierHeadInfo/payAmount"), fill.value("payAmount", ""));
        EXPECT_EQ(cashier.value("bottomMes", "?"), "");
        // The older cashier says the same, and names the store the newer one names.
        auto older = call("/cashier/queryCashierInfo.jsp", { { "orderIds", Json::array({ placed.back() }) } });
        EXPECT_EQ(older.value("payType", ""), "3");
        EXPECT_EQ(older.value("payList", Json::array()), Json::array());
        EXPECT_EQ(older.value("pickupAddress", Json()), cashier.value("pickupAddress", Json()));
    }
    // Paying on pick-up needs a pick-up store: a group buy sent by express is refused, as the cart's is.
    ASSERT_TRUE(succeeded(
        call("/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
        { { "businessType", "2" }, { "payModeID", "storePick" }, { "subPayModeID", "storePickCash" } })));
    EXPECT_EQ(
        call("/order/checkout/submitOrder.jsp", { { "businessType", "2" } }).value("failReason", ""), "请选择自提门店");
    // Each goes the way of a paid order on the app's clock, never cancelled for an online payment's hour, and is
    // paid when it is received; until its goods leave it can still be called off.
    struct Step {
        const char* name;
        double after; // seconds since the last step
        const char* tab; // the list's tab it is in
        const char* confirm; // "Y": the step receives the goods
    };
    const Step steps[] = {
        { "placed", 0, "3", "N" },
        { "on its way", 3 * 3600, "3", "N" },
        { "received", 0, "5", "Y" },
    };
    auto shownIn = [&](long long tab, const std::string& orderId) {
        auto listed = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", tab }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : listed.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    };
    for (const auto& step : steps) {
        Clock::advance(step.after);
        for (size_t index = 0; index < std::size(rows); ++index) {
            SCOPED_TRACE(std::string(rows[index].name) + ", " + step.name);
            if (*step.confirm == 'Y') {
                ASSERT_TRUE(succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp",
                    { { "orderId", placed[index] }, { "sgId", "" } })));
            }
            bool onDelivery = std::string(rows[index].payModeID) == "cashOnDelivery";
            std::string way = onDelivery ? "（货到付款）" : "（到店付款）";
            std::string status = std::string(step.name) == "placed" ? "待发货" + way
                : std::string(step.name) == "on its way"            ? "已出库" + way
                                                                    : "已完成";
            auto shown = shownIn(std::atoll(step.tab), placed[index]);
            ASSERT_TRUE(shown.is_object());
            EXPECT_TRUE(shownIn(2, placed[index]).is_null()) << "it waits for no payment";
            EXPECT_EQ(shown.value("orderStatus", ""), status);
            EXPECT_EQ(shown.value("isShowPayExpiryTime", ""), "N");
            EXPECT_EQ(shown.value("payRemainTime", ""), "0");
            auto buttons = shown.value("orderButtons", Json::array()).dump();
            EXPECT_EQ(buttons.find("btn_pay"), std::string::npos);
            EXPECT_EQ(buttons.find("btn_cel") != std::string::npos, std::string(step.name) == "placed");
            auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", placed[index] } });
            EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/state"), status);
            EXPECT_EQ(detail.value(Json::json_pointer("/headInfo/orderHeadInfo/payOrderNow"), Json(true)), false);
            EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/orderStatusTip"),
                std::string(step.name) == "received" ? (onDelivery ? "已于收货时付款" : "已于到店时付款")
                                                     : std::string(rows[index].tip));
        }
    }
    // Called off before its goods leave, such an order is cancelled whole.
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
        { { "payModeID", "cashOnDelivery" }, { "subPayModeID", "cash" } })));
    auto called = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", called } })));
    EXPECT_EQ(shownIn(4, called).value("orderStatus", ""), "已取消");
}
