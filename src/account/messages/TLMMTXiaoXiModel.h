#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The message centre's summary ("/profile/userMsgCenter.jsp"): the latest logistics message and consultation
// reply with their read states, the coupon flag and the newest store notice.
class TLMMTXiaoXiModel : public SBModel {
    TULO_OBJECT(TLMMTXiaoXiModel, SBModel)
public:
    // 1 an order was shipped, 2 an order was signed for, anything else none.
    long long hasShippingMes { 0 };
    std::string shippingMesTime;
    // "1" read.
    std::string shippingMesReadState;
    long long hasConsult { 0 };
    std::string consultTime;
    std::string consultReadState;
    long long hasCoupon { 0 };
    std::string newestNoticeId;
    std::string newestNoticeTime;
};
