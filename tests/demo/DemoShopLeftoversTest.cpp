// The demo store's records agree with themselves across members and pages: a member opens, pays and changes only its
// own orders, bets, seat locks, pay codes and finance holdings and coupons by their numbers (another member's answer
// as unknown ones do), an order paid at the store waits for no online payment, the seeded orders come to what their own
// lines cost, the single-item order's paid total counts the wallet's part, and store points converted on a fill order
// leave the member only with its submitted order; and the demo's pictures state the figures and names the store
// serves.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPrepaid.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/LotteryRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/foundation/SignedPairs.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"
#include "platform/core/ZipArchive.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/demo/DemoPictureTables.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* leftoversMobileHost = "https://mobile.tulo.example/mobile";

class DemoShopLeftoversTest : public DemoShopFixture {
protected:
    DemoShopLeftoversTest()
        : DemoShopFixture("demo-leftovers.sqlite3")
    {
    }

    Json call(const std::string& path, const Json& body = Json::object())
    {
        return post(leftoversMobileHost + path, body);
    }
    // A call of the quick-pay cashier in its sealed, signed envelope; its "isSuccess" and "resDesc", and the pairs
    // of its "rspInfo".
    std::map<std::string, std::string> quickPayCashier(
        const std::string& path, const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        auto aes = DemoFinance::cashierKey(session, "TLFYBPPublicUnit.aesKeyPositions");
        auto md5 = DemoFinance::cashierKey(session, "TLFYBPPublicUnit.md5KeyPositions");
        std::string text;
        for (const auto& [name, value] : pairs)
            text += (text.empty() ? "" : "&") + name + "=" + value;
        text += "&securitySign=" + TLBCommonCrypto::md5Encrypt(text + "&key=" + md5).value_or("");
        auto sealed = TLBCommonCrypto::aesEncrypt(
            text, aes, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
                          .value_or("");
        auto reply = Json::parse(get("https://cashier.tulo.example" + path + "?reqInfo=" + sealed), nullptr, false);
        auto opened = TLBCommonCrypto::aesDecrypt(
            reply.value("rspInfo", ""), aes, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
                          .value_or("");
        std::map<std::string, std::string> fields;
        for (const auto& pair : Text::componentsSeparatedByString(opened, "&"))
            if (auto equals = pair.find('='); equals != std::string::npos)
                fields[pair.substr(0, equals)] = pair.substr(equals + 1);
        fields["isSuccess"] = reply.value("isSuccess", "");
        fields["resDesc"] = reply.value("resDesc", "");
        return fields;
    }
    Json post(const std::string& url, const Json& body)
    {
        HTTPTransfer transfer { .URL = url, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", body.dump() } });
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    // A call of the finance service in its sealed and signed envelope, as the app sends it; the reply as it came.
    Json finance(Json params) { return sealedCall("/services.json", params, TLBCommonCrypto::keyOfJR); }
    // A call of the crowdfunding service, in the same envelope under its own keys; its data, opened.
    Json crowdfunding(Json params)
    {
        return opened(sealedCall("/gfsz/services.json", params, TLBCommonCrypto::keyOfZC), TLBCommonCrypto::keyOfZC);
    }
    Json sealedCall(const std::string& path, const Json& params, std::string (*keyOf)(std::string_view))
    {
        auto aes = keyOf("aes").substr(0, 16);
        auto sealed = TLBCommonCrypto::aesEncrypt(
            params.dump(), aes, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
                          .value_or("");
        std::string reqTime = "20260101080000";
        Json envelope { { "encReqInfo", sealed }, { "reqTime", reqTime }, { "systemNo", "0002" },
            { "sign", TLBCommonCrypto::md5Encrypt("0002" + reqTime + sealed + keyOf("md5")).value_or("") } };
        HTTPTransfer transfer { .URL = "https://finance.tulo.example" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = envelope.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    // A deposit of the amount from the wallet's card C0001, with its texted code and the pay password.
    Json depositFromC0001(const char* amount)
    {
        auto sealed = [](const std::string& text) {
            return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfWQD()).value_or("");
        };
        EXPECT_TRUE(succeeded(wallet("sendVerifyCode.jsp", { { "type", "009" }, { "cardId", sealed("C0001") } })));
        auto code = NSBundle::mainBundle()->setting("DemoStore.walletBindCode").get<std::string>();
        return wallet("deposit.jsp",
            { { "bankCardId", sealed("C0001") }, { "amount", amount }, { "verifyCode", code },
                { "password", sealed("135790") } });
    }
    // A call of the wallet's service, signed as the app signs it.
    Json wallet(const std::string& name, Json params = Json::object())
    {
        return call("/profile/richTreasure/" + name, walletSigned(std::move(params)));
    }
    // The data a finance reply carries, opened; a refusal's "resDesc" with it.
    static Json opened(const Json& reply, std::string (*keyOf)(std::string_view) = TLBCommonCrypto::keyOfJR)
    {
        auto text = TLBCommonCrypto::aesDecrypt(reply.value("encReqInfo", ""), keyOf("aes").substr(0, 16),
            TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
        auto data = text ? Json::parse(*text, nullptr, false) : Json();
        if (!data.is_object())
            data = Json::object();
        if (reply.value("isSuccess", "") != "Y" && reply.contains("resDesc") && !data.contains("resDesc"))
            data["resDesc"] = reply["resDesc"];
        return data;
    }
    // A cinema service call for the member of that profile id; its answer's "data", null when it refused.
    Json cinema(const std::string& method, Json params, const std::string& profileID = "D100000001")
    {
        auto reply = post("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), profileID));
        return succeeded(reply) ? Json::parse(reply.value("data", "null"), nullptr, false) : Json();
    }
    // A GET of the member's session, as the top-up and picture hosts are read; the body as it came.
    std::string get(const std::string& url)
    {
        HTTPTransfer transfer { .URL = url, .method = "GET" };
        transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    }
    // The account page's picture upload of these bytes, as the app sends it.
    Json uploadPicture(const std::string& bytes) { return uploadFile("/profile/userImageUploader.jsp", {}, bytes); }
    // A multipart upload of these bytes as the form's "file" to that mobile path, its text fields in the query.
    // Signed as the app's pipeline signs a form ("sn" and "key" over the text fields) when `isSigned`.
    Json uploadFile(const std::string& path, const Json& fields, const std::string& bytes, bool isSigned = false)
    {
        return uploadForm(std::string(leftoversMobileHost) + path, fields, bytes, isSigned, session);
    }
    // The member asks how to pay the order and the payment provider is told that member paid it, as `kit pay` does.
    void providerPays(const std::string& orderId, const char* path = "/pay/payInfo.jsp", Json body = Json::object())
    {
        body["orderId"] = orderId;
        body["payTal"] = "101";
        auto asked = call(path, body);
        ASSERT_TRUE(succeeded(asked)) << asked.dump();
        store->changeState(
            [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
    }
    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    }
    // The order as the account's order list ("全部") shows it; null when it is not listed.
    Json listed(const std::string& orderId)
    {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    }
    Json detail(const std::string& orderId)
    {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
    }
    long long storePoints()
    {
        long long held = 0;
        store->changeState([&](DemoState& state) { held = DemoMember::storePoints(state, "tulo_demo"); });
        return held;
    }
    // The member's money as its pages show it: the account tab's balance, 闪星, points, store points and coupon count,
    // the balance page's balance and the coupon wallet's unused count.
    std::string figures()
    {
        auto tab = call("/profile/userProfileA.jsp");
        return tab.value("balance", "") + " " + tab.value("shanxingAmount", "") + "闪星 " + tab.value("points", "")
            + "/" + tab.value("storePoints", "") + " 券" + call("/profile/userProfileB.jsp").value("couponNum", "")
            + " 余额" + call("/profile/virtualAccountDetail.jsp").value("balance", "") + " 未使用"
            + call("/profile/memberCouponCount.jsp").value("couponNotUsedNum", "");
    }
    // A call of the shake game from that phone, signed as the app signs it.
    Json shake(const char* path, const std::string& imei)
    {
        return call(path,
            { { "imei", imei },
                { "sign", TLBCommonCrypto::md5Encrypt(imei + TLBCommonCrypto::keyOfYYX()).value_or("") } });
    }
    static Decimal money(const std::string& text) { return text.empty() ? Decimal::zero() : Decimal::fromString(text); }
    // What goods lines of a record come to at their prices, with the warranties bought with them.
    static Decimal linesTotal(const Json& products)
    {
        auto total = Decimal::zero();
        for (const auto& product : products) {
            total = total + money(product.value("salePrice", "0")) * Decimal::fromInteger(product.value("quantity", 1));
            for (const auto& warranty : product.value("extendedWarranty", Json::array()))
                total = total + money(warranty.value("subtotal", ""));
        }
        return total;
    }

    // Starts a store of its own, on a new state file, logged in as the demo member.
    void startAfresh()
    {
        store.reset();
        for (const char* suffix : { "", "-wal", "-shm", "-journal" })
            std::remove((stateFile + suffix).c_str());
        start();
        logIn();
    }

    std::string session;
};

}

// Every upload the store keeps reads back after a restart, and one an earlier run kept too.
TEST_F(DemoShopLeftoversTest, EveryUploadTheStoreKeepsReadsBackAfterARestartAndOneAnEarlierRunKeptToo)
{
    logIn();
    logIn();
    const std::string photo = std::string("\xFF\xD8\xFF\xE0", 4) + "photo";
    struct Upload {
        const char* kind;
        std::function<std::string()> upload; // The address the store gave.
        // The bytes as an earlier run kept them, JSON binary, and their address; none when no run did.
        std::function<std::string(DemoState&)> older;
    };
    auto binary = [&] { return Json::binary_t(std::vector<uint8_t>(photo.begin(), photo.end())); };
    const Upload uploads[] = {
        { "the profile picture",
            [&] {
                EXPECT_TRUE(succeeded(uploadPicture(photo)));
                return call("/profile/userProfileA.jsp").value("memberIcon", "");
            },
            nullptr },
        { "an after-sales photo",
            [&] {
                auto page = call("/profile/return/newGoApplyReturn.jsp",
                    { { "orderId", "5200000301" },
                        { "skuID", DemoCatalogue::cartGoods().at(4 % DemoCatalogue::cartGoods().size())["skuID"] } });
                auto md5str = at(page, "/submitROPageInitInfo/md5str");
                EXPECT_FALSE(md5str.empty()) << page.dump();
                return at(uploadFile("/profile/return/newReturnPicUploader.jsp", { { "md5str", md5str } }, photo, true),
                    "/imgUrl");
            },
            nullptr },
        { "a review photo",
            [&] {
                return at(
                    uploadFile("/profile/appraise/appraisePicUploader.jsp", Json::object(), photo, true), "/picUrls/0");
            },
            [&](DemoState& state) {
                state.section("appraise")["pictures"] = Json::array({ binary() });
                return std::string("https://m.tulo.example/pictures/review/upload.jpg?id=1");
            } },
        { "a subsidy's certificate photo",
            [&] {
                Json fields { { "userId", "tulo_demo" }, { "profileID", "D100000001" }, { "suffix", "png" } };
                Json signedFields = fields;
                signedFields["key"] = TLBCommonCrypto::keyOfZGRZ();
                fields["sign"]
                    = TLBCommonCrypto::md5Encrypt(TLBCommonCrypto::convertDicToData(signedFields)).value_or("");
                auto reply = uploadFile("/order/checkoutV2/allowance/uploadPicture.jsp", fields, photo, true);
                EXPECT_TRUE(succeeded(reply)) << reply.dump();
                return at(reply, "/picServPath") + at(reply, "/picUrls/0");
            },
            [&](DemoState& state) {
                state.section("subsidy")["pictures"] = Json::array({ binary() });
                return std::string("https://m.tulo.example/pictures/allowance/1.png");
            } },
    };
    std::vector<std::pair<std::string, std::string>> addresses;
    for (const auto& upload : uploads) {
        auto address = upload.upload();
        EXPECT_FALSE(address.empty()) << upload.kind;
        EXPECT_EQ(get(address), photo) << upload.kind;
        addresses.emplace_back(upload.kind, address);
    }
    start();
    logIn();
    for (const auto& [kind, address] : addresses)
        EXPECT_EQ(get(address), photo) << kind << ", after a restart";
    addresses.clear();
    store->changeState([&](DemoState& state) {
        for (const auto& upload : uploads)
            if (upload.older)
                addresses.emplace_back(upload.kind, upload.older(state));
    });
    restartFromEarlierRun();
    logIn();
    for (const auto& [kind, address] : addresses)
        EXPECT_EQ(get(address), photo) << kind << ", an earlier run's, after a restart";
}

// A member opens only its own finance orders by number.
TEST_F(DemoShopLeftoversTest, AMemberOpensOnlyItsOwnFinanceOrdersByNumber)
{
    logIn();
    store->changeState([&](DemoState& state) {
        // The demo member's unpaid bill order and QianHe order, which name their member each its way.
        state.section("financeBill")["orders"]["PJ202601010001"] = { { "orderMoney", "1000.00" },
            { "payMoney", "1000.00" }, { "orderType", "21" }, { "packageNo", "PJ20260001" },
            { "packageNm", "票据理财1期" }, { "deadline", 4e9 }, { "user", "tulo_demo" } };
        state.section("financeQianHe")["orders"]["QH2026000099"]
            = { { "owner", "tulo_demo" }, { "proOrderId", "QH2026000099" }, { "orderMoney", "500.00" },
                  { "payMoney", "500.00" }, { "orderType", "51" }, { "deadline", 4e9 } };
    });
    auto check = [&](const char* orderNo) {
        return finance({ { "reqType", "P200000015" }, { "orderNo", orderNo }, { "orderType", "21" } });
    };
    for (const char* orderNo : { "PJ202601010001", "QH2026000099" }) {
        SCOPED_TRACE(orderNo);
        EXPECT_TRUE(succeeded(check(orderNo))) << check(orderNo).dump();
        logIn("tulo_second");
        auto refused = check(orderNo);
        EXPECT_FALSE(succeeded(refused));
        EXPECT_EQ(refused.value("resDesc", ""), "订单不存在") << refused.dump();
        auto summary = finance({ { "reqType", "P200000008" }, { "orderNo", orderNo }, { "queryType", "2" } });
        EXPECT_EQ(summary.value("resDesc", ""), "订单不存在") << summary.dump();
        logIn();
    }
}

// A member's numbers open, pay and change nothing for another member.
TEST_F(DemoShopLeftoversTest, AMembersNumbersOpenPayAndChangeNothingForAnotherMember)
{
    logIn();
    // Each route asked by a second member with the owner's number, then by the owner: the second is
    // answered as a number the store does not know, and changes nothing the owner then finds.
    struct Route {
        const char* name;
        std::function<void()> prepare; // As the owner, before the second member asks.
        std::function<Json(bool isOwner)> ask;
        std::function<void(const Json& reply, bool isOwner)> check;
    };
    std::string number;
    auto payInfo = [&](const char* payType) {
        return [&, payType](bool) {
            return call("/pay/alipay/alipayV12.jsp", { { "orderId", number }, { "payType", payType } });
        };
    };
    auto knownOnlyToOwner = [](const Json& reply, bool isOwner) {
        if (isOwner) {
            EXPECT_TRUE(succeeded(reply)) << reply.dump();
            return;
        }
        EXPECT_FALSE(succeeded(reply)) << reply.dump();
        EXPECT_EQ(reply.value("failReason", ""), "订单不存在") << reply.dump();
    };
    // A seat order of the owner, placed and left unpaid: its site order number is the lock's. Each takes a
    // seat of its own.
    std::string orderID;
    int seatColumn = 2;
    auto placeSeatOrder = [&] {
        auto seat = "S030" + std::to_string(seatColumn++);
        auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
        auto foretellID = programme.value(Json::json_pointer("/list/2/foretellList/1/foretellID"), "");
        auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", seat } });
        number = locked.value("siteOrderNo", "");
        ASSERT_FALSE(number.empty()) << programme.dump() << locked.dump();
        Json products
            = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", seat } } });
        auto saved = cinema("user_order_save",
            { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
                { "mobile", "13800138000" } });
        orderID = saved.value("orderID", "");
        ASSERT_FALSE(orderID.empty()) << saved.dump();
    };
    const Route routes[] = {
        { "the lottery's pay lookup",
            [&] { store->changeState([&](DemoState& state) { number = demoLotteryPlaceOrder(state, "tulo_demo"); }); },
            payInfo("4"), knownOnlyToOwner },
        { "the cinema's pay lookup", placeSeatOrder, payInfo("5"), knownOnlyToOwner },
        { "the crowdfunding's pay lookup",
            [&] {
                number = "ZCP20261219000009"
                         "1";
                store->changeState([&](DemoState& state) {
                    auto& section = state.section("crowdfunding");
                    section["orders"].push_back({ { "orderNo", "ZCO20261219000009" }, { "member", "tulo_demo" },
                        { "orderAmount", "99.00" }, { "orderStat", "010" } });
                    section["trades"][number] = { { "orderNo", "ZCO20261219000009" }, { "amount", "99.00" } };
                });
            },
            payInfo("7"), knownOnlyToOwner },
        { "a scanned pay code's payment",
            [&] {
                number = "PE2001";
                ASSERT_TRUE(succeeded(call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", number } })));
            },
            [&](bool) {
                return call("/pay/alipay/alipayV12.jsp", { { "pentityId", number } });
            },
            knownOnlyToOwner },
        { "a scanned pay code's confirmation",
            [&] {
                number = "PE2001";
                call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", number } });
            },
            [&](bool) {
                return call("/pay/payNotify.jsp", { { "pentityId", number } });
            },
            [](const Json& reply, bool isOwner) {
                // The owner's code is known, only not paid yet.
                EXPECT_EQ(reply.value("failReason", ""), isOwner ? "订单尚未支付成功" : "订单不存在") << reply.dump();
            } },
        { "a seat lock's release", placeSeatOrder,
            [&](bool isOwner) {
                return cinema(
                    "foretell_unlock", { { "siteOrderNo", number } }, isOwner ? "D100000001" : "Rtulo_second");
            },
            [](const Json& data, bool isOwner) {
                EXPECT_EQ(data.value("unlockResult", ""), isOwner ? "1" : "0") << data.dump();
            } },
        { "a seat order's ticket message", placeSeatOrder,
            [&](bool isOwner) {
                return cinema("order_SMSDeliveryNotify",
                    { { "orderID", orderID }, { "mobile", "13900000000" }, { "siteOrderNo", number } },
                    isOwner ? "D100000001" : "Rtulo_second");
            },
            [](const Json& data, bool isOwner) {
                EXPECT_EQ(data.value("notifyResult", -1), isOwner ? 1 : 0) << data.dump();
            } },
        { "a sent gift's pay result",
            [&] {
                number = "GS9001";
                store->changeState([&](DemoState& state) {
                    state.section("gifts")["tulo_demo"]["sent"] = Json::array({ { { "orderId", number },
                        { "orderAmount", "509.00" }, { "isShowPayButton", "N" }, { "deadline", 0 } } });
                });
            },
            [&](bool) {
                return call("/profile/sendgift/giftOrderPaySucess.jsp", { { "pentityId", number } });
            },
            knownOnlyToOwner },
        { "a group-buy order's pay result",
            [&] {
                number = "5100009901";
                store->changeState([&](DemoState& state) {
                    state.section("orders")["tulo_demo"].push_back(
                        { { "orderId", number }, { "ordertype", "3" }, { "orderAmount", "89.00" },
                            { "payAmount", "89.00" }, { "goods", Json::array() }, { "deadline", 4e9 } });
                    // Its page says it is paid, which only a paid order's does.
                    demoPayKitsMarkPaid(state, "tulo_demo", number);
                });
            },
            [&](bool) {
                return call("/profile/order/fightGroupPaySuccess.jsp", { { "pentityId", number } });
            },
            knownOnlyToOwner },
        { "a finance holding's repayments", [&] { number = DemoFinance::seededNumber("JR201612180001"); },
            [&](bool) {
                return opened(finance({ { "reqType", "P400000002" }, { "orderNo", number } }));
            },
            [](const Json& data, bool isOwner) {
                EXPECT_EQ(data.value("payList", Json::array()).empty(), !isOwner) << data.dump();
            } },
        { "an activated wealth coupon's check",
            [&] {
                number = "FX0101";
                auto activated = finance(
                    { { "reqType", "P600000004" }, { "couponCode", "TULOFX2016" }, { "verifingCode", "7364" } });
                ASSERT_TRUE(succeeded(activated)) << activated.dump();
            },
            [&](bool) {
                return finance({ { "reqType", "P600000001" }, { "couponId", number }, { "buyAmount", "2000" } });
            },
            [](const Json& reply, bool isOwner) {
                EXPECT_EQ(reply.value("resDesc", ""), isOwner ? "" : "理财券不存在") << reply.dump();
                if (isOwner) {
                    EXPECT_EQ(opened(reply).value("payAmount", ""), "1985.00") << opened(reply).dump();
                }
            } },
    };
    // The other member is an account of its own, registered in the run.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["tulo_second"] = Json::object(); });
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        route.prepare();
        logIn("tulo_second");
        route.check(route.ask(false), false);
        logIn();
        route.check(route.ask(true), true);
    }
}

// A crowdfunding order costs what its fill order worked out, whatever amount the call carries.
TEST_F(DemoShopLeftoversTest, ACrowdfundingOrderCostsWhatItsFillOrderWorkedOutWhateverAmountTheCallCarries)
{
    logIn();
    struct Support {
        const char* gradeNo;
        const char* sent;
        const char* recorded; // "" when refused.
    };
    // G2: 99.00 and the 8.00 freight; G5 a support without a reward, the amount typed within its range.
    const Support supports[]
        = { { "G2", "0.01", "107.00" }, { "G2", "107.00", "107.00" }, { "G5", "250", "250.00" }, { "G5", "0", "" } };
    auto fill = crowdfunding({ { "reqType", "10000005" }, { "packageNo", "ZC20260001" }, { "gradeNo", "G2" } });
    EXPECT_EQ(fill.value("orderAmount", ""), "107.00") << fill.dump();
    for (const auto& support : supports) {
        SCOPED_TRACE(std::string(support.gradeNo) + " " + support.sent);
        auto placed = crowdfunding({ { "reqType", "10000006" }, { "packageNo", "ZC20260001" },
            { "gradeNo", support.gradeNo }, { "purchaseAmount", support.sent }, { "orderAmount", support.sent } });
        auto orderNo = placed.value("orderNo", "");
        EXPECT_EQ(orderNo.empty(), std::string(support.recorded).empty()) << placed.dump();
        if (orderNo.empty())
            continue;
        auto trade = crowdfunding({ { "reqType", "10000012" }, { "orderNo", orderNo }, { "payType", "7" } });
        std::optional<std::string> due;
        store->changeState([&](DemoState& state) {
            due = DemoFinance::crowdfundingTradeAmount(state, trade.value("payTradid", ""), "tulo_demo");
        });
        EXPECT_EQ(due.value_or("none"), support.recorded) << "what the payment asks";
        auto mine = crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" }, { "pageSize", "50" } });
        std::string listed = "none";
        for (const auto& order : mine.value("orderList", Json::array()))
            if (order.value("orderNo", "") == orderNo)
                listed = order.value("orderAmount", "");
        EXPECT_EQ(listed, support.recorded) << "what my crowdfunding lists";
    }
}

// A member's change of its copy of a record leaves another member's copy as it was, also after a restart.
TEST_F(DemoShopLeftoversTest, AMembersChangeOfItsCopyOfARecordLeavesAnotherMembersCopyAsItWasAlsoAfterARestart)
{
    logIn();
    // The demo's members hold their own copies of the store's seeded records under the same numbers, and
    // their own funds, coupons and draws. For each kind: the second member's change shows for it and
    // leaves the demo member's copy as it was, also after a restart, and the demo member's own change then
    // shows for the demo member. An earlier run's file kept the kind's mark for the whole store
    // (`older`): after a restart it is the demo member's alone.
    struct Kind {
        const char* name;
        std::function<void(const std::string& user)> prepare; // As that member, first.
        std::function<void()> change;
        std::function<std::string()> shown; // The copy as the member logged in sees it.
        std::function<void(DemoState&)> older; // The mark as an earlier run kept it; none when unkept.
    };
    auto nothing = [](const std::string&) {};
    std::string member;
    // The member's own copy of a seeded order: each member's carries a number of its own.
    auto mine = [&](const char* seed) {
        std::string number;
        store->changeState([&](DemoState& state) { number = DemoOrderList::seedNumber(state, member, seed); });
        return number;
    };
    auto listStatus
        = [&](const char* orderId) { return [&, orderId] { return listed(mine(orderId)).value("orderStatus", ""); }; };
    auto seedLists = [&](const std::string&) { listed(""); };
    auto paidMark = [](const char* orderId) {
        return [orderId](DemoState& state) {
            auto& section = state.section("payKits");
            section["paid"][orderId] = true;
            section["paidAt"][orderId] = static_cast<long long>(Clock::now());
        };
    };
    // The seeded game top-up waiting for its payment, numbered by today.
    const auto gameSeed = DemoFinance::recordNumber("GC", DemoTopUp::seedSerial + 1, 3);
    // The cinema names the member logged in by its profile id.
    std::string profileID;
    // The demo member's funds record and coupon wallet after its own spending, which an earlier run kept
    // as the one record and the one wallet of the whole store.
    Json demoFunds;
    Json demoWallet;
    // What the member logged in has exchanged of each blue coupon, as the exchange page counts it.
    auto blueCounts = [&] {
        std::string counts;
        for (const auto& coupon :
            call("/promotion/pointconvert/pointConvertBuleTicketList.jsp").value("couponList", Json::array()))
            counts += coupon.value("convertedNum", "") + "/";
        return counts;
    };
    // Both members shake on one phone.
    const std::string phone = "DEMO-PHONE-1";
    const std::string picture = std::string("\xFF\xD8\xFF\xE0", 4) + "changed";
    const Kind kinds[] = {
        { "a seeded order's payment", seedLists, [&] { providerPays(mine("5100000101")); }, listStatus("5100000101"),
            paidMark("5100000101") },
        { "a seeded presale order's deposit", seedLists, [&] { providerPays(mine("5100000102")); },
            listStatus("5100000102"), nullptr },
        { "a seeded gift's payment", [&](const std::string&) { call("/profile/sendgift/sendGiftOrderList.jsp"); },
            [&] { providerPays("GS1001"); },
            [&] {
                auto list = call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 20 } });
                for (const auto& order : list.value("sendGiftList", Json::array()))
                    if (order.value("orderId", "") == "GS1001")
                        return order.value("orderState", "") + order.value("isShowPayButton", "");
                return std::string("none");
            },
            paidMark("GS1001") },
        { "a seeded game top-up's payment",
            [&](const std::string&) { get("https://recharge.tulo.example/gamecard/v1/app/orderlst"); },
            [&] { providerPays(gameSeed); },
            [&] {
                auto detail = Json::parse(
                    get("https://recharge.tulo.example/gamecard/v1/app/orderdetail?oid=" + gameSeed), nullptr, false);
                return detail.is_object() ? detail.value(Json::json_pointer("/body/oinfo/ostat"), Json()).dump()
                                          : std::string();
            },
            paidMark(gameSeed.c_str()) },
        { "a seeded cinema order's cancellation", nothing,
            [&] {
                auto cancelled = cinema("order_cancel", { { "orderID", "MO1001" } }, profileID);
                EXPECT_EQ(cancelled.value("cancelResult", 0), 1) << cancelled.dump();
            },
            [&] {
                return cinema("order_get", { { "orderID", "MO1001" } }, profileID).value("orderStatus", Json()).dump();
            },
            [](DemoState& state) { state.section("cinemaOrders")["cancelled"] = Json::array({ "MO1001" }); } },
        { "a scanned pay code's payment",
            [&](const std::string&) {
                ASSERT_TRUE(succeeded(call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", "PE2001" } })));
            },
            [&] { providerPays("PE2001", "/pay/alipay/alipayV12.jsp"); },
            [&] {
                auto reply = call("/pay/payNotify.jsp", { { "pentityId", "PE2001" } });
                return succeeded(reply) ? std::string("paid") : reply.value("failReason", "");
            },
            [&](DemoState& state) {
                paidMark("PE2001")(state);
                auto& codes = state.section("scanPay");
                codes["PE2001"] = codes["members"]["tulo_demo"]["PE2001"];
                codes["PE2001"]["user"] = "tulo_demo";
                codes["members"].erase("tulo_demo");
            } },
        { "a coupon taken at the coupon centre", nothing,
            [&] {
                ASSERT_TRUE(succeeded(call("/profile/fetchCoupon.jsp", { { "couponId", "C-1" } })));
            },
            [&] {
                auto shown = call("/promotion/fetchcoupon/showCoupons.jsp");
                for (const auto& tag : shown.value("firstLevelTagList", Json::array()))
                    for (const auto& coupon : tag.value("couponList", Json::array()))
                        if (coupon.value("couponId", "") == "C-1")
                            return coupon.value("fetchState", "");
                return std::string("none");
            },
            [](DemoState& state) { state.section("collecting")["taken"] = Json::array({ "C-1" }); } },
        { "a coupon collected on the goods page", nothing,
            [&] {
                auto taken = call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C200" } });
                EXPECT_EQ(taken.value("status", ""), "Y") << taken.dump();
            },
            [&] {
                for (const auto& ticket : call("/product/canGetTickets.jsp").value("tickets", Json::array()))
                    if (ticket.value("code", "") == "C200")
                        return ticket.value("ticketState", Json()).dump();
                return std::string("none");
            },
            [](DemoState& state) { state.section("couponSheet")["collected"] = Json::array({ "C200" }); } },
        { "the profile picture",
            [&](const std::string& user) {
                auto uploaded = uploadPicture(std::string("\xFF\xD8\xFF\xE0", 4) + user);
                ASSERT_TRUE(succeeded(uploaded)) << uploaded.dump();
            },
            [&] { ASSERT_TRUE(succeeded(uploadPicture(picture))); },
            [&] { return get(call("/profile/userProfileA.jsp").value("memberIcon", "")); },
            [&](DemoState& state) {
                auto& profile = state.section("profile");
                profile["avatar"]
                    = { { "bytes", Json::binary_t(std::vector<uint8_t>(picture.begin(), picture.end())) } };
                profile["avatars"].erase("1");
                profile["users"]["tulo_demo"]["memberIcon"]
                    = "https://m.tulo.example/pictures/account/userAvatar.jpg?v=1";
            } },
        { "the balance, points and coupons an order spends", nothing,
            [&] {
                store->changeState([&](DemoState& state) {
                    state.section("checkout")[member] = { { "coupons", Json::array({ "D300" }) },
                        { "lines", Json::array({ { { "skuID", "1000004" }, { "count", 1 } } }) } };
                });
                ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } })));
                ASSERT_TRUE(succeeded(call("/order/checkout/virtualAccountPay.jsp")));
                auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
                for (const char* spent : { "payBalance", "usedPoint", "usedTicketAmount" })
                    EXPECT_FALSE(money(fill.value(spent, "")).isZero()) << spent << fill.dump();
                auto submitted = call("/order/checkout/submitOrder.jsp",
                    { { "payPassword",
                        TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
                ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
                store->changeState([&](DemoState& state) {
                    demoFunds = state.section("funds")["members"][member];
                    demoWallet = state.section("coupons")["members"][member];
                });
            },
            [&] { return figures(); },
            [&](DemoState& state) {
                auto& funds = state.section("funds");
                funds["members"].erase("tulo_demo");
                funds.update(demoFunds);
                auto& coupons = state.section("coupons");
                coupons["members"].erase("tulo_demo");
                coupons["added"] = demoWallet["added"];
                coupons["used"] = demoWallet["used"];
            } },
        { "the blue coupons exchanged for points",
            [&](const std::string&) {
                EXPECT_EQ(blueCounts(), "0/0/0/") << "a member has exchanged none before its first";
            },
            [&] {
                auto exchanged
                    = call("/profile/point/pointConvertBuleTicket.jsp", { { "couponId", "BC01" }, { "amount", "10" } });
                EXPECT_TRUE(succeeded(exchanged)) << exchanged.dump();
            },
            blueCounts,
            // Every member's record kept a copy of the activity's coupons, its counts from the store's
            // (12 and 5): the whole store's record the demo member's, after its exchange.
            [](DemoState& state) {
                auto copy = [](const char* first) {
                    return Json::array({ { { "couponId", "BC01" }, { "convertedNum", first } },
                        { { "couponId", "BC02" }, { "convertedNum", "5" } },
                        { { "couponId", "BC03" }, { "convertedNum", "0" } } });
                };
                auto& funds = state.section("funds");
                funds["blueCoupons"] = copy("13");
                funds["members"]["tulo_second"]["blueCoupons"] = copy("12");
            } },
        { "the shake game's draws of the day", nothing,
            [&] {
                auto drawn = shake("/promotion/tuloshakeprize/shakePrize.jsp", phone);
                EXPECT_EQ(drawn.value("priceReturnCode", ""), "3") << drawn.dump();
            },
            [&] {
                return shake("/promotion/tuloshakeprize/globalShakePrize.jsp", phone).value("remainingTimes", "")
                    + "次 券" + call("/profile/memberCouponCount.jsp").value("couponNotUsedNum", "");
            },
            nullptr },
    };
    auto as = [&](const char* user) {
        logIn(user);
        member = user;
        profileID = std::string(user) == "tulo_demo" ? "D100000001" : "Rtulo_second";
    };
    std::vector<std::string> changedTo;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        as("tulo_demo");
        kind.prepare("tulo_demo");
        as("tulo_second");
        kind.prepare("tulo_second");
        as("tulo_demo");
        auto before = kind.shown();
        as("tulo_second");
        kind.change();
        auto changed = kind.shown();
        EXPECT_NE(changed, before) << "the second member's own change shows";
        as("tulo_demo");
        EXPECT_EQ(kind.shown(), before) << "the demo member's copy is as it was";
        start();
        as("tulo_second");
        EXPECT_EQ(kind.shown(), changed) << "the second member's change is kept by a restart";
        as("tulo_demo");
        EXPECT_EQ(kind.shown(), before) << "the demo member's copy is as it was after a restart";
        kind.change();
        EXPECT_EQ(kind.shown(), changed) << "the demo member's own change shows";
        changedTo.push_back(changed);
    }
    // An earlier run's file: the store-wide marks of every kind, on fresh copies of both members.
    store.reset();
    for (const char* suffix : { "", "-wal", "-shm", "-journal" })
        std::remove((stateFile + suffix).c_str());
    start();
    std::vector<std::string> secondBefore;
    for (const auto& kind : kinds) {
        as("tulo_demo");
        kind.prepare("tulo_demo");
        as("tulo_second");
        kind.prepare("tulo_second");
        secondBefore.push_back(kind.shown());
    }
    store->changeState([&](DemoState& state) {
        for (const auto& kind : kinds)
            if (kind.older)
                kind.older(state);
    });
    restartFromEarlierRun();
    for (size_t index = 0; index < std::size(kinds); ++index) {
        const auto& kind = kinds[index];
        if (!kind.older)
            continue;
        SCOPED_TRACE(std::string(kind.name) + ", kept by an earlier run");
        as("tulo_demo");
        EXPECT_EQ(kind.shown(), changedTo[index]) << "the demo member's mark";
        as("tulo_second");
        EXPECT_EQ(kind.shown(), secondBefore[index]) << "not the second member's";
    }
}

// An order paid at the store offers no online payment and no pay countdown.
TEST_F(DemoShopLeftoversTest, AnOrderPaidAtTheStoreOffersNoOnlinePaymentAndNoPayCountdown)
{
    logIn();
    store->changeState([&](DemoState& state) {
        DemoMember::choices(state, "payment", "tulo_demo")["payModeID"] = "tuloStore";
        state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
            { "lines", Json::array({ { { "skuID", "1000004" }, { "count", 1 } } }) } };
    });
    auto submitted = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto orderId = submitted.value("orderId", "");
    auto order = listed(orderId);
    EXPECT_EQ(order.value("orderStatus", ""), "待发货（到店付款）");
    EXPECT_EQ(order.value("payRemainTime", ""), "0");
    EXPECT_EQ(order.value("isShowPayExpiryTime", ""), "N");
    EXPECT_EQ(order.dump().find("btn_pay"), std::string::npos) << order.dump();
    EXPECT_NE(order.dump().find("btn_cel"), std::string::npos) << "it can still be called off";
    auto head = detail(orderId).value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object());
    EXPECT_EQ(head.value("payOrderNow", true), false) << head.dump();
    EXPECT_EQ(head.value("showRemainingPayTime", true), false);
    EXPECT_EQ(head.value("remainingPayTime", ""), "0");
    auto older = call("/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 50 } });
    for (const auto& each : older.value("orderlist", Json::array()))
        if (each.value("orderId", "") == orderId) {
            EXPECT_EQ(each.value("isShowPayButton", ""), "N");
            EXPECT_EQ(each.value("payRemainTime", "?"), "");
        }
}

// The seeded orders come to what their own lines cost.
TEST_F(DemoShopLeftoversTest, TheSeededOrdersComeToWhatTheirOwnLinesCost)
{
    logIn();
    // Every list seeds its orders on first use.
    call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 } });
    call("/profile/order/userOrderListView.jsp", { { "orderStatus", 1 } });
    call("/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "orderType", 8 } });
    store->changeState([&](DemoState& state) {
        for (const char* list : { "orderlist", "olderorderlist", "prepaidcardorders" }) {
            auto orders = state.section(list)["tulo_demo"];
            ASSERT_TRUE(orders.is_array() && !orders.empty()) << list;
            for (const auto& order : orders) {
                SCOPED_TRACE(order.value("orderId", ""));
                auto total = money(order.value("freight", "")) + money(order.value("tax", ""));
                if (order.value("isShip", "N") == "Y") {
                    for (const auto& ship : order["ships"]) {
                        auto group = linesTotal(ship["shipProducts"]);
                        EXPECT_EQ(money(ship.value("shipamout", "")), group) << ship.value("shipId", "");
                        total = total + group;
                    }
                } else {
                    total = total + linesTotal(order["orderProducts"]);
                }
                EXPECT_EQ(DemoCatalogue::moneyText(money(order.value("orderTotalAmount", ""))),
                    DemoCatalogue::moneyText(total));
            }
        }
    });
    // The warranty the detail shows is in the total it shows.
    auto shown = detail("5100000101");
    auto goods = Decimal::zero();
    for (const auto& row : shown.value(Json::json_pointer("/orderDetailInfoModel/productInfos"), Json::array())) {
        goods = goods + money(row.value("price", "")) * money(row.value("quantity", "1"));
        for (const auto& warranty : row.value("extendedWarranty", Json::array()))
            goods = goods + money(warranty.value("subtotal", ""));
    }
    EXPECT_EQ(DemoCatalogue::moneyText(goods), at(shown, "/headInfo/orderHeadInfo/total"));
    EXPECT_EQ(at(shown, "/orderInfo/amount"), at(shown, "/headInfo/orderHeadInfo/total"));
    // A refund refunds what its order had: no freight refund on an order without freight.
    auto refunds = call("/profile/return/newRefundRecordList.jsp", { { "currentPage", 1 } });
    for (const auto& refund : refunds.value("refundOrderResult", Json::array())) {
        if (at(refund, "/refundOrderHistory/refundType") != "运费退款")
            continue;
        auto orderId = refund.value("associatedOrderId", "");
        EXPECT_LE(money(at(refund, "/refundOrderHistory/refundAmmount")),
            money(at(detail(orderId), "/orderInfo/shippingAmount")))
            << orderId;
    }
}

// A single-item order's paid total counts what the wallet took.
TEST_F(DemoShopLeftoversTest, ASingleItemOrdersPaidTotalCountsWhatTheWalletTook)
{
    logIn();
    ASSERT_TRUE(succeeded(
        call("/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
    // The wallet's code was checked and the wallet applied, as the fill order's wallet calls do.
    store->changeState([&](DemoState& state) {
        auto& record = state.section("singleCheckout")["tulo_demo"]["2"];
        record["wallet"] = true;
        record["walletCodeChecked"] = true;
    });
    auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
    auto wallet = fill.value("usedWqdAmount", "");
    ASSERT_FALSE(money(wallet).isZero()) << fill.dump();
    auto submitted = call("/order/checkout/submitOrder.jsp",
        { { "businessType", "2" },
            { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto orderId = submitted.value("orderId", "");
    auto paid = DemoCatalogue::moneyText(money(fill.value("payAmount", "")) + money(wallet));
    EXPECT_EQ(listed(orderId).value("restAmmount", ""), paid) << "what the order cost the member";
    EXPECT_EQ(at(detail(orderId), "/orderInfo/needPayAmount"), paid);
}

// Store points converted on a fill order are spent only with its submitted order.
TEST_F(DemoShopLeftoversTest, StorePointsConvertedOnAFillOrderAreSpentOnlyWithItsSubmittedOrder)
{
    logIn();
    auto before = storePoints();
    ASSERT_GE(before, 200);
    // The single-item fill order, left unsubmitted.
    ASSERT_TRUE(succeeded(
        call("/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
    ASSERT_TRUE(
        succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "100" } })));
    EXPECT_EQ(storePoints(), before) << "an order never submitted spends none";
    // The ordinary fill order converts, shows the points applied and its coupon, and spends them.
    store->changeState([&](DemoState& state) {
        state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
            { "lines", Json::array({ { { "skuID", "1000001" }, { "count", 1 } } }) } };
    });
    auto shown = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    auto converted = call("/order/checkoutV2/pointConvert.jsp", { { "amount", "200" } });
    ASSERT_TRUE(succeeded(converted)) << converted.dump();
    EXPECT_FALSE(succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "amount", "100" } })))
        << "no more than one order's 200";
    auto applied = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
    EXPECT_EQ(applied.value("storePoints", ""), std::to_string(before - 200));
    EXPECT_EQ(applied.value("availableStorePoint", ""), "0");
    EXPECT_EQ(money(applied.value("usedTicketAmount", "")) - money(shown.value("usedTicketAmount", "")),
        Decimal::fromInteger(200))
        << "the red coupon the points made, a yuan a point";
    EXPECT_EQ(storePoints(), before);
    auto submitted = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    EXPECT_EQ(storePoints(), before - 200);
}

// Each member starts with its own money, gifts and tags: a fresh member and a new account with none of another's, also
// after a restart.
TEST_F(DemoShopLeftoversTest,
    EachMemberStartsWithItsOwnMoneyGiftsAndTagsAFreshMemberAndANewAccountWithNoneOfAnothersAlsoAfter)
{
    logIn();
    store->changeState([](DemoState& state) {
        state.section("registration")["accounts"]["13700002473"] = Json::object();
        state.section("registration")["boundCards"]["8800123"] = "13900005678";
    });
    struct Start {
        const char* user;
        std::string figures;
        bool hasSeededGifts;
    };
    const Start starts[] = {
        { "tulo_demo", "1280.50 860闪星 1280/300 券21 余额1280.50 未使用21", true },
        { "tulo_fresh", "0.00 0闪星 0/0 券0 余额0.00 未使用0", false },
        { "13700002473", "0.00 0闪星 0/0 券0 余额0.00 未使用0", false },
        { "hqm_8800123", "0.00 0闪星 0/0 券0 余额0.00 未使用0", false },
    };
    auto gifts = [&] {
        return call("/profile/sendgift/sendGiftOrderList.jsp", { { "pageSize", 50 } })
                   .value("sendGiftList", Json::array())
                   .size()
            + call("/profile/sendgift/receiveGiftOrderList.jsp", { { "pageSize", 50 } })
                  .value("receiveGiftList", Json::array())
                  .size();
    };
    for (bool isRestarted : { false, true }) {
        if (isRestarted)
            start();
        for (const auto& each : starts) {
            SCOPED_TRACE(std::string(each.user) + (isRestarted ? ", after a restart" : ""));
            logIn(each.user);
            EXPECT_EQ(figures(), each.figures);
            EXPECT_EQ(gifts() > 0, each.hasSeededGifts) << gifts();
            // The account tab's tags come from what the member bought, as its gifts do.
            EXPECT_EQ(
                call("/profile/userTagRealtime.jsp").value("tagList", Json::array()).empty(), !each.hasSeededGifts);
        }
    }
    // A seeded gift is no order of a new account's at the cashier either.
    logIn("13700002473");
    EXPECT_FALSE(succeeded(call("/pay/payInfo.jsp", { { "orderId", "GS1001" }, { "payTal", "101" } })));
    // An earlier run kept a registered account's funds and coupons apart from the members' shared ones:
    // they stay the account's.
    store->changeState([](DemoState& state) {
        state.section("funds").erase("members");
        state.section("funds")["newAccounts"]["13700002473"]
            = { { "balance", "5.00" }, { "shanxing", "100" }, { "storePoints", "0" }, { "bluePoints", "0" } };
        state.section("coupons").erase("members");
        state.section("coupons")["newAccounts"]["13700002473"]["added"]
            = Json::array({ { { "ticketID", "T-kept" }, { "ticketAmount", "5" } } });
    });
    restartFromEarlierRun();
    logIn("13700002473");
    EXPECT_EQ(figures(), "5.00 100闪星 0/0 券1 余额5.00 未使用1");
}

// Every member reaches customer service, its share earnings and the cinema's seats: the chat account of a demo
// account, of a phone registered in the run and of a bound member card is made on its first login; an unknown one is
// refused and kept nowhere.
TEST_F(DemoShopLeftoversTest,
    EveryMemberReachesCustomerServiceItsShareEarningsAndTheCinemasSeatsTheChatAccountOfADemoAccount)
{
    logIn();
    store->changeState([](DemoState& state) {
        state.section("registration")["accounts"]["13700002473"] = Json::object();
        state.section("registration")["boundCards"]["8800123"] = "13900005678";
    });
    auto setting = [](const char* name) { return NSBundle::mainBundle()->setting(name).get<std::string>(); };
    auto appKey = setting("TLFZXKFDefaultUrl.registerAppKey.production");
    auto chatRegister = [&](const std::string& username) {
        auto sign = TLBCommonCrypto::md5EncryptLower32(
            "appkey=" + appKey + "&key=" + setting("TLFZXKFEMRegistUtil.signWord") + "&username=" + username);
        auto reply = Json::parse(
            get("https://kf-register.tulo.example/api/rest/users/" + appKey + "/" + username + "?sign=" + sign),
            nullptr, false);
        return reply.is_object() && reply.value("isSuccess", "") == "Y";
    };
    const std::pair<const char*, bool> users[] = { { "D100000001u", true }, { "R13700002473u", true },
        { "R13900005678u", true }, { "R13700009999u", false }, { "D100000001", false } };
    for (const auto& [username, isMember] : users)
        EXPECT_EQ(chatRegister(username), isMember) << username;
    // A member card's login buys the cinema's seats under the profile its login answered.
    logIn("hqm_8800123");
    auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } }, "R13900005678");
    auto foretellID = programme.value(Json::json_pointer("/list/2/foretellList/1/foretellID"), "");
    auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0302" } }, "R13900005678");
    EXPECT_FALSE(locked.value("siteOrderNo", "").empty()) << locked.dump();
    // The share earnings page of the account tab, by the member's profile id, is every member's too.
    EXPECT_NE(get(setting("TLFShouYeBaseVC.shareLinkHost") + "/wap/index/R13700002473").find("<h1>分享收益"),
        std::string::npos);
    Json kept;
    store->changeState([&](DemoState& state) { kept = state.section("chat")["users"]; });
    EXPECT_EQ(kept, Json({ { "D100000001u", true }, { "R13700002473u", true }, { "R13900005678u", true } }));
}

