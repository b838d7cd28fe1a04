// The tab's request broker: which denominations the grid shows and which is preselected, its failure routing and
// the price change of a direct order.

#include "src/topup/common/TLMPhoneChargeDB.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/phone/TLFChargeAllowItemRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/topup/phone/TLFChargeItemRequest.h"
#include "src/topup/phone/TLFPhoneChargeVC.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Registration.h"
#include "platform/ui/AlertPresenter.h"

namespace topUpBrokerStandIns {

// A phone-credit screen that loads nothing of its own, so that only the broker under test sends.
class QuietPhoneCharge final : public TLFPhoneChargeVC {
    TULO_OBJECT(QuietPhoneCharge, TLFPhoneChargeVC)
public:
    // Goes straight to SBViewController and skips the parent's own viewDidLoad. Requests sent by
    // the parent would upset the exact request counts in the tests.
    void viewDidLoad() override { SBViewController::viewDidLoad(); }
    // Counts how often the broker told its screen to create the order.
    int orders { 0 };
};

}

using topUpBrokerStandIns::QuietPhoneCharge;

TULO_REGISTER_CLASS(topUpBrokerStandIns::QuietPhoneCharge,
    TULO_METHOD("req_URL_CreateOrder", [](QuietPhoneCharge& self, const Values&) -> Value {
        ++self.orders;
        return {};
    }))

namespace {

// Builds the "grps" rows used by both the full list and the list for one number. An empty price
// text stands for a denomination whose price has to come from the full list.
Json items(std::initializer_list<std::tuple<long long, const char*, const char*, long long>> rows)
{
    Json list = Json::array();
    for (const auto& [cid, name, price, isDefault] : rows)
        list.push_back({ { "cid", cid }, { "cnname", name }, { "pri", price }, { "isdef", isDefault } });
    return list;
}

// Turns each item into "name:price", with a star after the name when it is preselected, so one
// comparison covers order, preselection and price. A 20元 item marked as default at 19.96 reads
// "20元*:19.96".
std::vector<std::string> shownNames(const TLMPhoneChargeDB& broker)
{
    std::vector<std::string> names;
    for (const auto& item : broker.maryShowItems) {
        auto name = item->valueForKey("cnname").jsonOr(Json());
        auto isDefault = item->valueForKey("isdef").jsonOr(Json());
        // Name and price must be JSON text here, because get<std::string> throws on a null or a
        // number.
        names.push_back(name.get<std::string>() + (JsonDescription::boolValue(isDefault) ? "*" : "") + ":"
            + item->valueForKey("pri").jsonOr(Json()).get<std::string>());
    }
    return names;
}

}

class TLMPhoneChargeDBTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        owner = std::make_shared<QuietPhoneCharge>();
        // The screen goes onto the stack before the broker is made for it, so the broker works for
        // a screen that is in place.
        navigation->pushViewController(owner, false);
        UIViewController::finishTransitionsInFlight();
        broker = TLMPhoneChargeDB::initWithVC(owner);
        // The full list every test starts from, with 20元 as its own default. The history mixes a
        // number and a text on purpose; the broker has to turn both into text.
        reply("/recharge/v3/app/presale",
            { { "grps", items({ { 1, "10元", "9.98", 0 }, { 2, "20元", "19.96", 1 }, { 3, "30元", "29.94", 0 } }) },
                { "ulrph", Json::array({ 13900005555LL, "18600001111" }) } });
    }
    void TearDown() override
    {
        // The presenter is shared, so an alert left open here would be the top alert of a later
        // test.
        AlertPresenter::shared().resetForTesting();
        TopUpTest::TearDown();
    }

    // Asks for the number's denominations and waits for the outcome.
    std::optional<std::pair<std::string, bool>> allowFor(const std::string& phone)
    {
        // Stays empty when the broker never calls back, which keeps "no answer" apart from an
        // answer of false.
        std::optional<std::pair<std::string, bool>> outcome;
        broker->getAllowChargeItemWithPhone(
            phone, 501, [&](const std::string& attribution, bool ok) { outcome.emplace(attribution, ok); });
        // The callback writes to a local by reference, so the wait has to end before this method
        // returns.
        settle();
        return outcome;
    }

    Ref<QuietPhoneCharge> owner;
    Ref<TLMPhoneChargeDB> broker;
};

