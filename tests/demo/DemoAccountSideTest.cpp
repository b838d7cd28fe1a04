// The account side of the demo store answers from each member's own records: the coupon wallet's expired list holds
// the member's own lapsed coupons and counts what it holds, the gifts show their goods pages' pictures, the seeded
// top-ups are numbered by the days they were placed, and an ID number has a kind's subsidy once.

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace {

constexpr const char* newAccount = "13900001111";

class DemoAccountSideTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        Clock::useManual();
        DemoStoreRunTest::SetUp();
        store->changeState(
            [](DemoState& state) { state.section("registration")["accounts"][newAccount] = Json::object(); });
    }

    static Json coupons(long status)
    {
        return call("/profile/memberCouponlist.jsp", { { "status", status }, { "currentPage", 1 } });
    }
    static std::vector<std::string> ticketIds(const Json& reply)
    {
        std::vector<std::string> ids;
        for (const auto& coupon : reply.value("couponTicketList", Json::array()))
            ids.push_back(coupon.value("ticketID", ""));
        return ids;
    }

    // The subsidy purchase of the air conditioner as the member's checkout, certified with that ID number.
    void subsidyCheckout(const std::string& user, const std::string& idCardNo)
    {
        store->changeState([&](DemoState& state) {
            state.section("subsidy")[user]["idCardNo"] = idCardNo;
            state.section("checkout")[user]
                = { { "subsidy", true }, { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
        });
    }
    // Starts the store again on the state file, as the next launch of the app does, logged in as the user.
    void restartOn(const std::string& stateFile, const std::string& user)
    {
        HTTPTransferEngine::shared().resetForTesting();
        store.reset();
        auto options = DemoStore::optionsFromSettings();
        options.stateFile = stateFile;
        store = std::make_unique<DemoStore>(options);
        addTestLogin(*store);
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
        store->changeState(
            [](DemoState& state) { state.section("registration")["accounts"][newAccount] = Json::object(); });
        ASSERT_TRUE(logIn(user));
    }
    static Json subsidyDetail() { return call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", Json::object()); }
};

}

TEST_F(DemoAccountSideTest, TheExpiredCouponsAreTheMembersOwnAndCountedAsTheListHoldsThem)
{
    struct Case {
        const char* user;
        size_t seededExpired;
    };
    for (const auto& row : { Case { "tulo_demo", 3 }, Case { newAccount, 0 } }) {
        SCOPED_TRACE(row.user);
        ASSERT_TRUE(logIn(row.user));
        auto expired = coupons(2);
        EXPECT_EQ(ticketIds(expired).size(), row.seededExpired);
        EXPECT_EQ(expired.value("couponNum", -1L), static_cast<long>(row.seededExpired));
        auto counts = call("/profile/memberCouponCount.jsp", Json::object());
        EXPECT_EQ(counts.value("couponExpireNum", -1L), static_cast<long>(row.seededExpired));
        auto ids = ticketIds(expired);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "each lapsed coupon its own";
        for (const auto& coupon : expired.value("couponTicketList", Json::array()))
            EXPECT_LT(coupon.value("endDate", ""), DemoClock::text("%Y-%m-%d %H:%M:%S")) << coupon.dump();
    }

    // The demo member's coupons were given as of its first look: the one ending in three days lapses on the fourth
    // day, alone, and moves to the expired list.
    ASSERT_TRUE(logIn("tulo_demo"));
    auto unused = [] { return call("/profile/memberCouponCount.jsp", Json::object()).value("couponNotUsedNum", ""); };
    auto before = unused();
    Clock::advance(4 * DemoClock::daySeconds);
    EXPECT_EQ(std::stol(unused()) + 1, std::stol(before));
    auto lapsed = coupons(2);
    ASSERT_EQ(ticketIds(lapsed).size(), 4u);
    EXPECT_EQ(lapsed.value(Json::json_pointer("/couponTicketList/0/ticketDesc"), ""), "手机专享频道商品可用");

    // A coupon the new account got from the goods page's sheet lapses unused when the validity the sheet showed ends:
    // it leaves the unused list for the expired one.
    ASSERT_TRUE(logIn(newAccount));
    ASSERT_EQ(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C201" } }).value("status", ""), "Y");
    EXPECT_EQ(ticketIds(coupons(0)).size(), 1u);
    EXPECT_TRUE(ticketIds(coupons(2)).empty());
    Clock::advance(DemoCatalogue::shopCouponToDays * DemoClock::daySeconds);
    EXPECT_EQ(ticketIds(coupons(0)).size(), 1u) << "valid to the sheet's last day";
    Clock::advance(DemoClock::daySeconds);
    EXPECT_TRUE(ticketIds(coupons(0)).empty());
    EXPECT_EQ(ticketIds(coupons(2)).size(), 1u);
    EXPECT_EQ(call("/profile/memberCouponCount.jsp", Json::object()).value("couponNotUsedNum", ""), "0");
}

// Every figure of the account tab is what the page it opens holds, for a seeded member, a fresh one and an account
// registered in the run; a member that starts without money holds none of another's cards or balance.
TEST_F(DemoAccountSideTest, EveryAccountTabFigureIsWhatThePageItOpensHolds)
{
    struct Case {
        const char* user;
        long long prepaidCards;
        const char* nickName;
    };
    for (const auto& row :
        { Case { "tulo_demo", 2, "途洛小演" }, Case { "tulo_fresh", 0, "途洛新人" }, Case { newAccount, 0, newAccount } }) {
        SCOPED_TRACE(row.user);
        ASSERT_TRUE(logIn(row.user));
        auto figures = call("/profile/userProfileA.jsp", Json::object());
        figures.update(call("/profile/userProfileB.jsp", Json::object()));
        auto cards = call("/profile/memberNewRequire/getPrepaidCardNum.jsp", Json::object());
        auto pageCount = [](const Json& reply, const char* key) { return DemoJson::text(reply, key); };
        const std::pair<std::string, std::string> shown[] = {
            { figures.value("balance", ""),
                pageCount(call("/profile/virtualAccountDetail.jsp", Json::object()), "balance") },
            { figures.value("couponNum", ""), pageCount(coupons(0), "couponNum") },
            { figures.value("favoritesGoodsNum", ""),
                pageCount(call("/profile/userCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "10" } }),
                    "totalCount") },
            { figures.value("favoritesShopsNum", ""),
                pageCount(call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } }),
                    "totalCount") },
            { cards.value("prepaidCardUseNumber", ""),
                pageCount(call("/profile/memberNewRequire/getPrepaidCardList.jsp", { { "isUse", "1" } }),
                    "totalCount") },
        };
        for (const auto& [tab, page] : shown)
            EXPECT_EQ(tab, page);
        EXPECT_EQ(cards.value("prepaidCardUseNumber", ""), std::to_string(row.prepaidCards));
        // The name the tab heads with is the 昵称 of the account information, until the member chooses another.
        EXPECT_EQ(figures.value("userNikeName", ""), row.nickName);
        EXPECT_EQ(call("/profile/userAutoLogin.jsp", Json::object()).value("userNikeName", ""), row.nickName);
    }
    ASSERT_EQ(call("/profile/modifyUserInfo.jsp", { { "fieldFlag", "1" }, { "fieldValue", "新的昵称" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(call("/profile/userAutoLogin.jsp", Json::object()).value("userNikeName", ""), "新的昵称");
    EXPECT_EQ(call("/profile/userProfileA.jsp", Json::object()).value("userNikeName", ""), "新的昵称");
}

// The account tab's unread messages are those the member's message centre lists unread, as its bell reads them: they
// fall to none once their list is read, a new account has none, and the next launch keeps what was read.
TEST_F(DemoAccountSideTest, TheUnreadMessageCountIsWhatTheMessageCentreListsUnread)
{
    struct Case {
        const char* user;
        size_t shippingMessages;
    };
    for (const auto& row : { Case { "tulo_demo", 2 }, Case { newAccount, 0 } }) {
        SCOPED_TRACE(row.user);
        auto stateFile = (TestSupport::sandboxRoot() / "unread-messages.sqlite3").string();
        std::filesystem::remove(stateFile);
        restartOn(stateFile, row.user);
        auto unread = [] { return call("/profile/userProfileB.jsp", Json::object()).value("waitReadMessageNum", ""); };
        auto bellShows = [] {
            auto summary = call("/profile/userMsgCenter.jsp", Json::object());
            // The row names the newest event, shipped (1) or signed for (2); either is news until it is read.
            return DemoJson::number(summary, "hasShippingMes", 0) != 0
                && DemoJson::text(summary, "shippingMesReadState") != "1";
        };
        EXPECT_EQ(unread(), std::to_string(row.shippingMessages));
        EXPECT_EQ(bellShows(), row.shippingMessages > 0);
        auto listed = call("/profile/shippinglist.jsp", Json::object()).value("newShippingList", Json::array());
        EXPECT_EQ(listed.size(), row.shippingMessages);
        EXPECT_EQ(unread(), "0") << "after reading the list";
        EXPECT_FALSE(bellShows());
        restartOn(stateFile, row.user);
        EXPECT_EQ(unread(), "0") << "after a restart";
        EXPECT_FALSE(bellShows());
    }
}

// A member's level is what its received orders cost on the store's one ladder (普通会员, 金卡会员 from 2000, 白金会员
// from 5000): the demo member starts from what its file says it spent, a new account from nothing; an order counts
// once it is received, and the profile and the automatic login say the same.
TEST_F(DemoAccountSideTest, AMembersLevelMovesWithWhatItsReceivedOrdersCost)
{
    struct Case {
        const char* user;
        const char* received; // A received order of the run, in yuan; "" for none more.
        const char* grade;
        const char* next;
        const char* missing;
    };
    const Case cases[] = {
        { "tulo_demo", "", "金卡会员", "白金会员", "820.00" },
        { "tulo_demo", "500.00", "金卡会员", "白金会员", "320.00" },
        { "tulo_demo", "320.00", "白金会员", "", "" },
        { newAccount, "", "普通会员", "金卡会员", "2000.00" },
        { newAccount, "300.00", "普通会员", "金卡会员", "1700.00" },
        { newAccount, "1700.50", "金卡会员", "白金会员", "2999.50" },
    };
    int number = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.user) + " " + row.received);
        ASSERT_TRUE(logIn(row.user));
        store->changeState([&](DemoState& state) {
            DemoCall member;
            member.user = row.user;
            auto& orders = DemoOrderList::orders(member, state);
            // An order on its way counts for nothing until it is received.
            orders.push_back({ { "orderId", "LV" + std::to_string(++number) }, { "state", "shipped" },
                { "paidTotal", "999.00" }, { "orderProducts", Json::array() } });
            if (*row.received)
                orders.push_back({ { "orderId", "LV" + std::to_string(++number) }, { "state", "completed" },
                    { "paidTotal", row.received }, { "orderProducts", Json::array() } });
        });
        auto profile = call("/profile/userProfileA.jsp", Json::object());
        EXPECT_EQ(profile.value("gradeName", ""), row.grade);
        EXPECT_EQ(profile.value("nextGradeName", ""), row.next);
        EXPECT_EQ(profile.value("upgradeAmount", ""), row.missing);
        EXPECT_EQ(call("/profile/userAutoLogin.jsp", Json::object()).value("gradeName", ""), row.grade);
    }
}

// Every page of the store's own sites comes in its one look: the store's stylesheet first in the head, whether the
// page is a file or made by a route, and whatever its head held; a payment provider's page keeps its own.
TEST_F(DemoAccountSideTest, EveryStorePageComesInTheStoresOneLook)
{
    auto styleSheet = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/css/tulo.css");
    ASSERT_TRUE(styleSheet && !styleSheet->empty());
    auto page = [](const std::string& address) {
        return HTTPTransferEngine::shared().performSynchronously(HTTPTransfer { .URL = address, .method = "GET" });
    };
    for (const char* path : { "/freight_note.html", "/g3pp_help.html?", "/my_coupons_help.html", "/tulo_card_rules.html",
             "/order_fill/instructions", "/member/club.html", "/act/shanxing.html", "/coupons_center.html",
             "/help.html", "/beans/mall.html" }) {
        SCOPED_TRACE(path);
        auto reply = page(std::string("https://m.tulo.example") + path);
        ASSERT_EQ(reply.response.statusCode, 200);
        EXPECT_EQ(reply.response.allHeaderFields.value("Content-Type").value_or(""), "text/html; charset=utf-8");
        auto style = reply.body.find("<style>" + *styleSheet + "</style>");
        ASSERT_NE(style, std::string::npos) << reply.body;
        EXPECT_EQ(reply.body.find("<style>", style + 1), std::string::npos) << "once";
        EXPECT_LT(style, reply.body.find("</head>"));
        EXPECT_LT(reply.body.find("<head"), style);
    }
    // The fill order's card rules and the card list's are one page.
    EXPECT_EQ(page("https://m.tulo.example/order_fill/instructions").body,
        page("https://m.tulo.example/tulo_card_rules.html").body);
    EXPECT_EQ(page("https://netpay.bank.example/netpayment/pay").body.find("<style>"), std::string::npos);
}

TEST_F(DemoAccountSideTest, AGiftShowsItsGoodsPagesPictureFromItsPurchaseToItsOrders)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto page = DemoCatalogue::goodsPageSku("P1002", "1002001");
    ASSERT_TRUE(page.is_object());
    auto picture = page.value("picture", "");
    ASSERT_FALSE(picture.empty());
    ASSERT_EQ(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(call("/gift/checkout/sendGiftPurchase.jsp", Json::object()).value("skuThumbImgUrl", ""), picture);
    auto sent = call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 20 } });
    ASSERT_FALSE(sent.value("sendGiftList", Json::array()).empty());
    // Each seed is its own goods, shown with its own goods page's picture.
    for (const auto& order : sent["sendGiftList"])
        for (const auto& product : order.value("productInfos", Json::array())) {
            auto own = DemoCatalogue::goodsPageSku(product.value("productID", ""), product.value("skuid", ""));
            if (own.is_object()) {
                EXPECT_EQ(product.value("imgUrl", ""), own.value("picture", "")) << order.value("orderId", "");
            }
        }
}

