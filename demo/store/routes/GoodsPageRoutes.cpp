// The goods page's checks before a purchase leaves it (buy now, gift, energy-saving subsidy) and the
// message centre's summary behind the page's new-message dot. The buy-now check refuses one goods, the
// air conditioner, so that a walk sees a refusal.

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* goodsPageRefusedGoods = "P1012";

std::string goodsPageBodyText(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : "";
}

DemoReply goodsPageCheckPassed(const DemoCall&, DemoState&) { return DemoReply::json({ { "isSuccess", "Y" } }); }

}

DEMO_STORE_ROUTES(goodsPage)
{
    store.route("POST", "/mobile/order/cart/cartSingleAdd.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            if (goodsPageBodyText(call.body(), "goodsNo") == goodsPageRefusedGoods)
                return DemoReply::failure("该商品库存不足，暂不能立即购买");
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/order/cart/validateAllowance.jsp", DemoStore::Access::Anyone, goodsPageCheckPassed);
}
