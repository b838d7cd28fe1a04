// A create, add or change call tried again after its answer was lost carries the id of the same intention, so that
// the store carries it out once; an answered call or changed choices start a new intention.

#include "src/network/SendIntentions.h"
#include "tests/network/FormPostFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

namespace {

class SendIntentionsTest : public FormPostTest {
protected:
    void SetUp() override
    {
        FormPostTest::SetUp();
        SendIntentions::resetForTesting();
    }
    void TearDown() override
    {
        SendIntentions::resetForTesting();
        FormPostTest::TearDown();
    }

    // Sends the submission and waits for its end: "success", or "failure" once the clock has passed its time-out.
    std::string submit(Json params, bool isAnswered)
    {
        backEnd.route("POST", "/mobile/order/submit.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","orderId":"8800"})", .delayMilliseconds = isAnswered ? 0 : 3000 });
        auto before = log->entries().size();
        auto arrivals = backEnd.requestCount();
        auto request = makeRequest("/mobile/order/submit.jsp", std::move(params));
        request->reqWithViewTimeOutSeconds(view, 5, note("success"), note("failure"));
        EXPECT_TRUE(waitForArrivals(arrivals + 1));
        if (!isAnswered)
            Clock::advance(5.5);
        EXPECT_TRUE(waitForLog(before + 2));
        return log->entries().back();
    }
    std::string lastIntention() const
    {
        auto requests = backEnd.requests();
        return requests.empty() ? std::string() : requests.back().header(SendIntentions::headerName).value_or("");
    }
};

TEST_F(SendIntentionsTest, ARetryAfterALostAnswerKeepsItsIntentionUntilTheStoreAnswers)
{
    const Json television { { "goodsNo", "100" }, { "count", 1 } };
    struct Step {
        const char* what;
        Json params;
        bool isAnswered;
        const char* ended;
        // The step whose intention this one carries; -1 for a new one.
        int sameAs;
    } steps[] = {
        { "the first submission, timed out", television, false, "failure", -1 },
        { "tried again, timed out again", television, false, "failure", 0 },
        { "tried again, answered", television, true, "success", 0 },
        { "the same choices after the answer: a second order", television, true, "success", -1 },
        { "other choices after a time-out", Json { { "goodsNo", "100" }, { "count", 2 } }, false, "failure", -1 },
        { "the first choices again", television, true, "success", -1 },
    };
    std::vector<std::string> intentions;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(submit(step.params, step.isAnswered), step.ended);
        auto intention = lastIntention();
        EXPECT_EQ(intention.size(), 32u);
        if (step.sameAs >= 0)
            EXPECT_EQ(intention, intentions[step.sameAs]);
        for (const auto& earlier : intentions) {
            if (step.sameAs < 0)
                EXPECT_NE(intention, earlier);
        }
        intentions.push_back(intention);
    }
}

TEST_F(SendIntentionsTest, TheSameChoicesLongAfterALostAnswerAreANewIntention)
{
    const Json topUp { { "phone", "13800138000" }, { "amount", "50" } };
    auto first = SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp);
    Clock::advance(590);
    EXPECT_EQ(SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp), first);
    Clock::advance(20);
    EXPECT_NE(SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp), first);
}