// Two members' gifts never share an order number: the payment provider knows an order by its number alone.
TEST_F(DemoAccountSideTest, EachMembersGiftIsAnOrderOfItsOwnNumber)
{
    std::set<std::string> numbers;
    for (const char* user : { "tulo_demo", newAccount, "tulo_demo" }) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(logIn(user));
        ASSERT_EQ(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })
                      .value("isSuccess", ""),
            "Y");
        auto placed = call("/gift/order/submitOrder.jsp",
            { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "生日快乐" } });
        auto orderId = placed.value("orderId", "");
        ASSERT_FALSE(orderId.empty()) << placed.dump();
        EXPECT_TRUE(numbers.insert(orderId).second) << orderId;
        auto listed = call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 20 } });
        EXPECT_EQ(listed.value(Json::json_pointer("/sendGiftList/0/orderId"), ""), orderId);
    }
}

TEST_F(DemoAccountSideTest, TheSeededTopUpsAreNumberedByTheDaysTheyWerePlaced)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    std::vector<Json> orders;
    store->changeState([&](DemoState& state) {
        for (const auto& order : DemoTopUp::orders(state, "tulo_demo"))
            orders.push_back(order);
    });
    ASSERT_FALSE(orders.empty());
    std::set<std::string> numbers;
    for (const auto& order : orders) {
        auto oid = order.value("oid", "");
        SCOPED_TRACE(oid);
        EXPECT_TRUE(numbers.insert(oid).second);
        auto placed = DemoClock::textAt(static_cast<double>(order.value("ots", 0LL)) / 1000, "%Y%m%d");
        EXPECT_EQ(oid.substr(2, 8), placed);
        EXPECT_GT(std::stoll(oid.substr(10)), DemoTopUp::seedSerial) << "above the run's own serials";
    }
}

