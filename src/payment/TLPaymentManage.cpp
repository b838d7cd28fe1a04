#include "src/payment/TLPaymentManage.h"

#include "src/payment/TLPayResultDelegate.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLPaymentManage,
    TULO_METHOD("gotoPayWithOrderDict:frome:",
        [](TLPaymentManage& self, const Values& arguments) {
            auto order = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            auto origin
                = arguments.size() > 1 ? std::dynamic_pointer_cast<UIViewController>(arguments[1].object()) : nullptr;
            self.gotoPayWithOrderDict(order, origin);
            return Value();
        }),
    TULO_METHOD("setDelegate:", [](TLPaymentManage& self, const Values& arguments) {
        auto object = arguments.empty() ? nullptr : arguments[0].object();
        self.setDelegate(std::dynamic_pointer_cast<TLPayResultDelegate>(object));
        return Value();
    }))

namespace {

long long paymentIdOf(const Json& order)
{
    if (!order.is_object() || !order.contains("payId"))
        return 0;
    const auto& value = order.at("payId");
    if (value.is_number())
        return value.get<long long>();
    return value.is_string() ? std::atoll(value.get<std::string>().c_str()) : 0;
}

}

void TLPaymentManage::gotoPayWithOrderDict(const Json& order, const Ref<UIViewController>& frome)
{
    orderDict = order;
    _fromeViewController = frome;
    selectedPayId = paymentIdOf(order);
    // FIXME: the pay channels (1, 3, 4, 5, 6, 8, 10) and the pay-for-another share (9) come with the payment
    // subsystem; until then the order is kept and nothing is started.
}

void TLPaymentManage::payResult(const Json& result)
{
    resultDict = result;
    if (auto listener = delegate())
        listener->payResult(result);
}
