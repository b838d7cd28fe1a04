/*
 * Sends the app's cashier request to the demo store and checks that the desk follows the member's
 * saved payment method. A route added by the fixture saves the method and appends an order, and
 * deskFor then asks for that order's desk. Login has to come first, as the added route is open to
 * logged-in callers.
 */
#include "demo/store/routes/DemoMember.h"
#include "src/payment/TLFCashierRequest.h"
#include "src/payment/TLFCashierUtils.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierModel.h"

#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

class DemoPlaceOrderRequest : public SBRequest {
    TULO_OBJECT(DemoPlaceOrderRequest, SBRequest)
public:
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/mobile/test/placeOrder.jsp"; }
    Json getDicParam() override { return parameters; }
    Json parameters;
};

// The demo store with a way to place an order of the run with a saved payment method.
class DemoCashierTest : public DemoStoreRunTest {
protected:
    void addTestRoutes(DemoStore& demo) override
    {
        demo.route("POST", "/mobile/test/placeOrder.jsp", DemoStore::Access::LoggedIn,
            [](const DemoCall& call, DemoState& state) {
                auto body = call.body();
                // The method is saved for the member and not for the order, so each deskFor call
                // replaces the choice of the one before: after D2 is placed, the saved method is
                // "companyTransfer".
                DemoMember::choices(state, "payment", call.user)["payModeID"] = body.value("method", "");
                auto& orders = state.section("orders")[call.user];
                if (!orders.is_array())
                    orders = Json::array();
                orders.push_back({ { "orderId", body.value("orderId", "") }, { "payAmount", "3618.80" },
                    { "paymentMethodDesc", "demo" } });
                return DemoReply::json({ { "isSuccess", "Y" } });
            });
    }

    Ref<TLMCashierDeskModel> deskFor(const std::string& orderId, const std::string& method)
    {
        auto place = std::make_shared<DemoPlaceOrderRequest>();
        place->parameters = { { "orderId", orderId }, { "method", method } };
        EXPECT_TRUE(send(*place));
        auto request = std::make_shared<TLFCashierRequest>();
        request->setModelCashier(TLMCashierModel::cashierModel(orderId, 1, 1, std::nullopt));
        // A failed request gives null, which the callers assert on before they read the desk.
        return send(*request) ? request->model() : nullptr;
    }
};

TEST_F(DemoCashierTest, TheDeskFollowsTheSavedPaymentMethod)
{
    ASSERT_TRUE(logIn());
    auto online = deskFor("D1", "onlinePayment");
    ASSERT_TRUE(online);
    EXPECT_EQ(online->payType, "1");
    EXPECT_EQ(online->cashierHeadInfo->payAmount, "3618.80");
    auto groups = TLFCashierUtils::filterOrderPayType(*online, false);
    // Two groups are asserted before indexing: the first holds a single row, and the second ends
    // with the row that opens more choices.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 1u) << "the top row";
    EXPECT_TRUE(groups[1].back()->isMoreRow());

    auto transfer = deskFor("D2", "companyTransfer");
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->payType, "4");
    EXPECT_FALSE(transfer->transferInfos.empty());
    auto pickUp = deskFor("D3", "storePick");
    ASSERT_TRUE(pickUp);
    EXPECT_EQ(pickUp->payType, "3");
    EXPECT_TRUE(pickUp->pickupAddress);
}

}
