#include "src/checkout/vouchers/TLMainOrderModel.h"

#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMainOrderModel, TULO_PROPERTY(cancelAble), TULO_PROPERTY(orderPrice),
    TULO_PROPERTY(orderSubmitTime), TULO_PROPERTY(orderProcess), TULO_PROPERTY(orderStatusDes),
    TULO_PROPERTY(onlinePayAble), TULO_PROPERTY(payModeName), TULO_PROPERTY(orderPayPrice),
    TULO_PROPERTY(discountSolutionId), TULO_PROPERTY(shopGoodsList), TULO_PROPERTY(traces))

Ref<TLMainOrderModel> TLMainOrderModel::modelOfReply(const Json& reply)
{
    auto model = std::make_shared<TLMainOrderModel>();
    model->toSelf(reply);
    if (JumpSupport::valueFor(reply, "orderProcess").is_null())
        model->orderProcess = "-9999";
    auto traces = JumpSupport::valueFor(reply, "traces");
    model->traces = traces.is_array() ? traces : Json::array();
    model->shopGoodsList = Json::array();
    auto shops = JumpSupport::valueFor(reply, "shopCartInfoList");
    if (shops.is_array() && !shops.empty()) {
        auto goods = JumpSupport::valueFor(shops.front(), "shopGoodsList");
        if (goods.is_array())
            model->shopGoodsList = goods;
    }
    return model;
}

bool TLMainOrderModel::isAwaitingPayment() const { return ZheKouQuanSupport::integerValue(orderProcess) == 1; }