// A prepaid card is one member's: the card bound by one is refused to another, its balance is what it has left; an
// order's electronic cards go only to the member who bought them.
TEST_F(
    DemoShopLeftoversTest, APrepaidCardIsOneMembersTheCardBoundByOneIsRefusedToAnotherItsBalanceIsWhatItHasLeftAnOrders)
{
    logIn();
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    auto cards = [&] {
        auto counts = call("/profile/memberNewRequire/getPrepaidCardNum.jsp");
        return counts.value("prepaidCardUseNumber", "") + "/" + counts.value("prepaidCardNoUseNumber", "");
    };
    Json card { { "prepaidCardPwd", "TL58A6B2C9D4E7F1" }, { "captcha", "7364" } };
    auto left = [&] {
        return call("/profile/memberNewRequire/getPrepaidCardRemainsAmount.jsp", card).value("remainsAmount", "");
    };
    EXPECT_EQ(left(), "58");
    EXPECT_EQ(cards(), "2/3");
    EXPECT_TRUE(succeeded(call("/profile/memberNewRequire/bindPrepaidCard.jsp", card)));
    EXPECT_EQ(cards(), "3/3");
    // It pays 38.00 of an order.
    EXPECT_TRUE(succeeded(
        call("/order/checkoutV2/usePrePaidCard.jsp", { { "ticketId", "8800000000000158" }, { "operationType", 1 } })));
    store->changeState(
        [](DemoState& state) { DemoPrepaid::spendApplied("tulo_demo", state, Decimal::fromString("38")); });
    EXPECT_EQ(left(), "20");
    Json ecards { { "orderId", "5100000112" }, { "validateCode", "246810" }, { "currentPage", 1 },
        { "cardPasswordArrays", "E72010000010158,E72010000010258" } };
    // The order is the demo member's: no other member bought its cards.
    for (const char* other : { "tulo_fresh", "13700002473" }) {
        SCOPED_TRACE(other);
        logIn(other);
        auto before = cards();
        auto refused = call("/profile/memberNewRequire/bindPrepaidCard.jsp", card);
        EXPECT_EQ(refused.value("failReason", ""), "该星点卡已绑定") << refused.dump();
        EXPECT_EQ(left(), "20");
        EXPECT_FALSE(succeeded(call("/profile/memberNewRequire/getEcardList.jsp", ecards)));
        EXPECT_FALSE(succeeded(call("/profile/memberNewRequire/bindEcard.jsp", ecards)));
        // Neither starts with cards of its own.
        EXPECT_EQ(cards(), "0/0") << before;
    }
    logIn("tulo_demo");
    EXPECT_TRUE(succeeded(call("/profile/memberNewRequire/getEcardList.jsp", ecards)));
    EXPECT_TRUE(succeeded(call("/profile/memberNewRequire/bindEcard.jsp", ecards)));
    EXPECT_EQ(cards(), "5/3");
}