TEST_F(DemoAccountSideTest, AnIdNumberHasAKindsSubsidyOnceWhicheverAccountUsesIt)
{
    const std::string idCardNo = "110101199003071234";
    struct Case {
        const char* name;
        const char* user;
        std::string idCardNo;
        bool isSubsidised;
    };
    const Case cases[] = {
        { "the first purchase", "tulo_demo", idCardNo, true },
        { "the same number again", "tulo_demo", idCardNo, false },
        { "the same number on another account", newAccount, idCardNo, false },
        { "another number", newAccount, "110101199205061111", true },
    };
    std::string lastOrder;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(logIn(row.user));
        subsidyCheckout(row.user, row.idCardNo);
        auto detail = subsidyDetail();
        ASSERT_EQ(detail.value("isSuccess", ""), "Y") << detail.dump();
        auto goods = DemoFinance::moneyOf(detail.value("orderAmount", ""));
        auto freight = DemoFinance::moneyOf(detail.value("freight", ""));
        auto allowance = DemoFinance::moneyOf(detail.value("allowanceAmount", ""));
        EXPECT_EQ(allowance.isZero(), !row.isSubsidised);
        EXPECT_EQ(detail.contains("successMessage"), !row.isSubsidised);
        EXPECT_EQ(DemoFinance::moneyOf(detail.value("payAmount", "")), goods + freight - allowance);
        auto ordered = call("/order/checkout/submitOrder.jsp", Json::object());
        auto orderId = ordered.value("orderId", "");
        ASSERT_FALSE(orderId.empty()) << ordered.dump();
        // The cashier charges what the fill order showed.
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""), detail.value("payAmount", ""));
        lastOrder = orderId;
    }
    // Its order cancelled, the number has the subsidy again.
    ASSERT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", lastOrder } }).value("isSuccess", ""), "Y");
    subsidyCheckout(newAccount, "110101199205061111");
    EXPECT_FALSE(DemoFinance::moneyOf(subsidyDetail().value("allowanceAmount", "")).isZero());
}

