#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// One order as "mainOrder.jsp" answers it: the header figures, the processing state with its history, the goods
// of the first shop and the payment. "orderProcess" "1" is an order awaiting payment.
class TLMainOrderModel : public SBModel {
    TULO_OBJECT(TLMainOrderModel, SBModel)
public:
    // A new model filled from the reply; the goods are those of the first entry of "shopCartInfoList" (none when
    // the list is missing or empty), and a reply without "orderProcess" keeps "-9999".
    static Ref<TLMainOrderModel> modelOfReply(const Json& reply);

    // Whether "orderProcess" reads as the integer 1.
    bool isAwaitingPayment() const;

    std::string cancelAble;
    std::string orderPrice;
    std::string orderSubmitTime;
    std::string orderProcess = "-9999";
    std::string orderStatusDes;
    std::string onlinePayAble;
    std::string payModeName;
    std::string orderPayPrice;
    std::string discountSolutionId;
    Json shopGoodsList = Json::array();
    Json traces = Json::array();
};