// The money rain's prize, shown won, is in the member's coupon wallet, once; a game without one gives none.
TEST_F(DemoShopLeftoversTest, TheMoneyRainsPrizeShownWonIsInTheMembersCouponWalletOnceAGameWithoutOneGivesNone)
{
    logIn();
    auto luck = [&](const char* path, Json body) {
        Json signing = body;
        signing["key"] = NSBundle::mainBundle()->setting("TLBCommonCrypto.keyOfGoodLuck");
        body["sign"] = TLBCommonCrypto::md5EncryptLower32(SignedPairs::join(signing, "Secret="));
        return post(std::string("https://luck.tulo.example/promotion/luck/app/normal/") + path, body);
    };
    auto goodLuck = [&](const char* game) {
        return luck(
            "goodLuck.do", { { "promId", game }, { "mac", "PHONE-A" }, { "uuid", "U1" }, { "captcha", "7364" } });
    };
    auto count = [&](const char* game) {
        return luck("getUserGoodLuckNum.do", { { "promId", game }, { "mac", "PHONE-A" } });
    };
    auto unused
        = [&] { return std::atoi(call("/profile/memberCouponCount.jsp").value("couponNotUsedNum", "").c_str()); };
    logIn("tulo_fresh");
    auto before = unused();
    EXPECT_TRUE(succeeded(count("MR1")));
    auto won = goodLuck("MR1");
    EXPECT_EQ(won.value(Json::json_pointer("/resp/data/tips"), ""), "恭喜获得10元红券") << won.dump();
    EXPECT_EQ(unused(), before + 1);
    EXPECT_FALSE(succeeded(goodLuck("MR1")));
    // The count says so before the envelope is shown.
    auto spent = count("MR1");
    EXPECT_EQ(spent.value("failCode", "") + " " + spent.value("failReason", ""), "user_no_count 您的抽奖机会已用完");
    EXPECT_TRUE(succeeded(goodLuck("MR2")));
    EXPECT_EQ(unused(), before + 1);
    auto coupons = call("/profile/memberCouponlist.jsp", { { "status", 0 } }).value("couponTicketList", Json::array());
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(at(coupons[0], "/ticketAmount") + " " + at(coupons[0], "/source"), "10 红包雨");
    // Won today, it is valid from today, for thirty days.
    EXPECT_EQ(at(coupons[0], "/startDate") + " " + at(coupons[0], "/endDate"),
        DemoClock::text("%Y-%m-%d 00:00:00") + " " + DemoClock::text("%Y-%m-%d 23:59:59", 30 * DemoClock::daySeconds));
    // Another member's draw is its own: it wins once too, into its own wallet.
    logIn("buyer01");
    auto otherBefore = unused();
    EXPECT_TRUE(succeeded(goodLuck("MR1")));
    EXPECT_FALSE(succeeded(goodLuck("MR1")));
    EXPECT_EQ(unused(), otherBefore + 1);
    logIn("tulo_fresh");
    EXPECT_EQ(unused(), before + 1);
}

// The shake game gives each member three draws a day and one prize, and a guest's prize to one member who logs in on
// its phone in time.
TEST_F(DemoShopLeftoversTest, TheShakeGameGivesEachMemberThreeDrawsADayAndOnePrizeAndAGuestsPrizeToOneMemberWhoLogs)
{
    logIn();
    const char* left = "/promotion/tuloshakeprize/globalShakePrize.jsp";
    const char* draw = "/promotion/tuloshakeprize/shakePrize.jsp";
    const char* takeUp = "/promotion/tuloshakeprize/takeUpshakePrize.jsp";
    auto unused = [&] { return call("/profile/memberCouponCount.jsp").value("couponNotUsedNum", ""); };
    // A member's first draw of the day puts its coupon in its wallet; the fourth is refused.
    auto before = unused();
    auto won = shake(draw, "PHONE-A");
    EXPECT_EQ(won.value("priceReturnCode", ""), "3");
    EXPECT_EQ(won.value("needLoginTakePrize", ""), "N");
    EXPECT_EQ(std::atoi(unused().c_str()), std::atoi(before.c_str()) + 1) << "the prize is in the wallet";
    // Won today, it is valid from today, for thirty days, as every coupon got now is.
    auto coupons = call("/profile/memberCouponlist.jsp", { { "status", 0 } }).value("couponTicketList", Json::array());
    auto prize = std::find_if(coupons.begin(), coupons.end(),
        [](const Json& coupon) { return coupon.dump().find("摇摇星所得") != std::string::npos; });
    ASSERT_NE(prize, coupons.end());
    EXPECT_EQ(at(*prize, "/startDate") + " " + at(*prize, "/endDate"),
        DemoClock::text("%Y-%m-%d 00:00:00") + " " + DemoClock::text("%Y-%m-%d 23:59:59", 30 * DemoClock::daySeconds));
    shake(draw, "PHONE-A");
    shake(draw, "PHONE-A");
    EXPECT_EQ(shake(left, "PHONE-A").value("remainingTimes", ""), "0");
    EXPECT_EQ(shake(draw, "PHONE-A").value("returnMessage", ""), "今天的摇奖机会已用完");
    // A guest on another phone draws its own three and wins a prize that waits for a login.
    session.clear();
    EXPECT_EQ(shake(left, "PHONE-B").value("remainingTimes", ""), "3");
    EXPECT_EQ(shake(draw, "PHONE-B").value("needLoginTakePrize", ""), "Y");
    logIn("tulo_second");
    EXPECT_EQ(shake(left, "PHONE-B").value("remainingTimes", ""), "3") << "the member's own draws";
    EXPECT_FALSE(succeeded(shake(takeUp, "PHONE-A"))) << "no guest won on that phone";
    before = unused();
    EXPECT_TRUE(succeeded(shake(takeUp, "PHONE-B")));
    EXPECT_EQ(std::atoi(unused().c_str()), std::atoi(before.c_str()) + 1);
    EXPECT_EQ(shake(takeUp, "PHONE-B").value("failReason", ""), "奖品已领取");
    logIn();
    EXPECT_EQ(shake(takeUp, "PHONE-B").value("failReason", ""), "奖品已领取") << "taken once";
    // The next day on the app's clock brings three draws again, also after a restart; a guest's prize
    // not taken within its five minutes is gone.
    Clock::advance(DemoClock::daySeconds);
    start();
    logIn();
    EXPECT_EQ(shake(left, "PHONE-A").value("remainingTimes", ""), "3");
    session.clear();
    EXPECT_EQ(shake(draw, "PHONE-B").value("needLoginTakePrize", ""), "Y");
    Clock::advance(301);
    logIn("tulo_second");
    EXPECT_EQ(shake(takeUp, "PHONE-B").value("failReason", ""), "奖品已过期");
}

// A group buy waiting for its payment names the time its countdown gives.
TEST_F(DemoShopLeftoversTest, AGroupBuyWaitingForItsPaymentNamesTheTimeItsCountdownGives)
{
    logIn();
    // The seeded group-buy order's hour starts at the member's first look.
    auto first = listed("5100000103");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first.value("payRemainTime", ""), "3600");
    EXPECT_EQ(first.value("fightGroupPayTip", ""), "还差1人成团，请在1小时内支付");
    Clock::advance(600);
    auto later = listed("5100000103");
    EXPECT_EQ(later.value("payRemainTime", ""), "3000");
    EXPECT_EQ(later.value("fightGroupPayTip", ""), "还差1人成团，请在50分钟内支付");
}

// A shared order's photos are its review's, as its goods page's buyers' show has them, and its goods the SKU reviewed.
TEST_F(DemoShopLeftoversTest, ASharedOrdersPhotosAreItsReviewsAsItsGoodsPagesBuyersShowHasThemAndItsGoodsTheSKUReviewed)
{
    logIn();
    auto feed = call("/activities/jxpd/jxpdShareOrderList.jsp", { { "pageNo", 1 } });
    size_t photos = 0;
    auto skuNamed = [](const std::string& goodsNo, const std::string& skuID, const std::string& goodsAttr) {
        for (const auto& sku : DemoCatalogue::goodsPageSkus(goodsNo))
            if (DemoJson::string(sku, "skuID") == skuID)
                return std::all_of(sku["attributes"].begin(), sku["attributes"].end(), [&](const Json& each) {
                    return goodsAttr.find(DemoJson::string(each, "name") + "：" + DemoJson::string(each, "value"))
                        != std::string::npos;
                });
        return false;
    };
    for (const auto& post : feed.value(Json::json_pointer("/data/shareList"), Json::array())) {
        ASSERT_TRUE(DemoCatalogue::goodsPageSku(at(post, "/productId"), at(post, "/skuId")).is_object()) << post.dump();
        auto show = call("/product/orderShow.jsp",
            { { "goodsNo", at(post, "/productId") }, { "currentPage", 1 }, { "pageSize", 100 } });
        bool found = false;
        for (const auto& review : show.value("appraiseArray", Json::array())) {
            Json pictures = Json::array();
            for (const auto& picture : review.value("showPicturesArray", Json::array()))
                pictures.push_back(picture.value("pictureUrl", ""));
            found = found
                || (review.value("appraiseName", "") == at(post, "/userName")
                    && pictures == post.value("pictures", Json::array())
                    && (review.value("goodsAttr", "").empty()
                        || skuNamed(at(post, "/productId"), at(post, "/skuId"), review.value("goodsAttr", ""))));
        }
        EXPECT_TRUE(found) << at(post, "/shareId");
        EXPECT_EQ(post.value("bigPictures", Json::array()), post.value("pictures", Json::array()));
        photos += post.value("pictures", Json::array()).size();
    }
    EXPECT_GT(photos, 0u);
}

