#include "src/payment/TLFPayManager.h"

#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLPayStepLogStatistics.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<std::string>& channelLog()
{
    static std::vector<std::string> log;
    return log;
}

// Stands in for every channel: records its entry and keeps the completion so a test can report through it.
class RecordingPayChannel final : public NSObject {
    TULO_OBJECT(RecordingPayChannel, NSObject)
public:
    std::string channelName;
    Value::Callback completion;
};

Value recordEntry(RecordingPayChannel& channel, const std::string& entry, const Values& arguments)
{
    auto model = arguments.at(0).objectAs<TLMCashierPayModel>();
    channelLog().push_back(channel.channelName + " " + entry + " " + (model ? model->bankCode : "none"));
    if (auto* callback = arguments.at(2).callback())
        channel.completion = *callback;
    return Value(channel.self());
}

}

TULO_REGISTER_CLASS(RecordingPayChannel,
    TULO_METHOD("aliPay:fromVC:completiom:",
        [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "aliPay", a); }),
    TULO_METHOD(
        "wxPay:fromVC:completiom:", [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "wxPay", a); }),
    TULO_METHOD("payForAnother:fromVC:completiom:",
        [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "payForAnother", a); }),
    TULO_METHOD("unionPay:fromVC:completiom:",
        [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "unionPay", a); }),
    TULO_METHOD("unionInstalmentsPay:fromVC:completiom:",
        [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "unionInstalmentsPay", a); }),
    TULO_METHOD("CmbNetPay:fromVC:completiom:",
        [](RecordingPayChannel& c, const Values& a) { return recordEntry(c, "CmbNetPay", a); }))

namespace {

class TLFPayManagerTest : public PaymentBackEndTest {
protected:
    void SetUp() override
    {
        PaymentBackEndTest::SetUp();
        channelLog().clear();
        const std::pair<const char*, const char*> channels[] = { { "TLAliPay", "aliPay" }, { "TLWXPay", "wxPay" },
            { "TLPayForAnother", "payForAnother" }, { "TLUnionPay", "unionPay" },
            { "TLUnionInstalmentsPay", "unionInstalmentsPay" }, { "TLCmbNetPay", "CmbNetPay" } };
        for (auto [className, constructor] : channels) {
            _standIns.push_back(std::make_unique<ClassMethodStandIn>(
                className, constructor, [name = std::string(className)](const Values&) -> Value {
                    auto channel = std::make_shared<RecordingPayChannel>();
                    channel->channelName = name;
                    return Value(channel);
                }));
        }
    }

    void TearDown() override
    {
        _standIns.clear();
        PaymentBackEndTest::TearDown();
    }

    static Ref<TLMCashierPayModel> payModel(const std::string& bankCode, const std::string& payMode = "")
    {
        auto model = TLMCashierPayModel::payModel();
        model->orderId = "O100";
        model->payTal = "12";
        model->bankCode = bankCode;
        model->payMode = payMode;
        return model;
    }

private:
    std::vector<std::unique_ptr<ClassMethodStandIn>> _standIns;
};

TEST_F(TLFPayManagerTest, PicksTheChannelByCodeAndModeInTableOrder)
{
    auto manager = TLFPayManager::payManager();
    auto cashier = std::make_shared<UIViewController>();
    const std::pair<const char*, const char*> rows[] = { { "HWALIPAY", "" }, { "ALIPAY", "030" }, { "WEIXINPAY", "" },
        { "WEIXINPAY", "090" }, { "UNIONPAY", "030" }, { "UNIONPAY", "03" }, { "CMBCHINAY", "090" } };
    for (auto [code, mode] : rows)
        manager->gotoPayWith(payModel(code, mode), cashier, nullptr);
    EXPECT_EQ(channelLog(),
        (std::vector<std::string> { "TLAliPay aliPay HWALIPAY", "TLAliPay aliPay ALIPAY", "TLWXPay wxPay WEIXINPAY",
            "TLPayForAnother payForAnother WEIXINPAY", "TLUnionInstalmentsPay unionInstalmentsPay UNIONPAY",
            "TLUnionPay unionPay UNIONPAY", "TLCmbNetPay CmbNetPay CMBCHINAY" }));

    auto kept = manager->selectedPayPlugin;
    ASSERT_TRUE(kept);
    for (auto code : { "alipay", "BESTPAY", "TENPAY", "YSTPAY", "WQD", "BILLPAY", "UMPAY", "" })
        manager->gotoPayWith(payModel(code, "090"), cashier, nullptr);
    EXPECT_EQ(channelLog().size(), 7u) << "rows without a channel start nothing";
    EXPECT_EQ(manager->selectedPayPlugin, kept) << "and keep the channel of the last payment";
    EXPECT_EQ(manager->fromVC(), cashier);
}

TEST_F(TLFPayManagerTest, HandsEachResultToTheCashierThenLogsItsStepOffTheMainThread)
{
    auto manager = TLFPayManager::payManager();
    std::vector<std::string> heard;
    manager->gotoPayWith(
        payModel("ALIPAY"), nullptr, [&](const Ref<NSObject>& sender, const Ref<TLMCashierResultModel>& result) {
            heard.push_back(result ? std::to_string(result->enumPayResult) + " " + result->result : "nil");
            EXPECT_EQ(bodiesTo(payStepPath).size(), heard.size() - 1) << "the record follows the block";
            EXPECT_EQ(sender, manager->selectedPayPlugin);
        });
    auto channel = std::dynamic_pointer_cast<RecordingPayChannel>(manager->selectedPayPlugin);
    ASSERT_TRUE(channel && channel->completion);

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
        result->modelPay = manager->modelPay;
        channel->completion({ Value(channel), Value(result) });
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

TEST_F(TLFPayManagerTest, ALateResultStillReachesTheBlockAndTheLog)
{
    auto manager = TLFPayManager::payManager();
    auto cashier = std::make_shared<UIViewController>();
    int calls = 0;
    manager->gotoPayWith(
        payModel("WEIXINPAY"), cashier, [&](const Ref<NSObject>&, const Ref<TLMCashierResultModel>&) { ++calls; });
    auto channel = std::dynamic_pointer_cast<RecordingPayChannel>(manager->selectedPayPlugin);
    ASSERT_TRUE(channel);
    cashier = nullptr;
    EXPECT_EQ(manager->fromVC(), nullptr);
    channel->completion({ Value(channel), Value() });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(waitForBodies(payStepPath, 1));
    EXPECT_EQ(bodiesTo(payStepPath)[0].value("orderId", Json()), "");
}

class TLPayStepLogStatisticsTest : public PaymentBackEndTest { };

TEST_F(TLPayStepLogStatisticsTest, PostsOnlyDictionariesAndASecondRecordCancelsTheFirst)
{
    auto sender = std::make_shared<TLPayStepLogStatistics>();
    sender->payStepLogStatistics(Json());
    sender->payStepLogStatistics(Json::array({ 1 }));
    EXPECT_FALSE(sender->reqPayStepLog);

    backEnd.route("POST", payStepPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    sender->payStepLogStatistics(Json { { "orderId", "A" }, { "payId", 1 } });
    auto first = sender->reqPayStepLog;
    sender->payStepLogStatistics(Json { { "orderId", "B" }, { "payType", "4" } });
    EXPECT_NE(sender->reqPayStepLog, first);
    const Json second { { "orderId", "B" }, { "payType", "4" } };
    EXPECT_TRUE(TestSupport::runUntil([&] {
        auto bodies = bodiesTo(payStepPath);
        return std::find(bodies.begin(), bodies.end(), second) != bodies.end();
    }));
}

}