TEST_F(DemoAccountSideTest, OnePhoneNumberIsOneAccountsWhetherBoundOrRegistered)
{
    auto phoneOf = [&](const std::string& user) {
        std::string phone;
        store->changeState([&](DemoState& state) { phone = DemoMember::phone(state, user); });
        return phone;
    };
    auto bind = [](const std::string& mobile) {
        return call("/profile/validateMobileVerifictioncode.jsp", { { "mobile", mobile }, { "verifyCode", "246810" } });
    };
    ASSERT_TRUE(logIn("tulo_demo"));
    auto own = phoneOf("tulo_demo");
    ASSERT_FALSE(own.empty());
    struct Case {
        std::string mobile;
        const char* refusal;
    };
    for (const auto& row : { Case { newAccount, "该手机号已被其他账户绑定" },
             Case { phoneOf("buyer01"), "该手机号已被其他账户绑定" }, Case { "12345", "请输入正确的手机号" },
             Case { own, nullptr }, Case { "13700004444", nullptr } }) {
        SCOPED_TRACE(row.mobile);
        auto before = phoneOf("tulo_demo");
        auto reply = bind(row.mobile);
        if (row.refusal) {
            EXPECT_EQ(reply.value("failReason", ""), row.refusal) << reply.dump();
            EXPECT_EQ(phoneOf("tulo_demo"), before) << "a refused binding keeps the phone";
        } else {
            EXPECT_EQ(reply.value("isSuccess", ""), "Y") << reply.dump();
            EXPECT_EQ(phoneOf("tulo_demo"), row.mobile);
        }
    }

    // The number bound now has its account: nobody registers it, and buyer01 cannot bind it either.
    auto code = call("/profile/generateMobileVerifictioncode.jsp",
        { { "mobile", "13700004444" }, { "operateType", "11" }, { "c", "" } });
    EXPECT_EQ(code.value("isSuccess", ""), "N") << code.dump();
    ASSERT_TRUE(logIn("buyer01"));
    EXPECT_EQ(bind("13700004444").value("isSuccess", ""), "N");
    EXPECT_EQ(phoneOf("tulo_demo"), "13700004444");
}