// A film's grade is one figure on the city's list, a cinema's list and its own page.
TEST_F(DemoShopLeftoversTest, AFilmsGradeIsOneFigureOnTheCitysListACinemasListAndItsOwnPage)
{
    logIn();
    std::map<std::string, std::string> grades;
    for (const char* cinemaID : { "", "C204" }) {
        Json params { { "cityRegionID", "2" }, { "filmShowStatus", "1" }, { "pageSize", "50" } };
        if (*cinemaID)
            params["cinemaID"] = cinemaID;
        for (const auto& film : cinema("film_getList", params).value("list", Json::array())) {
            auto filmID = DemoJson::text(film, "filmID");
            auto page = cinema("film_get", { { "filmID", filmID } });
            EXPECT_EQ(DemoJson::text(page, "filmGrade"), DemoJson::text(film, "filmGrade"))
                << filmID << " " << cinemaID;
            grades[filmID] = DemoJson::text(page, "filmGrade");
        }
    }
    // The scale's two ends are among them.
    EXPECT_EQ(grades["F1002"], "10");
    EXPECT_EQ(grades["F1003"], "0");
}

// A goods page counts the questions its question list holds, a member's questions are on their goods' lists and its
// message centre names their latest reply.
TEST_F(DemoShopLeftoversTest, AGoodsPageCountsTheQuestionsItsQuestionListHoldsAMembersQuestionsAreOnTheirGoodsLists)
{
    logIn();
    auto listOf = [&](const std::string& goodsNo) {
        return call("/product/goodsQuestion.jsp", { { "goodsNo", goodsNo }, { "pageSize", "100" } })
            .value("quesArray", Json::array());
    };
    auto counted = [&](const std::string& goodsNo) {
        return call("/product/productEvaluate.jsp", { { "goodsNo", goodsNo } })
            .value(Json::json_pointer("/appraiseInfo/questionNum"), Json(-1));
    };
    auto mine = [&] {
        return call("/profile/goodsQuestionList.jsp", { { "pageSize", "100" } }).value("quesArray", Json::array());
    };
    // Every goods the member asked about and the store's questioned T-shirt and television.
    std::set<std::string> goods { "P1001", "P1011" };
    for (const auto& asked : mine())
        goods.insert(DemoJson::text(asked, "goodsNo"));
    ASSERT_GT(goods.size(), 3u);
    ASSERT_EQ(call("/product/submitQuestion.jsp",
                  { { "goodsNo", "P1011" }, { "categoryId", "1" }, { "questionContent", "支持壁挂吗" } })
                  .value("isSuccess", ""),
        "Y");
    for (const auto& goodsNo : goods) {
        SCOPED_TRACE(goodsNo);
        EXPECT_EQ(counted(goodsNo), Json(listOf(goodsNo).size()));
    }
    for (const auto& asked : mine()) {
        bool listed = false;
        for (const auto& question : listOf(DemoJson::text(asked, "goodsNo")))
            listed = listed
                || (question["questionContent"] == asked["questionContent"]
                    && question["returnArray"] == asked["returnArray"]);
        EXPECT_TRUE(listed) << asked.dump();
    }
    // The message centre's consultation row is the list's latest reply.
    std::string latest;
    for (const auto& asked : mine())
        if (asked["returnStatus"] == "Y")
            latest = std::max(latest, DemoJson::text(asked, "replyTime"));
    ASSERT_FALSE(latest.empty());
    auto centre = call("/profile/userMsgCenter.jsp");
    EXPECT_EQ(centre.value("hasConsult", Json()), 1);
    EXPECT_EQ(DemoJson::text(centre, "consultTime"), latest.substr(5, 11));
    // A new account has asked nothing.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    logIn("13700002473");
    EXPECT_TRUE(mine().empty());
    EXPECT_EQ(call("/profile/userMsgCenter.jsp").value("hasConsult", Json()), 0);
}

// The discovery page's trend card is the feed's newest post, its likes and comments as the feed counts them.
TEST_F(DemoShopLeftoversTest, TheDiscoveryPagesTrendCardIsTheFeedsNewestPostItsLikesAndCommentsAsTheFeedCountsThem)
{
    logIn();
    auto ask = [&](const char* path, const Json& raw) {
        Json reply;
        auto handler = store->routeHandler("POST", path);
        EXPECT_TRUE(handler) << path;
        store->changeState([&](DemoState& state) {
            DemoCall each { .method = "POST", .path = path, .rawJSON = raw, .user = "tulo_demo" };
            reply = Json::parse(handler(each, state).body, nullptr, false);
        });
        return reply;
    };
    auto agree = [&]() -> std::string {
        auto card = call("/activities/jxpd/jxpdNewDiscovery.jsp")
                        .value(Json::json_pointer("/subChannels/cd/data"), Json::object());
        auto newest
            = ask("/api//photo/getList", Json::object()).value(Json::json_pointer("/data/rows/0"), Json::object());
        EXPECT_FALSE(newest.empty());
        EXPECT_EQ(card["userName"], newest["postUser"]["uname"]);
        EXPECT_EQ(card["imgIntro"], newest["intro"]);
        EXPECT_EQ(card["likeCount"], newest["likeCount"]);
        EXPECT_EQ(card["commentCount"], newest["commentCount"]);
        EXPECT_EQ(DemoJson::text(card, "postTime"), DemoJson::text(newest, "timeCreated").substr(5, 5));
        return DemoJson::text(newest, "photoId");
    };
    auto photoId = agree();
    ask("/api//photo/like", { { "photoId", photoId } });
    agree();
    // The feed, page after page, is dated newest first: its first post is the newest.
    std::string startId = "0";
    std::string previous = "9999-12-31";
    for (bool hasNext = true; hasNext;) {
        auto shown = ask("/api//photo/getList", { { "startId", startId }, { "limit", 10 } });
        for (const auto& post : shown.value(Json::json_pointer("/data/rows"), Json::array())) {
            EXPECT_LE(DemoJson::text(post, "timeCreated"), previous) << post.dump();
            previous = DemoJson::text(post, "timeCreated");
            startId = DemoJson::text(post, "photoId");
        }
        hasNext = shown.value(Json::json_pointer("/data/hasNext"), std::string()) == "Y";
    }
}

// A trend post's likes count every member's, so two members see one figure.
TEST_F(DemoShopLeftoversTest, ATrendPostsLikesCountEveryMembersSoTwoMembersSeeOneFigure)
{
    logIn();
    auto ask = [&](const char* path, const Json& raw, const char* user) {
        Json reply;
        auto handler = store->routeHandler("POST", path);
        EXPECT_TRUE(handler) << path;
        store->changeState([&](DemoState& state) {
            DemoCall each { .method = "POST", .path = path, .rawJSON = raw, .user = user };
            reply = Json::parse(handler(each, state).body, nullptr, false);
        });
        return reply;
    };
    auto likes = [&](const char* user) {
        return ask("/api//photo/getList", Json::object(), user).value(Json::json_pointer("/data/rows/1/likeCount"), -1);
    };
    auto photoId = ask("/api//photo/getList", Json::object(), "tulo_demo")
                       .value(Json::json_pointer("/data/rows/1/photoId"), std::string());
    ASSERT_FALSE(photoId.empty());
    auto base = likes("tulo_demo");
    struct Step {
        const char* path;
        const char* user;
        int shown; // Above the post's own count, as either member sees it.
    };
    for (const auto& step : { Step { "/api//photo/like", "tulo_demo", 1 }, Step { "/api//photo/like", "tulo_fresh", 2 },
             Step { "/api//photo/like", "tulo_fresh", 2 }, Step { "/api//photo/unlike", "tulo_demo", 1 } }) {
        SCOPED_TRACE(std::string(step.path) + " " + step.user);
        ask(step.path, { { "photoId", photoId } }, step.user);
        EXPECT_EQ(likes("tulo_demo"), base + step.shown);
        EXPECT_EQ(likes("tulo_fresh"), base + step.shown);
    }
}

// A trend shop comment names its member as the member's own pages do: its profile id and its nickname.
TEST_F(DemoShopLeftoversTest, ATrendShopCommentNamesItsMemberAsTheMembersOwnPagesDoItsProfileIdAndItsNickname)
{
    logIn();
    store->changeState([](DemoState& state) {
        state.section("registration")["accounts"]["13700002474"] = Json::object();
        state.section("profile")["users"]["tulo_fresh"] = { { "userNikeName", "小林" } };
    });
    const struct {
        const char* user;
        const char* uid;
        const char* name;
    } rows[] = {
        { "tulo_demo", "D100000001", "途洛小演" },
        { "tulo_fresh", "D100000002", "小林" }, // The nickname it chose in the run.
        { "13700002474", "R13700002474", "13700002474" }, // Registered in the run.
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user);
        auto ask = [&](const char* path, const Json& raw) {
            Json reply;
            auto handler = store->routeHandler("POST", path);
            store->changeState([&](DemoState& state) {
                DemoCall each { .method = "POST", .path = path, .rawJSON = raw, .user = row.user };
                reply = Json::parse(handler(each, state).body, nullptr, false);
            });
            return reply;
        };
        std::string content = std::string("好看 ") + row.user;
        auto sent = ask("/api//comment/send",
            { { "photoId", "TP101" }, { "content", content }, { "isReply", "N" }, { "replyId", "" },
                { "sign",
                    TLBCommonCrypto::md5EncryptLower32("photoId=TP101&content=" + content + "&isReply=N&replyId=") } });
        ASSERT_EQ(sent.value("isSuccess", ""), "Y") << sent.dump();
        auto comments = ask("/api//comment/getList", { { "photoId", "TP101" } });
        auto mine = comments.value(Json::json_pointer("/data/rows/0"), Json::object());
        EXPECT_EQ(DemoJson::text(mine, "content"), content) << comments.dump();
        EXPECT_EQ(DemoJson::text(mine["postUser"], "uid"), row.uid);
        EXPECT_EQ(DemoJson::text(mine["postUser"], "uname"), row.name);
        EXPECT_EQ(
            ask("/api//comment/del", { { "commentId", DemoJson::text(mine, "commentId") } }).value("isSuccess", ""),
            "Y");
    }
}

// The goods page's energy subsidy is what the fill order takes off a piece, up to the subsidy's ceiling.
TEST_F(DemoShopLeftoversTest, TheGoodsPagesEnergySubsidyIsWhatTheFillOrderTakesOffAPieceUpToTheSubsidysCeiling)
{
    logIn();
    auto page = call("/product/newInventoryInquiry.jsp",
        { { "goodsList", Json::array({ { { "goodsNo", "P1012" }, { "skuID", "1012001" } } }) } });
    auto shown = at(page, "/data/extras/subsidyInfo/buTieDesc");
    ASSERT_TRUE(shown.starts_with("节能补贴￥")) << page.dump();
    auto perPiece = Decimal::fromString(shown.substr(std::string("节能补贴￥").size()));
    for (long long count : { 1, 2 }) {
        SCOPED_TRACE(count);
        store->changeState([&](DemoState& state) {
            state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() }, { "subsidy", true },
                { "lines", Json::array({ { { "skuID", "1012001" }, { "count", count } } }) } };
        });
        auto fill = call("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp");
        auto expected = perPiece * Decimal::fromInteger(count);
        if (expected > Decimal::fromInteger(800))
            expected = Decimal::fromInteger(800);
        EXPECT_EQ(DemoJson::text(fill, "allowanceAmount"), DemoCatalogue::moneyText(expected)) << fill.dump();
    }
}

// A film's cinemas are those whose own films and showtimes name it, on the city's list and the nearby one.
TEST_F(DemoShopLeftoversTest, AFilmsCinemasAreThoseWhoseOwnFilmsAndShowtimesNameItOnTheCitysListAndTheNearbyOne)
{
    logIn();
    std::vector<std::string> beijing;
    for (const auto& site : cinema("cinema_getList", { { "cityRegionID", "2" } }).value("list", Json::array()))
        beijing.push_back(DemoJson::text(site, "cinemaID"));
    ASSERT_EQ(beijing.size(), 12u);
    auto ids = [](const Json& data) {
        std::set<std::string> found;
        for (const auto& site : data.value("list", Json::array()))
            found.insert(DemoJson::text(site, "cinemaID"));
        return found;
    };
    // The first films every cinema shows; later ones the small cinemas (every third) do not.
    for (auto [filmID, cinemas] :
        { std::pair { "F1001", 12u }, { "F1003", 12u }, { "F1007", 8u }, { "F1020", 8u }, { "F2001", 0u } }) {
        SCOPED_TRACE(filmID);
        auto listed = ids(cinema("cinema_getList", { { "cityRegionID", "2" }, { "filmID", filmID } }));
        EXPECT_EQ(listed.size(), cinemas);
        for (const auto& cinemaID : beijing) {
            bool hasShowtimes = false;
            for (const auto& day : cinema("foretell_getList", { { "cinemaID", cinemaID }, { "filmID", filmID } })
                                       .value("list", Json::array()))
                hasShowtimes = hasShowtimes || !day.value("foretellList", Json::array()).empty();
            bool onItsPage = false;
            for (const auto& film : cinema("film_getList",
                     { { "cityRegionID", "2" }, { "filmShowStatus", "1" }, { "cinemaID", cinemaID },
                         { "pageSize",
                             "50" } }).value("list", Json::array()))
                onItsPage = onItsPage || DemoJson::text(film, "filmID") == filmID;
            EXPECT_EQ(listed.contains(cinemaID), hasShowtimes) << cinemaID;
            EXPECT_EQ(listed.contains(cinemaID), onItsPage) << cinemaID;
        }
        for (const auto& near : ids(cinema("cinema_getNearList",
                 { { "coord", "39.899000,116.418000" }, { "filmID", filmID }, { "pageSize", "2" } })))
            EXPECT_TRUE(listed.contains(near)) << near;
    }
}

// The cinemas a member goes to are those of its own orders, the latest first; a new account's are none.
TEST_F(DemoShopLeftoversTest, TheCinemasAMemberGoesToAreThoseOfItsOwnOrdersTheLatestFirstANewAccountsAreNone)
{
    logIn();
    auto often = [&](const std::string& profileID, const std::string& filmID = "") {
        std::vector<std::string> found;
        for (const auto& site : cinema("cinema_getOftenGoList",
                 { { "userID", profileID }, { "filmID", filmID }, { "pageSize", "2" } }, profileID)
                                    .value("list", Json::array()))
            found.push_back(DemoJson::text(site, "cinemaID"));
        return found;
    };
    auto placeSeatOrder = [&](const std::string& profileID, const std::string& seat) {
        auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } }, profileID);
        auto foretellID = programme.value(Json::json_pointer("/list/2/foretellList/1/foretellID"), "");
        auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", seat } }, profileID);
        auto number = locked.value("siteOrderNo", "");
        ASSERT_FALSE(number.empty()) << locked.dump();
        Json products
            = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", seat } } });
        auto saved = cinema("user_order_save",
            { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
                { "mobile", "13800138000" } },
            profileID);
        ASSERT_FALSE(saved.value("orderID", "").empty()) << saved.dump();
    };
    // The demo member's orders are all at the voucher cinema.
    EXPECT_EQ(often("D100000001"), std::vector<std::string> { "C201" });
    placeSeatOrder("D100000001", "S0302");
    EXPECT_EQ(often("D100000001"), (std::vector<std::string> { "C204", "C201" }));
    // Narrowed to the cinemas that show the film asked for: the small 崇文门 cinema is no frequent one, and
    // the film of a coming week is shown at none.
    EXPECT_EQ(often("D100000001", "F1020"), (std::vector<std::string> { "C204", "C201" }));
    EXPECT_TRUE(often("D100000001", "F2001").empty());

    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002473"] = Json::object(); });
    logIn("13700002473");
    EXPECT_TRUE(often("R13700002473").empty());
    placeSeatOrder("R13700002473", "S0303");
    EXPECT_EQ(often("R13700002473"), std::vector<std::string> { "C204" });
}

// A seat of a hall at a time is sold once, whichever film's seat page or member sells it.
TEST_F(DemoShopLeftoversTest, ASeatOfAHallAtATimeIsSoldOnceWhicheverFilmsSeatPageOrMemberSellsIt)
{
    logIn();
    // The day after tomorrow's second showtime at 西单大悦影城 for a film, or of the cinema's own list.
    auto showtime = [&](const std::string& filmID) {
        Json params { { "cinemaID", "C204" } };
        if (!filmID.empty())
            params["filmID"] = filmID;
        auto programme = cinema("foretell_getList", params);
        return programme.value(Json::json_pointer("/list/2/foretellList/1"), Json::object());
    };
    auto first = showtime("F1002");
    auto second = showtime("F1001");
    auto unnamed = showtime("");
    ASSERT_NE(first.value("foretellID", ""), second.value("foretellID", ""));
    for (const auto& other : { second, unnamed }) {
        EXPECT_EQ(other.value("hallID", ""), first.value("hallID", ""));
        EXPECT_EQ(other.value("foretellShowDate", ""), first.value("foretellShowDate", ""));
    }
    auto sold = [&](const Json& shown, const std::string& seat) {
        auto page = cinema("foretell_get", { { "foretellID", shown.value("foretellID", "") } });
        for (const auto& place : page.value("seatList", Json::array()))
            if (DemoJson::text(place, "seatID") == seat)
                return DemoJson::integer(place, "seatLock", 0) == 1;
        ADD_FAILURE() << "no seat " << seat;
        return false;
    };
    auto lock = [&](const Json& shown, const std::string& seats, const std::string& profileID) {
        return cinema(
            "foretell_lock", { { "foretellID", shown.value("foretellID", "") }, { "seatID", seats } }, profileID)
            .value("siteOrderNo", "");
    };
    ASSERT_FALSE(sold(second, "S0305"));
    auto number = lock(first, "S0305", "D100000001");
    ASSERT_FALSE(number.empty());
    Json products = Json::array(
        { { { "productID", first.value("foretellID", "") }, { "productQuantity", "1" }, { "seatID", "S0305" } } });
    auto saved = cinema("user_order_save",
        { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
            { "mobile", "13800138000" } });
    ASSERT_FALSE(saved.value("orderID", "").empty()) << saved.dump();
    EXPECT_TRUE(sold(second, "S0305")) << "the other film's seat page of that hall and time";
    EXPECT_TRUE(sold(unnamed, "S0305")) << "the cinema's own list's";
    logIn("buyer01");
    EXPECT_TRUE(lock(second, "S0305", "D100000003").empty()) << "sold once";
    EXPECT_TRUE(lock(unnamed, "S0305,S0306", "D100000003").empty());
    EXPECT_FALSE(lock(second, "S0306", "D100000003").empty()) << "the seat beside it is free";
    EXPECT_TRUE(sold(first, "S0306"));
}