TEST_F(TLMPhoneChargeDBTest, AllItemsLoadFirstAndTheMiddleOneIsPreselected)
{
    reply("/recharge/v3/app/saleable",
        { { "rest", "北京" }, { "ropn", "移动" }, { "bid", 11 },
            { "grps",
                items({ { 1, "10元", "", 0 }, { 2, "20元", "", 0 }, { 3, "30元", "", 0 },
                    { 9, "新面额", "8.88", 0 } }) } });
    // The number is given with spaces, as a person may type it; the request must carry the digits
    // alone.
    auto outcome = allowFor("139 0000 5555");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, std::make_pair(std::string("北京移动"), true));
    auto sent = backEnd.requests();
    // The full list is asked for before the number's own list, because the second reply leaves out
    // prices that the first one holds.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/recharge/v3/app/presale");
    EXPECT_EQ(sent[1].queryField("pn"), "13900005555");
    // Four items, none marked: the third. The unknown denomination keeps its own price text.
    EXPECT_EQ(
        shownNames(*broker), (std::vector<std::string> { "10元:9.98", "20元:19.96", "30元*:29.94", "新面额:8.88" }));
    EXPECT_EQ(broker->aryHistoryPhone, (std::vector<std::string> { "13900005555", "18600001111" }));

    // With a single item the preselected one is the first, where four items gave the third. Both
    // agree with half the count, rounded down, as the index: 4 / 2 is 2 and 1 / 2 is 0.
    reply("/recharge/v3/app/saleable", { { "grps", items({ { 3, "30元", "", 0 } }) } });
    allowFor("13900005555");
    EXPECT_EQ(shownNames(*broker), (std::vector<std::string> { "30元*:29.94" }));

    // An empty list for the number brings back the full list with its own default. 30元 has no
    // star, so the preselection made in the passes above did not leak into the stored list.
    reply("/recharge/v3/app/saleable", { { "grps", Json::array() } });
    allowFor("13900005555");
    EXPECT_EQ(shownNames(*broker), (std::vector<std::string> { "10元:9.98", "20元*:19.96", "30元:29.94" }));
}

TEST_F(TLMPhoneChargeDBTest, AnUnknownCarrierKeepsTheListAndShowsTheEmptyState)
{
    allowFor("13900005555");
    auto before = shownNames(*broker);
    fail("/recharge/v3/app/saleable", 40402, "未知号段");
    // Tests only that the optional is empty: for this code the broker does not call back at all
    // and tells the screen to show its empty state instead.
    EXPECT_FALSE(allowFor("13900005555"));
    EXPECT_EQ(shownNames(*broker), before);
    EXPECT_TRUE(owner->isShowEmptyView);

    // Any caller waiting for the outcome is answered on this failure, unlike the one above: an
    // empty attribution and false.
    fail("/recharge/v3/app/saleable", 500, "");
    auto outcome = allowFor("13900005555");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, std::make_pair(std::string(), false));
}

TEST_F(TLMPhoneChargeDBTest, APriceChangeAsksBeforePayingTheNewAmount)
{
    // The price and order calls below take no phone number, so the broker has to learn it first.
    allowFor("13900005555");
    // Amounts are in hundredths. The activity takes 5 off the price of 1000, which gives the 995
    // to pay.
    reply("/recharge/v3/app/tlprice",
        { { "sid", 8001 }, { "sp", 1000 }, { "aamt", 0 }, { "osp", 995 },
            { "act", Json::array({ { { "actid", 7 }, { "title", "抢购" }, { "amt", 5 }, { "nvc", 1 } } }) } });
    // Left empty if the callback never runs, so the comparison with true fails then too.
    std::optional<bool> needsCode;
    broker->checkPriceWithCid(
        2, Json(), Json(), [&](const Ref<TLMCheckPrice>& model, bool isNeedCode) { needsCode = model && isNeedCode; });
    settle();
    EXPECT_EQ(needsCode, true);

    // The 412 carries the new amount as its message: "990" in hundredths, which the callback and
    // the alert both show as 9.90.
    fail("/recharge/v3/app/crtorder", 412, "990");
    std::vector<std::string> results;
    auto create = [&] {
        broker->createChargeOrderResult(
            [&](const Ref<TLMMCGenOrderModel>& order, const std::optional<std::string>& newPrice, long long) {
                // Each result reads "order/new price" with a dash for what is missing, so "-/9.90"
                // is a refused order with a new price and "MC9/-" a created one.
                results.push_back((order ? order->oid : "-") + "/" + newPrice.value_or("-"));
            });
        settle();
    };
    create();
    EXPECT_EQ(results, (std::vector<std::string> { "-/9.90" }));
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "亲，您要购买的商品价格有变动 实际应付：￥9.90");
    EXPECT_EQ(alert->alertButtonTitles(), (std::vector<std::string> { "取消", "继续支付" }));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("继续支付").ok());
    // Tapping to go on only sends the message to the screen; the broker itself sends no second
    // order. The test calls create() again below in the screen's place, which is why two requests
    // are expected in all.
    EXPECT_EQ(owner->orders, 1);

    reply("/recharge/v3/app/crtorder", { { "oid", "MC9" }, { "ots", 1400000000000LL }, { "pp", 990 } });
    create();
    auto sent = requestsTo("/recharge/v3/app/crtorder");
    ASSERT_EQ(sent.size(), 2u);
    auto body = Json::parse(sent[1].body);
    // The broker kept the new amount from the refusal, so the second order pays 990 and not the
    // 995 of the price check.
    EXPECT_EQ(body["pamt"], 990);
    // Only the activity's id and amount go back to the service; its title and "nvc" are dropped.
    EXPECT_EQ(body["act"], Json::array({ { { "actid", 7 }, { "amt", 5 } } }));
    EXPECT_FALSE(body.contains("ppwd"));
    EXPECT_EQ(results.back(), "MC9/-");
}

