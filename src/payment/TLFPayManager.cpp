#include "src/payment/TLFPayManager.h"

#include "src/payment/PayChannel.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLAliPay.h"
#include "src/payment/TLCmbNetPay.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLPayForAnother.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPayStepLogStatistics.h"
#include "src/payment/TLUnionInstalmentsPay.h"
#include "src/payment/TLUnionPay.h"
#include "src/payment/TLWXPay.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

TLFPayManager::Channel TLFPayManager::channelFor(const std::string& bankCode, const std::string& payMode)
{
    // The wallets, Bestpay, Tenpay, 快钱 and 和包支付 have no cashier channel: their rows say so when tapped.
    if (bankCode == "HWALIPAY" || bankCode == "ALIPAY")
        return Channel::AliPay;
    if (bankCode == "WEIXINPAY")
        return payMode == "090" ? Channel::PayForAnother : Channel::WXPay;
    if (bankCode == "UNIONPAY")
        return payMode == "030" ? Channel::UnionInstalmentsPay : Channel::UnionPay;
    if (bankCode == "CMBCHINAY")
        return Channel::CmbNetPay;
    return Channel::None;
}

void TLFPayManager::gotoPayWith(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, Completion completion)
{
    // One pay order per tap: the same order by the same channel is not sent again while its pay order is on its way.
    auto intent
        = model ? model->orderId + "|" + model->bankCode + "|" + model->payMode + "|" + model->payTal : std::string();
    if (payInfoGuard.isHeld() && intent == _intentInFlight)
        return;
    _intentInFlight = intent;
    TLPayNotConfirmedAlert::dismissShown();
    modelPay = model;
    _fromVC = fromVC;
    blockCompletion = std::move(completion);
    auto channel = model ? channelFor(model->bankCode, model->payMode) : Channel::None;
    if (channel == Channel::None) {
        if (model)
            PayChannelSupport::showUnsupported();
        return;
    }
    // A new payment replaces the one before: its channel stops waiting, and of what it still reports only a
    // success counts, and only while the payments are for one order, whose cashier it then ends. A pay app left
    // without an answer may still have been paid.
    if (auto replaced = std::dynamic_pointer_cast<PayChannel>(selectedPayPlugin))
        replaced->endWait();
    if (selectedPayPlugin && !_paymentOrder.empty() && model->orderId == _paymentOrder && !_isPaymentSettled)
        _replaced.push_back({ _payment, selectedPayPlugin });
    else
        _replaced.clear();
    ++_payment;
    _paymentOrder = model->orderId;
    _isPaymentSettled = false;
    switch (channel) {
    case Channel::None:
        return;
    case Channel::AliPay:
        selectedPayPlugin = TLAliPay::aliPay()->aliPay(model, fromVC, payCompletion());
        return;
    case Channel::WXPay:
        selectedPayPlugin = TLWXPay::wxPay()->wxPay(model, fromVC, payCompletion());
        return;
    case Channel::PayForAnother:
        selectedPayPlugin = TLPayForAnother::payForAnother()->payForAnother(model, fromVC, payCompletion());
        return;
    case Channel::UnionPay:
        selectedPayPlugin = TLUnionPay::unionPay()->unionPay(model, fromVC, payCompletion());
        return;
    case Channel::UnionInstalmentsPay:
        selectedPayPlugin
            = TLUnionInstalmentsPay::unionInstalmentsPay()->unionInstalmentsPay(model, fromVC, payCompletion());
        return;
    case Channel::CmbNetPay:
        selectedPayPlugin = TLCmbNetPay::CmbNetPay()->CmbNetPay(model, fromVC, payCompletion());
        return;
    }
}

TLFPayManager::Completion TLFPayManager::payCompletion()
{
    std::weak_ptr<TLFPayManager> weakSelf = self<TLFPayManager>();
    return [weakSelf, payment = _payment](const Ref<NSObject>& sender, const Ref<TLMCashierResultModel>& result) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->takesResult(payment, result))
            return;
        // The pay app has answered: the pay button may start a payment again.
        strongSelf->payInfoGuard.release();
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

bool TLFPayManager::takesResult(unsigned payment, const Ref<TLMCashierResultModel>& result)
{
    bool isSuccess = result && result->enumPayResult == TLMCashierResultModel::PaySuccess;
    bool isCurrent = payment == _payment && !_isPaymentSettled;
    auto replaced = std::find_if(
        _replaced.begin(), _replaced.end(), [payment](const ReplacedPayment& kept) { return kept.payment == payment; });
    if (!isCurrent && (replaced == _replaced.end() || !isSuccess))
        return false;
    if (!isSuccess)
        return true;
    PayChannelSupport::dismissStaleResultAlerts();
    // The order's success ends every payment begun for it: what the others still say is dropped.
    for (auto& kept : _replaced) {
        if (auto channel = std::dynamic_pointer_cast<PayChannel>(kept.channel))
            channel->endWait();
    }
    _replaced.clear();
    if (!isCurrent) {
        if (auto current = std::dynamic_pointer_cast<PayChannel>(selectedPayPlugin))
            current->endWait();
        _isPaymentSettled = true;
    }
    return true;
}