// The cart tab's badge counts every goods in the cart, the cart's 去结算(n) the selected ones: both read the one cart,
// so they differ by exactly what cannot be selected (a sold-out line), also after a guest's goods join at login.
TEST_F(DemoAccountSideTest, TheCartBadgeAndTheCheckoutButtonCountOneCart)
{
    auto badge = [] { return call("/order/cart/cartCountQuery.jsp", Json::object()).value("totalCount", -1LL); };
    auto cart = [] { return call("/order/cart/cartQueryV2.jsp", Json::object()); };
    auto unselectable = [](const Json& reply) {
        long long count = 0;
        for (const auto& shop : reply.value("shopCartInfoList", Json::array()))
            for (const auto& group : shop.value("normalCartGroups", Json::array()))
                for (const auto& item : group.value("itemList", Json::array()))
                    if (item.value("goodIsSelected", "") != "Y") {
                        count += DemoJson::integer(item, "goodsCount", 0LL);
                        for (const auto& accessory : item.value("peijianGoodsList", Json::array()))
                            count += DemoJson::integer(accessory, "goodsCount", 0LL);
                    }
        return count;
    };
    struct Case {
        const char* what;
        bool addAsGuest;
    };
    for (const auto& row : { Case { "the member's own cart", false }, Case { "a guest's goods joined", true } }) {
        SCOPED_TRACE(row.what);
        TLFNetCookie::cleanCookie();
        store->changeState([](DemoState& state) { state.section("cart") = Json::object(); });
        if (row.addAsGuest) {
            ASSERT_EQ(call("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", 1 } }).value("isSuccess", ""),
                "Y");
        }
        ASSERT_TRUE(logIn("tulo_demo"));
        auto reply = cart();
        EXPECT_EQ(badge(), DemoJson::integer(reply, "totalCount", -2LL));
        EXPECT_GT(unselectable(reply), 0) << "the demo's cart holds a sold-out line";
        EXPECT_EQ(DemoJson::integer(reply, "selectTotalCount", -2LL) + unselectable(reply), badge());
    }
}
