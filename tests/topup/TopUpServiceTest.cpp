// The top-up service's conventions (GET queries escaped, JSON bodies, no signature, the terminal id), its failure
// messages and the module's fen-to-yuan amounts.

#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/topup/common/TLFMobileADRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/common/TLRMCVerCodeRequest.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/phone/TLFChargeAllowItemRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <limits>

using TopUpServiceTest = TopUpTest;

// The first number picks the message table and the second the code within it, so 404 reads
// differently for kinds 2, 3, 5 and 8. A known kind with an unlisted code falls back to the
// default message, while an unknown kind, 0 or 15 here, gives an empty string. A caller that
// passes a wrong kind would therefore show no text at all.
TEST(TLMMCErrorInf, EachKindHasItsOwnMessages)
{
    // The expected fallback is read from the class, so a change of its wording does not touch the
    // table below.
    const std::string fallback = TLMMCErrorInf::defaultMessage;
    struct Case {
        long long kind;
        long long code;
        std::string message;
    } cases[] {
        { 1, 404, fallback },
        { 2, 40401, "未知的地区和运营商" },
        { 2, 40402, "未知的地区和运营商" },
        { 2, 404, fallback },
        { 3, 404, "该地区运营商临时维护或正在补货，请稍后再试" },
        { 3, 400, fallback },
        { 4, 404, "该地区运营商临时维护或正在补货，请稍后再试" },
        { 5, 400, "订单异常，请稍后重试" },
        { 5, 601, "此订单该版本暂不支持支付" },
        { 6, 404, fallback },
        { 7, 404, "订单异常，请稍后重试" },
        { 7, 500, fallback },
        { 8, 404, "亲~没有可用的优惠券啦" },
        { 9, 404, fallback },
        { 10, 200, "优惠券领取成功 " },
        { 10, 400, "优惠券异常，无法领取" },
        { 10, 404, "优惠券已领取完" },
        { 10, 412, "优惠券已达最大限领张数" },
        { 11, 404, fallback },
        { 12, 0, fallback },
        { 13, 40102, "验证码错误" },
        { 14, 404, "该地区运营商临时维护或正在补货，请稍后再试" },
        { 14, 40101, "您输入的密码有误，请重新输入" },
        { 14, 40102, "您输入的验证码有误，请重新输入" },
        { 14, 40103, "密码输入错误超过3次，请1小时后再试" },
        { 14, 40104, "暂不支持的加密类型" },
        { 14, 505, fallback },
        { 0, 404, "" },
        { 15, 404, "" },
    };
    for (const auto& row : cases) {
        // Names the failing pair in the output, for example "5 601", since the rows share one
        // assertion.
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.code));
        EXPECT_EQ(TLMMCErrorInf::getErrorMessageWithReq(row.kind, row.code, nullptr, nullptr), row.message);
    }
}

// A send that got nothing has no code of the store's: every kind, the game's too, tells the network, where the code
// tables would name a server fault.
TEST(TLMMCErrorInf, ASendThatGotNothingIsTheNetworksFailure)
{
    // While this failure is being reported, the kind no longer matters: code 0 gives the network
    // message for each of the three kinds, from both message classes.
    RequestFailure::Reporting reporting(RequestFailure::network());
    for (long long kind : { 5, 7, 14 }) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(TLMMCErrorInf::getErrorMessageWithReq(kind, 0, nullptr, nullptr), RequestFailure::networkMessage);
        EXPECT_EQ(TLMMCGameErrorInf::getErrorMessageWithReq(kind, 0, nullptr, nullptr), RequestFailure::networkMessage);
    }
}

// The conversion has to stay in whole numbers. 100000005 fen must become 1000000.05, and a
// single-precision float would already have rounded the input to 100000008. Small amounts are
// padded, so 1 becomes "0.01".
TEST(TLMCService, FenAreShownAsYuanExactly)
{
    EXPECT_EQ(TLMCService::yuanOfFen(1), "0.01");
    EXPECT_EQ(TLMCService::yuanOfFen(995), "9.95");
    EXPECT_EQ(TLMCService::yuanOfFen(1000), "10.00");
    EXPECT_EQ(TLMCService::yuanOfFen(100000005), "1000000.05");
    EXPECT_EQ(TLMCService::yuanOfFenText("100000005"), "1000000.05");
    EXPECT_EQ(TLMCService::yuanOfFenText("990"), "9.90");
    // Fen are whole numbers. Text with a decimal point gives no value instead of being rounded or
    // cut.
    EXPECT_EQ(TLMCService::yuanOfFenText("9.9"), std::nullopt);
    EXPECT_EQ(TLMCService::positiveFen("990"), 990);
    // Zero and negative amounts are refused along with anything that is not entirely digits. "99a"
    // must not be read as 99, which is what a parser that stops at the first bad character would
    // return.
    for (const char* text : { "", "0", "-5", "9.90", "价格变动", "99a" })
        EXPECT_EQ(TLMCService::positiveFen(text), std::nullopt) << text;
}