TEST_F(SendIntentionsTest, AnEnvelopesClockAndSignatureAreNoChoices)
{
    // The cinema's and the finance services' envelopes carry the moment of the send and a signature over it.
    Json seats { { "seats", "3排4座" }, { "timeSpan", "2027-01-03 09:00:00" }, { "sign", "a1" } };
    Json later = seats;
    later["timeSpan"] = "2027-01-03 09:00:11";
    later["sign"] = "b2";
    auto first = SendIntentions::keyFor("https://cinema.tulo.example/api.ashx?sn=1", seats);
    auto laterText = later.dump();
    EXPECT_EQ(SendIntentions::keyFor("https://cinema.tulo.example/api.ashx?sn=2", std::string_view(laterText)), first);
    later["seats"] = "3排5座";
    EXPECT_NE(SendIntentions::keyFor("https://cinema.tulo.example/api.ashx", later), first);
    EXPECT_NE(SendIntentions::keyFor("https://cinema.tulo.example/other.ashx", seats), first);

    // A call whose choices stand in its query (a bank card's payment).
    auto pay = SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=A1&sn=1", Json());
    EXPECT_EQ(SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=A1&sn=2", Json()), pay);
    EXPECT_NE(SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=B2&sn=1", Json()), pay);
}

TEST_F(SendIntentionsTest, ChoicesThatDifferGiveIdsThatDiffer)
{
    const std::string url = "https://mobile.tulo.example/mobile/order/cart/cartAdd.jsp";
    struct Pair {
        const char* what;
        Json one;
        Json other;
    } pairs[] = {
        // Texts holding the bytes a plain join would put between fields.
        { "a separator inside a text", Json { { "a", "1\x1e" "b\x1fs2" } }, Json { { "a", "1" }, { "b", "2" } } },
        { "a text and a number", Json { { "count", "2" } }, Json { { "count", 2 } } },
        { "a text and a list", Json { { "ids", "[1,2]" } }, Json { { "ids", Json::array({ 1, 2 }) } } },
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.what);
        EXPECT_NE(SendIntentions::keyFor(url, pair.one), SendIntentions::keyFor(url, pair.other));
    }
    // A URL and a body of text apart, never joined into another pair.
    EXPECT_NE(SendIntentions::keyFor(url + "?a=1", std::string_view("2")),
        SendIntentions::keyFor(url + "?a=12", std::string_view("")));
}

// The submit names no goods: it orders the checkout, which a purchase at once, a count, a look at the cart, an address
// or a coupon changes. Once such a call sent after it is answered, the same submit is the person's new intention.
TEST_F(SendIntentionsTest, AnAnswerOnWhatACallActsOnEndsItsIntention)
{
    const std::string mobile = "https://mobile.tulo.example/mobile";
    struct Row {
        const char* pending;
        const char* answered;
        bool ends;
    } rows[] = {
        { "/order/checkout/submitOrder.jsp", "/order/cart/cartSingleAdd.jsp", true },
        { "/order/checkout/submitOrder.jsp", "/order/checkoutV2/applyTuloPoint.jsp", true },
        { "/order/checkout/submitOrder.jsp", "/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", true },
        { "/order/checkout/submitOrder.jsp", "/profile/saveAddress.jsp", true },
        { "/order/checkout/submitOrder.jsp", "/profile/activateCoupon.jsp", true },
        { "/order/cart/cartAdd.jsp", "/order/cart/cartInfo.jsp", true },
        { "/presell/checkout/submitOrder.jsp", "/profile/saveDefaultAddress.jsp", true },
        // Other records: the member's coupon count, another purchase's checkout, the member's address book itself.
        { "/order/checkout/submitOrder.jsp", "/profile/memberCouponCount.jsp", false },
        { "/order/checkout/submitOrder.jsp", "/presell/checkout/listCartCoupon.jsp", false },
        { "/profile/saveAddress.jsp", "/profile/activateCoupon.jsp", true },
        { "/order/checkout/submitOrder.jsp", "/product/goodsAppraise.jsp", false },
        // Outside a purchase a call of the same folder reads what a lost send may have changed: the send, tried
        // again, is still carried out once.
        { "/wallet/charge.jsp", "/wallet/home.jsp", false },
        { "/pay/alipayPay.jsp", "/pay/queryPayStatus.jsp", false },
    };
    const Json choices { { "orderRemark", "" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pending) + " after " + row.answered);
        SendIntentions::resetForTesting();
        auto pending = SendIntentions::keyFor(mobile + row.pending, choices);
        SendIntentions::answered(SendIntentions::keyFor(mobile + row.answered, Json()));
        EXPECT_EQ(SendIntentions::keyFor(mobile + row.pending, choices) != pending, row.ends);
    }
    // A call sent before the intention was made answers what the person saw before making it.
    SendIntentions::resetForTesting();
    auto earlier = SendIntentions::keyFor(mobile + "/order/cart/cartInfo.jsp", Json());
    auto pending = SendIntentions::keyFor(mobile + "/order/checkout/submitOrder.jsp", choices);
    SendIntentions::answered(earlier);
    EXPECT_EQ(SendIntentions::keyFor(mobile + "/order/checkout/submitOrder.jsp", choices), pending);
}

// Every picture of a screen is written to one path before it goes: the id follows the bytes, not the path.
TEST_F(SendIntentionsTest, AnUploadsIntentionIsItsPicture)
{
    auto path = Sandbox::documentsPath() + "/image.png";
    auto upload = [&](const std::string& bytes, bool isAnswered) {
        EXPECT_TRUE(FileIO::writeFileAtomically(path, bytes));
        backEnd.route("POST", "/mobile/upload.jsp",
            FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = isAnswered ? 0 : 3000 });
        auto before = log->entries().size();
        auto arrivals = backEnd.requestCount();
        auto request = makeRequest("/mobile/upload.jsp");
        request->reqUploadFileView(view, { { "file", path }, { "orderId", "9" } }, request->url, 0, note("success"),
            note("failure"), false);
        EXPECT_TRUE(waitForArrivals(arrivals + 1));
        if (!isAnswered)
            Clock::advance(10.5);
        EXPECT_TRUE(waitForLog(before + 2));
        return lastIntention();
    };
    auto lost = upload("GIF89a-first", false);
    EXPECT_EQ(upload("GIF89a-first", false), lost) << "the same picture tried again";
    EXPECT_NE(upload("GIF89a-second", true), lost) << "another picture at the same path";
}

}