// A cancelled order of every module that pays at the store's cashier (by its buyer, or when its time to pay ran out)
// is still the member's: the cashier and every pay step tell it as the store tells a cancelled order ("订单已取消"),
// never as an order the store does not know, and none of them takes a payment.
TEST_F(DemoShopLeftoversTest, ACancelledOrderOfEveryModuleIsToldCancelledAndPaidNoMore)
{
    logIn();
    auto topUp = [&](const std::string& path, const Json& body = Json()) {
        auto transfer = topUpTransfer("recharge/v3/app/" + path, body);
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply.value("body", Json::object()) : Json::object();
    };
    auto air = [&](const std::string& path, const Json& params) {
        HTTPTransfer transfer { .URL = "https://air.tulo.example/travel_api/" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = Json { { "data", params.dump() } }.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    };
    auto cashier = [&](const std::string& orderId) {
        return call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
    };
    auto payInfo = [&](const std::string& orderId) {
        return call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } });
    };
    auto olderPay = [&](const std::string& orderId, const char* payType) {
        return call("/pay/alipay/alipayV12.jsp", { { "orderId", orderId }, { "payType", payType } });
    };
    struct Row {
        const char* name;
        std::function<std::string()> cancel; // Places an order, has it cancelled, and answers its number.
        std::vector<std::function<Json(const std::string&)>> paySteps;
    };
    const Row rows[] = {
        { "an order its buyer cancelled",
            [&] {
                store->changeState([&](DemoState& state) {
                    state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
                        { "lines", Json::array({ { { "skuID", "1000004" }, { "count", 1 } } }) } };
                });
                auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
                EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
                return orderId;
            },
            { cashier, payInfo, [&](const std::string& orderId) { return olderPay(orderId, "1"); } } },
        { "a phone top-up unpaid past its half hour",
            [&] {
                auto due = topUp("tlprice?pn=13900005555&cid=2").value("osp", -1LL);
                auto orderId
                    = topUp("crtorder", { { "cid", 2 }, { "pn", 13900005555LL }, { "pamt", due } }).value("oid", "");
                EXPECT_TRUE(succeeded(cashier(orderId))) << cashier(orderId).dump();
                Clock::advance(DemoTopUp::paySeconds);
                return orderId;
            },
            { cashier, payInfo } },
        { "a sent gift unpaid past its deadline",
            [&] {
                auto sent = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 } });
                EXPECT_NE(sent.dump().find("GS1002"), std::string::npos) << sent.dump();
                Clock::advance(65);
                // Its own list shows it cancelled as well, with nothing to pay.
                auto later = call("/profile/sendgift/sendGiftOrderList.jsp", { { "currentPage", 1 } });
                auto gifts = later.value("sendGiftList", Json::array());
                auto gift = std::find_if(
                    gifts.begin(), gifts.end(), [](const Json& each) { return each.value("orderId", "") == "GS1002"; });
                EXPECT_NE(gift, gifts.end()) << later.dump();
                if (gift != gifts.end()) {
                    EXPECT_EQ(gift->value("orderState", ""), "已取消") << gift->dump();
                    EXPECT_EQ(gift->value("isShowPayButton", ""), "N");
                }
                return std::string("GS1002");
            },
            { cashier, payInfo } },
        { "a seat order its member cancelled",
            [&] {
                auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
                auto foretellID = programme.value(Json::json_pointer("/list/2/foretellList/1/foretellID"), "");
                auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0309" } });
                auto siteOrderNo = locked.value("siteOrderNo", "");
                Json products = Json::array(
                    { { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", "S0309" } } });
                auto saved = cinema("user_order_save",
                    { { "orderType", "2" }, { "siteOrderNo", siteOrderNo }, { "productList", products.dump() },
                        { "mobile", "13800138000" } });
                EXPECT_TRUE(succeeded(olderPay(siteOrderNo, "5"))) << olderPay(siteOrderNo, "5").dump();
                EXPECT_EQ(
                    cinema("order_cancel", { { "orderID", saved.value("orderID", "") } }).value("cancelResult", 0), 1);
                return siteOrderNo;
            },
            { [&](const std::string& orderId) { return olderPay(orderId, "5"); } } },
        { "an air-ticket order its member cancelled",
            [&] {
                std::string orderId;
                auto list = air("orders/dflights/orderSummaries", { { "orderStatus", 1 } });
                for (const auto& summary : list.value("data", Json()).value("orderSummaries", Json::array()))
                    orderId = summary.value("orderId", "");
                EXPECT_TRUE(succeeded(air("orders/valid", { { "tuloOrderId", orderId } }))) << list.dump();
                EXPECT_TRUE(succeeded(air("orders/cancel", { { "tuloOrderId", orderId } })));
                return orderId;
            },
            { [&](const std::string& orderId) {
                 return air("orders/valid", { { "tuloOrderId", orderId } });
             },
                [&](const std::string& orderId) { return olderPay(orderId, "6"); } } },
        { "a lottery bet unpaid past its deadline",
            [&] {
                std::string orderId;
                store->changeState([&](DemoState& state) { orderId = demoLotteryPlaceOrder(state, "tulo_demo"); });
                EXPECT_TRUE(succeeded(olderPay(orderId, "4"))) << olderPay(orderId, "4").dump();
                Clock::advance(DemoOrderList::paySeconds);
                return orderId;
            },
            { [&](const std::string& orderId) { return olderPay(orderId, "4"); } } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto orderId = row.cancel();
        ASSERT_FALSE(orderId.empty());
        for (size_t step = 0; step < row.paySteps.size(); ++step) {
            SCOPED_TRACE(step);
            auto reply = row.paySteps[step](orderId);
            // The cashier's desk shows it cancelled with no way to pay; a pay step refuses it so.
            if (reply.contains("cashierHeadInfo")) {
                EXPECT_EQ(at(reply, "/cashierHeadInfo/payOrderMes"), "订单已取消") << reply.dump();
                EXPECT_EQ(at(reply, "/cashierHeadInfo/payAmount"), "");
                EXPECT_EQ(reply.value("payList", Json()), Json::array());
            } else {
                // Its words may go on to say where money the order took went.
                EXPECT_FALSE(succeeded(reply));
                EXPECT_TRUE(reply.value("failReason", "").starts_with("订单已取消")) << reply.dump();
            }
        }
    }
}

// What an activity's pages count moves with what the members of the run paid, and stays after a restart: a group
// buy's joined count (one figure on its list, its channel, its brand page and its goods page) by each member once its
// join is paid, a second join counting no more; a presale's bookings by each member once a deposit is paid. (An
// activity's stock moves with every order made, paid or not: DemoActivityStockTest.)
TEST_F(DemoShopLeftoversTest, AnActivitysCountsMoveWithWhatTheMembersPaidAndStayAfterARestart)
{
    auto groupBuyCounts = [&] {
        std::set<std::string> seen;
        auto detail = call(
            "/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", "TG1" } });
        for (const auto& sku : detail.value("skuList", Json::array()))
            seen.insert("page " + std::to_string(sku.value("boughtNum", -1LL)));
        auto list = call("/groupon/grouponSearch/todayGroupOn.jsp", { { "categoryId", "101" }, { "pageSize", 50 } });
        for (const auto& goods : list.value("todayGrouponBuyList", Json::array()))
            if (goods.value("salePromoItemId", "") == "TG1")
                seen.insert("list " + goods.value("boughtNum", ""));
        auto channel = call("/promotion/promscms/promscms.jsp", { { "keyProms", "ntwqcqsVoeaGv2Flbni1uM" } });
        for (const auto& floor : channel.value("templetList", Json::array()))
            for (const auto& goods : floor.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array()))
                if (goods.value("itemId", "") == "TG1")
                    seen.insert("channel " + at(goods, "/goodsBean/priceBean/boughtNum"));
        HTTPTransfer brand { .URL = "https://m.tulo.example/groupon/TG1.html", .method = "GET" };
        auto page = HTTPTransferEngine::shared().performSynchronously(brand).body;
        auto end = page.find("人已参团");
        auto begin = page.rfind("<p>", end);
        if (end != std::string::npos && begin != std::string::npos)
            seen.insert("brand " + page.substr(begin + 3, end - begin - 3));
        return seen;
    };
    // An order of one piece under the activity, submitted; paid online when asked. False when the add was refused.
    auto buy = [&](int businessType, const char* activity, const char* skuID, bool pays) {
        auto added = call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", businessType }, { "buyCount", "1" }, { "goodsNo", "P1001" },
                { "salePromoItem", activity }, { "skuID", skuID } });
        if (!succeeded(added))
            return false;
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", businessType } });
        auto submitted
            = call("/order/checkout/submitOrder.jsp", { { "businessType", businessType }, { "captcha", "7364" } });
        auto orderId = submitted.value("orderId", "");
        EXPECT_FALSE(orderId.empty()) << submitted.dump();
        if (pays) {
            EXPECT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
            store->changeState(
                [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
        }
        return true;
    };
    auto presaleBookings = [&] {
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", "P1006" }, { "skuID", "1006001" } } }) } });
        return std::set<std::string> { "booked " + at(inventory, "/data/itemInfo/preSellInfo/preSellNum") };
    };
    // A booking of the presale laptop; its deposit paid online when asked.
    auto book = [&](bool pays) {
        call("/presell/cart/presellPurchase.jsp",
            { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
                { "skuID", "1006001" } });
        auto orderId
            = call("/presell/checkout/submitOrder.jsp", { { "mobileNum", "13800138000" } }).value("orderId", "");
        if (orderId.empty())
            return false;
        if (pays) {
            EXPECT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", orderId }, { "payTal", "101" } })));
            store->changeState(
                [&](DemoState& state) { demoPayKitsMarkPaid(state, demoPayKitsPayer(state, orderId), orderId); });
        }
        return true;
    };
    struct Row {
        const char* name;
        std::function<std::set<std::string>()> counts;
        std::function<bool(bool pays)> buy;
        // What the pages show at the start, after an unpaid order, a paid one, another paid by the same member, one
        // paid by a second member, after a restart, and a week later.
        std::vector<std::set<std::string>> shown;
    };
    auto joined = [](long long count) {
        auto text = std::to_string(count);
        return std::set<std::string> { "page " + text, "list " + text, "channel " + text, "brand " + text };
    };
    auto bought = [](const char* shown) { return std::set<std::string> { shown }; };
    const Row rows[] = {
        { "the group buy's joined count", groupBuyCounts, [&](bool pays) { return buy(2, "TG1", "1001004", pays); },
            { joined(27), joined(27), joined(28), joined(28), joined(29), joined(29), joined(29) } },
        // A week on, every booking's balance time closed unpaid: each was given up, its deposit returned.
        { "the presale's bookings", presaleBookings, book,
            { bought("booked 206"), bought("booked 206"), bought("booked 207"), bought("booked 207"),
                bought("booked 208"), bought("booked 208"), bought("booked 206") } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn();
        EXPECT_EQ(row.counts(), row.shown[0]);
        EXPECT_TRUE(row.buy(false));
        EXPECT_EQ(row.counts(), row.shown[1]) << "an unpaid order is not counted yet";
        EXPECT_TRUE(row.buy(true));
        EXPECT_EQ(row.counts(), row.shown[2]);
        EXPECT_TRUE(row.buy(true));
        EXPECT_EQ(row.counts(), row.shown[3]);
        logIn("tulo_second");
        EXPECT_TRUE(row.buy(true));
        EXPECT_EQ(row.counts(), row.shown[4]);
        start();
        EXPECT_EQ(row.counts(), row.shown[5]);
        EXPECT_TRUE(row.buy(false));
        Clock::advance(7 * DemoClock::daySeconds);
        EXPECT_EQ(row.counts(), row.shown[6]);
    }
}

TEST_F(DemoShopLeftoversTest, AFinanceOrderThatClosedUnpaidGivesItsCouponAndStockBackAndAPaidOneSpendsThem)
{
    struct Family {
        const char* name;
        const char* place;
        const char* packageType;
        const char* packageNo;
        const char* detail;
        const char* product;
    };
    const Family families[] = {
        { "bill", "P100000005", "010", "PJ20260005", "P100000007", "P100000003" },
        { "fixed income", "P300000007", "040", "GS20260001", "P300000011", "P300000003" },
        { "P2P", "P200000007", "020", "P2P20260002", "P200000011", "P200000002" },
    };
    // The red packet FX0002 (20 yuan from 2000) serves every family; it starts about to expire.
    constexpr const char* coupon = "FX0002";
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        startAfresh();
        auto fillOrder = [&] {
            return opened(finance({ { "reqType", "P500000002" }, { "packageType", family.packageType },
                { "packageNo", family.packageNo }, { "userNo", "D100000001" } }));
        };
        auto offered = [&](const char* amount) {
            auto reply = opened(finance({ { "reqType", "P600000002" }, { "packageType", family.packageType },
                { "packageNo", family.packageNo }, { "buyAmount", amount }, { "isReqList", "1" } }));
            std::vector<std::string> ids;
            for (const auto& each : reply.value("avaliableList", Json::array()))
                ids.push_back(each.value("couponId", ""));
            return ids;
        };
        auto held = [&] {
            auto reply = opened(finance({ { "reqType", "P600000003" }, { "useFlag", "1" }, { "startIndex", "1" } }));
            for (const auto& each : reply.value("couponList", Json::array()))
                if (each.value("couponId", "") == coupon)
                    return each.value("useState", "") + " " + each.value("useStateNm", "");
            return std::string("none");
        };
        auto offers = [&](const std::vector<std::string>& ids) {
            return std::find(ids.begin(), ids.end(), coupon) != ids.end();
        };
        auto place = [&] {
            return finance({ { "reqType", family.place }, { "packageNo", family.packageNo }, { "userNo", "D100000001" },
                { "orderAmount", "2000" }, { "loginIn", "tulo_demo" }, { "couponArray", Json::array({ coupon }) } });
        };
        auto detail = [&](const std::string& orderNo) {
            return finance({ { "reqType", family.detail }, { "userNo", "D100000001" }, { "orderNo", orderNo } });
        };
        // The fill order counts the coupons the member holds for the family: those any amount up to the limit can use.
        auto before = fillOrder();
        EXPECT_EQ(before.value("couponAvaliableCount", ""), std::to_string(offered("50000").size())) << before.dump();
        ASSERT_TRUE(offers(offered("2000")));
        EXPECT_EQ(held(), "011 即将过期");

        auto first = place();
        ASSERT_EQ(first.value("resDesc", ""), "") << first.dump();
        EXPECT_EQ(opened(first).value("orderAmount", ""), "1980.00");
        EXPECT_EQ(held(), "030 使用中");
        EXPECT_FALSE(offers(offered("2000")));
        auto waiting = fillOrder();
        EXPECT_EQ(waiting.value("couponAvaliableCount", ""), std::to_string(offered("50000").size()));
        EXPECT_EQ(DemoFinance::moneyOf(waiting.value("packageLeftAmount", "")),
            DemoFinance::moneyOf(before.value("packageLeftAmount", "")) - Decimal::fromInteger(2000));
        EXPECT_EQ(place().value("resDesc", ""), "该理财券不满足使用条件") << "one order holds it";

        // Its pay time over, the order holds nothing: the coupon is as it was and offered again, the stock on sale.
        Clock::advance(31 * 60);
        EXPECT_EQ(held(), "011 即将过期");
        EXPECT_TRUE(offers(offered("2000")));
        auto closed = fillOrder();
        EXPECT_EQ(closed.value("couponAvaliableCount", ""), before.value("couponAvaliableCount", ""));
        EXPECT_EQ(closed.value("packageLeftAmount", ""), before.value("packageLeftAmount", ""));

        // A second order takes it again; once paid the coupon is used, for good and after a restart.
        auto second = opened(place());
        auto orderNo = second.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << second.dump();
        store->changeState([&](DemoState& state) {
            DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo", "途洛银行(尾号2222)");
        });
        // Its detail shows the terms it was bought on and what paid it.
        auto product = opened(finance({ { "reqType", family.product }, { "packageNo", family.packageNo } }));
        auto shown = opened(detail(orderNo));
        EXPECT_EQ(shown.value("packageRate", ""), product.value("packageRate", "")) << shown.dump();
        EXPECT_EQ(shown.value("packagePeriod", ""), product.value("packagePeriod", ""));
        EXPECT_EQ(shown.value("packageStopDt", ""),
            DemoClock::later(DemoClock::text("%Y-%m-%d"), 0, std::stoi(product.value("packagePeriod", "0"))));
        EXPECT_EQ(shown.value("payChannels", ""), "途洛银行(尾号2222)");
        Clock::advance(31 * 60);
        start();
        EXPECT_EQ(held(), "050 已使用");
        EXPECT_FALSE(offers(offered("2000")));
        EXPECT_EQ(DemoFinance::moneyOf(fillOrder().value("packageLeftAmount", "")),
            DemoFinance::moneyOf(before.value("packageLeftAmount", "")) - Decimal::fromInteger(2000));
    }
}

// A deposit keeps to its card's limits (5万 a deposit, 10万 a day on the app's clock for the demo member's first
// card): a refused one moves nothing and leaves no trade.
TEST_F(DemoShopLeftoversTest, ADepositKeepsToItsCardsSingleAndDailyLimits)
{
    startAfresh();
    auto balance = [&] { return wallet("myRichAccount.jsp").value("availableAmount", ""); };
    auto deposits = [&] {
        return wallet("tradeDetails.jsp", { { "currentPage", "1" }, { "dateRangeType", "0" }, { "tradeType", "2" } })
            .value("tradeDetailList", Json::array())
            .size();
    };
    struct Row {
        const char* name;
        double daysLater;
        const char* amount;
        const char* refusal; // Null: the deposit goes through.
    };
    const Row rows[] = {
        { "at the single limit", 0, "50000", nullptr },
        { "above the single limit", 0, "50000.01", "超过该银行卡单笔限额5万元" },
        { "the day's second, reaching its limit", 0, "50000.00", nullptr },
        { "past the day's limit", 0, "0.01", "超过该银行卡单日限额10万元，今日还可存入0.00元" },
        { "the next day, its own limit again", 1, "50000", nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.daysLater > 0)
            Clock::advance(row.daysLater * DemoClock::daySeconds);
        auto before = balance();
        auto trades = deposits();
        auto reply = depositFromC0001(row.amount);
        if (row.refusal) {
            EXPECT_FALSE(succeeded(reply));
            EXPECT_EQ(reply.value("failReason", reply.dump()), row.refusal);
            EXPECT_EQ(balance(), before);
            EXPECT_EQ(deposits(), trades);
        } else {
            ASSERT_TRUE(succeeded(reply)) << reply.dump();
            EXPECT_EQ(Decimal::fromString(balance()), Decimal::fromString(before) + Decimal::fromString(row.amount));
            EXPECT_EQ(deposits(), trades + 1);
        }
    }
}

// A quick payment keeps to its card's limits too (江南银行's card: 2万 a payment, 5万 a day): a refused one leaves
// its order waiting for payment. The wallet's card C0001 and the quick-pay card QP0001 are one card (途洛银行, tail
// 2222): what one road moved counts against the other's day.
TEST_F(DemoShopLeftoversTest, ACardPaymentKeepsToItsCardsSingleAndDailyLimits)
{
    startAfresh();
    int placed = 0;
    auto pay = [&](const char* cardSerial, const char* amount) {
        auto orderNo = "LIMIT" + std::to_string(++placed);
        store->changeState([&](DemoState& state) {
            state.section("financeBill")["orders"][orderNo] = { { "payMoney", amount }, { "orderMoney", amount },
                { "user", "tulo_demo" }, { "deadline", Clock::now() + 1800 } };
        });
        auto code = quickPayCashier(
            "/sendvalidatecode/secondsend.dhtml", { { "cashierNo", orderNo }, { "cardSerial", cardSerial } });
        EXPECT_EQ(code["isSuccess"], "Y") << code["resDesc"];
        auto paid = quickPayCashier("/secondpayapi/secondpay.dhtml",
            { { "cashierNo", orderNo }, { "cardSerial", cardSerial }, { "transNo", code["transNo"] },
                { "validateCode", NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>() } });
        std::optional<Json> order;
        store->changeState([&](DemoState& state) { order = DemoFinance::runOrder(state, orderNo); });
        return std::make_pair(paid, order ? DemoJson::string(*order, "oderStat") : std::string());
    };
    struct Row {
        const char* name;
        const char* card; // A quick-pay card's serial, or "C0001" for a deposit from the wallet's card.
        double daysLater;
        const char* amount;
        const char* refusal; // Null: the payment goes through.
    };
    const Row rows[] = {
        { "at the single limit", "QP0002", 0, "20000.00", nullptr },
        { "above the single limit", "QP0002", 0, "20000.01", "超过该银行卡单笔限额2万元" },
        { "the day's second", "QP0002", 0, "20000.00", nullptr },
        { "past the day's limit with what the card paid", "QP0002", 0, "10000.01",
            "超过该银行卡单日限额5万元，今日还可支付10000.00元" },
        { "the next day", "QP0002", 1, "20000.00", nullptr },
        { "the wallet's card deposits", "C0001", 0, "50000", nullptr },
        { "its quick-pay twin pays", "QP0001", 0, "40000.00", nullptr },
        { "its twin past the one day's limit", "QP0001", 0, "10000.01",
            "超过该银行卡单日限额10万元，今日还可支付10000.00元" },
        { "the wallet's card past what its twin paid", "C0001", 0, "10000.01",
            "超过该银行卡单日限额10万元，今日还可存入10000.00元" },
        { "the other bank's card keeps its own day", "QP0002", 0, "20000.00", nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.daysLater > 0)
            Clock::advance(row.daysLater * DemoClock::daySeconds);
        if (std::string(row.card) == "C0001") {
            auto reply = depositFromC0001(row.amount);
            EXPECT_EQ(succeeded(reply), !row.refusal) << reply.dump();
            EXPECT_EQ(reply.value("failReason", ""), row.refusal ? row.refusal : "");
            continue;
        }
        auto [reply, state] = pay(row.card, row.amount);
        EXPECT_EQ(reply["isSuccess"], row.refusal ? "N" : "Y") << reply["resDesc"];
        EXPECT_EQ(reply["resDesc"], row.refusal ? row.refusal : "");
        EXPECT_EQ(state, row.refusal ? "B001" : "B002");
    }
}

