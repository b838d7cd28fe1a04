/*
 * Creates the payment manager by its class name and follows one order and one result through it.
 * The order goes in by selector, the result goes out to the delegate, and dropping the origin page
 * and the delegate then shows that the manager keeps neither alive.
 */
#include "src/payment/TLPaymentManage.h"

#include "src/payment/TLPayResultDelegate.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Notes results in the order they arrive. The NSObject base allows it to be wrapped in a Value and
// passed by selector.
class RecordingPayResult final : public TLPayResultDelegate, public NSObject {
    TULO_OBJECT(RecordingPayResult, NSObject)
public:
    void payResult(const Json& result) override { results.push_back(result); }
    std::vector<Json> results;
};

TEST(TLPaymentManage, KeepsTheOrderAndTheOriginWeaklyAndHandsResultsToALiveDelegate)
{
    auto manager = std::dynamic_pointer_cast<TLPaymentManage>(ClassRegistry::shared().create("TLPaymentManage"));
    ASSERT_TRUE(manager) << "made by class name";
    auto origin = std::make_shared<UIViewController>();
    auto listener = std::make_shared<RecordingPayResult>();
    const Json order { { "payId", "2" }, { "payType", "4" }, { "orderId", "L1" } };
    ClassRegistry::shared().performOn(*manager, "gotoPayWithOrderDict:frome:", { order, Value(origin) });
    ClassRegistry::shared().performOn(*manager, "setDelegate:", { Value(listener) });
    EXPECT_EQ(manager->orderDict, order);
    // The id is text in the order, "2", and comes back as the number 2.
    EXPECT_EQ(TLPaymentManage::payIdOf(order), 2);
    EXPECT_EQ(manager->fromeViewController(), origin);

    manager->pay(nullptr, Json { { "resultId", "1" } });
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0], (Json { { "resultId", "1" } }));
    origin = nullptr;
    listener = nullptr;
    EXPECT_EQ(manager->fromeViewController(), nullptr);
    EXPECT_EQ(manager->delegate(), nullptr);
    // Nobody is left to receive this result, so the check is that the call returns without
    // touching the released delegate.
    manager->pay(nullptr, Json { { "resultId", "2" } });
}

}
