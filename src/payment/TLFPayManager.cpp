#include "src/payment/TLFPayManager.h"

#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLPayStepLogStatistics.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <mutex>

TULO_REGISTER_CLASS(TLFPayManager, TULO_SHARED([] { return TLFPayManager::payManager(); }))

namespace {

struct PayManagerState {
    std::mutex mutex;
    Ref<TLFPayManager> instance; // Guarded by mutex.
};

PayManagerState& payManagerState()
{
    static auto* state = new PayManagerState;
    return *state;
}

}

Ref<TLFPayManager> TLFPayManager::payManager()
{
    auto& state = payManagerState();
    std::lock_guard lock(state.mutex);
    if (!state.instance)
        state.instance = std::make_shared<TLFPayManager>();
    return state.instance;
}

void TLFPayManager::resetForTesting()
{
    auto& state = payManagerState();
    std::lock_guard lock(state.mutex);
    state.instance = nullptr;
}

const TLFPayManager::Channel* TLFPayManager::channelFor(const std::string& bankCode, const std::string& payMode)
{
    static const Channel aliPay { "TLAliPay", "aliPay", "aliPay:fromVC:completiom:" };
    static const Channel payForAnother { "TLPayForAnother", "payForAnother", "payForAnother:fromVC:completiom:" };
    static const Channel wxPay { "TLWXPay", "wxPay", "wxPay:fromVC:completiom:" };
    static const Channel unionInstalments { "TLUnionInstalmentsPay", "unionInstalmentsPay",
        "unionInstalmentsPay:fromVC:completiom:" };
    static const Channel unionPay { "TLUnionPay", "unionPay", "unionPay:fromVC:completiom:" };
    static const Channel cmbNetPay { "TLCmbNetPay", "CmbNetPay", "CmbNetPay:fromVC:completiom:" };
    // The wallets, Bestpay, Tenpay, 快钱 and 和包支付 have no cashier channel.
    if (bankCode == "HWALIPAY" || bankCode == "ALIPAY")
        return &aliPay;
    if (bankCode == "WEIXINPAY")
        return payMode == "090" ? &payForAnother : &wxPay;
    if (bankCode == "UNIONPAY")
        return payMode == "030" ? &unionInstalments : &unionPay;
    if (bankCode == "CMBCHINAY")
        return &cmbNetPay;
    return nullptr;
}

void TLFPayManager::gotoPayWith(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, Completion completion)
{
    modelPay = model;
    _fromVC = fromVC;
    blockCompletion = std::move(completion);
    auto* channel = model ? channelFor(model->bankCode, model->payMode) : nullptr;
    if (!channel)
        return;
    auto& registry = ClassRegistry::shared();
    auto plugin = registry.perform(channel->className, channel->constructor, {}).object();
    if (!plugin)
        return;
    auto completionBlock = payCompletion();
    Value::Callback callback = [completionBlock](const Values& arguments) -> Value {
        auto sender = arguments.size() > 0 ? arguments[0].object() : nullptr;
        auto result = arguments.size() > 1 ? arguments[1].objectAs<TLMCashierResultModel>() : nullptr;
        completionBlock(sender, result);
        return Value();
    };
    Values arguments { Value(model), fromVC ? Value(fromVC) : Value(), Value(std::move(callback)) };
    selectedPayPlugin = registry.performOn(*plugin, channel->entry, std::move(arguments)).object();
}

TLFPayManager::Completion TLFPayManager::payCompletion()
{
    std::weak_ptr<TLFPayManager> weakSelf = self<TLFPayManager>();
    return [weakSelf](const Ref<NSObject>& sender, const Ref<TLMCashierResultModel>& result) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto block = strongSelf->blockCompletion)
            block(sender, result);
        // The record is copied into plain values before it crosses to the background queue.
        Json record = Json::object();
        record["orderId"] = result && result->modelPay ? result->modelPay->orderId : std::string();
        record["payTal"] = result && result->modelPay ? result->modelPay->payTal : std::string();
        if (result && result->enumPayResult == TLMCashierResultModel::PayCancelled)
            record["stepState"] = 2;
        else if (result && result->enumPayResult == TLMCashierResultModel::PayFailure)
            record["stepState"] = 3;
        // Built off the main thread after the cashier has its result; the pipeline starts sends on the main thread.
        DispatchQueue::global()->async([record = std::move(record)] {
            DispatchQueue::main()->async(
                [record] { std::make_shared<TLPayStepLogStatistics>()->payStepLogStatistics(record); });
        });
    };
}