// A fixed-income order past its pay time is closed at the card cashier: asked for a code it says so and texts none, and
// a payment with a code sent in time, the right one, hears that the order is closed, not that the code is wrong.
TEST_F(DemoShopLeftoversTest, AnOrderPastItsPayTimeSaysSoBeforeAnyCode)
{
    startAfresh();
    store->changeState([&](DemoState& state) {
        state.section("financeFixedIncome")["orders"]["GS-LATE"] = { { "payMoney", "1000.00" },
            { "orderMoney", "1000.00" }, { "user", "tulo_demo" }, { "deadline", Clock::now() + 1800 } };
    });
    auto code = quickPayCashier(
        "/sendvalidatecode/secondsend.dhtml", { { "cashierNo", "GS-LATE" }, { "cardSerial", "QP0002" } });
    ASSERT_EQ(code["isSuccess"], "Y") << code["resDesc"];
    Clock::advance(1800);
    auto paid = quickPayCashier("/secondpayapi/secondpay.dhtml",
        { { "cashierNo", "GS-LATE" }, { "cardSerial", "QP0002" }, { "transNo", code["transNo"] },
            { "validateCode", NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>() } });
    EXPECT_EQ(
        std::pair(paid["isSuccess"], paid["resDesc"]), std::pair(std::string("N"), std::string("订单已超过支付时限")));
    auto again = quickPayCashier(
        "/sendvalidatecode/secondsend.dhtml", { { "cashierNo", "GS-LATE" }, { "cardSerial", "QP0002" } });
    EXPECT_EQ(std::pair(again["isSuccess"], again["resDesc"]),
        std::pair(std::string("N"), std::string("订单已超过支付时限")));
}

// The draw order waiting at the cashier is numbered by the day it was placed on the app's clock and keeps its number
// as the clock moves; the draw records the plug-in leads to name that number. A state whose payment records name the
// fixed number it had before keeps that one, paid.
TEST_F(DemoShopLeftoversTest, TheDrawOrderIsNumberedOnTheAppsClockAndKeepsItsNumber)
{
    struct Row {
        const char* name;
        bool paidBefore;
    };
    for (const auto& row : { Row { "a new state", false }, Row { "a state that paid the fixed number", true } }) {
        SCOPED_TRACE(row.name);
        startAfresh();
        if (row.paidBefore)
            store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "DB20261219001"); });
        auto expected = row.paidBefore ? std::string("DB20261219001") : "DB" + DemoClock::day(-1, "%Y%m%d") + "001";
        auto folder = TestSupport::sandboxRoot() / (std::string("duobao-") + (row.paidBefore ? "paid" : "new"));
        auto archive = folder.string() + ".zip";
        ASSERT_TRUE(
            FileIO::writeFileAtomically(archive, get("https://mobile.tulo.example/plug/3/duobao/1.2/duobao-1.2.zip")));
        ASSERT_TRUE(ZipArchive::unzipFileAtPath(archive, folder.string()));
        auto myDraws = FileIO::readFile((folder / "src/my.html").string()).value_or("");
        EXPECT_EQ(myDraws.find("DB"), std::string::npos) << "it names no member's number";
        // It moves on to the member's draw records, which name the order and lead an unpaid one to its cashier.
        auto refresh = UIWebViewPage::refreshOf(myDraws, "file:///www/p/duobao/src/my.html");
        ASSERT_TRUE(refresh.has_value()) << myDraws;
        auto records = get(refresh->URL);
        EXPECT_NE(records.find("订单号：" + expected), std::string::npos) << records;
        EXPECT_EQ(records.find("duobao_cashierdesk-" + expected + "-5.html") != std::string::npos, !row.paidBefore)
            << records;
        Clock::advance(2 * DemoClock::daySeconds);
        std::string later;
        Json order;
        store->changeState([&](DemoState& state) {
            later = DemoFinance::drawOrderNo(state);
            order = DemoFinance::drawCashierOrder(state, "tulo_demo", expected);
        });
        EXPECT_EQ(later, expected) << "kept as the clock moves";
        EXPECT_EQ(order.value("payAmount", ""), "12.00");
        EXPECT_EQ(order.value("isPaid", false), row.paidBefore);
    }
}

// The draw plug-in's order page moves on to the finance site's confirmation of the member's draw order, which shows
// what the buy pop-up's check booked (goods, chances, amount) and leads to its cashier; paid, it offers no payment; a
// guest has nothing to confirm.
TEST_F(DemoShopLeftoversTest, TheDrawOrderPageConfirmsTheBookedChancesBeforeThePayment)
{
    startAfresh();
    auto folder = TestSupport::sandboxRoot() / "duobao-confirm";
    auto archive = folder.string() + ".zip";
    ASSERT_TRUE(
        FileIO::writeFileAtomically(archive, get("https://mobile.tulo.example/plug/3/duobao/1.2/duobao-1.2.zip")));
    ASSERT_TRUE(ZipArchive::unzipFileAtPath(archive, folder.string()));
    auto orderPage = FileIO::readFile((folder / "src/order_detail.html").string()).value_or("");
    auto refresh = UIWebViewPage::refreshOf(orderPage, "file:///www/p/duobao/src/order_detail.html");
    ASSERT_TRUE(refresh.has_value()) << orderPage;
    EXPECT_EQ(refresh->URL, DemoFinance::drawConfirmationAddress());

    session.clear();
    EXPECT_NE(get(refresh->URL).find("暂无待支付的夺宝订单"), std::string::npos) << "a guest has no order";
    logIn("tulo_fresh");
    ASSERT_EQ(opened(finance({ { "reqType", "P1000000008" }, { "packageNo", "DB005" }, { "buyLotteryTimes", "7" } }))
                  .value("enablePlaceOrder", ""),
        "1");
    auto page = get(refresh->URL);
    for (const char* line : { "商品：智能手表", "参与人次：7人次", "应付金额：¥7.00", ">立即支付<" })
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    std::string number;
    store->changeState([&](DemoState& state) { number = DemoFinance::drawOrderNoOf(state, "tulo_fresh"); });
    EXPECT_NE(page.find("duobao_cashierdesk-" + number + "-5.html"), std::string::npos) << page;
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_fresh", number); });
    page = get(refresh->URL);
    EXPECT_NE(page.find("订单已支付"), std::string::npos) << page;
    EXPECT_EQ(page.find("立即支付"), std::string::npos) << page;
}

// The wallet page's newcomer banner goes to a member with no wallet history only.
TEST_F(DemoShopLeftoversTest, TheNewcomerBannerGoesOnlyToAMemberWithoutAWallet)
{
    startAfresh();
    struct Row {
        const char* member;
        bool banner;
    };
    for (const auto& row : { Row { "tulo_demo", false }, Row { "buyer01", false }, Row { "tulo_fresh", true } }) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        auto banners = wallet("myRichAccount.jsp").value("picSorll", Json::array());
        EXPECT_EQ(!banners.empty(), row.banner) << banners.dump();
        if (row.banner) {
            auto page = get(banners[0].value("relUrl", ""));
            EXPECT_NE(page.find("稳钱袋新客礼"), std::string::npos) << page;
        }
    }
}

TEST_F(DemoShopLeftoversTest, ABookingFreezesItsAmountWithAWalletTradeAndItsEndUnfreezesIt)
{
    startAfresh();
    struct Figures {
        Decimal available = Decimal::zero();
        Decimal frozen = Decimal::zero();
        Decimal wealth = Decimal::zero();
        Decimal frozenByTrades = Decimal::zero();
        Decimal booked = Decimal::zero(); // The finance home's "已预约金额".
        Decimal earned = Decimal::zero(); // What the wallet's income records add up to.
        std::string newest; // The newest freeze record as the trade list shows it.
        std::string statuses; // The bookings' states, newest first.
    };
    auto figures = [&] {
        Figures shown;
        auto account = wallet("myRichAccount.jsp");
        shown.available = Decimal::fromString(account.value("availableAmount", ""));
        shown.frozen = Decimal::fromString(account.value("frozenAmount", ""));
        shown.earned = Decimal::fromString(account.value("totalUpIncomeAmount", ""));
        EXPECT_EQ(Decimal::fromString(account.value("totalAmount", "")), shown.available + shown.frozen);
        shown.wealth = DemoFinance::moneyOf(opened(finance({ { "reqType", "P100000011" } })).value("totalAmount", ""));
        auto trades
            = wallet("tradeDetails.jsp", { { "currentPage", "1" }, { "dateRangeType", "0" }, { "tradeType", "1" } })
                  .value("tradeDetailList", Json::array());
        for (const auto& trade : trades)
            shown.frozenByTrades = shown.frozenByTrades - Decimal::fromString(trade.value("value", ""));
        if (!trades.empty())
            shown.newest = trades[0].value("tradeType", "") + " " + trades[0].value("value", "") + " "
                + trades[0].value("belongNoDesc", "");
        shown.booked = Decimal::fromString(opened(finance({ { "reqType", "P100000001" } }))
                                               .value(Json::json_pointer("/orderFinaceInfo/orderAmount"), ""));
        auto list = opened(finance({ { "reqType", "P900000004" }, { "startIndex", "1" } }));
        for (const auto& booking : list.value("orderList", Json::array()))
            shown.statuses += (shown.statuses.empty() ? "" : ",") + booking.value("orderStatusNm", "");
        return shown;
    };
    std::string bookingId;
    auto book = [&] {
        auto asked = opened(finance({ { "reqType", "P900000002" }, { "yuyueAmount", "1000" } }));
        bookingId = asked.value("yuyueId", "");
        ASSERT_FALSE(bookingId.empty()) << asked.dump();
        auto booked = finance({ { "reqType", "P900000003" }, { "yuyueId", bookingId }, { "yuyueAmount", "1000" },
            { "messageNum", "123456" } });
        ASSERT_EQ(booked.value("resDesc", ""), "") << booked.dump();
    };
    auto cancel = [&] {
        auto cancelled = finance({ { "reqType", "P900000006" }, { "yuyueId", bookingId }, { "messageNum", "123456" } });
        ASSERT_EQ(cancelled.value("resDesc", ""), "") << cancelled.dump();
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* frozenMoves; // By how much frozen moves; the available balance moves the other way.
        const char* bookedMoves; // By how much the finance home's booked amount moves.
        const char* newest; // "ID" stands for the booking the walk made.
        const char* statuses;
        bool daysPass = false; // Days pass, each paying the wallet's income.
    };
    const Step steps[] = {
        { "the seeds: two open bookings keep 3000.00 each", [] {}, "0", "0", "冻结 -3000.00 预约单YY20261201001",
            "预约中,部分投资,已完成,已过期" },
        { "a booking of 1000 freezes it", book, "1000", "1000", "冻结 -1000.00 预约单ID",
            "预约中,预约中,部分投资,已完成,已过期" },
        { "its cancel unfreezes it", cancel, "-1000", "-1000", "解冻 +1000.00 预约单ID",
            "已取消,预约中,部分投资,已完成,已过期" },
        { "a restart keeps them", [&] { start(); }, "0", "0", "解冻 +1000.00 预约单ID",
            "已取消,预约中,部分投资,已完成,已过期" },
        { "after seven days the open ones expire and give their part back",
            [] { Clock::jumpInBackground(7 * DemoClock::daySeconds); }, "-6000", "0",
            "解冻 +3000.00 预约单YY20261201001", "已取消,已过期,已过期,已完成,已过期", true },
    };
    auto last = figures();
    EXPECT_EQ(last.frozen, Decimal::fromString("6000.00"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        auto now = figures();
        auto moves = Decimal::fromString(step.frozenMoves);
        // Days passing pay the wallet's income into its available balance, the rest none.
        auto income = now.earned - last.earned;
        EXPECT_EQ(income.compare(Decimal::zero()) > 0, step.daysPass);
        EXPECT_EQ(now.frozen, last.frozen + moves);
        EXPECT_EQ(now.available, last.available - moves + income);
        EXPECT_EQ(now.booked, last.booked + Decimal::fromString(step.bookedMoves));
        EXPECT_EQ(now.frozenByTrades, now.frozen) << "frozen is what the freeze records add up to";
        EXPECT_EQ(now.wealth, last.wealth + income) << "money moving within the wallet leaves the wealth as it is";
        auto newest = std::string(step.newest);
        if (auto id = newest.find("ID"); id != std::string::npos)
            newest.replace(id, 2, bookingId);
        EXPECT_EQ(now.newest, newest);
        EXPECT_EQ(now.statuses, step.statuses);
        last = now;
    }
}

// An order cancelled unpaid, by its buyer or when its time to pay ran out, or paid and cancelled by its buyer before
// its goods leave the warehouse, gives back everything its fill order took of the member's, once: every module's
// road, each with what it spends. The account tab, the balance, points, coupon
// and prepaid-card pages and the wallet read as before the order, at every later look and after a restart, with the
// balance's refund and the store points' return in their records.
TEST_F(DemoShopLeftoversTest, AnOrderCancelledUnpaidGivesBackAllItTook)
{
    logIn();
    auto payPassword = TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
    auto cinemaPassword = [] {
        auto key = TLBCommonCrypto::keyOfLogin();
        return TLBCommonCrypto::desEncrypt(
            "123456", key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
            .value_or("");
    }();
    // Everything of the member's an order can take, as its pages show it; the wallet only when asked, as its bookings
    // move it with the days. A coupon that runs out with the days (a presale's windows last five) was not taken: the
    // coupons count with the expired ones.
    auto couponsHeld = [&] {
        auto counts = call("/profile/memberCouponCount.jsp");
        return " 券"
            + std::to_string(std::stoll(counts.value("couponNotUsedNum", "0")) + counts.value("couponExpireNum", 0LL));
    };
    auto held = [&](bool withWallet) {
        std::string cards;
        for (const auto& card : call("/profile/memberNewRequire/getPrepaidCardList.jsp",
                 { { "isUse", "1" }, { "pageNo", 1 }, { "pageSize", 50 } })
                                    .value("prepaidCardList", Json::array()))
            cards += " " + card.value("remainsAmount", "");
        std::string wallet;
        store->changeState(
            [&](DemoState& state) { wallet = DemoFinance::walletBalance(state, "tulo_demo").value_or("none"); });
        static const std::regex couponCounts(" (券|未使用)[0-9]+");
        return std::regex_replace(figures(), couponCounts, "") + couponsHeld() + " 星点卡" + cards
            + (withWallet ? " 稳钱袋" + wallet : "");
    };
    auto couponOfType = [&](const char* type) {
        std::string id;
        store->changeState([&](DemoState& state) {
            for (const auto& coupon : DemoMember::unusedCoupons(state, "tulo_demo"))
                if (id.empty() && coupon.value("ticketType", "") == type
                    && (std::string(type) != "0" || coupon.value("applySite", "") == "64"))
                    id = coupon.value("ticketID", "");
        });
        return id;
    };
    // The ordinary checkout of `count` of the television, with the aids applied by `apply`: the order's number.
    auto ordinary = [&](long long count, const std::function<void()>& apply) {
        store->changeState([&](DemoState& state) {
            state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
                { "lines", Json::array({ { { "skuID", "1000001" }, { "count", count } } }) } };
        });
        apply();
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "payPassword", payPassword } });
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    };
    auto applied = [&](const char* path, Json body) { EXPECT_TRUE(succeeded(call(path, body))) << path; };
    // One piece under an activity (2 group buy, 3 flash sale) with the 闪星, and for the group buy 50 store points as
    // well (¥50, a point a yuan): less than its price, so that it waits for a payment.
    auto single = [&](const char* type, const char* activity, const char* skuID) {
        EXPECT_TRUE(succeeded(call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", type }, { "buyCount", "1" }, { "goodsNo", "P1001" }, { "salePromoItem", activity },
                { "skuID", skuID } })));
        applied("/order/checkoutV2/applyTuloPoint.jsp", { { "businessType", type }, { "operationType", "1" } });
        if (std::string(type) == "2")
            applied("/order/checkoutV2/pointConvert.jsp", { { "businessType", type }, { "amount", "50" } });
        call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", type } });
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "businessType", type }, { "captcha", "7364" }, { "payPassword", payPassword } });
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    };
    auto byBuyer = [&](const std::string& orderId) {
        EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
    };
    auto lapsing = [](double seconds) { return [seconds](const std::string&) { Clock::advance(seconds); }; };
    // The points detail's first two rows.
    auto pointsHead = [&] {
        auto points = call("/profile/point/pointDetail.jsp", { { "currentPage", 1 }, { "pageSize", 20 } })
                          .value("pointDetail", Json::array());
        std::string head;
        for (size_t index = 0; index < std::min<size_t>(2, points.size()); ++index)
            head += (index ? " " : "") + points[index].value("pointSource", "") + points[index].value("point", "");
        return head;
    };
    struct Row {
        const char* name;
        std::function<std::string()> place; // Places the order: its number.
        std::function<void(const std::string&)> cancel;
        bool tookBalance;
        long long tookStorePoints; // How many.
        bool tookWallet = false;
    };
    const Row rows[] = {
        { "ordinary checkout: the balance, 闪星, store points, a coupon and a prepaid card; its buyer cancels",
            [&] {
                return ordinary(1, [&] {
                    applied("/order/checkout/virtualAccountPay.jsp", Json::object());
                    applied("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } });
                    applied("/order/checkoutV2/applyCouponV2.jsp",
                        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "P200" }) } });
                    applied("/order/checkoutV2/pointConvert.jsp", { { "amount", "100" } });
                    applied("/order/checkoutV2/usePrePaidCard.jsp",
                        { { "ticketId", "8800000000000101" }, { "operationType", 1 } });
                });
            },
            byBuyer, true, 100 },
        { "ordinary checkout: the balance, 闪星, a coupon and the wallet paying the rest; its buyer cancels before it "
          "ships",
            [&] {
                return ordinary(1, [&] {
                    applied("/order/checkout/virtualAccountPay.jsp", Json::object());
                    applied("/order/checkoutV2/applyTuloPoint.jsp", { { "operationType", "1" } });
                    applied("/order/checkoutV2/applyCouponV2.jsp",
                        { { "couponType", "1" }, { "operationType", "1" }, { "couponIds", Json::array({ "P200" }) } });
                    applied("/order/checkout/sendAndCheckWqdSMS.jsp", { { "verifyCode", "135790" } });
                    applied("/order/checkout/applyWqd.jsp", { { "opType", "1" } });
                });
            },
            [&](const std::string& orderId) {
                EXPECT_EQ(DemoJson::text(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                                             .value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object()),
                              "state"),
                    "已支付");
                byBuyer(orderId);
            },
            true, 0, true },
        { "ordinary checkout: the wallet; its hour ran out",
            [&] {
                return ordinary(5, [&] {
                    applied("/order/checkout/sendAndCheckWqdSMS.jsp", { { "verifyCode", "135790" } });
                    applied("/order/checkout/applyWqd.jsp", { { "opType", "1" } });
                });
            },
            lapsing(DemoOrderList::paySeconds), false, false, true },
        { "group buy: 闪星 and store points; its hour ran out", [&] { return single("2", "TG1", "1001004"); },
            lapsing(DemoOrderList::paySeconds), false, 50 },
        { "flash sale: 闪星; its buyer cancels", [&] { return single("3", "QG1", "1001001"); }, byBuyer, false, false },
        { "lottery: the balance's part of a bet; its hour ran out",
            [&] {
                std::string orderId;
                store->changeState([&](DemoState& state) { orderId = demoLotteryPlaceOrder(state, "tulo_demo"); });
                return orderId;
            },
            lapsing(DemoOrderList::paySeconds), true, 0 },
        { "overseas: a coupon; its hour ran out",
            [&] {
                call("/order/cart/cartQueryV2.jsp");
                EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
                EXPECT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
                // Customs clears the order for the person its identity names.
                call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
                applied("/order/checkoutV2/applyCouponV2.jsp",
                    { { "businessType", "7" }, { "couponIds", Json::array({ "D300" }) }, { "operationType", "1" } });
                auto submitted = call(
                    "/order/checkout/submitOrder.jsp", { { "businessType", "7" }, { "payPassword", payPassword } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return submitted.value("orderId", "");
            },
            lapsing(DemoOrderList::paySeconds), false, false },
        { "subsidy: the balance; its buyer cancels",
            [&] {
                store->changeState([](DemoState& state) {
                    state.section("checkout")["tulo_demo"] = { { "subsidy", true },
                        { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) } };
                });
                applied("/order/checkout/virtualAccountPay.jsp", Json::object());
                auto submitted = call("/order/checkout/submitOrder.jsp", { { "payPassword", payPassword } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return submitted.value("orderId", "");
            },
            byBuyer, true, false },
        { "presale: the deposit from the balance and a red coupon; its balance time closed",
            [&] {
                call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
                applied("/presell/checkout/applyCoupon.jsp", { { "redCouponIds", Json::array({ "YS10" }) } });
                applied("/presell/checkout/virtualAccountPay.jsp", { { "vPayAmount", "" } });
                auto submitted = call("/presell/checkout/submitOrder.jsp",
                    { { "mobileNum", "13800138000" }, { "payPassword", payPassword } });
                EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
                return submitted.value("orderId", "");
            },
            lapsing(DemoPresale::bookingSeconds + DemoPresale::balanceSeconds), true, false },
        { "cinema vouchers: a coupon; its member cancels",
            [&] {
                Json products = Json::array({ { { "productID", "T101" }, { "productQuantity", "2" } } });
                auto saved = cinema("user_order_save",
                    { { "orderType", "3" }, { "productList", products.dump() },
                        { "couponList", Json::array({ { { "couponID", couponOfType("0") } } }).dump() },
                        { "mobile", "13800138000" }, { "payPassword", cinemaPassword } });
                EXPECT_FALSE(saved.value("orderID", "").empty()) << saved.dump();
                return saved.value("orderID", "");
            },
            [&](const std::string& orderID) {
                EXPECT_EQ(cinema("order_cancel", { { "orderID", orderID } }).value("cancelResult", 0), 1);
            },
            false, false },
        { "phone top-up: a phone-credit coupon; its half hour ran out",
            [&] {
                auto transfer = topUpTransfer("recharge/v3/app/crtorder",
                    { { "cid", 6 }, { "pn", 13900005555LL }, { "pamt", 19450 },
                        { "cpn", Json::array({ { { "cpnid", couponOfType("10") } } }) } });
                transfer.headers.set("Cookie", "SCN=" + session);
                auto reply
                    = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
                auto oid = reply.is_object() ? reply.value(Json::json_pointer("/body/oid"), "") : "";
                EXPECT_FALSE(oid.empty()) << reply.dump();
                return oid;
            },
            lapsing(DemoTopUp::paySeconds), false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        auto withWallet = row.tookWallet;
        auto before = held(withWallet);
        auto pointsBefore = pointsHead();
        auto orderId = row.place();
        ASSERT_FALSE(orderId.empty());
        EXPECT_NE(held(withWallet), before) << "the order took something";
        row.cancel(orderId);
        EXPECT_EQ(held(withWallet), before);
        Clock::advance(DemoOrderList::paySeconds);
        EXPECT_EQ(held(withWallet), before) << "given back once";
        start();
        EXPECT_EQ(held(withWallet), before) << "after a restart";
        auto records = call("/profile/virtualAccountDetail.jsp").value("virtualAccount", Json::array());
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                      [&](const Json& record) {
                          return record.value("orderId", "") == orderId && record.value("type", "") == "订单退款";
                      }),
            row.tookBalance ? 1 : 0);
        auto points = std::to_string(row.tookStorePoints);
        EXPECT_EQ(pointsHead(),
            row.tookStorePoints ? "订单取消退回积分+" + points + " 订单使用积分-" + points : pointsBefore);
    }
}