// The first two samples lie just outside the signed 64-bit range: 9223372036854775808 is one more
// than the largest value, and 18446744073709551615 would turn into -1 if its bits were taken as
// signed.
TEST(TLMCService, NumbersOfAnyRangeReadWithoutWrapping)
{
    // The service's own order summary ("osum") and loose numbers: an integer beyond the signed range keeps its digits
    // as text and reads as the largest integer, a negative never as a huge one.
    struct Case {
        const char* json;
        const char* text;
        long long integer;
    } cases[] = {
        { "18446744073709551615", "18446744073709551615", std::numeric_limits<long long>::max() },
        { "9223372036854775808", "9223372036854775808", std::numeric_limits<long long>::max() },
        { "-9223372036854775808", "-9223372036854775808", std::numeric_limits<long long>::min() },
        { "1e30", "", std::numeric_limits<long long>::max() },
        { "-1e30", "", std::numeric_limits<long long>::min() },
        { "12", "12", 12 },
        { "2.9", "", 2 },
        { "\"7\"", "7", 7 },
    };
    // Each sample is read in two ways, as text out of an order summary and as an integer. Values
    // with a fraction or an exponent have no text form and give "", but still have an integer one:
    // 2.9 is cut to 2 and 1e30 stops at the maximum. The quoted 7 works both ways.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(TLMCService::orderSummaryText(std::string("{\"n\": ") + row.json + "}", "n"), row.text);
        EXPECT_EQ(JsonDescription::longLongValue(Json::parse(row.json)), row.integer);
    }
}

// Sends four requests in a fixed order, which the indexes further down rely on: the allowed-item
// query is 0, the price check is 1 and 2, and the coupon list is 3.
TEST_F(TopUpServiceTest, QueriesAreEscapedGetsAndCommandsJsonPostsWithoutSignature)
{
    reply("/recharge/v3/app/saleable", { { "rest", "北京" }, { "ropn", "移动" }, { "bid", 11 } });
    auto allow = std::make_shared<TLFChargeAllowItemRequest>();
    allow->intRt = 501;
    allow->longlongPn = 13900005555;
    ASSERT_TRUE(sendTopUp(*allow));
    EXPECT_EQ(allow->modelAllowItem->rest + allow->modelAllowItem->ropn, "北京移动");

    // The same request object is sent twice. The first time only the category is set, so `pn` and
    // `bid` go out as 0, while `sid` and `sp` are left out. Once both have been set, they appear
    // in the second query.
    auto check = std::make_shared<TLFChargeCheckPriceRequest>();
    check->intCid = 5;
    ASSERT_TRUE(sendTopUp(*check));
    check->numSid = 8001;
    check->numSp = 9950;
    ASSERT_TRUE(sendTopUp(*check));

    auto coupons = std::make_shared<TLRMobileUseCouponList>();
    // The list request is configured by hand before it is sent; the two requests above go out
    // without this step.
    TLMCService::configure(*coupons, false);
    coupons->emunMCType = 1;
    coupons->intBrandID = 11;
    coupons->intCategoryID = 5;
    coupons->intCurpg = 1;
    coupons->intPageSize = 10;
    ASSERT_TRUE(sendTopUp(*coupons));

    auto requests = backEnd.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "GET");
    // Compares the whole set of fields, so an extra one in the query would fail here as well.
    EXPECT_EQ(requests[0].queryFields, (RecordedRequest::Fields { { "pn", "13900005555" }, { "rt", "501" } }));
    EXPECT_EQ(requests[1].queryFields,
        (RecordedRequest::Fields { { "bid", "0" }, { "cid", "5" }, { "pn", "0" }, { "tmid", "805314561" } }));
    EXPECT_EQ(requests[2].queryField("sid"), "8001");
    EXPECT_EQ(requests[2].queryField("sp"), "9950");
    EXPECT_EQ(requests[3].method, "POST");
    EXPECT_EQ(requests[3].header("Content-Type"), "application/json; charset=utf-8");
    // The body is parsed before the comparison, so neither key order nor spacing matters. The
    // brand and category ids travel together as one entry of `bclst`, not as top-level fields.
    EXPECT_EQ(Json::parse(requests[3].body),
        (Json { { "bclst", Json::array({ { { "bid", 11 }, { "cid", 5 } } }) }, { "crty", 0 }, { "curpg", 1 },
            { "len", 10 }, { "siteid", 4 }, { "tmid", 805314561 } }));
    // Looks for the signature in the raw query and among the parsed fields, so it cannot go
    // unnoticed in either the GET queries or the POST body.
    for (const auto& request : requests) {
        EXPECT_EQ(request.query.find("sn="), std::string::npos);
        EXPECT_FALSE(request.field("sn"));
    }
}

