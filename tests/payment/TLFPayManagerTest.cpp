/*
 * Drives the pay manager against the scripted back end: which channel a bank code and pay mode
 * select, what the result block hears, and which step record is posted afterwards. Tests start a
 * payment with gotoPayWith, take selectedPayPlugin as the sender and call payCompletion by hand in
 * place of a real kit's answer. Bodies posted to payStepPath are then compared with the outcome.
 * The second fixture leaves the manager out and feeds the step logger directly. Network work is
 * settled before alerts are reset, because a late answer would otherwise put its alert into the
 * next check.
 */
#include "src/payment/TLFPayManager.h"

#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLPayStepLogStatistics.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <memory>

namespace {

class TLFPayManagerTest : public PaymentBackEndTest {
protected:
    void SetUp() override
    {
        PaymentBackEndTest::SetUp();
        // The channels' own requests and kits stay quiet: the tests report through the pay manager.
        backEnd.route("POST", "/mobile/pay/payInfo.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
        // The kit is one shared object, so what an earlier test left in it would leak into this
        // one.
        WXApi::shared()->resetForTesting();
    }

    void TearDown() override
    {
        // Requests still in flight finish first: their answers may raise alerts, and the reset on
        // the next line has to catch those too.
        TestSupport::settleNetwork();
        AlertPresenter::shared().resetForTesting();
        PaymentBackEndTest::TearDown();
    }

    // Builds the smallest order the tests need. The step records later repeat O100 and 12 as
    // orderId and payTal, so changing them here breaks those expectations.
    static Ref<TLMCashierPayModel> payModel(const std::string& bankCode, const std::string& payMode = "")
    {
        auto model = TLMCashierPayModel::payModel();
        model->orderId = "O100";
        model->payTal = "12";
        model->bankCode = bankCode;
        model->payMode = payMode;
        return model;
    }
};

TEST_F(TLFPayManagerTest, PicksTheChannelByCodeAndModeInTableOrder)
{
    using Channel = TLFPayManager::Channel;
    // Rows sharing a code show what the mode decides: WEIXINPAY alone gives WXPay, with 090
    // PayForAnother. The mode is matched whole, as UNIONPAY with 03 does not count as 030, and the
    // code is case sensitive, as alipay gives None. Mode 090 is no channel by itself: with
    // CMBCHINAY it changes nothing, and with an empty code it gives None.
    struct Case {
        const char* code;
        const char* mode;
        Channel channel;
    } cases[] = {
        { "HWALIPAY", "", Channel::AliPay },
        { "ALIPAY", "030", Channel::AliPay },
        { "WEIXINPAY", "", Channel::WXPay },
        { "WEIXINPAY", "090", Channel::PayForAnother },
        { "UNIONPAY", "030", Channel::UnionInstalmentsPay },
        { "UNIONPAY", "03", Channel::UnionPay },
        { "UNIONPAY", "", Channel::UnionPay },
        { "CMBCHINAY", "090", Channel::CmbNetPay },
        { "alipay", "", Channel::None },
        { "BESTPAY", "", Channel::None },
        { "TENPAY", "", Channel::None },
        { "YSTPAY", "", Channel::None },
        { "WQD", "", Channel::None },
        { "BILLPAY", "", Channel::None },
        { "UMPAY", "", Channel::None },
        { "", "090", Channel::None },
    };
    for (auto& row : cases)
        EXPECT_EQ(TLFPayManager::channelFor(row.code, row.mode), row.channel) << row.code << " " << row.mode;

    auto manager = TLFPayManager::payManager();
    auto cashier = std::make_shared<UIViewController>();
    std::vector<std::string> kept;
    // One manager takes five payments in a row, so every call has to replace the plugin the
    // previous one selected.
    for (auto [code, mode] : { std::pair { "HWALIPAY", "" }, { "WEIXINPAY", "" }, { "WEIXINPAY", "090" },
             { "UNIONPAY", "" }, { "CMBCHINAY", "" } }) {
        manager->gotoPayWith(payModel(code, mode), cashier, nullptr);
        // A missing plugin is noted as "none", so a failed selection shows up in the comparison
        // instead of crashing the test.
        kept.push_back(manager->selectedPayPlugin ? manager->selectedPayPlugin->className() : "none");
    }
    EXPECT_EQ(
        kept, (std::vector<std::string> { "TLAliPay", "TLWXPay", "TLPayForAnother", "TLUnionPay", "TLCmbNetPay" }));
    // Kept to prove by identity, not by class name, that the codes below leave the selection of
    // the CMBCHINAY payment untouched.
    auto last = manager->selectedPayPlugin;
    // The channels' pay orders above have been answered (and alerted) before the rows without a channel are tapped.
    TestSupport::settleNetwork();
    AlertPresenter::shared().resetForTesting();
    for (auto* code : { "BESTPAY", "TENPAY", "YSTPAY", "WQD", "BILLPAY", "UMPAY", "alipay", "" }) {
        SCOPED_TRACE(code);
        manager->gotoPayWith(payModel(code), cashier, nullptr);
        EXPECT_EQ(manager->selectedPayPlugin, last) << "a row without a channel keeps the channel of the last payment";
        // Counts matching alerts instead of looking for one: the wait below ends at the first, and
        // the expectation then fails if a second is showing as well.
        auto saysWhyNot = [] {
            auto alerts = AlertPresenter::shared().visibleAlerts();
            return std::count_if(alerts.begin(), alerts.end(),
                [](auto& alert) { return alert->alertMessage() == PayChannelSupport::unsupportedText; });
        };
        TestSupport::runUntil([&] { return saysWhyNot() > 0; }, 2);
        EXPECT_EQ(saysWhyNot(), 1) << "a row without a channel says it cannot pay";
        AlertPresenter::shared().resetForTesting();
    }
    EXPECT_EQ(manager->fromVC(), cashier);
}

// Feeds three outcomes through the completion and checks the order from inside the block: when a
// result is heard, the records of the earlier results have arrived but its own has not.
TEST_F(TLFPayManagerTest, HandsEachResultToTheCashierThenLogsItsStepOffTheMainThread)
{
    auto manager = TLFPayManager::payManager();
    std::vector<std::string> heard;
    manager->gotoPayWith(
        payModel("ALIPAY"), nullptr, [&](const Ref<NSObject>& sender, const Ref<TLMCashierResultModel>& result) {
            // Pushed before the bodies are counted, so size() - 1 is the number of earlier
            // results. On the second result heard holds 2 entries and one body is expected.
            heard.push_back(result ? std::to_string(result->enumPayResult) + " " + result->result : "nil");
            EXPECT_EQ(bodiesTo(payStepPath).size(), heard.size() - 1) << "the record follows the block";
            EXPECT_EQ(sender, manager->selectedPayPlugin);
        });
    auto channel = manager->selectedPayPlugin;
    ASSERT_TRUE(channel);

    // The record holds the fields a body must contain, not the whole body. The two numberings
    // differ: a failure is 1 in enumPayResult, heard as "1 4000", but 3 in stepState. Success must
    // be posted without any stepState.
    struct Case {
        unsigned long long outcome;
        const char* text;
        Json record;
    } cases[] = {
        { TLMCashierResultModel::PaySuccess, "9000", { { "orderId", "O100" }, { "payTal", "12" } } },
        { TLMCashierResultModel::PayCancelled, "6001",
            { { "orderId", "O100" }, { "payTal", "12" }, { "stepState", 2 } } },
        { TLMCashierResultModel::PayFailure, "4000",
            { { "orderId", "O100" }, { "payTal", "12" }, { "stepState", 3 } } },
    };
    size_t sent = 0;
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto result = std::make_shared<TLMCashierResultModel>();
        result->enumPayResult = row.outcome;
        result->result = row.text;
        // The order travels on the result. With a null result, as in the next test, the record's
        // orderId comes out empty.
        result->modelPay = manager->modelPay;
        manager->payCompletion()(channel, result);
        // Waiting for this outcome's record before the next is sent keeps them in order, so back()
        // below is the body of this row. The awaited total runs 1, 2, 3.
        ASSERT_TRUE(waitForBodies(payStepPath, ++sent));
        auto body = bodiesTo(payStepPath).back();
        for (auto& [key, value] : row.record.items())
            EXPECT_EQ(body.value(key, Json()), value) << key;
        EXPECT_EQ(body.contains("stepState"), row.record.contains("stepState"));
    }
    EXPECT_EQ(heard, (std::vector<std::string> { "0 9000", "2 6001", "1 4000" }));
    for (auto& body : bodiesTo(payStepPath))
        EXPECT_FALSE(body.contains("isPaid"));
}

// The cashier page is gone before the result arrives. The manager must not have kept it alive, so
// fromVC turns null, yet the block and the log are still served.
TEST_F(TLFPayManagerTest, ALateResultStillReachesTheBlockAndTheLog)
{
    auto manager = TLFPayManager::payManager();
    auto cashier = std::make_shared<UIViewController>();
    int calls = 0;
    manager->gotoPayWith(
        payModel("WEIXINPAY"), cashier, [&](const Ref<NSObject>&, const Ref<TLMCashierResultModel>&) { ++calls; });
    auto channel = manager->selectedPayPlugin;
    ASSERT_TRUE(channel);
    cashier = nullptr;
    EXPECT_EQ(manager->fromVC(), nullptr);
    // A null result is passed on too: the block runs once, and a record with an empty orderId is
    // posted instead of none.
    manager->payCompletion()(channel, nullptr);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(waitForBodies(payStepPath, 1));
    EXPECT_EQ(bodiesTo(payStepPath)[0].value("orderId", Json()), "");
}

class TLPayStepLogStatisticsTest : public PaymentBackEndTest { };

TEST_F(TLPayStepLogStatisticsTest, PostsOnlyDictionariesAndASecondRecordCancelsTheFirst)
{
    auto sender = std::make_shared<TLPayStepLogStatistics>();
    // Null and an array are both refused before a request is made, which is why reqPayStepLog
    // stays empty.
    sender->payStepLogStatistics(Json());
    sender->payStepLogStatistics(Json::array({ 1 }));
    EXPECT_FALSE(sender->reqPayStepLog);

    // The delay keeps the first request unanswered while the second record is handed over, so the
    // replacement happens with the first still under way.
    backEnd.route("POST", payStepPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    sender->payStepLogStatistics(Json { { "orderId", "A" }, { "payId", 1 } });
    auto first = sender->reqPayStepLog;
    sender->payStepLogStatistics(Json { { "orderId", "B" }, { "payType", "4" } });
    EXPECT_NE(sender->reqPayStepLog, first);
    const Json second { { "orderId", "B" }, { "payType", "4" } };
    // Looks for the second record instead of counting bodies, since the cancelled first request
    // may or may not have reached the back end by then.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        auto bodies = bodiesTo(payStepPath);
        return std::find(bodies.begin(), bodies.end(), second) != bodies.end();
    }));
}

}