// Every place that lists a group buy shows what its goods page shows: the goods, the group price, the sale state, the
// time left and the joined count, in the channel's floors, its categories, its search, the home page's group-buy
// activities and the account's group-buy page; a list row of a goods the store sells under no activity would open
// another goods, and an activity whose page has no goods to sell is listed nowhere.
TEST_F(DemoShopLeftoversTest, EveryGroupBuyListShowsWhatItsActivitysGoodsPageShows)
{
    auto page = [&](const std::string& item) {
        auto detail
            = call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", item } });
        auto skus = detail.value("skuList", Json::array());
        return skus.empty() ? Json() : skus.back();
    };
    struct Shown {
        std::string item, name, price, state, joined, remaining;
    };
    auto matches = [&](const Shown& shown) {
        SCOPED_TRACE(shown.item);
        auto sku = page(shown.item);
        if (sku.is_null())
            return;
        EXPECT_EQ(shown.name, sku.value("skuName", "")) << "a list names the SKU its goods page sells";
        EXPECT_EQ(sku.value("skuGrouponBuyPrice", ""), shown.price);
        if (!shown.state.empty()) {
            EXPECT_EQ(std::to_string(sku.value("saleState", -1LL)), shown.state);
        }
        EXPECT_EQ(std::to_string(sku.value("boughtNum", -1LL)), shown.joined);
        if (!shown.remaining.empty()) {
            EXPECT_EQ(std::to_string(sku.value("ramainTime", -1LL)), shown.remaining);
        }
    };
    std::set<std::string> listed;
    auto rows = [&](const Json& reply) {
        for (const auto& goods : reply.value("todayGrouponBuyList", Json::array())) {
            auto item = goods.value("salePromoItemId", "");
            listed.insert(item);
            auto price = goods.value("skuGrouponBuyPriceDesc", "");
            auto state = goods.value("saleState", -1LL);
            matches({ item, goods.value("skuName", ""), price.substr(price.find(' ') + 1), std::to_string(state),
                goods.value("boughtNum", ""), state == 0 ? "" : goods.value("ramainTime", "") });
        }
    };
    logIn();
    const std::set<std::string> onPages { "TG1", "TG2", "TG3", "TG4" };
    // The time left follows each activity's calendar on the app's clock; the ended one has none left.
    for (long long moved : { 0LL, 3600LL }) {
        SCOPED_TRACE(moved);
        Clock::advance(static_cast<double>(moved));
        listed.clear();
        for (int category = 101; category <= 106; ++category) {
            SCOPED_TRACE(category);
            rows(call("/groupon/grouponSearch/todayGroupOn.jsp",
                { { "categoryId", std::to_string(category) }, { "pageSize", 50 } }));
        }
        EXPECT_EQ(listed, onPages);
    }
    auto ended = page("TG4");
    EXPECT_EQ(ended.value("saleState", -1LL), 3);
    EXPECT_EQ(ended.value("ramainTime", -1LL), 0);
    EXPECT_LE(page("TG1").value("ramainTime", 0LL), 2 * 86400 + 3600 - 3600);
    EXPECT_TRUE(page("TG5").is_null());
    // What its page cannot sell is not sold either.
    EXPECT_EQ(call("/order/cart/cartSingleAdd.jsp",
                  { { "businessType", "2" }, { "skuID", "1001002" }, { "buyCount", 1 }, { "salePromoItem", "TG4" } })
                  .value("failReason", ""),
        "该商品不在活动中");
    for (const char* words : { "T恤", "手机" }) {
        SCOPED_TRACE(words);
        listed.clear();
        rows(call("/groupon/grouponSearch/todayGroupOn.jsp", { { "question", words }, { "pageSize", 50 } }));
        EXPECT_EQ(listed.size(), std::string(words) == "T恤" ? onPages.size() : 0u);
    }
    auto channel = call("/promotion/promscms/promscms.jsp", { { "keyProms", "ntwqcqsVoeaGv2Flbni1uM" } });
    for (const auto& floor : channel.value("templetList", Json::array()))
        for (const auto& goods : floor.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array()))
            matches({ goods.value("itemId", ""), at(goods, "/goodsBean/skuName"),
                at(goods, "/goodsBean/priceBean/skuGrouponBuyPrice"),
                std::to_string(goods.value(Json::json_pointer("/goodsBean/priceBean/saleState"), -1LL)),
                at(goods, "/goodsBean/priceBean/boughtNum"), "" });
    for (const char* activity : { "GB10", "GB11" }) {
        SCOPED_TRACE(activity);
        auto goods = call("/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp",
            { { "activityId", activity }, { "currentPage", "1" }, { "pageSize", 50 } });
        listed.clear();
        for (const auto& row : goods.value("grouponBuyList", Json::array())) {
            listed.insert(row.value("salePromoItemId", ""));
            auto sku = page(row.value("salePromoItemId", ""));
            if (sku.is_null())
                continue;
            matches({ row.value("salePromoItemId", ""), row.value("skuName", ""), row.value("skuGrouponBuyPrice", ""),
                "", std::to_string(sku.value("boughtNum", -1LL)), "" });
            EXPECT_EQ(row.value("skuThumbImgUrl", ""), sku.value("skuThumbImgUrl", ""));
        }
        EXPECT_EQ(listed, onPages);
    }
    // The account's page names each activity on sale with its goods page's figures and leads to that page.
    HTTPTransfer entry { .URL = "https://m.tulo.example/group/index.html", .method = "GET" };
    auto html = HTTPTransferEngine::shared().performSynchronously(entry).body;
    for (const char* item : { "TG1", "TG2" }) {
        auto sku = page(item);
        auto regular = sku.value("skuPriceDesc", "");
        auto line = sku.value("skuName", "") + " 拼团价￥" + sku.value("skuGrouponBuyPrice", "") + "，单买价￥"
            + regular.substr(regular.find("¥") + 2) + "，" + std::to_string(sku.value("boughtNum", -1LL))
            + "人已参团。<a href=\"https://m.tulo.example/groupon_detail-" + item + ".html\"";
        EXPECT_NE(html.find(line), std::string::npos) << line << "\n" << html;
    }
}

// The pay password a member sets on its pay-password screen is the one every payment that asks for one checks from
// then on: the store's own no longer pays, and a refused payment places nothing. The screen sets it only after its
// phone answered the code, and only when the two texts agree.
TEST_F(DemoShopLeftoversTest, ThePayPasswordAMemberSetsIsTheOneEveryPaymentChecks)
{
    logIn();
    auto loginCipher = [](const char* text) {
        return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin()).value_or("");
    };
    auto setPayPassword = [&](const char* password, const char* confirmation) {
        return call("/profile/vaccount/setOrChangeVirtualAccountPwd.jsp",
            { { "payPassWord", loginCipher(password) }, { "confirmPayPassWord", loginCipher(confirmation) } });
    };
    EXPECT_EQ(setPayPassword("pay2468", "pay2468").value("failReason", ""), "请先验证手机号");
    ASSERT_TRUE(succeeded(
        call("/profile/vaccount/validateVerifyCode.jsp", { { "mobile", "13800138000" }, { "verifyCode", "246810" } })));
    EXPECT_EQ(setPayPassword("pay2468", "pay2469").value("failReason", ""), "两次输入的支付密码不一致");
    ASSERT_TRUE(succeeded(setPayPassword("pay2468", "pay2468")));
    EXPECT_FALSE(succeeded(setPayPassword("pay2468", "pay2468"))) << "each change asks for the code again";

    // The orders the member placed (the store's seeds join its list as it is first read).
    auto orders = [&] {
        Json placed = Json::array();
        store->changeState([&](DemoState& state) {
            for (const auto& order : state.section("orders").value("tulo_demo", Json::array()))
                if (!order.value("isSeed", false))
                    placed.push_back(order.value("orderId", ""));
        });
        return placed.dump();
    };
    // Each payment's order is cancelled, so that the next one has the balance to pay from.
    auto cancelled = [&](const Json& paid) {
        auto orderId = paid.value("orderId", "");
        if (!orderId.empty()) {
            EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
        }
        return paid;
    };
    struct Row {
        const char* road;
        std::function<Json(const char* password)> pay; // Pays from the balance with the password: the reply.
    };
    const Row rows[] = {
        { "ordinary checkout",
            [&](const char* password) {
                store->changeState([&](DemoState& state) {
                    state.section("checkout")["tulo_demo"] = { { "coupons", Json::array() },
                        { "lines", Json::array({ { { "skuID", "1000001" }, { "count", 1 } } }) } };
                });
                EXPECT_TRUE(succeeded(call("/order/checkout/virtualAccountPay.jsp", Json::object())));
                return cancelled(call("/order/checkout/submitOrder.jsp",
                    { { "payPassword",
                        TLBCommonCrypto::desEncrypt(password, TLBCommonCrypto::keyOf3DES()).value_or("") } }));
            } },
        { "cinema vouchers",
            [&](const char* password) {
                auto key = TLBCommonCrypto::keyOfLogin();
                Json products = Json::array({ { { "productID", "T101" }, { "productQuantity", "1" } } });
                auto reply = post("https://cinema.tulo.example/virtual/platform/api.ashx",
                    cinemaEnvelope("user_order_save",
                        { { "orderType", "3" }, { "productList", products.dump() }, { "isUseBanlance", "1" },
                            { "mobile", "13800138000" },
                            { "payPassword",
                                TLBCommonCrypto::desEncrypt(password, key, key, TLBCommonCrypto::KeySize::DES,
                                    TLBCommonCrypto::CipherEncoding::Hex)
                                    .value_or("") } },
                        "D100000001"));
                auto saved = succeeded(reply) ? Json::parse(reply.value("data", "null"), nullptr, false) : Json();
                auto orderID = saved.is_object() ? saved.value("orderID", "") : "";
                return orderID.empty() ? reply : Json { { "isSuccess", "Y" } };
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.road);
        auto before = orders();
        auto refused = row.pay("123456");
        EXPECT_FALSE(succeeded(refused)) << "the store's own pay password";
        EXPECT_NE(refused.dump().find("支付密码错误"), std::string::npos) << refused.dump();
        EXPECT_EQ(orders(), before);
        auto paid = row.pay("pay2468");
        EXPECT_TRUE(succeeded(paid)) << paid.dump();
    }
    start();
    logIn();
    EXPECT_FALSE(succeeded(rows[0].pay("123456"))) << "after a restart";
    EXPECT_TRUE(succeeded(rows[0].pay("pay2468"))) << "after a restart";
}

// The overseas checkout takes the member's cart as the cart screen holds it, whether or not the cart was shown
// first: the demo member's seeded overseas goods, and goods added as a guest before logging in.
TEST_F(DemoShopLeftoversTest, TheOverseasCheckoutTakesTheCartItsMemberHasEvenUnshown)
{
    struct Row {
        const char* name;
        std::function<void()> fill; // What happens before logging in.
        long long count; // The overseas goods its fill order holds.
    };
    const Row rows[] = {
        { "the demo member's seeded cart", [] {}, 2 },
        { "goods added as a guest",
            [&] {
                EXPECT_TRUE(
                    succeeded(call("/haiwaigou/cart/cartAdd.jsp", { { "skuID", "3000001" }, { "number", 1 } })));
            },
            3 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store->changeState([](DemoState& state) {
            state.section("cart") = Json::object();
            state.section("overseas") = Json::object();
        });
        session.clear();
        row.fill();
        logIn();
        EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        auto moved = call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
        // Customs clears the order for the person its identity names.
        call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
        ASSERT_TRUE(succeeded(moved)) << moved.dump();
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
        long long count = 0;
        for (const auto& goods : detail.value("shopGoodsList", Json::array()))
            if (goods.value("skuID", "") == "3000001")
                count += goods.value("goodsCount", 0LL);
        EXPECT_EQ(count, row.count) << detail.dump();
        // Each goods carries the promotions its goods page carries, no gift the order never gives.
        for (const auto& goods : detail.value("shopGoodsList", Json::array())) {
            const auto* sold = DemoCatalogue::cartGoodsOfSku(goods.value("skuID", ""));
            ASSERT_NE(sold, nullptr);
            auto page = call("/product/newProductShow.jsp",
                { { "goodsNo", sold->value("goodsNo", "") }, { "skuID", goods.value("skuID", "") } });
            ASSERT_TRUE(succeeded(page)) << page.dump();
            EXPECT_EQ(goods.value("itemPromList", Json::array()).size(),
                page.value(Json::json_pointer("/data/promList"), Json::array()).size())
                << goods.dump();
        }
    }
}

// An overseas goods page promises the freight and the delivery its checkout gives: the fee the fill order charges for
// the delivery it starts with, each way of the delivery screen at its own freight, and the arrival its delivery row
// names rather than the store's next day.
TEST_F(DemoShopLeftoversTest, AnOverseasGoodsPageSaysWhatItsCheckoutChargesAndWhenItsGoodsArrive)
{
    logIn();
    auto inventory = call("/product/newInventoryInquiry.jsp",
        { { "goodsList", Json::array({ { { "goodsNo", "H3000001" }, { "skuID", "3000001" } } }) } });
    auto express = inventory.value(Json::json_pointer("/data/expressInfo"), Json::object());
    ASSERT_FALSE(express.empty()) << inventory.dump();
    auto tariff = call("/product/getHwgTariffDesc.jsp", { { "prodId", "H3000001" }, { "skuId", "3000001" } });
    EXPECT_EQ(express.value("freightLH", ""), tariff.value("arrivalTime", ""));
    EXPECT_EQ(express.value("freightUH", ""), "") << "no cut-off of a next-day delivery";
    EXPECT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
    ASSERT_TRUE(succeeded(call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } })));
    // Customs clears the order for the person its identity names.
    call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
    EXPECT_EQ(detail.value("freight", ""), express.value("fee", "")) << detail.dump();
    auto feeText = express.value("feeDesc", "");
    EXPECT_EQ(feeText.find("满99元"), std::string::npos) << feeText;
    auto shipping = call("/order/checkout/orderShippingInfo.jsp", { { "businessType", "7" } });
    int ways = 0;
    for (const auto& group : shipping.value("shopCartDeliverInfoList", Json::array()))
        for (const auto& way : group.value("shippingMethodArray", Json::array())) {
            auto name = way.value("shippingMethodName", "");
            auto freight = way.value("shippingFreight", "");
            SCOPED_TRACE(name + " " + freight);
            ++ways;
            EXPECT_NE(
                feeText.find(Decimal::fromString(freight).isZero() ? name + "免运费" : name + "运费" + freight + "元"),
                std::string::npos)
                << feeText;
        }
    EXPECT_EQ(ways, 2) << shipping.dump();
}