TEST_F(TopUpServiceTest, AnOrderWithACouponSendsThePasswordOnlyToAnHttpsHostAndForgetsIt)
{
    auto order = std::make_shared<TLRMCGenOrderRequest>();
    TLMCService::configure(*order, false);
    order->isHasCoupon = true;
    order->strPayPassWord = "123456";
    // With a coupon and a payment password set, the request gives an empty URL here, so the
    // password has no address to go to. The parameters are built independently of that, which is
    // why they still contain it below.
    EXPECT_EQ(order->getStrRequestURL(), "");
    auto params = order->getDicParam();
    EXPECT_EQ(params["ppwd"], "123456");
    // The coupon entry is there although no coupon details were filled in, and the coupon amount
    // then counts as 0. Without an activity, `act` is left out instead of being sent empty.
    EXPECT_EQ(params["cpn"].size(), 1u);
    EXPECT_EQ(params["camt"], 0);
    EXPECT_FALSE(params.contains("act"));

    // Switches the same order from password to verification code. The password is still stored in
    // the object, so `ppwd` must depend on the coupon flag and not on whether a password is
    // present.
    order->isHasCoupon = false;
    order->isHasVerCode = true;
    order->strValidateCODE = "8888";
    params = order->getDicParam();
    EXPECT_FALSE(params.contains("ppwd"));
    // No sequence was ever set, so the key is missing, whereas the time is sent as a plain 0.
    EXPECT_FALSE(params.contains("cseq"));
    EXPECT_EQ(params["cts"], 0);
    fail("/recharge/v3/app/crtorder", 40102, "验证码错误");
    EXPECT_FALSE(sendTopUp(*order));
    EXPECT_EQ(order->intResPonseCOde, 40102);
    // The code must be forgotten after the attempt, even a failed one. This waits for the clearing
    // instead of expecting it to be finished as soon as the outcome is known.
    EXPECT_TRUE(TestSupport::runUntil([&] { return order->strValidateCODE.empty(); }));
}

TEST_F(TopUpServiceTest, VerificationRequestsReadTheirReplies)
{
    // The reply is an empty object, so `aset` is missing and the value must read as 0 without the
    // request failing.
    reply("/common/v3/app/aldypaypwd", Json::object());
    auto payPassword = std::make_shared<TLRMCPayPwdRequest>();
    ASSERT_TRUE(sendTopUp(*payPassword));
    EXPECT_EQ(payPassword->intAset, 0);

    auto check = std::make_shared<TLRMCCheckCodeRequest>();
    check->strCodeSEQuence = "S1";
    check->strValidateCODE = " 88 ";
    // A time in milliseconds, too large for 32 bits. It has to arrive as a JSON integer and not as
    // a string or a floating-point number.
    check->longlongValidateCodeTime = 1766016000000;
    ASSERT_TRUE(sendTopUp(*check));
    // Reads what was really sent. `at(0)` throws if no request was recorded, which fails the test
    // with a clear cause.
    auto sent = Json::parse(requestsTo("/common/v3/app/validcode").at(0).body);
    EXPECT_TRUE(sent["cts"].is_number_integer());
    EXPECT_EQ(sent["cseq"], "S1");
    EXPECT_FALSE(sent.contains("aset"));
}