TEST_F(TLMPhoneChargeDBTest, APriceChangeWithoutAReadableAmountIsRefused)
{
    allowFor("13900005555");
    reply("/recharge/v3/app/tlprice", { { "sid", 8001 }, { "sp", 1000 }, { "osp", 1000 } });
    // A caller that does not need the result may pass no callback.
    broker->checkPriceWithCid(2, Json(), Json(), nullptr);
    settle();
    // The same code as a price change, but the message is no number. The broker then neither calls
    // back nor raises an alert, and the amount to pay stays at 1000.
    fail("/recharge/v3/app/crtorder", 412, "价格已变动");
    bool called = false;
    broker->createChargeOrderResult([&](auto&&...) { called = true; });
    settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(broker->reqCheckPrice->modCheckPrice->osp, 1000);
}

TEST_F(TLMPhoneChargeDBTest, CouponsOfAnUnknownTypeNeverAnswer)
{
    bool called = false;
    // The type is turned down before anything is sent, so a caller gets no callback to wait for.
    broker->getYHQAbleType(999, 1, 2, [&](bool, long long) { called = true; });
    settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(backEnd.requests().empty());
    // Hundredths as text, padded so that a single digit still gives a leading zero and two
    // decimals.
    EXPECT_EQ(TLMPhoneChargeDB::conversionIntToStrMoney("1"), "0.01");
}

TEST_F(TLMPhoneChargeDBTest, TheCouponEntryNeedsAFirstAdOfAnotherTypeInAType5Group)
{
    struct Case {
        Json groups;
        // The outcome is written as title, entry flag and link. In the first row the title and
        // link come from the ad of type 0, while the flag is set by the ad of type 1 ahead of it.
        // In the second row the type 0 ad comes first, so its title is given but the flag stays
        // off.
        std::string outcome;
    } cases[] {
        { Json::array({ { { "type", 5 },
              { "ads",
                  Json::array(
                      { { { "type", 1 } }, { { "type", 0 }, { "title", "领券" }, { "furl", "https://a" } } }) } } }),
            "领券 1 https://a" },
        { Json::array({ { { "type", 5 },
              { "ads", Json::array({ { { "type", 0 }, { "title", "先" } }, { { "type", 2 } } }) } } }),
            "先 0 " },
        { Json::array({ { { "type", 4 }, { "ads", Json::array({ { { "type", 1 } } }) } } }), " 0 " },
        { Json::array(), " 0 " },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.groups.dump());
        reply("/ad/v3/app/getADs", { { "grps", row.groups } });
        // A dash differs from the " 0 " of an empty answer, so the rows without a usable group
        // also prove that the callback still comes.
        std::string outcome = "-";
        broker->getAdInfWithBoxId(0, [&](const std::string& title, bool isEntry, const std::string& link) {
            outcome = title + " " + (isEntry ? "1" : "0") + " " + link;
        });
        settle();
        EXPECT_EQ(outcome, row.outcome);
    }
    // The caller's box 0 goes out as 100.
    EXPECT_EQ(requestsTo("/ad/v3/app/getADs").at(0).queryField("boxid"), "100");
}
