#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLSYTOrderSuccessModel;
class TLSYTPayListModel;

// The older cashier query of the order success page. After a parsed reply, model holds it mapped, with each pay
// channel's "description" copied.
class TLSYTOrderSuccessRequest : public SBRequest {
    TULO_OBJECT(TLSYTOrderSuccessRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // "orderIds" and "source" (empty when unset); null without orders.
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::vector<std::string> aryOrderId;
    std::string strSource;
    Ref<TLSYTOrderSuccessModel> model;
};

namespace TLSYTCommon {
// The channels the order-dictionary dispatcher can drive (pay ids 1, 3, 4, 5, 6, 8, 9, 10), in order.
std::vector<Ref<TLSYTPayListModel>> filterOrderPayType(const std::vector<Ref<TLSYTPayListModel>>& payList);
}