TEST_F(TopUpServiceTest, AdBoxesFollowTheKindAndTheEnvironment)
{
    auto ad = std::make_shared<TLFMobileADRequest>();
    ad->setEnumChargeType(0);
    EXPECT_EQ(ad->intBoxId, 100);
    ad->setEnumChargeType(2);
    EXPECT_EQ(ad->intBoxId, 102);
    // Switches to the test environment, where the boxes are numbered differently: kind 0 goes from
    // 100 to 92. The box is worked out when the kind is set, so the kind has to be set again after
    // the switch.
    TLBTool::setNSUserDefaultsValue("UAT-http://mobile-uat.tulo.example", "environment");
    ad->setEnumChargeType(0);
    EXPECT_EQ(ad->intBoxId, 92);
    ad->setEnumChargeType(1);
    EXPECT_EQ(ad->intBoxId, 93);
    // A null value takes the setting away again. It is shared between tests, and a later one would
    // otherwise pick up the test environment's boxes.
    TLBTool::setNSUserDefaultsValue(Json(), "environment");

    auto banners = std::make_shared<TLRMobileChargeAdRequest>();
    banners->enumCMSAdType = 6;
    // Kind 6 has no parameters, and the result is null, not an empty object.
    EXPECT_TRUE(banners->getDicParam().is_null());
    banners->enumCMSAdType = 2;
    EXPECT_EQ(banners->getDicParam(), (Json { { "keyProms", "channelXOyjY9depGk" } }));
}

// Runs a sample reply through each model by class name and checks that its keys are mapped. Nested
// lists carry at least one entry, because the keys of an empty list would not be looked at. A key
// added to a model needs adding to its sample here too, or it goes unchecked.
TEST(TopUpReplyModels, EveryReplyKeyIsMapped)
{
    const Json activity { { "actid", 7 }, { "title", "立减" }, { "amt", 50 }, { "nvc", 1 } };
    const Json item { { "cid", 5 }, { "cnname", "100元" }, { "pri", "99.50" }, { "isdef", 1 } };
    const std::pair<const char*, Json> samples[] {
        { "TLMChargeItem", { { "grps", Json::array({ item }) }, { "ulrph", Json::array({ "13900005555" }) } } },
        { "TLMChargeAllowItem",
            { { "pn", 13900005555LL }, { "reg", 10 }, { "op", 1 }, { "rest", "北京" }, { "ropn", "移动" },
                { "bid", 11 }, { "grps", Json::array({ item }) } } },
        { "TLMChargePrice",
            { { "rt", 501 }, { "pn", 13900005555LL }, { "bid", 11 }, { "cid", 5 }, { "sid", 8001 }, { "sp", 9980 },
                { "dtv", "当月有效" }, { "cnname", "100元" } } },
        { "TLMCheckPrice",
            { { "pn", 13900005555LL }, { "bid", 11 }, { "cid", 5 }, { "sid", 8001 }, { "sp", 10000 }, { "aamt", 50 },
                { "osp", 9950 }, { "login", "Y" }, { "gdsp", 1 }, { "act", Json::array({ activity }) },
                { "dtv", "" } } },
        { "TLMMCGenOrderModel", { { "oid", "MC1" }, { "ots", 1766016000000LL }, { "pp", 9950 }, { "payrms", 1800 } } },
        { "TLMMCVerCodeModel", { { "vcode", "iVBORw0K" }, { "cseq", "S1" }, { "cts", 1766016000000LL } } },
        { "TLMMobileUseCouponModel",
            { { "len", 10 }, { "tele", 3 }, { "tpage", 1 }, { "uid", 1 }, { "curpg", 1 }, { "k1", 2 }, { "k2", 3 },
                { "kt", 77 },
                { "aclst",
                    Json::array({ { { "cpnid", "C1" }, { "cpnnum", "券" }, { "cpnamt", 500 },
                        { "ets", 1798732800000LL } } }) } } },
        { "TLMMobileAD",
            { { "grps",
                Json::array({ { { "grp", 1 }, { "type", 5 },
                    { "ads",
                        Json::array({ { { "item", 1 }, { "type", 0 }, { "title", "领券" }, { "furl", "https://a" },
                            { "rurl", "https://b" } } }) } } }) } } },
        { "TLMMCAdModel",
            { { "imageUrl", "https://i" }, { "keyProms", "k" }, { "promsUrl", "https://p" }, { "promsName", "活动" },
                { "startDate", "2026-12-01" }, { "endDate", "2027-01-31" }, { "plugId", "a_b" } } },
    };
    // The class name is printed on failure, since the rows share one assertion.
    for (const auto& [className, sample] : samples)
        EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(className, sample)) << className;
}
