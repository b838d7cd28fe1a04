/*
 * Puts a recording object in the cashier's place, so tests can read in order what a submission
 * handed over. The log is one static list that SetUp empties, and the replacement lasts from SetUp
 * to TearDown.
 */
#include "tests/checkout/fillorder/FillOrderCashier.h"

#include "src/payment/TLMCashierModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(FillOrderCashierStandIn,
    TULO_METHOD("setProp27:",
        [](FillOrderCashierStandIn&, const Values& arguments) {
            // A page name that is not a JSON string makes get throw, while the dictionary below is
            // dumped whatever its type.
            FillOrderCashierStandIn::log().push_back("prop27 " + arguments.at(0).jsonOr(Json()).get<std::string>());
            return Value();
        }),
    TULO_METHOD("maimaDict:", [](FillOrderCashierStandIn&, const Values& arguments) {
        FillOrderCashierStandIn::log().push_back("maimaDict " + arguments.at(0).jsonOr(Json()).dump());
        return Value();
    }))

std::vector<std::string>& FillOrderCashierStandIn::log()
{
    static std::vector<std::string> entries;
    return entries;
}

void FillOrderCashierTest::SetUp()
{
    FillOrderScreenTest::SetUp();
    cashierLog().clear();
    _cashier = std::make_unique<ClassMethodStandIn>(
        "TLFCashierVC", "cashierWithModel:close:paySuccess:payFailed:", [](const Values& arguments) -> Value {
            auto model = arguments.at(0).objectAs<TLMCashierModel>();
            cashierLog().push_back("cashier " + (model ? model->getCashierModelDict().dump() : "none"));
            return Value(std::make_shared<FillOrderCashierStandIn>());
        });
}

void FillOrderCashierTest::TearDown()
{
    _cashier.reset();
    FillOrderScreenTest::TearDown();
}

Json FillOrderCashierTest::submitted()
{
    auto before = backEnd.requestCount();
    submit();
    TestSupport::settleNetwork();
    settle();
    // Answers the first body sent after the tap, even when more requests followed it.
    return backEnd.requestCount() > before ? bodies()[before] : Json();
}