// Every link of the catalogue's screens to a page of the store (the category tab, the search's brand banner, the
// brand sale, the money rain, the promotion pages, a shop's home, crowdfunding and the cinema) opens a page of its
// own headed by what the link named, its goods each at its goods page's price, its dates those the screen gave.
TEST_F(DemoShopLeftoversTest, EveryCatalogueLinkOpensAPageOfItsOwnAtTheFiguresItsScreenShows)
{
    logIn();
    struct Link {
        std::string from;
        std::string url;
        std::string heading; // The page's <h1>.
        std::vector<std::string> figures {}; // Texts the screen showed that the page writes too.
        bool listsGoods = false;
    };
    std::vector<Link> links;
    auto addressOf = [](std::string url) { return url.rfind("http", 0) == 0 ? url : "https://" + url; };

    auto phones = call("/product/printCatalog.jsp", { { "catalogID", "c100" } });
    auto first = phones.value(Json::json_pointer("/firstLevelCategories/0"), Json::object());
    links.push_back(
        { "the phones' banner", first.value("activityHtmlUrl", ""), first.value("activityTitle", ""), {}, true });
    for (const auto& section : first.value("secondLevelCategories", Json::array()))
        for (const auto& tile : section.value("goodsTypeList", Json::array()))
            if (tile.value("goodsTypeId", "").rfind("http", 0) == 0)
                links.push_back({ "the tile " + tile.value("goodsTypeName", ""), tile.value("goodsTypeId", ""),
                    tile.value("goodsTypeName", ""), {}, true });

    auto searched = post("https://search.tulo.example/p/wapSearch?from=searchEngineService",
        { { "keyWord", DemoCatalogue::brands()[0].name }, { "pageSize", 20 } });
    links.push_back({ "the search's brand banner", addressOf(at(searched, "/banner/appUrl")),
        at(searched, "/banner/name"), {}, true });

    for (int page = 1; page <= 2; ++page)
        for (const auto& activity :
            call("/activities/activitiesList.jsp", { { "currentPage", page } }).value("activityList", Json::array())) {
            auto url = activity.value("activityHtmlUrl", "");
            if (url.find("/act/sale/") == std::string::npos)
                continue;
            bool isOfGoods = activity.value("activityType", -1) == 0;
            links.push_back(
                { "the brand sale's " + activity.value("activityName", ""), url, activity.value("activityName", ""),
                    { activity.value("startDate", ""), activity.value("endDate", "") }, isOfGoods });
        }

    auto rain = post("https://mobile.tulo.example/promotion/luck/app/order/getActivityInfo.do", Json::object());
    links.push_back({ "the money rain's rules", at(rain, "/resp/data/promExt/promUrl2"), "红包雨活动说明" });

    for (const auto& service :
        call("/promotion/moreservices/newMoreServices.jsp").value("moreServicesList", Json::array())) {
        // The selection is the home's floor of the best selling goods; the headlines name activities.
        bool isSelection = service.value("moreServiceTitle", "") == "途洛精选";
        if (!service.value("moreServiceUrl", "").empty())
            links.push_back(
                { "more services' " + service.value("moreServiceTitle", ""), service.value("moreServiceUrl", ""),
                    isSelection ? "精选" : service.value("moreServiceTitle", ""), {}, isSelection });
    }
    auto best = call("/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp", { { "currentPage", 1 } });
    auto direction = at(best, "/activityExtendAttr/bannerDirection");
    auto bestAt = direction.find("https://");
    links.push_back({ "the brand selection's explanation",
        direction.substr(bestAt, direction.find(' ', bestAt) - bestAt), "最途洛", {}, true });

    const auto& shop = DemoCatalogue::shops()[0];
    auto home = get(std::string("https://m.tulo.example/shop-") + shop.id + ".html");
    auto shopLinkAt = home.find("/act/shop/");
    ASSERT_NE(shopLinkAt, std::string::npos) << home;
    auto shopLinkStart = home.rfind('"', shopLinkAt) + 1;
    links.push_back({ "the shop's promotions", home.substr(shopLinkStart, home.find('"', shopLinkAt) - shopLinkStart),
        std::string(shop.name) + "促销活动", {}, true });

    auto described = crowdfunding({ { "reqType", "10000003" }, { "packageNo", "ZC20260001" } });
    links.push_back({ "a project's share", described.value("packageWapUrl", ""), described.value("packageSnm", ""),
        { described.value("supportCount", "") + "人支持", described.value("attentionCount", "") + "人关注",
            "至 " + described.value("expireTm", "") } });
    for (const auto& place : crowdfunding({ { "reqType", "10000013" } }).value("advertList", Json::array()))
        for (const auto& advert : place.value("advertSubList", Json::array()))
            if (advert.value("content", "").find("/act/") != std::string::npos)
                links.push_back({ "a crowdfunding advert", addressOf(advert.value("content", "")), "众筹活动专题" });

    for (const auto& ad : cinema("ad_getList", Json::object()).value("list", Json::array()))
        links.push_back({ "the cinema's " + ad.value("adName", ""), ad.value("adUrl", ""), ad.value("adName", ""),
            { ad.value("adStartDate", "").substr(0, 10), ad.value("adEndDate", "").substr(0, 10) } });

    ASSERT_GE(links.size(), 20u);
    for (const auto& link : links) {
        SCOPED_TRACE(link.from + ": " + link.url);
        EXPECT_EQ(link.url.find("/act/demo.html"), std::string::npos) << "a page of its own";
        ASSERT_FALSE(link.heading.empty());
        auto shown = get(link.url);
        EXPECT_NE(shown.find("<h1>" + link.heading + "</h1>"), std::string::npos) << shown;
        for (const auto& figure : link.figures)
            EXPECT_NE(shown.find(figure), std::string::npos) << figure << " in " << shown;
        int goods = 0;
        for (auto rowAt = shown.find("/product-"); rowAt != std::string::npos;
             rowAt = shown.find("/product-", rowAt + 1), ++goods) {
            auto code = shown.substr(rowAt + 9, shown.find(".html", rowAt) - rowAt - 9);
            auto sku = DemoCatalogue::goodsPageSku(code.substr(0, code.find('-')), code.substr(code.find('-') + 1));
            ASSERT_TRUE(sku.is_object()) << code << " has a goods page";
            auto row = shown.substr(rowAt, shown.find("</p>", rowAt) - rowAt);
            EXPECT_NE(row.find("\">" + DemoJson::string(sku, "name") + "</a> ¥"), std::string::npos) << row;
            EXPECT_EQ(Decimal::fromString(row.substr(row.find("</a> ¥") + std::string("</a> ¥").size())),
                Decimal::fromString(DemoJson::string(sku, "shownPrice")))
                << row;
        }
        EXPECT_EQ(goods > 0, link.listsGoods) << shown;
    }
}

// What a goods page promises, its details keep: each goods' after-sales terms are its kind's, an overseas goods is
// offered only the payment its checkout takes, and every list writes its prices as one money text.
TEST_F(DemoShopLeftoversTest, AGoodsPagePromisesWhatItsDetailsAndCheckoutKeep)
{
    struct Row {
        const char* goodsNo;
        const char* service; // In the details' after-sales text.
        bool offersPayOnDelivery;
    };
    for (const auto& row : std::initializer_list<Row> { { "P1011", "全国联保一年", true },
             { "S3003", "（未开封）", true }, { "P1001", "（吊牌完好", true }, { "P1009", "（未激活、未使用）", true },
             { "P1005", "不支持7天无理由退货", false } }) {
        SCOPED_TRACE(row.goodsNo);
        auto details = call("/product/productSummaryInfo.jsp", { { "goodsNo", row.goodsNo } });
        EXPECT_NE(details.value("service", "").find(row.service), std::string::npos) << details.value("service", "");
        if (std::string(row.service) != "全国联保一年") {
            EXPECT_EQ(details.value("service", "").find("联保"), std::string::npos);
        }
        auto skus = DemoCatalogue::goodsPageSkus(row.goodsNo);
        auto skuID = skus.empty() ? "SK" + std::string(row.goodsNo).substr(1) : DemoJson::string(skus[0], "skuID");
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", row.goodsNo }, { "skuID", skuID } } }) } });
        bool offers = false;
        for (const auto& service :
            inventory.value(Json::json_pointer("/data/expressInfo/supportService"), Json::array()))
            offers = offers || service.value("serviceName", "") == "货到付款";
        EXPECT_EQ(offers, row.offersPayOnDelivery) << inventory.dump();
    }
    auto listed = post("https://search.tulo.example/p/wapSearch?from=searchEngineService", { { "pageSize", 200 } });
    ASSERT_FALSE(listed.value("goodsList", Json::array()).empty());
    for (const auto& goods : listed.value("goodsList", Json::array()))
        for (const char* key : { "lowestSalePrice", "highestSalePrice" }) {
            auto price = goods.value(key, Json());
            EXPECT_TRUE(
                price.is_string() && std::regex_match(price.get<std::string>(), std::regex("[0-9]+\\.[0-9]{2}")))
                << goods.value("goodsNo", "") << " " << key << " " << price.dump();
        }
}

// The page a gift's friend opens names the gift's goods and picture and its giver, and tells where the gift stands
// as the giver's list does: waiting for its payment, waiting for its friends, claimed in part, and a week after its
// payment refunded; a number no member sent is not found.
TEST_F(DemoShopLeftoversTest, AGiftsReceivePageNamesItsGoodsItsGiverAndWhereItStands)
{
    logIn("tulo_demo");
    auto sent = [&] {
        std::map<std::string, Json> orders;
        for (const auto& order : call("/profile/sendgift/sendGiftOrderList.jsp",
                 { { "pageSize",
                     50 } }).value("sendGiftList", Json::array()))
            orders[order.value("orderId", "")] = order;
        return orders;
    };
    auto seeds = sent();
    ASSERT_TRUE(succeeded(call(
        "/gift/checkout/sendGiftCheck.jsp", { { "goodsNo", "P1001" }, { "skuID", "1001001" }, { "buyCount", "1" } })));
    auto orderId
        = call("/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
              .value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    providerPays(orderId);
    auto split = seeds["GS1003"];
    auto left = split.value("remainAmount", "");
    auto claimed = std::to_string(std::atoi(split.value("totalAmount", "0").c_str()) - std::atoi(left.c_str()));
    auto page
        = [&](const std::string& number) { return get("https://m.tulo.example/gift/receive.html?orderId=" + number); };
    session.clear();

    struct Row {
        std::string orderId;
        std::vector<std::string> shows; // Empty: not found.
    };
    const std::string giver = "途洛小演 在途洛送你一份礼物";
    auto picture = [](const char* goodsNo, const char* skuID) {
        return DemoCatalogue::pictureOf({ { "goodsNo", goodsNo }, { "skuID", skuID } });
    };
    const Row rows[] = {
        { orderId, { giver, "纯棉休闲T恤 黑色 M ×1", picture("P1001", "1001001"), "礼物等待领取" } },
        { "GS1001", { giver, "降噪蓝牙耳机 ×1", picture("P1002", "1002001"), "送礼人付款后，礼物即可领取。" } },
        { "GS1003", { giver, "降噪蓝牙耳机", "已有" + claimed + "位好友领取，还剩" + left + "份待领取。" } },
        { "GS9999999", {} },
        { "", {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.orderId);
        auto shown = page(row.orderId);
        if (row.shows.empty()) {
            EXPECT_EQ(shown.find("送你一份心意"), std::string::npos) << shown;
        }
        for (const auto& text : row.shows)
            EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    }

    // A week after its payment, what no friend claimed is refunded, on the page and in the giver's list alike.
    Clock::advance(7 * DemoClock::daySeconds + 60);
    EXPECT_NE(page(orderId).find("礼物7天内未被领取，已退款给送礼人。"), std::string::npos) << page(orderId);
    logIn("tulo_demo");
    EXPECT_EQ(sent()[orderId].value("orderState", ""), "已退款");
    EXPECT_EQ(sent()["GS1004"].value("orderState", ""), seeds["GS1004"].value("orderState", ""));
}

namespace {

// The figures words state, each written plainly ("9", "9.9", "300"): the numbers in digits, a trailing ".00" left
// off, and a Chinese numeral before what it counts (五元, 两件, 五折).
std::set<std::string> figuresIn(const std::string& words)
{
    static const std::regex figure("([0-9]+(\\.[0-9]+)?)|(一|二|两|三|四|五|六|七|八|九|十)(?=元|折|件|张|人)");
    static const std::map<std::string, std::string> numerals { { "一", "1" }, { "二", "2" }, { "两", "2" },
        { "三", "3" }, { "四", "4" }, { "五", "5" }, { "六", "6" }, { "七", "7" }, { "八", "8" }, { "九", "9" },
        { "十", "10" } };
    std::set<std::string> figures;
    for (std::sregex_iterator match(words.begin(), words.end(), figure), end; match != end; ++match) {
        if ((*match)[3].matched) {
            figures.insert(numerals.at((*match)[3].str()));
            continue;
        }
        auto number = (*match)[1].str();
        if (number.find('.') != std::string::npos) {
            number.erase(number.find_last_not_of('0') + 1);
            if (number.back() == '.')
                number.pop_back();
        }
        figures.insert(number);
    }
    return figures;
}

}

// A demo picture's words state only figures (a price, a cut, a count) the store serves for what the picture shows:
// each banner of the tables whose words hold one is held against the reply or page of its subject, and a banner with
// a figure that no row here holds to the store fails, so that a new one is held to it as well. (Goods and logos carry
// names, whose digits are no figures: "1号买手", "4K智能电视".)
TEST_F(DemoShopLeftoversTest, EveryFigureADemoPictureStatesIsTheOneTheStoreServes)
{
    logIn();
    auto names = [](const std::string& url, const std::string& picture) {
        return url.size() >= picture.size() && url.compare(url.size() - picture.size(), picture.size(), picture) == 0;
    };
    // The cut every ticket of a marked showing takes on its order, when the cinema's adverts show the picture.
    auto cinemaCut = [&](const std::string& picture) {
        bool shown = false;
        for (const auto& ad : cinema("ad_getList", Json::object()).value("list", Json::array()))
            for (const char* key : { "adSmallImage", "adLargeImage" })
                shown = shown || names(ad.value(key, ""), picture);
        EXPECT_TRUE(shown) << "no cinema advert shows " << picture;
        return std::string(DemoCinema::promotionCut);
    };
    struct Row {
        const char* picture;
        std::function<std::string()> served;
    };
    const Row rows[] = {
        { "pictures/cinema/adlarge-A1.png", [&] { return cinemaCut("pictures/cinema/adlarge-A1.png"); } },
        { "pictures/cinema/adlarge-A2.png", [&] { return cinemaCut("pictures/cinema/adlarge-A2.png"); } },
        { "pictures/cinema/adlarge-A3.png", [&] { return cinemaCut("pictures/cinema/adlarge-A3.png"); } },
        { "pictures/cinema/banner3.png", [&] { return cinemaCut("pictures/cinema/banner3.png"); } },
        // The vouchers' activity: its first voucher, its price and its worth.
        { "act/vouchers/banner.png",
            [&] {
                auto reply = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK1" } });
                EXPECT_TRUE(names(
                    reply.value(Json::json_pointer("/activityInfo/activityImgUrl"), ""), "act/vouchers/banner.png"));
                auto first = reply.value(Json::json_pointer("/discountTicketList/0"), Json::object());
                return first.value("saleAmount", "") + " " + first.value("amount", "");
            } },
        // The search's promotion: the own shop's full reduction the fill order takes.
        { "pictures/search/promotion.png",
            [&] {
                auto reply = call("/product/search/salesPromotionInfo.jsp");
                EXPECT_TRUE(names(reply.value(Json::json_pointer("/salesPromotionInfo/imgUrl"), ""),
                    "pictures/search/promotion.png"));
                const auto& promotion = DemoCatalogue::storePromotion();
                return std::string(promotion.threshold) + " " + promotion.reduction;
            } },
        // The home's group-buy banner: the page it opens, which sells the group buy by the pieces that make a group.
        { "home/pictures/banner-groupbuy.png", [&] { return get("https://m.tulo.example/act/groupbuy.html"); } },
        // The draws' banner: what one chance of a draw costs.
        { "pictures/finance/pages/draws.png",
            [&] {
                auto draws = opened(finance({ { "reqType", "P1000000001" } })).value("packageList", Json::array());
                return draws.empty() ? std::string() : draws[0].value("yygoGradeAmount", "");
            } },
        // The top-up's first banner: the page it opens, which cuts the price of that face value.
        { "pictures/topup/banner-1.png", [&] { return get("https://m.tulo.example/act/topup1.html"); } },
        // The brand sale's first activity: its label and tag.
        { "pictures/brandsale/A1-0.png",
            [&] {
                for (const auto& activity : call("/activities/activitiesList.jsp",
                         { { "currentPage",
                             1 } }).value("activityList", Json::array()))
                    if (names(activity.value("activityImgUrl", ""), "pictures/brandsale/A1-0.png"))
                        return activity.value("longLabel", "") + " " + activity.value("activityTag", "");
                return std::string();
            } },
    };
    std::map<std::string, std::string> drawn;
    for (const auto& fields : DemoPictureTables::rows("demo-pictures.tsv"))
        if (fields.size() >= 5 && (fields[1] == "banner" || fields[1] == "tagged" || fields[1] == "tile") && !figuresIn(fields[4]).empty())
            drawn[fields[0]] = fields[4];
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        auto words = drawn.find(row.picture);
        ASSERT_NE(words, drawn.end()) << "no figure in its words";
        auto stated = figuresIn(words->second);
        auto served = figuresIn(row.served());
        for (const auto& figure : stated)
            EXPECT_TRUE(served.contains(figure)) << words->second << ": " << figure << " is not what the store serves";
        drawn.erase(words);
    }
    for (const auto& [picture, words] : drawn)
        ADD_FAILURE() << picture << " states figures (" << words << ") that no row holds against the store";
}

// Each figure as its words write it, whatever the numeral.
TEST(DemoPictureFigures, FiguresAreReadAsNumbersWhateverTheirNumeral)
{
    EXPECT_EQ(figuresIn("星酷券 9元买50元券"), (std::set<std::string> { "9", "50" }));
    EXPECT_EQ(figuresIn("¥9.00 ¥9.90 9.9元"), (std::set<std::string> { "9", "9.9" }));
    EXPECT_EQ(figuresIn("团购抢购 两件成团 低至五折 立减五元"), (std::set<std::string> { "2", "5" }));
    EXPECT_TRUE(figuresIn("通兑券 一票多用").empty());
}

// A picture the store serves under a name (a banner, an advert, a floor, a bank's logo, a prize) shows that name:
// the words it is drawn with name what the reply names, so that no screen wears another's picture. A goods photo is
// held only to a goods name (a section's name over a goods it opens is no name of the goods).
TEST_F(DemoShopLeftoversTest, EveryNamedPictureTheStoreServesShowsWhatItNames)
{
    logIn();
    std::map<std::string, std::pair<std::string, bool>> drawn; // the words, and whether a goods photo
    for (const auto& fields : DemoPictureTables::rows("demo-pictures.tsv"))
        if (fields.size() >= 5 && fields[1] != "captcha" && !fields[4].empty())
            drawn["/" + fields[0]] = { fields[4], fields[1] == "goods" };
    auto pathOf = [](const std::string& url) {
        auto host = url.find("://");
        auto path = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
        return path == std::string::npos ? std::string() : url.substr(path);
    };
    // Whether one of the drawn words is part of the name, or the name part of one.
    auto shows = [](const std::string& words, const std::string& name) {
        std::stringstream split(words);
        for (std::string word; split >> word;)
            if (name.find(word) != std::string::npos || word.find(name) != std::string::npos)
                return true;
        return false;
    };
    size_t checked = 0;
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& from) {
        if (node.is_object()) {
            std::string name;
            bool namesGoods = false;
            for (const char* key : { "packageShowNm", "skuName", "promsName", "imgDesc", "displayName", "adName",
                     "activityName", "bankName", "name" })
                if (name.empty() && node.contains(key) && node[key].is_string()) {
                    name = node[key].get<std::string>();
                    namesGoods = std::string_view(key) == "packageShowNm" || std::string_view(key) == "skuName";
                }
            for (const char* key : { "imageUrl", "imgPath", "picUrl", "pul", "skuThumbImgUrl", "activityImgUrl",
                     "adSmallImage", "adLargeImage", "logoBigUrl", "bankIcon" }) {
                if (name.empty() || !node.contains(key) || !node[key].is_string())
                    continue;
                auto words = drawn.find(pathOf(node[key].get<std::string>()));
                if (words == drawn.end() || (words->second.second && !namesGoods))
                    continue;
                ++checked;
                EXPECT_TRUE(shows(words->second.first, name))
                    << from << ": " << name << " wears " << words->first << " (" << words->second.first << ")";
            }
        }
        if (node.is_structured())
            for (const auto& child : node)
                walk(child, from);
    };
    for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z", "channelrushLbuyBN89", "channelRblSc9l32Dw",
             "ntwqcqsVoeaGv2Flbni1uM", "channelaUvNI6fYjIH", "homePhtSqFsPgaH", "channelDCYpES5pt9x",
             "exkfpupSLLTyl8P2df", "hppzwddidrrrgOQyB0AKSCBW", "znhhejpJ0p1dwq91kU", "golsovufuxpirEZywHvp4mPh",
             "fphckwfbfnrtvHsunewiePUG2HUiQJ" })
        walk(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }), std::string("the page ") + key);
    for (const char* page : { "1", "2" })
        walk(opened(finance({ { "reqType", "P1000000001" }, { "curPage", page } })), "the draws");
    walk(cinema("ad_getList", Json::object()), "the cinema's adverts");
    walk(crowdfunding({ { "reqType", "10000013" } }), "the crowdfunding's adverts");
    for (int page : { 1, 2 })
        walk(call("/activities/activitiesList.jsp", { { "currentPage", page } }), "the brand sales");
    walk(wallet("myRichAccount.jsp"), "the wallet");
    walk(wallet("availableBankListV2.jsp"), "the wallet's banks");
    EXPECT_GT(checked, 60u);
}
